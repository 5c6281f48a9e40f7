#include "formats/subtitle_kind.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "formats/line_parsers.h"
#include "platform/text/byte_search.h"
#include "platform/text/compose.h"
#include "platform/text/text.h"
#include "timecode/time_base.h"

namespace formats {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr std::string_view kUtf32LeBom = std::string_view("\xFF\xFE\0\0", 4);
constexpr std::string_view kUtf32BeBom = std::string_view("\0\0\xFE\xFF", 4);

bool HasNul(std::string_view line) {
  return line.find('\0') != std::string_view::npos;
}

// The characters of UTF-16 text (after its byte-order mark), as the decoder takes them: U+0000
// and U+FEFF dropped, a pair of surrogates as the character it stands for, a lone half as it is.
text::DecodedText DecodeUtf16(std::string_view bytes, bool big_endian) {
  const auto unit_at = [bytes, big_endian](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return big_endian ? (char32_t{first} << 8) | second : (char32_t{second} << 8) | first;
  };
  text::ComposingDecoder decoder;
  decoder.Reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t unit = unit_at(i);
    if (unit == 0 || unit == 0xFEFF)
      continue;
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t next = unit_at(i + 2);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        unit = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
        i += 2;
      }
    }
    decoder.Character(unit);
  }
  return decoder.Take();
}

// The characters of UTF-32 text (after its byte-order mark); a value that is no character is
// U+FFFD, a last incomplete value is ignored.
text::DecodedText DecodeUtf32(std::string_view bytes, bool big_endian) {
  text::ComposingDecoder decoder;
  decoder.Reserve(bytes.size() / 4);
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    char32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t at = big_endian ? i + k : i + 3 - k;
      value = (value << 8) | static_cast<unsigned char>(bytes[at]);
    }
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
      value = 0xFFFD;
    if (value != 0 && value != 0xFEFF)
      decoder.Character(value);
  }
  return decoder.Take();
}

// The byte-order mark of UTF-16 or UTF-32 text.
struct WideMark {
  TextEncoding encoding;
  bool big_endian;
  std::size_t size;
};

std::optional<WideMark> WideMarkOf(std::string_view bytes) {
  // UTF-32LE's mark begins as UTF-16LE's does: it is looked for first.
  if (bytes.starts_with(kUtf32LeBom))
    return WideMark{TextEncoding::kUtf32, false, kUtf32LeBom.size()};
  if (bytes.starts_with(kUtf32BeBom))
    return WideMark{TextEncoding::kUtf32, true, kUtf32BeBom.size()};
  if (bytes.starts_with(kUtf16LeBom))
    return WideMark{TextEncoding::kUtf16, false, kUtf16LeBom.size()};
  if (bytes.starts_with(kUtf16BeBom))
    return WideMark{TextEncoding::kUtf16, true, kUtf16BeBom.size()};
  return std::nullopt;
}

// The text after the mark, decoded.
text::DecodedText DecodeWide(std::string_view text, const WideMark& mark) {
  return mark.encoding == TextEncoding::kUtf32 ? DecodeUtf32(text, mark.big_endian)
                                               : DecodeUtf16(text, mark.big_endian);
}

// The length of the whole lines of UTF-16 or UTF-32 text (after its mark): up to the last LF
// unit and the LF with it; 0 when it holds none.
std::size_t WholeLinesOfWide(std::string_view text, const WideMark& mark) {
  const std::size_t unit = mark.encoding == TextEncoding::kUtf32 ? 4 : 2;
  const auto is_line_feed = [&](std::size_t at) {
    for (std::size_t k = 0; k < unit; ++k) {
      const std::size_t low = mark.big_endian ? unit - 1 : 0;
      if (text[at + k] != (k == low ? '\n' : '\0'))
        return false;
    }
    return true;
  };
  for (std::size_t end = text.size() / unit * unit; end >= unit; end -= unit) {
    if (is_line_feed(end - unit))
      return end;
  }
  return 0;
}

// The length of the whole lines of a text: up to its last LF and the LF with it.
std::size_t WholeLines(std::string_view text) {
  const std::size_t last = text.rfind('\n');
  return last == std::string_view::npos ? 0 : last + 1;
}

