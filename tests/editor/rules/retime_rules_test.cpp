// The rules of the retiming passes: the Frame/Time switch, shifts, frame-rate conversion.
#include "editor/rules/retime_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "editor/rules/frame_rates.h"
#include "platform/text/text.h"
#include "timecode/checks.h"

namespace editor::rules {
namespace {

// Rates are stored as numerator over denominator: 25 frames per second, and 23976/1000 = 23.976,
// where one frame lasts 1000/23.976 ≈ 41.708 ms.
const timecode::FrameRate k25{25, 1};
const timecode::FrameRate k23976{23976, 1000};

// A time goes to the frame it falls in, rounding down. At 25 fps, 39 ms × 25/1000 = 0.975 gives
// frame 0. At 23.976, 2000 ms × 0.023976 = 47.95 gives 47. An empty value takes the other value's
// frame, and two empty values give 0.
TEST(RetimeRules, SwitchToFrames) {
  struct Case {
    std::string start, end;
    timecode::FrameRate rate;
    RowSpan expected;
  };
  const std::vector<Case> cases = {
      {"00:00:01,000", "00:00:00,039", k25, {"25", "0"}},
      {"00:00:01,000", "00:00:02,000", k23976, {"23", "47"}},
      {"", "00:00:02,000", k25, {"50", "50"}},
      {"00:00:02,000", "", k25, {"50", "50"}},
      {"", "", k25, {"0", "0"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwitchedToFrames(c.start, c.end, c.rate), c.expected) << c.start << " " << c.end;
}

// A frame goes to the first whole millisecond at or after its start: frame 25 at 25 fps starts at
// exactly 1000 ms. An empty value takes the other value's time, as in the switch to frames.
TEST(RetimeRules, SwitchToTimes) {
  struct Case {
    std::string start, end;
    timecode::FrameRate rate;
    RowSpan expected;
  };
  const std::vector<Case> cases = {
      {"25", "1", k25, {"00:00:01,000", "00:00:00,040"}},
      // Frames 1 and 24 start at 41,708 and 1001,001 ms: the first whole milliseconds inside.
      {"1", "24", k23976, {"00:00:00,042", "00:00:01,002"}},
      {"", "50", k25, {"00:00:02,000", "00:00:02,000"}},
      {"", "", k25, {"00:00:00,000", "00:00:00,000"}},
      // A value that is no frame number counts as missing.
      {"x1", "50", k25, {"00:00:02,000", "00:00:02,000"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwitchedToTimes(c.start, c.end, c.rate), c.expected) << c.start << " " << c.end;
}

// Switching back and forth with nothing edited in between. The frame rows stand for a ".sub"
// file at the editor's default rate; the time row for a SubRip entry at a whole second.
TEST(RetimeRules, SwitchingBackAndForthDoesNotDrift) {
  // `other_base` is the row after one switch and `back` the row after switching that result back.
  // For frame rows `back` equals `first`; a time row may settle once and must then stay.
  struct Case {
    RowSpan first;
    bool frames;  // `first` holds frame numbers
    RowSpan other_base;
    RowSpan back;
  };
  // Frame 25 at 23.976 starts at 25000/23.976 = 1042.7 ms, so 1043, and 1043 × 0.023976 = 25.007
  // goes back to 25. Frame 2997 is exactly 2997000/23976 = 125 s, so nothing rounds.
  const std::vector<Case> cases = {
      {{"25", "33"}, true, {"00:00:01,043", "00:00:01,377"}, {"25", "33"}},
      {{"81", "100"}, true, {"00:00:03,379", "00:00:04,171"}, {"81", "100"}},
      {{"0", "2997"}, true, {"00:00:00,000", "00:02:05,000"}, {"0", "2997"}},
      // 2,000 s lies in frame 47, which starts at 1960,3 ms: the time settles on 1961.
      {{"00:00:02,000", "00:00:03,500"}, false, {"47", "83"}, {"00:00:01,961", "00:00:03,462"}},
      {{"00:00:01,961", "00:00:03,462"}, false, {"47", "83"}, {"00:00:01,961", "00:00:03,462"}},
  };
  for (const Case& c : cases) {
    RowSpan there, back;
    if (c.frames) {
      there = SwitchedToTimes(c.first.start, c.first.end, k23976);
      back = SwitchedToFrames(there.start, there.end, k23976);
    } else {
      there = SwitchedToFrames(c.first.start, c.first.end, k23976);
      back = SwitchedToTimes(there.start, there.end, k23976);
    }
    EXPECT_EQ(there, c.other_base) << c.first.start;
    EXPECT_EQ(back, c.back) << c.first.start;
  }
}

// Frame values clamp to 0..999999 and time values to 00:00:00,000..24:00:00,000. An empty or
// non-numeric frame value comes back as it was, while an empty time counts as 0, so +5000 gives
// 00:00:05,000.
TEST(RetimeRules, ShiftedValues) {
  struct Case {
    std::string value;
    int64_t amount;
    bool time;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"50", -100, false, "0"},
      {"80", -80, false, "0"},
      {"999999", 1, false, "999999"},
      {"999998", 1, false, "999999"},
      {"120", 5, false, "125"},
      {"", 5, false, ""},
      {"abc", 5, false, "abc"},
      {"23:59:58,000", 5000, true, "24:00:00,000"},
      {"", 5000, true, "00:00:05,000"},
      {"00:00:01,000", -1001, true, "00:00:00,000"},
      {"00:00:01,500", -1, true, "00:00:01,499"},
  };
  for (const Case& c : cases) {
    const std::string got =
        c.time ? ShiftedTimeValue(c.value, c.amount) : ShiftedFrameValue(c.value, c.amount);
    EXPECT_EQ(got, c.expected) << c.value << " " << c.amount;
  }
}

// Frames and milliseconds both scale by to/from and round to the nearest whole number. From 25 to
// 23.976, 1000 frames × 23.976/25 = 959.04 gives 959, and 10000 ms gives 9590.4, so 9590. Empty
// and non-numeric values pass through unchanged.
TEST(RetimeRules, ConvertedValues) {
  struct Case {
    std::string value;
    bool time;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"1000", false, "959"},
      {"0", false, "0"},
      {"", false, ""},
      {"x", false, "x"},
      {"00:00:10,000", true, "00:00:09,590"},
      {"00:00:20,000", true, "00:00:19,181"},  // 19180,8
      {"00:00:00,000", true, "00:00:00,000"},
      {"", true, ""},
  };
  for (const Case& c : cases) {
    const std::string got = c.time ? ConvertedTimeValue(c.value, k25, k23976)
                                   : ConvertedFrameValue(c.value, k25, k23976);
    EXPECT_EQ(got, c.expected) << c.value;
  }
}

// Shift boxes of every length of digits saturate as their numbers would, never wrapping.
TEST(RetimeRules, FrameShiftsAtTheExtremes) {
  // `box` is the typed shift text that FrameShiftAmount turns into a number. `minus` negates that
  // amount before it is applied to `stored`.
  struct Case {
    std::string box;
    bool minus;
    std::string stored;
    std::string expected;
  };
  // Eighteen nines still fit in an int64_t, while twenty-three nines and 9223372036854775808, one
  // past the largest int64_t, do not. Every case must still clamp rather than wrap to a small or
  // negative shift. A stored value already above the cap, as in the "12" case, also comes out as
  // 999999.
  const std::string digits18(18, '9');
  const std::string digits23(23, '9');
  const std::vector<Case> cases = {
      {"2147483647", false, "5", "999999"},
      {"2147483648", true, "5", "0"},
      {digits18, false, "5", "999999"},
      {digits18, true, "999999999999", "0"},
      {digits23, false, "0", "999999"},
      {digits23, true, "999999999999", "0"},
      {"9223372036854775808", false, "5", "999999"},
      {"12", false, "999999999999", "999999"},
  };
  for (const Case& c : cases) {
    const int64_t amount = FrameShiftAmount(c.box);
    EXPECT_EQ(ShiftedFrameValue(c.stored, c.minus ? -amount : amount), c.expected)
        << c.box << " " << c.stored;
  }
}

// A conversion to a faster rate stops at the largest time the time-code check accepts.
TEST(RetimeRules, ConvertedTimesStayWithinTheCheck) {
  struct Case {
    std::string value;
    std::string expected;
  };
  // From 23.976 to 25, milliseconds scale by 25/23.976: 79200000 ms (22 h) gives 82582582.58, so
  // 82582583 = 22:56:22,583. 23:30:00 would pass the day, so it stops at 23:59:59,999. That is one
  // below the 24:00:00,000 a shift may reach, and it passes ValidateTimeCode.
  const std::vector<Case> cases = {
      {"23:59:59,999", "23:59:59,999"},
      {"23:30:00,000", "23:59:59,999"},
      {"22:00:00,000", "22:56:22,583"},  // 82582582,58 ms
      {"00:00:23,976", "00:00:25,000"},
  };
  for (const Case& c : cases) {
    const std::string got = ConvertedTimeValue(c.value, k23976, k25);
    EXPECT_EQ(got, c.expected) << c.value;
    EXPECT_TRUE(timecode::ValidateTimeCode(got).ok) << got;
  }
}

// Each value goes to the nearest whole frame or millisecond of the other rate. Converting to
// a faster rate and back gives the value back; to a slower rate and back, a value that
// converts as the value did.
TEST(RetimeRules, ConvertingThereAndBack) {
  struct Case {
    std::string value;
    timecode::FrameRate from, to;
    std::string there, back;
  };
  const timecode::FrameRate k15{15, 1}, k24{24, 1}, k30{30, 1};
  const std::vector<Case> cases = {
      {"959", k23976, k25, "1000", "959"},                            // 999,96; 959,04
      {"1", k24, k25, "1", "1"},                                      // 1,04; 0,96
      {"1000", k25, k23976, "959", "1000"},                           // 959,04; 999,96
      {"25", k25, k23976, "24", "25"},                                // 23,976; 25,03
      {"24", k25, k23976, "23", "24"},                                // 23,02; 23,98
      {"25", k23976, k24, "25", "25"},                                // 25,03; 24,98
      {"250", k23976, k24, "250", "250"},                             // 250,25; 249,75
      {"3", k30, k15, "2", "4"},                                      // 1,5 goes up; 4
      {"00:00:10,000", k23976, k25, "00:00:10,427", "00:00:10,000"},  // 10427,09; 9999,91
      {"00:01:40,000", k23976, k25, "00:01:44,271", "00:01:40,000"},  // 104270,94; 100000,06
      {"00:00:10,000", k25, k23976, "00:00:09,590", "00:00:10,000"},  // 9590,4; 9999,58
      {"00:00:01,000", k23976, k24, "00:00:01,001", "00:00:01,000"},  // 1001,001; 999,999
  };
  for (const Case& c : cases) {
    // A time code has exactly twelve characters (hh:mm:ss,mmm). Every other value, empty text
    // included, takes the frame path.
    const bool time = c.value.size() == 12;
    auto convert = [time](const std::string& v, timecode::FrameRate from, timecode::FrameRate to) {
      return time ? ConvertedTimeValue(v, from, to) : ConvertedFrameValue(v, from, to);
    };
    const std::string there = convert(c.value, c.from, c.to);
    EXPECT_EQ(there, c.there) << c.value;
    // The way back swaps the rates, so `there` is converted from `to` to `from`.
    EXPECT_EQ(convert(there, c.to, c.from), c.back) << c.value;
  }
}

// ---- Round trips over random subtitles ----------------------------------------------------------

// Rows as a frame-based file holds them: rising starts, ends a few seconds later, now and
// then a row whose start or end was left empty (rows inserted empty in the editor).
std::vector<RowSpan> RandomFrameRows(std::mt19937& random, int count) {
  // Starts never fall, since a gap may be 0, and each end lies 1 to 200 frames past its start.
  // Values 0 and 1 of `missing`, one in twenty each, empty the start or the end.
  std::uniform_int_distribution<int> gap(0, 400), length(1, 200), missing(0, 19);
  std::vector<RowSpan> rows;
  int64_t start = 0;
  for (int i = 0; i < count; ++i) {
    start += gap(random);
    const int64_t end = start + length(random);
    RowSpan row{text::IntToStr(start), text::IntToStr(end)};
    const int m = missing(random);
    if (m == 0)
      row.start.clear();
    else if (m == 1)
      row.end.clear();
    rows.push_back(row);
  }
  return rows;
}

// Rows as a SubRip file holds them: any millisecond of the day.
std::vector<RowSpan> RandomTimeRows(std::mt19937& random, int count) {
  // Two independent draws are ordered so the start never follows the end. When both draws match,
  // the row has zero length.
  std::uniform_int_distribution<int64_t> any_time(0, timecode::kDayEndMs - 1);
  std::vector<RowSpan> rows;
  for (int i = 0; i < count; ++i) {
    int64_t a = any_time(random), b = any_time(random);
    if (a > b)
      std::swap(a, b);
    rows.push_back({timecode::MsToTimeCode(a), timecode::MsToTimeCode(b)});
  }
  return rows;
}

// These are the standard rates plus three more. The dereference requires every text to parse, and
// the texts use a decimal comma.
std::vector<timecode::FrameRate> TestedRates() {
  std::vector<timecode::FrameRate> rates;
  for (const std::string& text : StandardFrameRates())
    rates.push_back(*timecode::ParseFrameRate(text));
  // Rates an AVI file gives.
  for (const char* text : {"29,97", "12,5", "59,94"})
    rates.push_back(*timecode::ParseFrameRate(text));
  return rates;
}

TEST(RetimeRules, RandomFrameRowsComeBackFromTimes) {
  // A fixed seed makes every run draw the same rows, so a failure repeats. One generator serves
  // all rates, giving 30 subtitles of 50 rows per rate.
  std::mt19937 random(2106);
  for (const timecode::FrameRate rate : TestedRates()) {
    for (int subtitle = 0; subtitle < 30; ++subtitle) {
      for (const RowSpan& row : RandomFrameRows(random, 50)) {
        const RowSpan times = SwitchedToTimes(row.start, row.end, rate);
        const RowSpan frames = SwitchedToFrames(times.start, times.end, rate);
        // A missing value took the other one's.
        const RowSpan expected{row.start.empty() ? row.end : row.start,
                               row.end.empty() ? row.start : row.end};
        ASSERT_EQ(frames, expected)
            << row.start << " " << row.end << " at " << rate.numerator << "/" << rate.denominator;
      }
    }
  }
}

TEST(RetimeRules, RandomTimeRowsSettleWithinTheirFrames) {
  std::mt19937 random(1103);
  for (const timecode::FrameRate rate : TestedRates()) {
    for (int subtitle = 0; subtitle < 30; ++subtitle) {
      for (const RowSpan& row : RandomTimeRows(random, 50)) {
        // One switch to frames and back snaps a time to the first whole millisecond of its frame.
        // A second round trip must then change neither the frames nor the times.
        const RowSpan frames = SwitchedToFrames(row.start, row.end, rate);
        const RowSpan once = SwitchedToTimes(frames.start, frames.end, rate);
        const RowSpan frames_again = SwitchedToFrames(once.start, once.end, rate);
        const RowSpan twice = SwitchedToTimes(frames_again.start, frames_again.end, rate);
        const std::string where = row.start + " " + row.end;
        ASSERT_EQ(frames_again, frames) << where;
        ASSERT_EQ(twice, once) << where;
        // No later than before, and in the same frame.
        for (const auto& [original, settled] :
             {std::pair{row.start, once.start}, std::pair{row.end, once.end}}) {
          const int64_t ms = timecode::TimeCodeToMs(original);
          const int64_t settled_ms = timecode::TimeCodeToMs(settled);
          ASSERT_LE(settled_ms, ms) << where;
          ASSERT_EQ(timecode::MsToFrames(settled_ms, rate), timecode::MsToFrames(ms, rate))
              << where;
        }
      }
    }
  }
}

TEST(RetimeRules, RandomRowsConvertedToAnotherRateAndBack) {
  std::mt19937 random(2110);
  const std::vector<timecode::FrameRate> rates = TestedRates();
  for (const timecode::FrameRate from : rates) {
    for (const timecode::FrameRate to : rates) {
      // Compares the rates without division by cross-multiplying. For 23.976 to 25, 25·1000 =
      // 25000 > 23976·1, so that direction is faster. Equal rates count as not faster and take the
      // slower-rate checks.
      const bool faster = to.numerator * from.denominator > from.numerator * to.denominator;
      std::vector<RowSpan> rows = RandomFrameRows(random, 40);
      // Times short enough that no conversion meets the end of the day.
      for (const RowSpan& row : RandomTimeRows(random, 40)) {
        // Dividing by five keeps starts below 4 h 48 min, and each such row lasts exactly 2000 ms.
        const int64_t start = timecode::TimeCodeToMs(row.start) / 5;
        rows.push_back({timecode::MsToTimeCode(start), timecode::MsToTimeCode(start + 2'000)});
      }
      for (const RowSpan& row : rows) {
        for (const std::string& value : {row.start, row.end}) {
          const bool time = value.size() == 12;
          auto convert = [time](const std::string& v, timecode::FrameRate a,
                                timecode::FrameRate b) {
            return time ? ConvertedTimeValue(v, a, b) : ConvertedFrameValue(v, a, b);
          };
          const std::string back = convert(convert(value, from, to), to, from);
          const std::string again = convert(convert(back, from, to), to, from);
          const std::string where =
              value + " at " + text::IntToStr(from.numerator) + "/" + text::IntToStr(to.numerator);
          // Toward a faster rate the value must come back exactly, so the weaker checks below are
          // skipped.
          if (faster) {
            ASSERT_EQ(back, value) << where;
            continue;
          }
          // After one trip through a slower rate the result is fixed: another trip gives it back
          // unchanged, and it converts to the same target as the original.
          ASSERT_EQ(again, back) << where;
          ASSERT_EQ(convert(back, from, to), convert(value, from, to)) << where;
          // Less than one frame of the slower rate away, either way: at most half a frame of
          // each rate, 2 |v - b| x to <= from + to.
          const int64_t v =
              time ? timecode::TimeCodeToMs(value) : timecode::ParseFrameNumber(value).value_or(0);
          const int64_t b =
              time ? timecode::TimeCodeToMs(back) : timecode::ParseFrameNumber(back).value_or(0);
          // Both parts carry the product of the denominators, so the bound stays in integers. For
          // 23.976 to 25, to_part = 25·1000 = 25000 and from_part = 23976·1 = 23976.
          const int64_t to_part = to.numerator * from.denominator;
          const int64_t from_part = from.numerator * to.denominator;
          ASSERT_LE(2 * std::abs(v - b) * to_part, to_part + from_part) << where;
        }
      }
    }
  }
}

// TargetRates drops the entry equal to the current rate text and keeps the order of the rest. An
// empty current rate leaves the list whole.
TEST(RetimeRules, TargetRatesLeaveOutTheSource) {
  const std::vector<std::string> sources = {"15", "20", "23,976", "24", "25", "29,976", "30"};
  EXPECT_EQ(TargetRates(sources, "23,976"),
            (std::vector<std::string>{"15", "20", "24", "25", "29,976", "30"}));
  EXPECT_EQ(TargetRates(sources, ""), sources);
}

// A zero second argument yields 0 rather than being divided by.
TEST(RetimeRules, GaugePosition) {
  EXPECT_EQ(GaugePosition(50, 99), 0);
  EXPECT_EQ(GaugePosition(1, 100), 1);
  EXPECT_EQ(GaugePosition(250, 500), 50);
  EXPECT_EQ(GaugePosition(0, 0), 0);
}

// Upwards the range runs from the typed row to `current`; downwards it runs from `current` to the
// typed row, clamped at `count`. Without a bound it reaches row 1 or `count`.
TEST(RetimeRules, DetailedShiftRange) {
  struct Case {
    int current, count;
    bool upwards, bounded;
    std::string to_row;
    int first, last;
    std::string refusal;
  };
  const std::string larger(kAskLargerRow);
  const std::string smaller(kAskSmallerRow);
  // A downward target must exceed `current`, while an upward one may equal it (10 gives 10..10).
  // An empty box, 0, or twenty nines asks for a larger row, and an upward target above `current`
  // asks for a smaller one. With no rows, an unbounded downward range is the empty 1..0.
  const std::vector<Case> cases = {
      {10, 20, true, true, "5", 5, 10, ""},
      {10, 20, true, false, "", 1, 10, ""},
      {3, 10, false, false, "", 3, 10, ""},
      {3, 10, false, true, "6", 3, 6, ""},
      {3, 10, false, true, "99", 3, 10, ""},
      {10, 20, true, true, "10", 10, 10, ""},
      {10, 20, true, true, "11", 1, 10, smaller},
      {10, 20, false, true, "10", 10, 20, larger},
      {10, 20, false, true, "", 10, 20, larger},
      {10, 20, true, true, "0", 1, 10, larger},
      {0, 0, false, false, "", 1, 0, ""},
      // The extremes of the row box, compared as the numbers they are.
      {3, 10, false, true, "2147483647", 3, 10, ""},
      {3, 10, false, true, "2147483648", 3, 10, ""},
      {3, 10, false, true, "4294967299", 3, 10, ""},
      {10, 20, true, true, "2147483648", 1, 10, smaller},
      {10, 20, true, true, "-2147483648", 1, 10, larger},
      {10, 20, false, true, "99999999999999999999", 10, 20, larger},
  };
  for (const Case& c : cases) {
    const DetailedRange range =
        DetailedShiftRange(c.current, c.count, c.upwards, c.bounded, c.to_row);
    SCOPED_TRACE(std::to_string(c.current) + " " + c.to_row);
    EXPECT_EQ(range.refusal, c.refusal);
    // The bounds are compared only when nothing is refused; a refused range's bounds are left
    // unchecked.
    if (c.refusal.empty()) {
      EXPECT_EQ(range.first, c.first);
      EXPECT_EQ(range.last, c.last);
    }
  }
}

}  // namespace
}  // namespace editor::rules
