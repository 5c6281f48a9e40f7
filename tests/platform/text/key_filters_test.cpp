/*
 * Checks the three key filters case by case: each one either passes the typed key through
 * unchanged or returns kEscape in its place. Apply sends one table row to TimeKeyFilter,
 * TimeKeyFilterAtCaret or DigitKeyFilter. Only the caret variant is given the caret position, so
 * the plain time filter passes backspace at any caret. The time filters take digits, ':' and ',',
 * and the digit filter takes only digits and backspace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/key_filters.h"

namespace text {
namespace {

// Picks which of the three filters a table row runs.
enum class Filter { kTime, kTimeAtCaret, kDigit };

// The caret argument reaches only TimeKeyFilterAtCaret; the other two filters see the key alone.
char Apply(Filter filter, char key, int caret) {
  switch (filter) {
    case Filter::kTime:
      return TimeKeyFilter(key);
    case Filter::kTimeAtCaret:
      return TimeKeyFilterAtCaret(key, caret);
    case Filter::kDigit:
      return DigitKeyFilter(key);
  }
  // The switch returns for each enumerator, so this line runs only for a value outside the three.
  return key;
}

TEST(KeyFilters, PassOrTurnIntoEscape) {
  struct Case {
    Filter filter;
    char key;
    int caret;
    char result;
  };
  // ASCII DEL, the code the Delete key can produce as a character.
  const char kDelete = 127;
  // The caret rows follow a time code laid out as 00:00:00,000. Backspace at carets 3, 6 and 9,
  // right after ':', ':' and ',', becomes kEscape. At carets 0, 2, 4 and 12 it passes.
  const std::vector<Case> cases = {
      {Filter::kTime, '0', 0, '0'},
      {Filter::kTime, '9', 0, '9'},
      {Filter::kTime, ':', 0, ':'},
      {Filter::kTime, ',', 0, ','},
      {Filter::kTime, kBackspace, 3, kBackspace},  // no caret rule here
      {Filter::kTime, '.', 0, kEscape},
      {Filter::kTime, 'a', 0, kEscape},
      {Filter::kTime, ' ', 0, kEscape},
      {Filter::kTime, '\r', 0, kEscape},
      {Filter::kTime, '\0', 0, kEscape},
      {Filter::kTime, '\xF5', 0, kEscape},  // ő
      {Filter::kTimeAtCaret, kBackspace, 0, kBackspace},
      {Filter::kTimeAtCaret, kBackspace, 2, kBackspace},
      {Filter::kTimeAtCaret, kBackspace, 3, kEscape},  // right after "00:"
      {Filter::kTimeAtCaret, kBackspace, 4, kBackspace},
      {Filter::kTimeAtCaret, kBackspace, 6, kEscape},
      {Filter::kTimeAtCaret, kBackspace, 9, kEscape},
      {Filter::kTimeAtCaret, kBackspace, 12, kBackspace},
      {Filter::kTimeAtCaret, '5', 3, '5'},
      {Filter::kTimeAtCaret, ':', 6, ':'},
      {Filter::kTimeAtCaret, kDelete, 3, kEscape},  // not a character the box takes
      {Filter::kTimeAtCaret, 'x', 1, kEscape},
      {Filter::kDigit, '0', 0, '0'},
      {Filter::kDigit, '7', 0, '7'},
      {Filter::kDigit, kBackspace, 3, kBackspace},
      {Filter::kDigit, ':', 0, kEscape},
      {Filter::kDigit, ',', 0, kEscape},
      {Filter::kDigit, '-', 0, kEscape},
      {Filter::kDigit, '\0', 0, kEscape},
  };
  // The key is printed as an int, so control bytes and high code-page bytes show as numbers in a
  // failure message.
  for (const Case& c : cases) {
    EXPECT_EQ(Apply(c.filter, c.key, c.caret), c.result)
        << "filter " << static_cast<int>(c.filter) << " key " << static_cast<int>(c.key)
        << " caret " << c.caret;
  }
}

}  // namespace
}  // namespace text
