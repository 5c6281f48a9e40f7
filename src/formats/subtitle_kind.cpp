#include "formats/subtitle_kind.h"

#include <algorithm>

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

char32_t Utf16LeUnitAt(std::string_view bytes, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]) |
         (static_cast<char32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8);
}

void PutUtf16LeUnit(char32_t unit, std::string& out) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>((unit >> 8) & 0xFF);
}

// UTF-16BE or UTF-32 text with its byte-order mark.
bool IsOtherUnicodeForm(std::string_view bytes) {
  return bytes.starts_with(kUtf32LeBom) || bytes.starts_with(kUtf32BeBom) ||
         bytes.starts_with(kUtf16BeBom);
}

// A text with CR and no LF at all (UTF-16LE text by its characters, any other by its bytes).
bool EndsLinesWithCrAlone(std::string_view bytes) {
  if (!bytes.starts_with(kUtf16LeBom))
    return bytes.find('\n') == std::string_view::npos && bytes.find('\r') != std::string_view::npos;
  bool cr = false;
  for (std::size_t i = kUtf16LeBom.size(); i + 1 < bytes.size(); i += 2) {
    const char32_t unit = Utf16LeUnitAt(bytes, i);
    if (unit == '\n')
      return false;
    cr = cr || unit == '\r';
  }
  return cr;
}

// UTF-32 text, its byte-order mark included, as UTF-16LE text with its mark. A last incomplete
// value is ignored.
std::string Utf32AsUtf16Le(std::string_view bytes, bool big_endian) {
  std::string out;
  out.reserve(bytes.size() / 2 + 2);
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    char32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t at = big_endian ? i + k : i + 3 - k;
      value = (value << 8) | static_cast<unsigned char>(bytes[at]);
    }
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
      value = 0xFFFD;
    if (value < 0x10000) {
      PutUtf16LeUnit(value, out);
    } else {
      value -= 0x10000;
      PutUtf16LeUnit(0xD800 + (value >> 10), out);
      PutUtf16LeUnit(0xDC00 + (value & 0x3FF), out);
    }
  }
  return out;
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
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  return IsWholeNumber(line);
}

bool IsUtf16LeLine(std::string_view line) {
  return line.starts_with(kUtf16LeBom) && HasNul(line);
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

text::DecodedText DecodeUtf16LeTextFrom(std::string_view text, std::string_view line) {
  const std::size_t offset = static_cast<std::size_t>(line.data() - text.data());
  return DecodeUtf16LeText(text.substr(offset + kUtf16LeBom.size()));
}

text::DecodedText DecodeUtf16LeText(std::string_view bytes) {
  text::DecodedText decoded;
  decoded.text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t unit = Utf16LeUnitAt(bytes, i);
    if (unit == 0 || unit == 0xFEFF)
      continue;
    // A pair stands for one character beyond the code page; a lone half is a character of its
    // own that the code page lacks.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t next = Utf16LeUnitAt(bytes, i + 2);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        unit = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
        i += 2;
      }
    }
    decoded.AppendCharacter(unit);
  }
  return decoded;
}

std::string DecodeUtf16Le(std::string_view bytes) {
  return DecodeUtf16LeText(bytes).text;
}

bool NeedsPreparing(std::string_view bytes) {
  return IsOtherUnicodeForm(bytes) || EndsLinesWithCrAlone(bytes);
}

void PrepareSubtitleBytes(std::string& bytes) {
  if (bytes.starts_with(kUtf32LeBom) || bytes.starts_with(kUtf32BeBom)) {
    bytes = Utf32AsUtf16Le(bytes, bytes.starts_with(kUtf32BeBom));
  } else if (bytes.starts_with(kUtf16BeBom)) {
    // The same characters with each pair of bytes the other way round; a last odd byte goes,
    // as the decoder would ignore it.
    bytes.resize(bytes.size() & ~std::size_t{1});
    for (std::size_t i = 0; i < bytes.size(); i += 2)
      std::swap(bytes[i], bytes[i + 1]);
  }
  if (!EndsLinesWithCrAlone(bytes))
    return;
  if (bytes.starts_with(kUtf16LeBom)) {
    for (std::size_t i = kUtf16LeBom.size(); i + 1 < bytes.size(); i += 2) {
      if (Utf16LeUnitAt(bytes, i) == '\r')
        bytes[i] = '\n';
    }
  } else {
    std::replace(bytes.begin(), bytes.end(), '\r', '\n');
  }
}

namespace {

std::string Classify(std::string_view line, bool (*is_number)(std::string_view)) {
  if (line.empty())
    return "";
  if (line.front() == '{')
    return std::string(kFrameKind);
  if (!HasNul(line)) {
    if (IsSubViewerTimeLine(line))
      return std::string(kSubViewerKind);
    if (is_number(line))
      return std::string(kSubRipKind);
    return "";
  }
  if (!line.starts_with(kUtf16LeBom))
    return "";
  std::string decoded = DecodeUtf16Le(line.substr(kUtf16LeBom.size()));
  if (decoded.ends_with('\r'))
    decoded.pop_back();
  return std::string(is_number(decoded) ? kUnicodeSubRipKind : kSubViewerKind);
}

}  // namespace

std::string ClassifySubtitleLine(std::string_view line) {
  return Classify(line, IsWholeNumber);
}

std::string ClassifyReadLine(std::string_view line) {
  return Classify(line, IsBlockNumber);
}

std::string_view TimeBaseOfKind(std::string_view kind) {
  if (kind == kFrameKind)
    return timecode::kTimeBaseFrame;
  if (kind == kSubRipKind || kind == kUnicodeSubRipKind)
    return timecode::kTimeBaseTime;
  return {};
}

}  // namespace formats
