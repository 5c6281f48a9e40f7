// Numbers as text, independent of the C locale; ',' is the decimal separator.
//
// Integers follow the classic StrToInt: "$FF", "0xFF" and "0XFF" are hexadecimal, and a
// hexadecimal number of up to 32 bits is taken as a 32-bit pattern ("$FFFFFFFF" is -1,
// "$80000000" is -2147483648); a sign in front negates that value.
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/text/text.h"

namespace text {
namespace {

// Only space and tab count as leading blanks; any other whitespace makes TryStrToInt fail.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
// The value of a hexadecimal digit in either case, and -1 for any other character so the caller
// can reject it.
int HexValue(char c) {
  if (IsDigit(c))
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// Gives the fixed words for NaN and the infinities, which the digit formatting below cannot
// handle; nullopt for a finite value.
std::optional<std::string> NonFinite(double value) {
  if (std::isnan(value))
    return "NAN";
  if (std::isinf(value))
    return value < 0 ? "-INF" : "INF";
  return std::nullopt;
}

}  // namespace

std::string IntToStr(int64_t value) {
  std::array<char, 24> buf{};
  const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return std::string(buf.data(), result.ptr);
}

std::string HundredthsToStr(int64_t hundredths) {
  std::string out = hundredths < 0 ? "-" : "";
  // The magnitude in 64 bits without negating the smallest value.
  const uint64_t magnitude =
      hundredths < 0 ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
  std::array<char, 24> buf{};
  const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude / 100);
  out.append(buf.data(), result.ptr);
  // Worked example: 1250 gives magnitude 1250, whole part 12 and cents 50; the tens digit 5 is
  // written and the zero units digit is dropped, so the result is "12,5".
  const auto cents = static_cast<int>(magnitude % 100);
  if (cents != 0) {
    out += kDecimalSeparator;
    out += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0)
      out += static_cast<char>('0' + cents % 10);
  }
  return out;
}

std::optional<int32_t> TryStrToInt(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i]))
    ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < s.size() && s[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == s.size())
    return std::nullopt;  // no digits at all

  uint64_t magnitude = 0;
  // The magnitude may reach 2147483648 only after a minus sign, so "-2147483648" is accepted.
  // Hexadecimal allows the full 32-bit pattern whatever the sign. Checking after every digit keeps
  // the uint64 far from overflow.
  const uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
  for (; i < s.size(); ++i) {
    const int digit = hex ? HexValue(s[i]) : (IsDigit(s[i]) ? s[i] - '0' : -1);
    if (digit < 0)
      return std::nullopt;  // something trailing
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    if (magnitude > limit)
      return std::nullopt;
  }
  auto pattern = static_cast<uint32_t>(magnitude);
  // Negation works on the 32-bit pattern: "-$1" gives 0xFFFFFFFF, read as -1, and "-2147483648"
  // negates 0x80000000 to itself, the smallest int32.
  if (negative)
    pattern = 0u - pattern;
  return static_cast<int32_t>(pattern);
}

int32_t StrToIntDef(std::string_view s, int32_t fallback) {
  return TryStrToInt(s).value_or(fallback);
}

std::string FloatToStr(double value) {
  if (auto special = NonFinite(value))
    return *special;
  if (value == 0)
    return "0";  // negative zero too

  // 15 significant digits, correctly rounded: "d.dddddddddddddde+XX".
  std::array<char, 40> buf{};
  const auto result =
      std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 14);
  const std::string_view sci(buf.data(), static_cast<std::size_t>(result.ptr - buf.data()));
  const std::size_t e_at = sci.find('e');
  int exponent = 0;
  // from_chars does not accept a leading '+', so it is skipped; a '-' stays in for the parse.
  std::from_chars(sci.data() + e_at + (sci[e_at + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                  exponent);

  const bool negative = sci.front() == '-';
  std::string digits;
  for (char c : sci.substr(0, e_at)) {
    if (IsDigit(c))
      digits += c;
  }
  // Trailing zeros of the 15 digits go, but one digit always stays, so digits[0] below exists.
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();

  std::string out = negative ? "-" : "";
  // Worked example: 1e15 has exponent 15 and becomes "1E15"; 0.00001 has exponent -5 and becomes
  // "1E-5".
  if (exponent >= 15 || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1) {
      out += kDecimalSeparator;
      out.append(digits, 1);
    }
    out += 'E';
    out += IntToStr(exponent);
  } else if (exponent < 0) {
    // Worked example: 0.00125 is "1.25000000000000e-03"; exponent -3 puts two zeros after "0," and
    // then "125", giving "0,00125".
    out += '0';
    out += kDecimalSeparator;
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    // Worked example: 1234.5 has exponent 3, so there are four integer digits and "12345" splits
    // as "1234,5". 1200 trims to "12" and is padded back to "1200".
    const auto int_digits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= int_digits) {
      out += digits;
      out.append(int_digits - digits.size(), '0');
    } else {
      out.append(digits, 0, int_digits);
      out += kDecimalSeparator;
      out.append(digits, int_digits);
    }
  }
  return out;
}

}  // namespace text
