// Numbers as text with ',' as the decimal separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/text/text.h"

namespace {

// The extremes come out in full, including INT64_MIN, whose magnitude does not fit in an int64_t.
TEST(Numbers, IntToStr) {
  EXPECT_EQ(text::IntToStr(0), "0");
  EXPECT_EQ(text::IntToStr(-42), "-42");
  EXPECT_EQ(text::IntToStr(INT64_MAX), "9223372036854775807");
  EXPECT_EQ(text::IntToStr(INT64_MIN), "-9223372036854775808");
}

// The value is printed divided by 100 with ',' as the decimal separator, and trailing zeros of the
// fraction are dropped. For example, 2500 gives "25" and 1250 gives "12,5". A whole part of 0
// still keeps the '-' sign: -5 gives "-0,05".
TEST(Numbers, HundredthsToStr) {
  const struct {
    int64_t hundredths;
    std::string_view text;
  } cases[] = {{0, "0"},
               {2397, "23,97"},
               {2500, "25"},
               {1250, "12,5"},
               {5, "0,05"},
               {-5, "-0,05"},
               {INT64_MIN, "-92233720368547758,08"}};
  for (const auto& c : cases)
    EXPECT_EQ(text::HundredthsToStr(c.hundredths), c.text) << c.hundredths;
}

// Leading blanks and tabs are skipped, but trailing ones fail. One '+' or '-' may come first. Hex
// is written with '$' or 0x/0X and is read as a 32-bit pattern, so $80000000 is INT32_MIN and
// $FFFFFFFF is -1. More than eight significant hex digits fail, and so does a decimal value
// outside int32.
TEST(Numbers, TryStrToInt) {
  struct Case {
    std::string_view s;
    std::optional<int32_t> expected;
  };
  const std::vector<Case> cases = {
      {"0", 0},
      {" 12", 12},
      {"\t 12", 12},
      {"+5", 5},
      {"-7", -7},
      {"-0", 0},
      {"007", 7},
      {"$1F", 31},
      {"0x1f", 31},
      {"0X1F", 31},
      {"-$10", -16},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"0x0000000FF", 255},  // leading zeros do not count towards the 32 bits
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$100000000", std::nullopt},
      {"12a", std::nullopt},
      {"12 ", std::nullopt},
      {"1 2", std::nullopt},
      {"1,0", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"$G", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"1ő", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::TryStrToInt(c.s), c.expected) << "'" << c.s << "'";
  }
  // StrToIntDef returns its second argument where TryStrToInt would give nothing.
  EXPECT_EQ(text::StrToIntDef("x", -1), -1);
  EXPECT_EQ(text::StrToIntDef(" 25", -1), 25);
}

// Output has at most 15 significant digits, so 2.0 / 3.0 rounds to ...667, and 0.1 + 0.2 prints as
// "0,3". Values from 1E15 upwards and below 0,0001 use E notation with no '+' or leading zeros in
// the exponent. -0.0 prints as "0".
TEST(Numbers, FloatToStr) {
  struct Case {
    double value;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {0.0, "0"},
      {-0.0, "0"},
      {5.3, "5,3"},
      {-5.3, "-5,3"},
      {23.976, "23,976"},
      {25.0, "25"},
      {0.1, "0,1"},
      {100.0, "100"},
      {0.0001, "0,0001"},
      {0.00012, "0,00012"},
      {1e-5, "1E-5"},
      {-1.25e-7, "-1,25E-7"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1.5e20, "1,5E20"},
      {1.0 / 3.0, "0,333333333333333"},
      {2.0 / 3.0, "0,666666666666667"},
      {0.1 + 0.2, "0,3"},
      {1e300, "1E300"},
      {5e-324, "4,94065645841247E-324"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::numeric_limits<double>::quiet_NaN(), "NAN"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text::FloatToStr(c.value), c.expected) << c.expected;
}

// The text carries 15 significant digits, so reading it back lands within a relative 1e-14 of the
// value, not exactly on it.
TEST(Numbers, FloatTextRoundTrips) {
  for (double v : {5.3, -23.976, 0.1, 1e-5, 1.5e20, 123456.789, 29.97, 1.0 / 3.0}) {
    // The written text read back with '.' in place of the decimal comma.
    std::string written = text::FloatToStr(v);
    // std::from_chars reads only '.' as the decimal point.
    std::replace(written.begin(), written.end(), ',', '.');
    double back = 0;
    const auto [end, error] =
        std::from_chars(written.data(), written.data() + written.size(), back);
    ASSERT_EQ(error, std::errc()) << written;
    // The whole text must be consumed, so a trailing exponent or stray character fails here.
    ASSERT_EQ(end, written.data() + written.size()) << written;
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
  }
}

}  // namespace