bool IsHighByte(char c) {
  return static_cast<unsigned char>(c) >= 0x80;
}

// The bytes that lead the UTF-8 sequence of a character from U+0080 to U+017F (Latin-1 and
// Latin Extended-A, where Windows-1250 has most of its letters). Windows-1250 text rarely holds
// one (Â, Ă, Ä, Ĺ).
constexpr unsigned char kFirstLatinLetterLead = 0xC2;
constexpr unsigned char kLastLatinLetterLead = 0xC5;

// The line (up to a CR or an LF) around the byte at `at`.
std::string_view LineAround(std::string_view bytes, std::size_t at) {
  const std::size_t before = bytes.find_last_of("\r\n", at);
  const std::size_t begin = before == std::string_view::npos ? 0 : before + 1;
  const std::size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
  return bytes.substr(begin, end - begin);
}

// What a look for UTF-8 letters found in bytes: whether they hold a line (up to a CR or an LF)
// that is well-formed UTF-8 and writes in UTF-8 a letter of Windows-1250 from Latin-1 or Latin
// Extended-A (á, ő, š, ...), the sign of UTF-8 text; and, when they do not, the first CR in them
// that no LF follows (npos for none), found on the way, so that the line ends are decided without
// another pass over the bytes. Windows-1250 text may hold a well-formed sequence by chance (a
// capital letter before a quotation mark), but practically never one of such a letter.
// Asked for, the LFs of bytes without such a line are counted on the way too.
struct Utf8LetterLook {
  bool letters = false;
  std::size_t first_lone_cr = std::string_view::npos;
  std::size_t line_feeds = 0;  // when counted and no letters were found
};

Utf8LetterLook LookForUtf8Letters(std::string_view bytes, bool count_line_feeds) {
  Utf8LetterLook look;
  // Both are sought in one pass; a CR alone after the first is passed over. The bytes a found
  // line is passed over by hold no LF.
  const auto next = [&](std::size_t from) {
    return count_line_feeds ? text::FindCrWithoutLfOrByteIn(bytes, from, kFirstLatinLetterLead,
                                                            kLastLatinLetterLead, look.line_feeds)
                            : text::FindCrWithoutLfOrByteIn(bytes, from, kFirstLatinLetterLead,
                                                            kLastLatinLetterLead);
  };
  for (std::size_t at = next(0); at != std::string_view::npos; at = next(at + 1)) {
    if (bytes[at] == '\r') {
      if (look.first_lone_cr == std::string_view::npos)
        look.first_lone_cr = at;
      continue;
    }
    const std::optional<text::Utf8Sequence> sequence = text::Utf8SequenceAt(bytes, at);
    constexpr char32_t kFirstLetter = 0xA0;  // below it, control characters
    if (!sequence || sequence->code_point < kFirstLetter ||
        text::FromUnicode(sequence->code_point) == '?') {
      continue;
    }
    const std::string_view line = LineAround(bytes, at);
    if (text::IsWellFormedUtf8(line)) {
      look.letters = true;
      return look;
    }
    // The rest of that line is no UTF-8 either; the CR or LF that ends it is looked at next.
    at = static_cast<std::size_t>(line.data() - bytes.data()) + line.size() - 1;
  }
  return look;
}

// UTF-8 text without its byte-order marks (also those inside, where files were put together).
void TakeUtf8WithoutMarks(std::string_view utf8, text::ComposingDecoder& decoder) {
  for (std::size_t from = 0; from < utf8.size();) {
    const std::size_t mark = utf8.find(kUtf8Bom, from);
    decoder.Utf8Text(utf8.substr(from, mark - from));
    if (mark == std::string_view::npos)
      break;
    from = mark + kUtf8Bom.size();
  }
}

