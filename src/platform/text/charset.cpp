// Windows-1250 <-> Unicode, byte by byte and for whole texts.
#include <algorithm>
#include <array>
#include <utility>

#include <utf8proc.h>

#include "platform/text/compose.h"
#include "platform/text/text.h"

namespace text {
namespace {

// Code points of the bytes 80..FF. The five bytes the code page leaves undefined keep
// their own value (U+0081, ...), so that every byte survives a trip through Unicode.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

struct Reverse {
  char32_t code_point;
  unsigned char byte;
};

// kHighHalf inverted and sorted by code point, for a binary search.
constexpr std::array<Reverse, 128> MakeReverse() {
  std::array<Reverse, 128> out{};
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    out[i] = {kHighHalf[i], static_cast<unsigned char>(0x80 + i)};
  }
  std::sort(out.begin(), out.end(),
            [](const Reverse& a, const Reverse& b) { return a.code_point < b.code_point; });
  return out;
}
constexpr std::array<Reverse, 128> kReverse = MakeReverse();

// Characters the code page lacks and the letter that stands in for them, by code point. Kept to
// plain, common folds: a reader sees at once what was meant.
struct CloseLetter {
  char32_t code_point;
  unsigned char byte;
};
constexpr auto kCloseLetters = std::to_array<CloseLetter>({
    {0x00A1, '!'},  // ¡
    {0x00BF, '?'},  // ¿
    {0x00C0, 'A'},  // À
    {0x00C3, 'A'},  // Ã
    {0x00C5, 'A'},  // Å
    {0x00C8, 'E'},  // È
    {0x00CA, 'E'},  // Ê
    {0x00CC, 'I'},  // Ì
    {0x00CF, 'I'},  // Ï
    {0x00D1, 'N'},  // Ñ
    {0x00D2, 'O'},  // Ò
    // Latin-1 fonts have Õ, õ, Û, û where Hungarian writes Ő, ő, Ű, ű.
    {0x00D5, 0xD5},  // Õ -> Ő
    {0x00D8, 'O'},   // Ø
    {0x00D9, 'U'},   // Ù
    {0x00DB, 0xDB},  // Û -> Ű
    {0x00E0, 'a'},   // à
    {0x00E3, 'a'},   // ã
    {0x00E5, 'a'},   // å
    {0x00E8, 'e'},   // è
    {0x00EA, 'e'},   // ê
    {0x00EC, 'i'},   // ì
    {0x00EF, 'i'},   // ï
    {0x00F1, 'n'},   // ñ
    {0x00F2, 'o'},   // ò
    {0x00F5, 0xF5},  // õ -> ő
    {0x00F8, 'o'},   // ø
    {0x00F9, 'u'},   // ù
    {0x00FB, 0xFB},  // û -> ű
    {0x00FF, 'y'},   // ÿ
    {0x011E, 'G'},   // Ğ
    {0x011F, 'g'},   // ğ
    {0x0130, 'I'},   // İ
    {0x0131, 'i'},   // ı
    {0x0178, 'Y'},   // Ÿ
    {0x0218, 0xAA},  // Ș -> Ş (comma below -> cedilla)
    {0x0219, 0xBA},  // ș -> ş
    {0x021A, 0xDE},  // Ț -> Ţ
    {0x021B, 0xFE},  // ț -> ţ
    {0x02BC, 0x92},  // ʼ (modifier apostrophe) -> ’
    {0x2002, ' '},   // en space
    {0x2003, ' '},   // em space
    {0x2007, 0xA0},  // figure space -> no-break space
    {0x2009, ' '},   // thin space
    {0x200A, ' '},   // hair space
    {0x2010, '-'},   // hyphen
    {0x2011, '-'},   // non-breaking hyphen
    {0x2012, 0x96},  // figure dash -> –
    {0x2015, 0x97},  // horizontal bar -> —
    {0x201B, 0x91},  // ‛ -> ‘
    {0x201F, 0x93},  // ‟ -> “
    {0x2024, '.'},   // one dot leader
    {0x202F, 0xA0},  // narrow no-break space -> no-break space
    {0x2032, '\''},  // ′ (prime)
    {0x2033, '"'},   // ″ (double prime)
    {0x2212, '-'},   // minus sign
});

constexpr bool SortedByCodePoint(const decltype(kCloseLetters)& letters) {
  for (std::size_t i = 1; i < letters.size(); ++i) {
    if (letters[i - 1].code_point >= letters[i].code_point)
      return false;
  }
  return true;
}
static_assert(SortedByCodePoint(kCloseLetters), "kCloseLetters is searched by halving");

// A Unicode scalar value as UTF-8.
void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Decodes the sequence at s[i]. Returns the code point (nullopt when malformed) and the
// number of bytes taken: a malformed sequence takes its lead byte and every continuation
// byte that was still acceptable, so it turns into a single '?'.
std::pair<std::optional<char32_t>, std::size_t> DecodeAt(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80)
    return {lead, 1};
  int extra = 0;
  char32_t cp = 0;
  unsigned char low = 0x80;   // range of the second byte (excludes overlong forms,
  unsigned char high = 0xBF;  // surrogates and code points above U+10FFFF)
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    cp = lead & 0x0F;
    if (lead == 0xE0)
      low = 0xA0;
    if (lead == 0xED)
      high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    cp = lead & 0x07;
    if (lead == 0xF0)
      low = 0x90;
    if (lead == 0xF4)
      high = 0x8F;
  } else {
    return {std::nullopt, 1};
  }
  std::size_t taken = 1;
  for (int k = 0; k < extra; ++k) {
    if (i + taken >= s.size())
      return {std::nullopt, taken};
    const auto c = static_cast<unsigned char>(s[i + taken]);
    const bool ok = k == 0 ? (c >= low && c <= high) : IsContinuation(c);
    if (!ok)
      return {std::nullopt, taken};
    cp = (cp << 6) | (c & 0x3F);
    ++taken;
  }
  return {cp, taken};
}

}  // namespace

