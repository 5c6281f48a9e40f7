// Frame numbers and times converted back and forth: a frame's time converts back to the same
// frame, a time comes back within its own frame and stays there, and a value moved to another
// frame rate and back does not drift. The rates are the editor's list and rates an AVI header
// gives (two decimals at most, as the editor keeps them), from slow ones to the fastest at
// which a frame still lasts a whole millisecond.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "timecode/timecode.h"

namespace timecode {
namespace {

const std::vector<std::string> kListedRates = {"15", "20", "23,976", "24", "25", "29,976", "30"};
const std::vector<std::string> kAviRates = {"2,5",   "10,01",  "12,5",   "29,97", "47,95",
                                            "59,94", "119,88", "999,99", "1000"};

FrameRate Rate(const std::string& text) {
  const std::optional<FrameRate> rate = ParseFrameRate(text);
  EXPECT_TRUE(rate.has_value()) << text;
  return rate.value_or(FrameRate{25, 1});
}

std::vector<std::string> AllRates() {
  std::vector<std::string> rates = kListedRates;
  rates.insert(rates.end(), kAviRates.begin(), kAviRates.end());
  return rates;
}

// Frame 25 at 23,976 starts at 1042,7 ms; the time written for it must not be 1042, which
// is still frame 24.
TEST(FrameTimeRoundTrip, KnownFrames) {
  struct Case {
    std::string rate;
    int64_t frames;
    int64_t ms;
  };
  const std::vector<Case> cases = {
      {"23,976", 25, 1'043},
      {"23,976", 33, 1'377},
      {"23,976", 81, 3'379},
      {"23,976", 100, 4'171},
      {"23,976", 2'997, 125'000},  // a start on a whole millisecond
      {"24", 1, 42},
      {"24", 3, 125},
      {"25", 1, 40},
      {"29,976", 1, 34},
      {"30", 1, 34},
      {"15", 1, 67},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FramesToMs(c.frames, Rate(c.rate)), c.ms) << c.frames << " at " << c.rate;
    EXPECT_EQ(MsToFrames(c.ms, Rate(c.rate)), c.frames) << c.ms << " at " << c.rate;
  }
}

// Every frame number a frame box can hold, at every rate: its time converts back to it, and
// the millisecond before that time is still the frame before, so the time is the earliest
// that can be written for the frame.
TEST(FrameTimeRoundTrip, EveryFrameComesBack) {
  for (const std::string& text : AllRates()) {
    const FrameRate rate = Rate(text);
    int failures = 0;
    for (int64_t frames = 0; frames <= kMaxFrameNumber && failures < 5; ++frames) {
      const int64_t ms = FramesToMs(frames, rate);
      const bool back = MsToFrames(ms, rate) == frames;
      const bool earliest = frames == 0 || MsToFrames(ms - 1, rate) == frames - 1;
      if (!back || !earliest) {
        ADD_FAILURE() << "frame " << frames << " at " << text << " -> " << ms << " ms -> "
                      << MsToFrames(ms, rate);
        ++failures;
      }
    }
  }
}

// A time goes to its frame and back: it comes back no later than it was, within the same
// frame, and a second round trip leaves it where the first put it.
void ExpectTimeSettles(int64_t ms, FrameRate rate, const std::string& text, int& failures) {
  const int64_t frames = MsToFrames(ms, rate);
  const int64_t once = FramesToMs(frames, rate);
  const int64_t twice = FramesToMs(MsToFrames(once, rate), rate);
  if (once > ms || MsToFrames(once, rate) != frames || twice != once) {
    ADD_FAILURE() << ms << " ms at " << text << " -> " << once << " -> " << twice;
    ++failures;
  }
}

TEST(FrameTimeRoundTrip, TimesSettleWithinTheirFrame) {
  std::mt19937 random(1103);
  std::uniform_int_distribution<int64_t> any_time(0, kDayEndMs);
  for (const std::string& text : AllRates()) {
    const FrameRate rate = Rate(text);
    int failures = 0;
    // The first minute whole, the last second of the day, and times spread over the day.
    for (int64_t ms = 0; ms < 60'000 && failures < 5; ++ms)
      ExpectTimeSettles(ms, rate, text, failures);
    for (int64_t ms = kDayEndMs - 1'000; ms <= kDayEndMs && failures < 5; ++ms)
      ExpectTimeSettles(ms, rate, text, failures);
    for (int i = 0; i < 20'000 && failures < 5; ++i)
      ExpectTimeSettles(any_time(random), rate, text, failures);
  }
}

// Moved to another rate and back: to a faster rate and back gives the value itself; to a
// slower one and back gives a value that moves to the same place as the value did, less than
// one frame of the slower rate away from it (at most half a frame of each rate), and a
// further round trip changes nothing.
void ExpectRateRoundTrip(int64_t value, const std::string& from_text, const std::string& to_text,
                         int& failures) {
  const FrameRate from = Rate(from_text);
  const FrameRate to = Rate(to_text);
  const int64_t there = ConvertFrameRate(value, from, to);
  const int64_t back = ConvertFrameRate(there, to, from);
  const int64_t again = ConvertFrameRate(ConvertFrameRate(back, from, to), to, from);
  // |value - back| / from <= 1 / (2 from) + 1 / (2 to), in integers:
  // 2 |value - back| x to <= to + from, rates as fractions over to.d x from.d.
  const __int128 apart = static_cast<__int128>(value > back ? value - back : back - value);
  const __int128 to_part = static_cast<__int128>(to.numerator) * from.denominator;
  const __int128 from_part = static_cast<__int128>(from.numerator) * to.denominator;
  const bool faster = to_part > from_part;
  const bool ok = faster ? back == value
                         : ConvertFrameRate(back, from, to) == there && again == back &&
                               2 * apart * to_part <= to_part + from_part;
  if (!ok) {
    ADD_FAILURE() << value << " at " << from_text << " -> " << there << " at " << to_text << " -> "
                  << back << " -> " << again;
    ++failures;
  }
}

TEST(FrameRateRoundTrip, ListedRatesBothWays) {
  for (const std::string& from : kListedRates) {
    for (const std::string& to : kListedRates) {
      int failures = 0;
      for (int64_t value = 0; value <= 100'000 && failures < 5; ++value)
        ExpectRateRoundTrip(value, from, to, failures);
    }
  }
}

TEST(FrameRateRoundTrip, AnyRatesAnyValues) {
  const std::vector<std::string> rates = AllRates();
  std::mt19937 random(2110);
  std::uniform_int_distribution<size_t> any_rate(0, rates.size() - 1);
  // Frame numbers and milliseconds of a whole day.
  std::uniform_int_distribution<int64_t> any_value(0, kDayEndMs);
  int failures = 0;
  for (int i = 0; i < 200'000 && failures < 5; ++i)
    ExpectRateRoundTrip(any_value(random), rates[any_rate(random)], rates[any_rate(random)],
                        failures);
}

}  // namespace
}  // namespace timecode
