// The translation workspace's parsers: lines in, rows and the way the read ended out.
#include "translation/rows/side_parse.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "translation/row_print.h"

namespace {

using translation::rows::EmptyTranslationOf;
using translation::rows::ParseFrameBased;
using translation::rows::ParseSubRip;
using translation::rows::ParseSubViewer;
using translation::rows::ReadEnd;
using translation::rows::Row;
using translation::rows::SideParse;
using translation::rows::TrimTrailingBlankRows;

// The rows a read keeps once its trailing separator rows are trimmed, as the loaders keep them.
std::vector<Row> Trimmed(SideParse parse) {
  // The parse is taken by value, so trimming changes only this copy.
  TrimTrailingBlankRows(parse.rows);
  return parse.rows;
}

// The separator row the parsers emit for a blank line. Expected rows compare against this
// value-initialized Row.
const Row kBlank{};

struct SubRipCase {
  const char* name;
  // The lines after the sequence-number line that showed the kind.
  std::vector<std::string_view> lines;
  std::vector<Row> rows;
};

TEST(TranslationSubRip, LinesBecomeSubtitleContinuationAndSeparatorRows) {
  const std::string long_text(230, 'x');
  // The nine-line example, traced: the time line gives the "Hello" row, "World" a continuation row
  // with empty times, and "" a separator. "2" is taken as a number and gives no row. The next time
  // line gives the "Bye" row, and the final "" gives a separator that is trimmed.
  const std::vector<SubRipCase> cases = {
      {"the nine-line example",
       {"00:00:01,000 --> 00:00:02,500", "Hello", "World", "", "2", "00:00:03,000 --> 00:00:04,000",
        "Bye", ""},
       {{"00:00:01,000", "00:00:02,500", "Hello"},
        {"", "", "World"},
        kBlank,
        {"00:00:03,000", "00:00:04,000", "Bye"}}},
      {"two blank lines give two separator rows",
       {"00:00:01,000 --> 00:00:02,000", "A", "", "", "2", "00:00:03,000 --> 00:00:04,000", "B"},
       {{"00:00:01,000", "00:00:02,000", "A"},
        kBlank,
        kBlank,
        {"00:00:03,000", "00:00:04,000", "B"}}},
      {"trailing separator rows are trimmed",
       {"00:00:01,000 --> 00:00:02,000", "A", "", "", ""},
       {{"00:00:01,000", "00:00:02,000", "A"}}},
      {"a blank-only line ends the entry as an empty one does",
       {"00:00:01,000 --> 00:00:02,000", "A", " \t ", "2", "00:00:03,000 --> 00:00:04,000", "B"},
       {{"00:00:01,000", "00:00:02,000", "A"}, kBlank, {"00:00:03,000", "00:00:04,000", "B"}}},
      {"an entry without text does not swallow the next one",
       {"00:00:01,000 --> 00:00:02,000", "", "2", "00:00:03,000 --> 00:00:04,000", "B", ""},
       {{"00:00:01,000", "00:00:02,000", ""}, kBlank, {"00:00:03,000", "00:00:04,000", "B"}}},
      {"a text of 230 characters keeps 220",
       {"00:00:01,000 --> 00:00:02,000", long_text},
       {{"00:00:01,000", "00:00:02,000", std::string(220, 'x')}}},
      // Time lines are those the editor's reader takes, their times written back with ",".
      {"dots before the milliseconds",
       {"00:00:01.500 --> 00:00:02.250", "A", "", "2", "00:00:03.000 --> 00:00:04.000", "B"},
       {{"00:00:01,500", "00:00:02,250", "A"}, kBlank, {"00:00:03,000", "00:00:04,000", "B"}}},
      {"colons before the milliseconds",
       {"00:00:01:500 --> 00:00:02:250", "A"},
       {{"00:00:01,500", "00:00:02,250", "A"}}},
      {"entries without numbers and with dots",
       {"00:00:01.500 --> 00:00:02.250", "A", "", "00:00:03.000 --> 00:00:04.000", "B"},
       {{"00:00:01,500", "00:00:02,250", "A"}, kBlank, {"00:00:03,000", "00:00:04,000", "B"}}},
  };
  // Every case ends complete and in "Time" mode. The 230-character case keeps 220 characters; the
  // cut-texts test shows how the lost 10 are noted.
  for (const SubRipCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SideParse parse = ParseSubRip(c.lines);
    EXPECT_EQ(parse.end, ReadEnd::kComplete);
    EXPECT_EQ(parse.mode, "Time");
    EXPECT_EQ(Trimmed(parse), c.rows);
  }
}

// Entries with an empty text or an empty first text line, and entries that follow straight after
// the last line of the one before: the shapes that the window writes for such rows and that
// files written by other programs hold.
TEST(TranslationSubRip, EmptyTextsAndEntriesWithoutABlankLineReadAsTheEntriesTheyAre) {
  const Row a_empty{"00:00:01,000", "00:00:02,000", ""};
  const Row b{"00:00:03,000", "00:00:04,000", "B"};
  // The rule these cases fix: after a text line, a number followed by a time line with "," or ":"
  // starts a new entry. A number followed by anything else, or by a time line with ".", stays
  // text. "1984" is text because a blank line, not a time line, follows it.
  const std::vector<SubRipCase> cases = {
      {"an entry without text as the window writes it: its empty text line and its separator",
       {"00:00:01,000 --> 00:00:02,000", "", "", "2", "00:00:03,000 --> 00:00:04,000", "B"},
       {a_empty, kBlank, b}},
      {"an entry without text as other programs write it: one blank line ends it",
       {"00:00:01,000 --> 00:00:02,000", "", "2", "00:00:03,000 --> 00:00:04,000", "B"},
       {a_empty, kBlank, b}},
      {"an empty first text line and a second line",
       {"00:00:01,000 --> 00:00:02,000", "", "Second text line", "", "2",
        "00:00:03,000 --> 00:00:04,000", "B"},
       {a_empty, {"", "", "Second text line"}, kBlank, b}},
      {"an empty first text line and a second line, the next entry straight after",
       {"00:00:01,000 --> 00:00:02,000", "", "second line", "2", "00:00:03,000 --> 00:00:04,000",
        "B"},
       {a_empty, {"", "", "second line"}, b}},
      {"the next entry straight after a text line",
       {"00:00:01,000 --> 00:00:02,000", "A", "2", "00:00:03,000 --> 00:00:04,000", "B"},
       {{"00:00:01,000", "00:00:02,000", "A"}, b}},
      // As in the editor's reader, only "," or ":" before the milliseconds make a time line there.
      {"the next entry straight after a text line, colons before the milliseconds",
       {"00:00:01,000 --> 00:00:02,000", "A", "2", "00:00:03:000 --> 00:00:04:000", "B"},
       {{"00:00:01,000", "00:00:02,000", "A"}, b}},
      {"a time line with dots straight after a text line stays text",
       {"00:00:01,000 --> 00:00:02,000", "A", "2", "00:00:03.000 --> 00:00:04.000"},
       {{"00:00:01,000", "00:00:02,000", "A"},
        {"", "", "2"},
        {"", "", "00:00:03.000 --> 00:00:04.000"}}},
      {"the next entry straight after a time line",
       {"00:00:01,000 --> 00:00:02,000", "2", "00:00:03,000 --> 00:00:04,000", "B"},
       {a_empty, b}},
      {"a number not followed by a time line is a text line",
       {"00:00:01,000 --> 00:00:02,000", "", "42", "", "2", "00:00:03,000 --> 00:00:04,000", "B"},
       {a_empty, {"", "", "42"}, kBlank, b}},
      {"a number as the first text line",
       {"00:00:01,000 --> 00:00:02,000", "1984", "", "2", "00:00:03,000 --> 00:00:04,000", "B"},
       {{"00:00:01,000", "00:00:02,000", "1984"}, kBlank, b}},
      {"an entry without text at the end of the file",
       {"00:00:01,000 --> 00:00:02,000", ""},
       {a_empty}},
  };
  // Unlike the test above, the mode is not checked here; only the end and the trimmed rows are.
  for (const SubRipCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SideParse parse = ParseSubRip(c.lines);
    EXPECT_EQ(parse.end, ReadEnd::kComplete);
    EXPECT_EQ(Trimmed(parse), c.rows);
  }
}

// A sequence number is a line of decimal digits (blanks around it allowed, leading zeros not
// counted); a whole number with a sign, "$" or "0x" is one only right before a time line where a
// number is expected, and text inside an entry. An entry whose number is missing starts at its
// time line.
TEST(TranslationSubRip, SequenceNumbersAndEntriesThatLackOne) {
  const Row a{"00:00:01,000", "00:00:02,000", "A"};
  const Row b{"00:00:03,000", "00:00:04,000", "B"};
  struct Case {
    const char* name;
    std::vector<std::string_view> lines;
    ReadEnd end;
    std::vector<Row> rows;
  };
  // Untrimmed rows are compared here, so a separator before a stop is visible. "+7" and "0x1F"
  // stand where a number belongs with no time line after them, so the read stops after {a,
  // kBlank}. "+2" and "$2" directly before a time line count as numbers, even one with dots.
  const std::vector<Case> cases = {
      {"blanks and a tab around the number",
       {"00:00:01,000 --> 00:00:02,000", "A", "", " 2 \t", "00:00:03,000 --> 00:00:04,000", "B"},
       ReadEnd::kComplete,
       {a, kBlank, b}},
      {"blanks around a number straight after a text line",
       {"00:00:01,000 --> 00:00:02,000", "A", "2 ", "00:00:03,000 --> 00:00:04,000", "B"},
       ReadEnd::kComplete,
       {a, b}},
      {"an entry without its number",
       {"00:00:01,000 --> 00:00:02,000", "A", "", "00:00:03,000 --> 00:00:04,000", "B"},
       ReadEnd::kComplete,
       {a, kBlank, b}},
      {"$5 before a time line is a text line",
       {"00:00:01,000 --> 00:00:02,000", "A", "$5", "00:00:03,000 --> 00:00:04,000"},
       ReadEnd::kComplete,
       {a, {"", "", "$5"}, {"", "", "00:00:03,000 --> 00:00:04,000"}}},
      {"-3 as the first text line before a time line is text",
       {"00:00:01,000 --> 00:00:02,000", "-3", "00:00:03,000 --> 00:00:04,000"},
       ReadEnd::kComplete,
       {{"00:00:01,000", "00:00:02,000", "-3"}, {"", "", "00:00:03,000 --> 00:00:04,000"}}},
      {"+7 where the number belongs",
       {"00:00:01,000 --> 00:00:02,000", "A", "", "+7"},
       ReadEnd::kStopped,
       {a, kBlank}},
      {"0x1F where the number belongs",
       {"00:00:01,000 --> 00:00:02,000", "A", "", "0x1F"},
       ReadEnd::kStopped,
       {a, kBlank}},
      {"+2 before a time line where the number belongs",
       {"00:00:01,000 --> 00:00:02,000", "A", "", "+2", "00:00:03,000 --> 00:00:04,000", "B"},
       ReadEnd::kComplete,
       {a, kBlank, b}},
      {"$2 before a time line with dots",
       {"00:00:01,000 --> 00:00:02,000", "A", "", "$2", "00:00:03.000 --> 00:00:04.000", "B"},
       ReadEnd::kComplete,
       {a, kBlank, b}},
      {"leading zeros",
       {"00:00:01,000 --> 00:00:02,000", "A", "", "00000000002", "00:00:03,000 --> 00:00:04,000",
        "B"},
       ReadEnd::kComplete,
       {a, kBlank, b}},
      {"+2 before a text line",
       {"00:00:01,000 --> 00:00:02,000", "A", "", "+2", "B"},
       ReadEnd::kStopped,
       {a, kBlank}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SideParse parse = ParseSubRip(c.lines);
    EXPECT_EQ(parse.end, c.end);
    // Compared without Trimmed, unlike the earlier SubRip tests.
    EXPECT_EQ(parse.rows, c.rows);
  }
}

struct StopCase {
  const char* name;
  std::vector<std::string_view> lines;
  std::string detail;
  std::size_t rows_kept;
};

TEST(TranslationSubRip, ABadLineStopsTheReadWithItsReason) {
  // A bad line in the number slot is quoted with at most nine characters: "abcdefghijklmn" has 14,
  // so it shows as "abcdefghi...". A bad time line is quoted whole, and no row survives it. For
  // "12a", the first entry and its separator survive, giving two rows.
  const std::vector<StopCase> cases = {
      {"a sequence number with a letter",
       {"00:00:01,000 --> 00:00:02,000", "A", "", "12a"},
       "A hiba oka: A következő sor sorszáma ez:'12a', ami talán rossz!\r\n" +
           std::string(23, ' ') + "(vagy a 2. sor üres)",
       2},
      {"a bad line of 14 characters is shortened",
       {"00:00:01,000 --> 00:00:02,000", "A", "", "abcdefghijklmn"},
       "A hiba oka: A következő sor sorszáma ez:'abcdefghi...', ami talán rossz!\r\n" +
           std::string(23, ' ') + "(vagy a 2. sor üres)",
       2},
      {"a time line with a single dash",
       {"00:00:01,000 -> 00:00:02,000"},
       "A hiba oka: A következő sorban hiba van: 00:00:01,000 -> 00:00:02,000",
       0},
      {"a time line cut short",
       {"00:00:01,000 --> 00:00"},
       "A hiba oka: A következő sorban hiba van: 00:00:01,000 --> 00:00",
       0},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SideParse parse = ParseSubRip(c.lines);
    EXPECT_EQ(parse.end, ReadEnd::kStopped);
    // For SubRip, message1 holds both sentences, and message2 repeats the detail. The frame and
    // SubViewer reads split those sentences across message1 and message2 instead.
    EXPECT_EQ(parse.message1, "Hiba a file-ban! Csak eddig tudtam betölteni a file-t!");
    EXPECT_EQ(parse.message2, c.detail);
    EXPECT_EQ(parse.detail, c.detail);
    EXPECT_EQ(parse.rows.size(), c.rows_kept);
  }
}

TEST(TranslationSubRip, ProgressIsToldOncePerLineTaken) {
  std::vector<std::size_t> told;
  // "x" stands where a number belongs, and such a line stops the read, so only three lines are
  // reported. Their counters are 2, 3 and 4, not starting at 1.
  const std::vector<std::string_view> lines = {"00:00:01,000 --> 00:00:02,000", "A", "", "x"};
  ParseSubRip(lines, [&](std::size_t counter) { told.push_back(counter); });
  EXPECT_EQ(told, (std::vector<std::size_t>{2, 3, 4}));
}

TEST(TranslationFrameBased, EachLineIsOneRowWithItsWholeText) {
  // Four rows from five lines: the empty line gives no row. "{500}" gives a row with a start only,
  // and "|" stays in the text unchanged.
  const std::vector<std::string_view> lines = {"{100}{250}Hello|World", "", "{300}{400}", "{500}",
                                               "{600}{700}Last"};
  const SideParse parse = ParseFrameBased(lines);
  EXPECT_EQ(parse.end, ReadEnd::kComplete);
  EXPECT_EQ(parse.mode, "Frame");
  EXPECT_EQ(parse.rows, (std::vector<Row>{{"100", "250", "Hello|World"},
                                          {"300", "400", ""},
                                          {"500", "", ""},
                                          {"600", "700", "Last"}}));
}

TEST(TranslationFrameBased, ALineWithoutABraceStopsTheRead) {
  // "B" has no brace, so the read stops at it. The "{3}{4}C" line after it is never read.
  const std::vector<std::string_view> lines = {"{1}{2}A", "B", "{3}{4}C"};
  const SideParse parse = ParseFrameBased(lines);
  EXPECT_EQ(parse.end, ReadEnd::kStopped);
  EXPECT_EQ(parse.message1, "Hiba a file-ban!");
  EXPECT_EQ(parse.message2, "Csak eddig tudtam betölteni a file-t!");
  EXPECT_EQ(parse.rows, (std::vector<Row>{{"1", "2", "A"}}));
}

TEST(TranslationFrameBased, ALineLongerThan255CharactersIsReadWhole) {
  // A 306-character line yields a row whose text is exactly the first 220 of its 300 'z's.
  const std::string line = "{1}{2}" + std::string(300, 'z');
  const std::vector<std::string_view> lines = {line};
  EXPECT_EQ(ParseFrameBased(lines).rows.at(0).text, std::string(220, 'z'));
}

struct SubViewerCase {
  const char* name;
  std::vector<std::string_view> lines;
  ReadEnd end;
  std::vector<Row> rows;
  // The detail kept for a stopped read.
  std::string detail = "Az idő intervalluma rosszul van megadva a sorban!";
};

TEST(TranslationSubViewer, PairsBecomeASubtitleRowAndASeparatorRow) {
  // Each time pair yields a subtitle row and a separator row. The last separator stays because
  // rows are compared untrimmed. Times go from hundredths to milliseconds: "03.00" becomes
  // "03,000" and "05.25" becomes "05,250". A second text line, a bad time line, or a blank where a
  // time line belongs stops the read after the rows already made.
  const std::vector<SubViewerCase> cases = {
      {"a pair with a [br] tag",
       {"00:00:01.50,00:00:03.00", "One[br]Two", ""},
       ReadEnd::kComplete,
       {{"00:00:01,500", "00:00:03,000", "One|Two"}, kBlank}},
      {"an empty text keeps both times",
       {"00:00:01.50,00:00:03.00", "", "", "00:00:04.00,00:00:05.25", "B"},
       ReadEnd::kComplete,
       {{"00:00:01,500", "00:00:03,000", ""},
        kBlank,
        {"00:00:04,000", "00:00:05,250", "B"},
        kBlank}},
      {"trailing blank lines end the read without an error",
       {"00:00:01.50,00:00:03.00", "A", "", "", "", ""},
       ReadEnd::kComplete,
       {{"00:00:01,500", "00:00:03,000", "A"}, kBlank}},
      {"a bad time line stops the read",
       {"00:00:01.50,00:00:03.00", "A", "", "00:00:04,00-00:00:05.00", "B"},
       ReadEnd::kStopped,
       {{"00:00:01,500", "00:00:03,000", "A"}, kBlank}},
      {"a second text line stops the read where the blank line belongs",
       {"00:00:01.00,00:00:02.00", "One", "Two", "", "00:00:03.00,00:00:04.00", "B"},
       ReadEnd::kStopped,
       {{"00:00:01,000", "00:00:02,000", "One"}, kBlank},
       "A hiba oka: A következő sorban hiba van: Two"},
      {"a second text line and no blank line before the next time line",
       {"00:00:01.00,00:00:02.00", "One", "Two", "00:00:03.00,00:00:04.00", "B"},
       ReadEnd::kStopped,
       {{"00:00:01,000", "00:00:02,000", "One"}, kBlank},
       "A hiba oka: A következő sorban hiba van: Two"},
      {"a blank line where the time line belongs stops the read",
       {"00:00:01.00,00:00:02.00", "A", "", "", "00:00:03.00,00:00:04.00", "B"},
       ReadEnd::kStopped,
       {{"00:00:01,000", "00:00:02,000", "A"}, kBlank}},
      {"a time line at the end of the file has an empty text",
       {"00:00:01.00,00:00:02.00", "A", "", "00:00:03.00,00:00:04.00"},
       ReadEnd::kComplete,
       {{"00:00:01,000", "00:00:02,000", "A"},
        kBlank,
        {"00:00:03,000", "00:00:04,000", ""},
        kBlank}},
  };
  for (const SubViewerCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SideParse parse = ParseSubViewer(c.lines);
    EXPECT_EQ(parse.end, c.end);
    EXPECT_EQ(parse.mode, "Time");
    EXPECT_EQ(parse.rows, c.rows);
    // Only stopped reads are checked for their messages; complete reads may leave them as they
    // are.
    if (c.end == ReadEnd::kStopped) {
      EXPECT_EQ(parse.message1, "Hiba a file-ban!");
      EXPECT_EQ(parse.message2, "Csak eddig tudtam betölteni a file-t!");
      EXPECT_EQ(parse.detail, c.detail);
    }
  }
}

TEST(TranslationCutTexts, EveryTextLongerThanItsFieldIsNotedWithWhatWasCutOff) {
  using translation::rows::CutText;
  const std::string kept(220, 'x');
  const std::string long_text = kept + "0123456789";
  const std::string frame_line = "{1}{2}" + long_text;
  const std::string subviewer_text = std::string(218, 'x') + "[br]abcdef";
  struct Case {
    const char* name;
    SideParse parse;
    std::vector<CutText> cuts;
  };
  // A cut is noted by 0-based row index and the text that was cut off. In the SubRip case the long
  // texts sit in row 1, a continuation row, and row 3, after a separator. In SubViewer, 218 'x's
  // plus "[br]abcdef" become 225 characters once "[br]" turns into "|". The row keeps 218 'x', "|"
  // and "a", so "bcdef" is cut.
  const std::vector<Case> cases = {
      {"SubRip: a first and a further text line",
       ParseSubRip(std::vector<std::string_view>{"00:00:01,000 --> 00:00:02,000", "A", long_text,
                                                 "", "2", "00:00:03,000 --> 00:00:04,000",
                                                 long_text}),
       {{1, "0123456789"}, {3, "0123456789"}}},
      {"SubRip: exactly 220 characters fit",
       ParseSubRip(std::vector<std::string_view>{"00:00:01,000 --> 00:00:02,000", kept}),
       {}},
      {"frame-based",
       ParseFrameBased(std::vector<std::string_view>{"{1}{2}A", frame_line}),
       {{1, "0123456789"}}},
      {"SubViewer: measured after [br] became |",
       ParseSubViewer(std::vector<std::string_view>{"00:00:01.00,00:00:02.00", subviewer_text}),
       {{0, "bcdef"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.parse.end, ReadEnd::kComplete);
    EXPECT_EQ(c.parse.cuts, c.cuts);
    // Each noted row holds exactly the 220 characters its field keeps.
    for (const CutText& cut : c.cuts)
      EXPECT_EQ(c.parse.rows.at(cut.row).text.size(), 220u);
  }
  // Each cut gives four entries: an empty line, the reason, the row number counted from 1, and the
  // part that was cut. Cut rows 1 and 3 are shown as 2 and 4.
  EXPECT_EQ(translation::rows::CutTextEntries(cases[0].parse.cuts),
            (std::vector<std::string>{
                "", "Hiba oka: a szöveg 220 karakternél hosszabb volt -> levágva",
                "Ebben a sorban fordult elő a hiba: 2", "A levágott rész: 0123456789", "",
                "Hiba oka: a szöveg 220 karakternél hosszabb volt -> levágva",
                "Ebben a sorban fordult elő a hiba: 4", "A levágott rész: 0123456789"}));
}

TEST(TranslationEmptyTranslation, PartnersKeepTheTimesAndNothingElse) {
  const std::vector<Row> source = {{"00:00:01,000", "00:00:02,500", "Hello"},
                                   {"", "", "World"},
                                   kBlank,
                                   {"00:00:03,000", "00:00:04,000", "Bye"},
                                   {"", "", "Again"}};
  // Same row count as the source. Rows with times keep them with an empty text, while continuation
  // rows such as "World" and "Again" become blank rows, like the separators.
  EXPECT_EQ(EmptyTranslationOf(source), (std::vector<Row>{{"00:00:01,000", "00:00:02,500", ""},
                                                          kBlank,
                                                          kBlank,
                                                          {"00:00:03,000", "00:00:04,000", ""},
                                                          kBlank}));
}

}  // namespace