char32_t ToUnicode(unsigned char byte) {
  return byte < 0x80 ? byte : kHighHalf[byte - 0x80];
}

unsigned char FromUnicode(char32_t code_point) {
  if (code_point < 0x80)
    return static_cast<unsigned char>(code_point);
  const auto it =
      std::lower_bound(kReverse.begin(), kReverse.end(), code_point,
                       [](const Reverse& entry, char32_t cp) { return entry.code_point < cp; });
  if (it != kReverse.end() && it->code_point == code_point)
    return it->byte;
  return '?';
}

std::string Cp1250ToUtf8(std::string_view cp1250) {
  std::string out;
  out.reserve(cp1250.size() + cp1250.size() / 4);
  for (char c : cp1250)
    AppendUtf8(ToUnicode(static_cast<unsigned char>(c)), out);
  return out;
}

std::string Utf8ToCp1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [cp, taken] = DecodeAt(utf8, i);
    out += static_cast<char>(cp ? FromUnicode(*cp) : '?');
    i += taken;
  }
  return out;
}

std::optional<unsigned char> CloseCp1250Letter(char32_t code_point) {
  const auto it =
      std::lower_bound(kCloseLetters.begin(), kCloseLetters.end(), code_point,
                       [](const CloseLetter& entry, char32_t cp) { return entry.code_point < cp; });
  if (it != kCloseLetters.end() && it->code_point == code_point)
    return it->byte;
  return std::nullopt;
}

void DecodedText::AppendCharacter(char32_t code_point) {
  unsigned char byte = FromUnicode(code_point);
  if (byte == '?' && code_point != '?') {
    byte = CloseCp1250Letter(code_point).value_or('?');
    substitutions.push_back({text.size(), code_point, Substitution::Kind::kReplaced});
  }
  text += static_cast<char>(byte);
}

void DecodedText::AppendRawByte(unsigned char byte, Substitution::Kind kind) {
  substitutions.push_back({text.size(), byte, kind});
  text += static_cast<char>(byte);
}

