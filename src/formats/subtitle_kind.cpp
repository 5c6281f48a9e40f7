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

// UTF-16 or UTF-32 text with its byte-order mark, decoded; nullopt for any other bytes.
std::optional<text::DecodedText> DecodeIfUnicodeText(std::string_view bytes) {
  if (bytes.starts_with(kUtf32LeBom))
    return DecodeUtf32(bytes.substr(kUtf32LeBom.size()), false);
  if (bytes.starts_with(kUtf32BeBom))
    return DecodeUtf32(bytes.substr(kUtf32BeBom.size()), true);
  if (bytes.starts_with(kUtf16LeBom))
    return DecodeUtf16(bytes.substr(kUtf16LeBom.size()), false);
  if (bytes.starts_with(kUtf16BeBom))
    return DecodeUtf16(bytes.substr(kUtf16BeBom.size()), true);
  return std::nullopt;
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
  // The common cases without the full parse: a block number, and a line of text (a number
  // begins with a blank, a sign, "$" or a digit).
  if (line.empty())
    return false;
  const char first = line.front();
  if (!text::IsDigit(first) && first != ' ' && first != '\t' && first != '+' && first != '-' &&
      first != '$') {
    return false;
  }
  constexpr std::size_t kSureDigits = 9;
  if (line.size() <= kSureDigits &&
      std::all_of(line.begin(), line.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
    return true;
  }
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
  if (line.empty() || line.size() > kMostDigits)
    return false;
  std::int64_t number = 0;
  for (const char ch : line) {
    if (!text::IsDigit(ch))
      return false;
    number = number * 10 + (ch - '0');
  }
  return number <= std::numeric_limits<std::int32_t>::max();
}

std::string_view StripUtf8Bom(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom))
    bytes.remove_prefix(kUtf8Bom.size());
  return bytes;
}

bool IsUtf8Text(std::string_view bytes) {
  const bool multi_byte = std::any_of(bytes.begin(), bytes.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return multi_byte && text::IsWellFormedUtf8(bytes);
}

text::DecodedText DecodeUtf8Text(std::string_view bytes) {
  std::string without_marks;
  without_marks.reserve(bytes.size());
  for (std::size_t from = 0; from < bytes.size();) {
    const std::size_t mark = bytes.find(kUtf8Bom, from);
    without_marks.append(bytes.substr(from, mark - from));
    if (mark == std::string_view::npos)
      break;
    from = mark + kUtf8Bom.size();
  }
  return text::DecodeUtf8Leniently(without_marks);
}

std::optional<text::DecodedText> DecodeIfUtf8Text(std::string_view bytes) {
  const std::string_view without_bom = StripUtf8Bom(bytes);
  if (without_bom.size() == bytes.size() && !IsUtf8Text(bytes))
    return std::nullopt;
  return DecodeUtf8Text(without_bom);
}

void EndLinesForReading(text::DecodedText& decoded) {
  std::string& s = decoded.text;
  const std::size_t first = text::FindCrWithoutLf(s, 0);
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

SubtitleText DecodeSubtitleBytes(std::string bytes) {
  SubtitleText read;
  if (std::optional<text::DecodedText> unicode = DecodeIfUnicodeText(bytes)) {
    read.encoding = TextEncoding::kUnicode;
    read.decoded = std::move(*unicode);
  } else if (std::optional<text::DecodedText> utf8 = DecodeIfUtf8Text(bytes)) {
    read.encoding = TextEncoding::kUtf8;
    read.decoded = std::move(*utf8);
  } else {
    read.decoded.text = std::move(bytes);
  }
  EndLinesForReading(read.decoded);
  return read;
}

namespace {

std::string Classify(std::string_view line, bool (*shows_subrip)(std::string_view)) {
  if (line.empty())
    return "";
  if (line.front() == '{')
    return std::string(kFrameKind);
  // A Unicode file was decoded before: a NUL byte here is no text.
  if (HasNul(line))
    return "";
  if (IsSubViewerTimeLine(line))
    return std::string(kSubViewerKind);
  if (shows_subrip(line))
    return std::string(kSubRipKind);
  return "";
}

}  // namespace

std::string ClassifySubtitleLine(std::string_view line) {
  return Classify(line, IsWholeNumber);
}

std::string ClassifyReadLine(std::string_view line) {
  return Classify(
      line, [](std::string_view shown) { return IsBlockNumber(shown) || IsWideTimeLine(shown); });
}

std::string_view TimeBaseOfKind(std::string_view kind) {
  if (kind == kFrameKind)
    return timecode::kTimeBaseFrame;
  if (kind == kSubRipKind || kind == kUnicodeSubRipKind)
    return timecode::kTimeBaseTime;
  return {};
}

}  // namespace formats
