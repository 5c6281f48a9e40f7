/*
 * Tests the conversions of timecode.h between "HH:MM:SS,mmm" time codes, milliseconds and frame
 * counts. Frame rates are exact fractions, so conversions run on whole numbers without
 * floating-point loss. Reading a time code checks only its shape, while writing one clamps the
 * value into range. The tests also cover how malformed text and non-positive rates fall back to
 * zero, how rate conversion rounds, and how a row's start and end are shifted and held within one
 * day.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "timecode/timecode.h"

namespace timecode {
namespace {

// A rate is numerator/denominator frames per second; 23976/1000 is exactly 23,976.
const FrameRate kRate25{25, 1};
const FrameRate kRate23976{23976, 1000};

// Fields are read without range checks: "24:00:00,000" and even 99 minutes and 99 seconds are
// summed place by place. An empty text reads as 0.
TEST(TimeCodeToMs, ReadsEveryField) {
  struct Case {
    std::string text;
    int64_t ms;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"00:00:00,000", 0},
      {"00:00:00,001", 1},
      {"00:00:05,300", 5'300},
      {"01:10:34,567", 4'234'567},
      {"23:59:59,999", 86'399'999},
      {"24:00:00,000", 86'400'000},
      {"99:99:99,999", 99 * 3'600'000 + 99 * 60'000 + 99 * 1'000 + 999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeCodeToMs(c.text), c.ms) << c.text;
  }
}

// Every byte in every place of a time code: only a digit where a digit stands, and the very
// separator where one stands, keeps the shape.
TEST(IsTimeCodeShape, EveryByteInEveryPlace) {
  const std::string code = "12:34:56,789";
  for (std::size_t at = 0; at < code.size(); ++at) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string text = code;
      text[at] = static_cast<char>(byte);
      // Offsets 2, 5 and 8 hold the two ':' and the ','. Every other offset must hold a digit.
      const bool separator = at == 2 || at == 5 || at == 8;
      const bool expected = separator ? text[at] == code[at] : byte >= '0' && byte <= '9';
      EXPECT_EQ(IsTimeCodeShape(text), expected) << at << ' ' << byte;
      // TimeCodeMs gives kNoTimeCode exactly when the shape test fails, so both must agree on
      // every byte.
      EXPECT_EQ(TimeCodeMs(text) != kNoTimeCode, expected) << at << ' ' << byte;
      // Any byte may stand for a separator when only the digits are judged.
      const int64_t digits_ms = TimeCodeDigitsMs(text);
      // TimeCodeDigitsMs judges only the nine digit places. A changed separator still reads, and
      // its value equals that of the unchanged code.
      EXPECT_EQ(digits_ms != kNoTimeCode, separator || expected) << at << ' ' << byte;
      if (separator) {
        EXPECT_EQ(digits_ms, TimeCodeMs(code)) << at << ' ' << byte;
      }
    }
  }
}

// Every digit in every place of a time code reads as the value of its place.
TEST(TimeCodeMs, EveryDigitInEveryPlace) {
  const std::string code = "00:00:00,000";
  // Milliseconds per unit of each place. Offset 0 is tens of hours, so 10 h is 36,000,000, and so
  // on down to single milliseconds. A separator's 0 skips that offset.
  const int64_t place[] = {36'000'000, 3'600'000, 0, 600'000, 60'000, 0,
                           10'000,     1'000,     0, 100,     10,     1};
  for (std::size_t at = 0; at < code.size(); ++at) {
    if (place[at] == 0)
      continue;
    for (int digit = 0; digit <= 9; ++digit) {
      std::string text = code;
      text[at] = static_cast<char>('0' + digit);
      // For example, '7' at offset 7 gives "00:00:07,000", and 7 x 1,000 is 7,000 ms.
      EXPECT_EQ(TimeCodeMs(text), digit * place[at]) << text;
      EXPECT_EQ(TimeCodeDigitsMs(text), digit * place[at]) << text;
    }
  }
  // Reading does not normalize the fields: 99 minutes count as 99 x 60,000 ms.
  EXPECT_EQ(TimeCodeMs("99:99:99,999"), 99 * 3'600'000 + 99 * 60'000 + 99 * 1'000 + 999);
}

// TimeCodeToMs falls back to 0 rather than to kNoTimeCode, and TimeCodeToFrames to "0". Twelve NUL
// bytes have the right length but no digits.
TEST(TimeCodeToMs, MalformedTextGivesZero) {
  const std::vector<std::string> texts = {
      "0",
      "01",
      "01:10",
      "1:10:34,567",    // one hour digit
      "01:10:34,5678",  // too long
      "01:10:34.567",   // '.' for ','
      "01;10:34,567",   // wrong separator
      "01:10:34,56a",   // letter
      "-1:10:34,567",   // sign
      "01:10:34,567 ",  // trailing blank
      std::string(12, '\0'),
  };
  for (const std::string& t : texts) {
    EXPECT_EQ(TimeCodeToMs(t), 0) << t;
    EXPECT_EQ(TimeCodeToFrames(t, kRate25), "0") << t;
  }
}

// Writing clamps into 0..kMaxTimeCodeMs, which writes as "99:59:59,999". So, unlike reading,
// minutes and seconds are always below 60, and the int64_t limits give no overflow.
TEST(MsToTimeCode, WritesAndClamps) {
  struct Case {
    int64_t ms;
    std::string text;
  };
  const std::vector<Case> cases = {
      {0, "00:00:00,000"},
      {7, "00:00:00,007"},
      {59'500, "00:00:59,500"},
      {3'599'500, "00:59:59,500"},
      {4'234'567, "01:10:34,567"},
      {86'400'000, "24:00:00,000"},
      {kMaxTimeCodeMs, "99:59:59,999"},
      {kMaxTimeCodeMs + 1, "99:59:59,999"},
      {std::numeric_limits<int64_t>::max(), "99:59:59,999"},
      {-1, "00:00:00,000"},
      {std::numeric_limits<int64_t>::min(), "00:00:00,000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MsToTimeCode(c.ms), c.text) << c.ms;
  }
}

// The denominator is ten to the number of digits after the comma, and the fraction is not reduced:
// "12,5" gives 125/10, not 25/2.
TEST(ParseFrameRate, ReadsExactFractions) {
  struct Case {
    std::string text;
    int64_t numerator;
    int64_t denominator;
  };
  const std::vector<Case> cases = {
      {"15", 15, 1},           {"25", 25, 1},     {"30", 30, 1},  {"23,976", 23976, 1000},
      {"29,976", 29976, 1000}, {"12,5", 125, 10}, {"0,5", 5, 10},
  };
  for (const Case& c : cases) {
    const std::optional<FrameRate> rate = ParseFrameRate(c.text);
    ASSERT_TRUE(rate.has_value()) << c.text;
    EXPECT_EQ(rate->numerator, c.numerator) << c.text;
    EXPECT_EQ(rate->denominator, c.denominator) << c.text;
  }
}

// A part empty on either side of the comma, a '.', a zero rate, blanks, signs, letters, a second
// comma and seven digits on either side of the comma are all refused.
TEST(ParseFrameRate, RefusesWhatIsNotARate) {
  const std::vector<std::string> texts = {
      "",    ",",   "25,", ",5", "23.976",  "0",         "0,000",
      " 25", "25 ", "-25", "2a", "1234567", "1,1234567", "23,97,6",
  };
  for (const std::string& t : texts) {
    EXPECT_FALSE(ParseFrameRate(t).has_value()) << t;
  }
}

// Frames are rounded down. 39 ms at 25 fps is 0,975 frames, so 0, and 40 ms is exactly 1. 120 ms
// gives 120 x 25 / 1000 = 3 with whole numbers.
TEST(Frames, FromTimes) {
  struct Case {
    std::string time_code;
    FrameRate rate;
    std::string frames;
  };
  const std::vector<Case> cases = {
      {"", kRate25, "0"},
      {"00:00:00,000", kRate23976, "0"},
      {"00:00:01,000", kRate25, "25"},
      {"00:00:00,039", kRate25, "0"},
      {"00:00:00,040", kRate25, "1"},
      {"00:00:00,120", kRate25, "3"},  // not 2: no floating-point loss
      {"00:00:01,000", kRate23976, "23"},
      {"01:10:34,567", kRate25, "105864"},
      {"01:00:00,000", kRate23976, "86313"},  // 3600 x 23,976 = 86313,6
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeCodeToFrames(c.time_code, c.rate), c.frames) << c.time_code;
  }
}

// Milliseconds are rounded up to the first whole millisecond at which the frame shows. Frame 1 at
// 23,976 fps starts at 1000 / 23,976 = 41,708 ms, so 42. 999,999 frames at 25 fps is 39,999,960
// ms, or 11:06:39,960.
TEST(Frames, ToTimes) {
  struct Case {
    int64_t frames;
    FrameRate rate;
    int64_t ms;
    std::string time_code;
  };
  const std::vector<Case> cases = {
      {0, kRate25, 0, "00:00:00,000"},
      {1, kRate25, 40, "00:00:00,040"},
      {3, kRate25, 120, "00:00:00,120"},
      {25, kRate25, 1'000, "00:00:01,000"},
      {50, kRate25, 2'000, "00:00:02,000"},
      // Frame 1 starts at 41,708... ms; millisecond 41 still shows frame 0.
      {1, kRate23976, 42, "00:00:00,042"},
      {23'976, kRate23976, 1'000'000, "00:16:40,000"},
      {999'999, kRate25, 39'999'960, "11:06:39,960"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FramesToMs(c.frames, c.rate), c.ms) << c.frames;
    EXPECT_EQ(FramesToTimeCode(c.frames, c.rate), c.time_code) << c.frames;
  }
}

// A zero or negative numerator or denominator, on either side of a conversion, gives 0 instead of
// dividing by it.
TEST(Frames, RateThatIsNotPositiveGivesZero) {
  for (const FrameRate rate : {FrameRate{0, 1}, FrameRate{25, 0}, FrameRate{-25, 1}}) {
    EXPECT_EQ(MsToFrames(1'000, rate), 0);
    EXPECT_EQ(FramesToMs(25, rate), 0);
    EXPECT_EQ(ConvertFrameRate(1'000, rate, kRate25), 0);
    EXPECT_EQ(ConvertFrameRate(1'000, kRate25, rate), 0);
  }
}

// The exact value x to / from, rounded to the nearest whole number, halves up, whichever rate
// is the faster.
TEST(ConvertFrameRate, RoundsToTheNearestWholeValue) {
  const FrameRate k15{15, 1}, k24{24, 1}, k30{30, 1};
  const int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Case {
    int64_t value;
    FrameRate from, to;
    int64_t expected;
  };
  // Rounding to the nearest value keeps round trips: 1,000 frames go to 959 (959,04), and 959 come
  // back as 1,000 (999,96). With flooring, the trip back would give 999.
  const std::vector<Case> cases = {
      {1'000, kRate25, kRate23976, 959},        // 959,04
      {10'000, kRate25, kRate23976, 9'590},     // ms: 9590,4
      {959, kRate23976, kRate25, 1'000},        // 999,96
      {10'000, kRate23976, kRate25, 10'427},    // ms: 10427,09
      {100'000, kRate23976, kRate25, 104'271},  // ms: 104270,94
      // Close to the same rate, values stay where they are.
      {25, kRate23976, k24, 25},        // 25,025
      {250, kRate23976, k24, 250},      // 250,25
      {1'000, kRate23976, k24, 1'001},  // ms: 1001,001
      {1, k24, kRate25, 1},             // 1,04
      {3, k30, k15, 2},                 // 1,5: halves go up
      {1, k30, k15, 1},                 // 0,5
      {0, kRate25, kRate23976, 0},
      {1'000, kRate25, kRate25, 1'000},
      {kMax, k15, k30, kMax},  // held within the range
  };
  // The message gives both rates as fractions, since the expected value depends on both.
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertFrameRate(c.value, c.from, c.to), c.expected)
        << c.value << " at " << c.from.numerator << "/" << c.from.denominator << " to "
        << c.to.numerator << "/" << c.to.denominator;
  }
}

// The shift is subtracted from both times, so a positive shift moves a row earlier. Each result is
// held within 00:00:00,000..24:00:00,000. For example, 1,000 and 2,000 ms shifted by 1,500 give
// -500, held at 0, and 500. Malformed text reads as 0, so "garbage" shifted by -1 becomes 1 ms. A
// start of 99 hours is held at 24 hours even with no shift, and the int64_t limits as shifts do
// not overflow.
TEST(ShiftRowTimes, MovesBackAndClamps) {
  struct Case {
    std::string start;
    std::string end;
    int64_t shift_ms;
    std::string new_start;
    std::string new_end;
  };
  const int64_t kMax = std::numeric_limits<int64_t>::max();
  const int64_t kMin = std::numeric_limits<int64_t>::min();
  const std::vector<Case> cases = {
      {"00:00:01,000", "00:00:02,000", 1'500, "00:00:00,000", "00:00:00,500"},
      {"00:00:01,000", "00:00:02,000", -86'400'000, "24:00:00,000", "24:00:00,000"},
      {"23:59:58,000", "23:59:59,000", -1'000, "23:59:59,000", "24:00:00,000"},
      {"23:59:58,000", "23:59:59,999", -5'000, "24:00:00,000", "24:00:00,000"},
      {"00:00:10,000", "00:00:12,000", TimeCodeToMs("00:00:05,300"), "00:00:04,700",
       "00:00:06,700"},
      {"", "", -5'000, "00:00:05,000", "00:00:05,000"},
      {"garbage", "00:00:02,000", -1, "00:00:00,001", "00:00:02,001"},
      {"00:00:01,000", "00:00:02,000", 0, "00:00:01,000", "00:00:02,000"},
      {"12:00:00,000", "13:00:00,000", kMax, "00:00:00,000", "00:00:00,000"},
      {"12:00:00,000", "13:00:00,000", kMin, "24:00:00,000", "24:00:00,000"},
      {"99:00:00,000", "99:00:00,000", 0, "24:00:00,000", "24:00:00,000"},
  };
  for (const Case& c : cases) {
    const RowTimes shifted = ShiftRowTimes(c.start, c.end, c.shift_ms);
    EXPECT_EQ(shifted.start, c.new_start) << c.start << " by " << c.shift_ms;
    EXPECT_EQ(shifted.end, c.new_end) << c.end << " by " << c.shift_ms;
  }
}

// Values are held within 0..86,400,000 ms, so 24:00:00,000 is the latest time code this gives.
TEST(DayClampedTimeCode, StaysWithinTheDay) {
  EXPECT_EQ(DayClampedTimeCode(-1), "00:00:00,000");
  EXPECT_EQ(DayClampedTimeCode(0), "00:00:00,000");
  EXPECT_EQ(DayClampedTimeCode(86'399'999), "23:59:59,999");
  EXPECT_EQ(DayClampedTimeCode(86'400'000), "24:00:00,000");
  EXPECT_EQ(DayClampedTimeCode(86'400'001), "24:00:00,000");
}

// Leading zeros read as a plain number here, unlike in ValidateFrameNumber. Eighteen digits read,
// but the nineteen-digit text is refused even though its value fits in int64_t.
TEST(FrameNumbers, ParseAndClamp) {
  EXPECT_EQ(ParseFrameNumber("0"), 0);
  EXPECT_EQ(ParseFrameNumber("999999"), 999'999);
  EXPECT_EQ(ParseFrameNumber("010"), 10);
  EXPECT_EQ(ParseFrameNumber("999999999999999999"), 999'999'999'999'999'999);
  for (const std::string t : {"", "12a", "-1", "+1", " 1", "1 ", "1,5", "1234567890123456789"}) {
    EXPECT_FALSE(ParseFrameNumber(t).has_value()) << t;
  }

  // Frame numbers are written held within 0..999,999.
  EXPECT_EQ(ClampedFrameNumber(-30), "0");
  EXPECT_EQ(ClampedFrameNumber(0), "0");
  EXPECT_EQ(ClampedFrameNumber(42), "42");
  EXPECT_EQ(ClampedFrameNumber(999'999), "999999");
  EXPECT_EQ(ClampedFrameNumber(1'000'000), "999999");
}

}  // namespace
}  // namespace timecode