namespace {

// Below U+0300 every character stands on its own in Unicode composition: it never joins the
// character before it.
constexpr char32_t kFirstComposing = 0x300;

bool IsScalarValue(char32_t cp) {
  return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

// A character that reorders and composes with the starter before it (a non-zero canonical
// combining class).
bool IsCombiningMark(char32_t cp) {
  return utf8proc_get_property(static_cast<utf8proc_int32_t>(cp))->combining_class != 0;
}

}  // namespace

void ComposingDecoder::Character(char32_t code_point) {
  if (code_point >= kFirstComposing && IsScalarValue(code_point)) {
    if (!IsCombiningMark(code_point)) {
      marks_at_end_ = 0;
    } else if (++marks_at_end_ > kMostMarksComposed) {
      // The marks so far are composed; the next piece begins with this one.
      Flush();
      marks_at_end_ = 1;
    }
    waiting_ += code_point;
    return;
  }
  Flush();
  // A surrogate half or a value beyond Unicode composes with nothing.
  letter_taken_ = code_point < kFirstComposing;
  letter_ = code_point;
  text_before_ = decoded_.text.size();
  substitutions_before_ = decoded_.substitutions.size();
  decoded_.AppendCharacter(code_point);
}

void ComposingDecoder::AsciiCharacters(std::string_view ascii) {
  if (ascii.empty())
    return;
  Flush();
  decoded_.text.append(ascii);
  letter_taken_ = true;
  letter_ = static_cast<unsigned char>(ascii.back());
  text_before_ = decoded_.text.size() - 1;
  substitutions_before_ = decoded_.substitutions.size();
}

void ComposingDecoder::RawByte(unsigned char byte, Substitution::Kind kind) {
  Flush();
  letter_taken_ = false;
  decoded_.AppendRawByte(byte, kind);
}

DecodedText ComposingDecoder::Take() {
  Flush();
  letter_taken_ = false;
  DecodedText taken = std::move(decoded_);
  decoded_ = {};
  return taken;
}

void ComposingDecoder::Flush() {
  if (waiting_.empty())
    return;
  // The letter and the characters after it are composed whole and taken again.
  utf8_.clear();
  if (std::exchange(letter_taken_, false)) {
    decoded_.text.resize(text_before_);
    decoded_.substitutions.resize(substitutions_before_);
    AppendUtf8(letter_, utf8_);
  }
  for (char32_t cp : waiting_)
    AppendUtf8(cp, utf8_);
  constexpr auto kOptions = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8_.data());
  const auto size = static_cast<utf8proc_ssize_t>(utf8_.size());
  if (composed_.size() < utf8_.size() + 4)
    composed_.resize(utf8_.size() + 4);
  utf8proc_ssize_t count = utf8proc_decompose(
      bytes, size, composed_.data(), static_cast<utf8proc_ssize_t>(composed_.size()), kOptions);
  if (count > static_cast<utf8proc_ssize_t>(composed_.size())) {
    composed_.resize(static_cast<std::size_t>(count));
    count = utf8proc_decompose(bytes, size, composed_.data(), count, kOptions);
  }
  if (count >= 0)
    count = utf8proc_normalize_utf32(composed_.data(), count, kOptions);
  if (count < 0) {
    // Not expected of Unicode scalar values; the characters are then taken as they came.
    for (std::size_t i = 0; i < utf8_.size();) {
      const auto [cp, taken] = DecodeAt(utf8_, i);
      decoded_.AppendCharacter(cp.value_or(0xFFFD));
      i += taken;
    }
  } else {
    for (utf8proc_ssize_t i = 0; i < count; ++i)
      decoded_.AppendCharacter(static_cast<char32_t>(composed_[static_cast<std::size_t>(i)]));
  }
  waiting_.clear();
  marks_at_end_ = 0;
}

void ComposingDecoder::Utf8Text(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    // Most of a subtitle is plain ASCII: a run of it is taken whole.
    std::size_t ascii = i;
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80)
      ++ascii;
    if (ascii > i) {
      AsciiCharacters(utf8.substr(i, ascii - i));
      i = ascii;
      continue;
    }
    const auto [cp, taken] = DecodeAt(utf8, i);
    if (cp) {
      Character(*cp);
      i += taken;
    } else {
      // Only the lead byte: the bytes after it may start sequences of their own.
      RawByte(static_cast<unsigned char>(utf8[i]));
      ++i;
    }
  }
}

DecodedText DecodeUtf8Leniently(std::string_view utf8) {
  ComposingDecoder decoder;
  decoder.Reserve(utf8.size());
  decoder.Utf8Text(utf8);
  return decoder.Take();
}

std::optional<Utf8Sequence> Utf8SequenceAt(std::string_view text, std::size_t at) {
  if (at >= text.size())
    return std::nullopt;
  const auto [cp, taken] = DecodeAt(text, at);
  if (!cp)
    return std::nullopt;
  return Utf8Sequence{*cp, taken};
}

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const auto [cp, taken] = DecodeAt(text, i);
    if (!cp)
      return false;
    i += taken;
  }
  return true;
}

}  // namespace text
