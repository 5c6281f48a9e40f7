// Style-tag and clipboard transforms of row texts.
#include "editor/rules/style_tags.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace editor::rules {
namespace {

// Each case is checked twice: StripTagPair must delete every opening and closing tag of the pair
// wherever it stands, and HoldsTagOf must be true exactly when that deletion changed the text. So
// "<i>A</i>|<i>B</i>|</i>" loses all five italic tags and gives "A|B|". "Hello" and "" stay as
// they are, so HoldsTagOf gives false for them.
TEST(StyleTags, StripTagPairRemovesEveryTagOfThePair) {
  struct Case {
    std::string text;
    TagPair tags;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"<i>Hello</i>", kItalicTags, "Hello"},
      {"<i>Hello", kItalicTags, "Hello"},
      {"Hello</i>", kItalicTags, "Hello"},
      {"<i>A</i>|<i>B</i>|</i>", kItalicTags, "A|B|"},
      {"<i><b>A</b></i>|<u>B</u>", kBoldTags, "<i>A</i>|<u>B</u>"},
      {"A</b>", kBoldTags, "A"},
      // Deleting a tag can join its neighbours into another one, which goes too.
      {"</<i>i>A", kItalicTags, "A"},
      {"<<u>u>A", kUnderlineTags, "A"},
      {"Hello", kItalicTags, "Hello"},
      {"", kBoldTags, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StripTagPair(c.text, c.tags), c.expected) << c.text;
    // Deriving the expected HoldsTagOf result from the strip case keeps the two functions in step.
    // A text that stripping leaves unchanged must not count as holding a tag.
    EXPECT_EQ(HoldsTagOf(c.text, c.tags), c.text != c.expected) << c.text;
  }
}

// Only the first match of the piece is wrapped, so "ab|ab" gives "<u>ab</u>|ab". A piece may span
// a line break, as "A|B" does. An empty piece, a missing piece or an empty text gives std::nullopt
// rather than an unchanged string.
TEST(StyleTags, WrapFirstOccurrence) {
  struct Case {
    std::string text;
    std::string piece;
    TagPair tags;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"Hello world", "world", kBoldTags, "Hello <b>world</b>"},
      {"Hello world", "Hello", kItalicTags, "<i>Hello</i> world"},
      {"ab|ab", "ab", kUnderlineTags, "<u>ab</u>|ab"},
      {"A|B", "A|B", kItalicTags, "<i>A|B</i>"},
      {"Hello", "", kBoldTags, std::nullopt},
      {"Hello", "xyz", kBoldTags, std::nullopt},
      {"", "a", kBoldTags, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrapFirstOccurrence(c.text, c.piece, c.tags), c.expected) << c.text;
}

// A "</i>" is dropped only when it ends the text and no "<i>" opens it: "B</i>" gives "B" and
// "</i>" gives "". It stays when an opening tag exists ("<i>A</i>"), when text follows it
// ("A</i>B"), when there are two ("A</i></i>") and when it is incomplete ("/i>").
TEST(StyleTags, DropDanglingItalic) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"B</i>", "B"},
      {"</i>", ""},
      {"<i>A</i>", "<i>A</i>"},
      {"A</i>B", "A</i>B"},
      {"A</i></i>", "A</i></i>"},
      {"B", "B"},
      {"", ""},
      {"/i>", "/i>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DropDanglingItalic(c.text), c.expected) << c.text;
}

// The first match of the piece is removed, together with a line break left at the end. "A|B" cut
// by "B" leaves "A|", which becomes "A". In "ab|ab" the break is not at the end, so "|ab" keeps
// it. A missing piece still drops a trailing break, and an empty piece leaves "A|B" as it is.
TEST(StyleTags, CutFirstOccurrence) {
  struct Case {
    std::string text;
    std::string piece;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"ab|ab", "ab", "|ab"},
      {"A|B", "B", "A"},
      {"Hello world", "world", "Hello "},
      {"<i>A|B</i>", "<i>A|", "B</i>"},
      // Nothing to cut: only a trailing line break goes.
      {"A|", "x", "A"},
      {"A|B", "", "A|B"},
      {"", "", ""},
      {"|", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CutFirstOccurrence(c.text, c.piece), c.expected) << c.text;
  // Cutting the opening line of an italic text leaves a lone "B</i>". DropDanglingItalic then
  // removes the closing tag, so the two calls together give plain "B".
  EXPECT_EQ(DropDanglingItalic(CutFirstOccurrence("<i>A|B</i>", "<i>A|")), "B");
}

// RowPositionOfCaret turns a caret in the memo, where each line break is the two characters CR LF,
// into an index in the row text, where a break is the one character "|". Caret 4 in "A\r\nB" lies
// after B, which is index 3 in "A|B", so X is appended. Caret 3 lies right after the break, which
// is index 2. The index is clamped to the row: 99 and 5 against the two-letter row "AB" give its
// end, and -3 gives 0.
TEST(StyleTags, PasteAtTheCaretOfTheTextBox) {
  struct Case {
    std::string memo;
    int caret;
    std::string row;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"A\r\nB", 4, "A|B", "A|BX"},
      {"A\r\nB", 3, "A|B", "A|XB"},
      {"A\r\nB", 0, "A|B", "XA|B"},
      {"A\r\nB", 1, "A|B", "AX|B"},
      {"", 0, "", "X"},
      // A caret beyond the stored text (typing not yet stored) pastes at its end.
      {"ABCDE", 5, "AB", "ABX"},
      {"AB", 99, "AB", "ABX"},
      {"AB", -3, "AB", "XAB"},
  };
  for (const Case& c : cases) {
    const int position = RowPositionOfCaret(c.memo, c.caret);
    EXPECT_EQ(InsertAtPosition(c.row, position, "X"), c.expected) << c.memo << " " << c.caret;
  }
}

}  // namespace
}  // namespace editor::rules