// UTF-8 text with lines of Windows-1250 text among its lines: each line (up to a CR or an LF) that
// is well-formed UTF-8 is decoded as UTF-8, any other is taken as the Windows-1250 text it is,
// its bytes from 80 on noted.
text::DecodedText DecodeUtf8AndWindows1250Lines(std::string_view bytes) {
  text::ComposingDecoder decoder;
  decoder.Reserve(bytes.size());
  for (std::size_t from = 0; from <= bytes.size();) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n", from), bytes.size());
    const std::string_view line = bytes.substr(from, end - from);
    if (text::IsWellFormedUtf8(line)) {
      TakeUtf8WithoutMarks(line, decoder);
    } else {
      for (std::size_t at = 0; at < line.size();) {
        const std::size_t high = static_cast<std::size_t>(
            std::find_if(line.begin() + at, line.end(), IsHighByte) - line.begin());
        decoder.AsciiCharacters(line.substr(at, high - at));
        if (high < line.size()) {
          decoder.RawByte(static_cast<unsigned char>(line[high]),
                          text::Substitution::Kind::kWindows1250Line);
        }
        at = high + 1;
      }
    }
    if (end < bytes.size())
      decoder.AsciiCharacters(bytes.substr(end, 1));
    from = end + 1;
  }
  return decoder.Take();
}

}  // namespace

bool IsEditorKind(std::string_view kind) {
  return kind == kFrameKind || kind == kSubRipKind || kind == kUnicodeSubRipKind;
}

bool IsSubViewerTimeLine(std::string_view line) {
  constexpr std::size_t kFormLength = 23;
  if (line.size() < kFormLength)
    return false;
  auto at = [line](int pos) { return text::CharAt(line, pos); };
  return at(3) == ':' && at(6) == ':' && at(15) == ':' && at(18) == ':' && at(9) == '.' &&
         at(21) == '.' && at(12) == ',';
}

bool IsWholeNumber(std::string_view line) {
  return text::TryStrToInt(line).has_value();
}

bool IsBlockNumber(std::string_view line) {
  const auto is_blank = [](char ch) { return ch == ' ' || ch == '\t'; };
  // Most lines asked are text: the first byte settles them.
  if (line.empty() || !(text::IsDigit(line.front()) || is_blank(line.front())))
    return false;
  // Most numbers asked are digits alone, too few to pass 2147483647.
  constexpr std::size_t kSureDigits = 9;
  if (line.size() <= kSureDigits) {
    std::size_t digits = 0;
    while (digits < line.size() && text::IsDigit(line[digits]))
      ++digits;
    if (digits == line.size())
      return true;
  }
  while (!line.empty() && is_blank(line.back()))
    line.remove_suffix(1);
  while (!line.empty() && is_blank(line.front()))
    line.remove_prefix(1);
  constexpr std::size_t kMostDigits = 10;  // 2147483647
  if (line.empty() || line.size() > kMostDigits) {
    // The value decides, not the length: "00000000001" is 1.
    while (line.size() > kMostDigits && line.front() == '0')
      line.remove_prefix(1);
    if (line.empty() || line.size() > kMostDigits)
      return false;
  }
  std::int64_t number = 0;
  for (const char ch : line) {
    if (!text::IsDigit(ch))
      return false;
    number = number * 10 + (ch - '0');
  }
  return number <= std::numeric_limits<std::int32_t>::max();
}

bool IsNumberOfBlock(std::string_view line, std::string_view next_line) {
  return IsBlockNumber(line) || (IsWholeNumber(line) && IsWideTimeLine(next_line));
}

std::string_view StripUtf8Bom(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom))
    bytes.remove_prefix(kUtf8Bom.size());
  return bytes;
}

text::DecodedText DecodeUtf8Text(std::string_view bytes) {
  text::ComposingDecoder decoder;
  decoder.Reserve(bytes.size());
  TakeUtf8WithoutMarks(bytes, decoder);
  return decoder.Take();
}

