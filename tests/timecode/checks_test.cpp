/*
 * Tests the input checks of timecode/checks.h through tables of inputs and the notice each should
 * give. ExpectChecks runs one check over every case: a case with an empty first line must pass
 * with no notice, and any other case must fail with a notice whose every field matches. The shared
 * constants are the notice lines that several checks reuse. The last test pins the byte encoding
 * of the messages, which the string comparisons in the tables also rely on, since this file's
 * literals must be encoded the same way as the program's.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "timecode/checks.h"

namespace timecode {
namespace {

// One row of a table: `a` and `b` are the inputs (checks of a single value ignore `b`), and
// `line1`/`line2` are the two lines the notice must carry.
struct Case {
  std::string a;
  std::string b;
  std::string line1;  // empty when the check passes
  std::string line2;
};

// `check` adapts each check to a Case, so one loop serves checks of one value and of two values
// alike.
void ExpectChecks(const std::function<Check(const Case&)>& check, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const Check result = check(c);
    // The trace names both inputs, so a failing row can be told apart from the others in the same
    // table.
    SCOPED_TRACE("a=\"" + c.a + "\" b=\"" + c.b + "\"");
    if (c.line1.empty()) {
      EXPECT_TRUE(result.ok);
      EXPECT_FALSE(result.notice.has_value());
    } else {
      EXPECT_FALSE(result.ok);
      // An ASSERT here returns from ExpectChecks, so the remaining rows of that table are not run
      // once a failing row gives no notice.
      ASSERT_TRUE(result.notice.has_value());
      // The whole notice is compared: the fixed title "Hiba!", the fixed "hiba" field and both
      // lines, so a change to any of them fails the row.
      EXPECT_EQ(*result.notice, (text::Notice{"Hiba!", "hiba", c.line1, c.line2}));
    }
  }
}

// This line keeps the slashes around "egyik"; the check of two time codes uses the same line
// without them.
const std::string kShape = "Hiba az /egyik/ intervallumban!";
const std::string kExample = "Helyes megadás pl: 01:10:34,567";
const std::string kTooLarge = "Túl nagy időt ütött be!";
const std::string kNumber = "Üss be egy számot!";
const std::string kZero = "0-val nem kezdődhet az érték!";

// The shape is judged first, then the hour, minute and second ranges in that order: "99:99:99,999"
// reports only the hour. The milliseconds field is never out of range, since it has three digits.
TEST(ValidateTimeCode, ShapeThenRanges) {
  ExpectChecks([](const Case& c) { return ValidateTimeCode(c.a); },
               {
                   {"00:00:00,000", "", "", ""},
                   {"23:59:59,999", "", "", ""},
                   {"01:10:34,567", "", "", ""},
                   {"24:00:00,000", "", kTooLarge, "Az óra kisebb legyen mint 24!"},
                   {"99:99:99,999", "", kTooLarge, "Az óra kisebb legyen mint 24!"},
                   {"00:60:00,000", "", kTooLarge, "A perc időintervalluma: 0-59!"},
                   {"00:59:60,000", "", kTooLarge, "A másodperc időintervalluma: 0-59!"},
                   {"1:10:34,567", "", kShape, kExample},
                   {"", "", kShape, kExample},
                   {"01:10:34.567", "", kShape, kExample},
                   {"01:10:34,5a7", "", kShape, kExample},
                   {"01:10:34,5678", "", kShape, kExample},
                   {"0", "", kShape, kExample},
               });
}

// Only the shape of each code is checked, so an out-of-range code passes, and a fault in either
// code gives the same notice.
TEST(ValidateTwoTimeCodes, ShapeOfBothOnly) {
  const std::string line1 = "Hiba az egyik intervallumban!";
  ExpectChecks([](const Case& c) { return ValidateTwoTimeCodes(c.a, c.b); },
               {
                   {"00:00:01,000", "00:00:02,000", "", ""},
                   {"99:99:99,999", "00:00:00,000", "", ""},  // ranges are not tested
                   {"", "00:00:02,000", line1, kExample},
                   {"00:00:01,000", "", line1, kExample},
                   {"00:00:01,000", "00:00:02.000", line1, kExample},
                   {"0:00:01,000", "00:00:02,000", line1, kExample},
                   {"x", "y", line1, kExample},
               });
}

// A leading zero is refused only when more digits follow: "0" passes while "00" and "010" fail. An
// empty text has its own first line.
TEST(ValidateFrameNumber, EmptyLeadingZeroAndNonDigits) {
  ExpectChecks([](const Case& c) { return ValidateFrameNumber(c.a); },
               {
                   {"0", "", "", ""},
                   {"10", "", "", ""},
                   {"999999", "", "", ""},
                   {"", "", "Hiba az értékben! Nem ütött be semmit!", kNumber},
                   {"010", "", "Hiba az értékben!", kZero},
                   {"00", "", "Hiba az értékben!", kZero},
                   {"12a", "", "Hiba az értékben!", kNumber},
                   {"-5", "", "Hiba az értékben!", kNumber},
                   {" 5", "", "Hiba az értékben!", kNumber},
                   {"1,5", "", "Hiba az értékben!", kNumber},
               });
}

// Emptiness is judged before leading zeros, and leading zeros before other non-digits. So for "01"
// and "x" only the first value's zero is reported, even though the second is no number.
TEST(ValidateTwoFrameNumbers, FirstMatchingRowDecides) {
  ExpectChecks([](const Case& c) { return ValidateTwoFrameNumbers(c.a, c.b); },
               {
                   {"0", "0", "", ""},
                   {"10", "250", "", ""},
                   {"", "", "Hiba mindkét intervallumban! Nem ütött be semmit!", kNumber},
                   {"", "07", "Hiba az első értékben! Nem ütött be semmit!", kNumber},
                   {"07", "", "Hiba a második értékben! Nem ütött be semmit!", kNumber},
                   {"01", "02", "Hiba mindkét értékben!", kZero},
                   {"01", "2", "Hiba az első értékben!", kZero},
                   {"1", "02", "Hiba a második értékben!", kZero},
                   {"01", "x", "Hiba az első értékben!", kZero},
                   {"a", "b", "Hiba mindkét értékben!", kNumber},
                   {"1a", "2", "Hiba az első értékben!", kNumber},
                   {"1", "2 ", "Hiba a második értékben!", kNumber},
               });
}

// The message bytes are those of a single-byte code page, not UTF-8. A change to the source or
// execution encoding fails this test.
TEST(Checks, MessagesAreWindows1250) {
  // "ő" of "kezdődhet" is one byte, F5.
  const Check result = ValidateFrameNumber("01");
  ASSERT_TRUE(result.notice.has_value());
  EXPECT_NE(result.notice->line2.find('\xF5'), std::string::npos);
}

}  // namespace
}  // namespace timecode