namespace {

// DecodeIfUtf8Text, with what it found of the line ends on its way: for bytes it leaves as they
// are and looked at whole, the first CR that no LF follows (npos for none), and, asked for, their
// LFs.
struct Utf8Read {
  std::optional<text::DecodedText> decoded;
  std::optional<std::size_t> first_lone_cr;
  std::optional<std::size_t> line_feeds;
};

Utf8Read ReadIfUtf8Text(std::string_view bytes, bool count_line_feeds = false) {
  const std::string_view without_bom = StripUtf8Bom(bytes);
  if (without_bom.size() < bytes.size())
    return {DecodeUtf8Text(without_bom), std::nullopt, std::nullopt};
  // Plain ASCII is read as it is; the bytes before the first other byte are looked at no more.
  const auto first_high = std::find_if(bytes.begin(), bytes.end(), IsHighByte);
  if (first_high == bytes.end())
    return {};
  const auto high_at = static_cast<std::size_t>(first_high - bytes.begin());
  const std::string_view from_high = bytes.substr(high_at);
  if (text::IsWellFormedUtf8(from_high))
    return {DecodeUtf8Text(bytes), std::nullopt, std::nullopt};
  const Utf8LetterLook look = LookForUtf8Letters(from_high, count_line_feeds);
  if (look.letters)
    return {DecodeUtf8AndWindows1250Lines(bytes), std::nullopt, std::nullopt};
  // A CR that ends the ASCII before the first other byte has no LF after it either.
  const std::string_view ascii = bytes.substr(0, high_at);
  std::size_t first_lone_cr = text::FindCrWithoutLf(ascii, 0);
  if (first_lone_cr == std::string_view::npos && look.first_lone_cr != std::string_view::npos)
    first_lone_cr = high_at + look.first_lone_cr;
  std::optional<std::size_t> line_feeds;
  if (count_line_feeds)
    line_feeds = text::CountByte(ascii, '\n') + look.line_feeds;
  return {std::nullopt, first_lone_cr, line_feeds};
}

// EndLinesForReading of a text whose first CR that no LF follows is at `first` (npos: none).
void EndLinesFrom(text::DecodedText& decoded, std::size_t first) {
  std::string& s = decoded.text;
  if (first == std::string::npos)
    return;
  // A CR alone, not one of CR CR LF.
  const auto ends_alone = [&s](std::size_t at) { return s.compare(at + 1, 2, "\r\n") != 0; };
  std::size_t lone = 0;
  for (std::size_t at = first; at != std::string::npos; at = text::FindCrWithoutLf(s, at + 1))
    lone += ends_alone(at) ? 1 : 0;
  const std::size_t lf = text::CountByte(s, '\n');
  const char lone_cr = lone > lf ? '\n' : '|';
  // Rewritten in place from the first such CR; the text only gets shorter.
  std::vector<text::Substitution>& substitutions = decoded.substitutions;
  auto substitution = std::lower_bound(
      substitutions.begin(), substitutions.end(), first,
      [](const text::Substitution& entry, std::size_t offset) { return entry.offset < offset; });
  std::size_t out = first;
  for (std::size_t in = first; in < s.size(); ++in) {
    char c = s[in];
    if (c == '\r' && (in + 1 == s.size() || s[in + 1] != '\n')) {
      if (!ends_alone(in))
        continue;
      c = in + 1 == s.size() ? '\n' : lone_cr;
    }
    for (; substitution != substitutions.end() && substitution->offset == in; ++substitution)
      substitution->offset = out;
    s[out++] = c;
  }
  s.resize(out);
}

}  // namespace

std::optional<text::DecodedText> DecodeIfUtf8Text(std::string_view bytes) {
  return ReadIfUtf8Text(bytes).decoded;
}

void EndLinesForReading(text::DecodedText& decoded) {
  EndLinesFrom(decoded, text::FindCrWithoutLf(decoded.text, 0));
}

SubtitleText DecodeSubtitleBytes(std::string bytes, bool count_line_feeds) {
  SubtitleText read;
  std::optional<std::size_t> first_lone_cr;
  if (const std::optional<WideMark> mark = WideMarkOf(bytes)) {
    read.encoding = mark->encoding;
    read.decoded = DecodeWide(std::string_view(bytes).substr(mark->size), *mark);
  } else if (Utf8Read utf8 = ReadIfUtf8Text(bytes, count_line_feeds); utf8.decoded) {
    read.encoding = TextEncoding::kUtf8;
    read.decoded = std::move(*utf8.decoded);
  } else {
    first_lone_cr = utf8.first_lone_cr;
    read.decoded.text = std::move(bytes);
    // The LFs counted hold for the text as long as no line end is rewritten.
    if (first_lone_cr == std::string_view::npos)
      read.line_feeds = utf8.line_feeds;
  }
  // The text left as the file held it was looked at whole for its line ends on the way.
  EndLinesFrom(read.decoded,
               first_lone_cr ? *first_lone_cr : text::FindCrWithoutLf(read.decoded.text, 0));
  return read;
}

std::string ClassifyReadLine(std::string_view line) {
  if (line.empty())
    return "";
  if (line.front() == '{')
    return std::string(kFrameKind);
  // A Unicode file was decoded before: a NUL byte here is no text.
  if (HasNul(line))
    return "";
  if (IsSubViewerTimeLine(line))
    return std::string(kSubViewerKind);
  if (IsBlockNumber(line) || IsWideTimeLine(line))
    return std::string(kSubRipKind);
  return "";
}

std::string ClassifyFileLine(std::string_view line, TextEncoding encoding) {
  std::string kind = ClassifyReadLine(line);
  if (kind == kSubRipKind && (encoding == TextEncoding::kUtf16 || encoding == TextEncoding::kUtf32))
    kind = kUnicodeSubRipKind;
  return kind;
}

std::optional<std::string> KindOfFirstLines(std::string_view bytes) {
  TextEncoding encoding = TextEncoding::kWindows1250;
  text::DecodedText decoded;
  std::string_view text;
  if (const std::optional<WideMark> mark = WideMarkOf(bytes)) {
    encoding = mark->encoding;
    const std::string_view wide = bytes.substr(mark->size);
    decoded = DecodeWide(wide.substr(0, WholeLinesOfWide(wide, *mark)), *mark);
    text = decoded.text;
  } else if (const std::string_view utf8 = StripUtf8Bom(bytes); utf8.size() < bytes.size()) {
    encoding = TextEncoding::kUtf8;
    decoded = DecodeUtf8Text(utf8.substr(0, WholeLines(utf8)));
    text = decoded.text;
  } else {
    text = bytes.substr(0, WholeLines(bytes));
  }
  for (std::size_t newline = text.find('\n'); newline != std::string_view::npos;
       newline = text.find('\n')) {
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline + 1);
    if (line.ends_with('\r'))
      line.remove_suffix(1);
    // A CR alone is a line end or a break inside a line as the whole file decides; a byte from 80
    // on is a letter of UTF-8 or of Windows-1250 text as the whole file decides.
    if (line.find('\r') != std::string_view::npos)
      return std::nullopt;
    if (encoding == TextEncoding::kWindows1250 && std::any_of(line.begin(), line.end(), IsHighByte))
      return std::nullopt;
    std::string kind = ClassifyFileLine(line, encoding);
    if (!kind.empty())
      return kind;
  }
  return std::nullopt;
}

std::string KindOfSubtitleBytes(std::string_view bytes) {
  // Most files show their kind in their first line: a few of their first bytes are decoded.
  constexpr std::size_t kFirstLook = std::size_t{4} << 10;
  for (std::size_t look = kFirstLook; look < bytes.size(); look *= 16) {
    if (std::optional<std::string> kind = KindOfFirstLines(bytes.substr(0, look)))
      return *std::move(kind);
  }
  const SubtitleText read = DecodeSubtitleBytes(std::string(bytes));
  std::string_view text = read.decoded.text;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    if (newline != std::string_view::npos && line.ends_with('\r'))
      line.remove_suffix(1);
    std::string kind = ClassifyFileLine(line, read.encoding);
    if (!kind.empty() || newline == std::string_view::npos)
      return kind;
    text.remove_prefix(newline + 1);
  }
  return "";
}

std::string_view TimeBaseOfKind(std::string_view kind) {
  if (kind == kFrameKind)
    return timecode::kTimeBaseFrame;
  if (kind == kSubRipKind || kind == kUnicodeSubRipKind)
    return timecode::kTimeBaseTime;
  return {};
}

}  // namespace formats
