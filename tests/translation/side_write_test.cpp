// The translation workspace's side check and its two writers: rows in, verdict or bytes out.
#include "translation/rows/side_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "translation/row_print.h"

namespace {

using translation::rows::CheckSideRows;
using translation::rows::FirstTextLostOnReading;
using translation::rows::FrameSideBytes;
using translation::rows::ParseSubRip;
using translation::rows::Row;
using translation::rows::SideCheck;
using translation::rows::SubRipSideBytes;

// An all-empty row, with no times and no text, as the readers leave between entries.
const Row kBlank{};

// Each row is written as "{start}{end}text" with CRLF. The text is written as held, bars included,
// and an all-empty row still gives "{}{}".
TEST(TranslationFrameWriter, OneLineARowEveryLineEndedNoRowSkipped) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"the two-row example",
       {{"100", "250", "Hello|World"}, {"300", "400", ""}},
       "{100}{250}Hello|World\r\n{300}{400}\r\n"},
      {"no rows, no bytes", {}, ""},
      {"Windows-1250 text as it is held", {{"1", "2", "Árvíztűrő"}}, "{1}{2}Árvíztűrő\r\n"},
      {"an all-empty row is written too", {kBlank}, "{}{}\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FrameSideBytes(c.rows), c.bytes);
  }
}

// A row with both times starts an entry numbered from 1, and a row without times adds a text line.
// The last entry gets no blank line after it. A row with one time starts no entry:
// {"00:00:01,000", "", "A"} writes only "A", and the following row with only an end and no text
// writes nothing.
TEST(TranslationSubRipWriter, EntriesAreSpreadOverTheRowsAsTheyWereRead) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"the four-row example",
       {{"00:00:01,000", "00:00:02,500", "Hello"},
        {"", "", "World"},
        kBlank,
        {"00:00:03,000", "00:00:04,000", "Bye"}},
       "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\nWorld\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nBye\r\n"},
      {"an empty translation: empty text lines, empty continuation and separator lines",
       {{"00:00:01,000", "00:00:02,500", ""}, kBlank, kBlank, {"00:00:03,000", "00:00:04,000", ""}},
       "1\r\n00:00:01,000 --> 00:00:02,500\r\n\r\n\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n"},
      {"a row with one time is written by its text only",
       {{"00:00:01,000", "", "A"}, {"", "00:00:02,000", ""}},
       "A\r\n"},
      {"no rows, no bytes", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SubRipSideBytes(c.rows), c.bytes);
  }
}

// The rows a SubRip file reads back as, without the sequence-number line the loader consumes
// first, trailing separator rows trimmed as the loaders trim them.
std::vector<Row> ReadBack(std::string_view bytes) {
  // Splits at each CRLF. The writer ends every line with CRLF, so no empty piece follows the last
  // line.
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  // ParseSubRip is given lines already split, so the parser the loader uses judges what the writer
  // wrote.
  translation::rows::SideParse parse =
      ParseSubRip(std::span<const std::string_view>(lines).subspan(1));
  // A written file must read to its end without stopping.
  EXPECT_EQ(parse.end, translation::rows::ReadEnd::kComplete);
  translation::rows::TrimTrailingBlankRows(parse.rows);
  return parse.rows;
}

// Rows as edits leave them: no separator row between two entries, empty rows between an entry's
// texts. The file is SubRip by its grammar (a blank line ends every entry, none stands inside
// one): an entry's texts come first, a blank line for each of its empty rows after them, and
// one where the rows hold none. Read back, the entries are those shown.
TEST(TranslationSubRipWriter, EveryEntryEndsWithABlankLineAndHoldsNoEmptyLine) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    std::string bytes;
    std::vector<Row> read_back;
  };
  // The row values the cases are built from; szia is what a_empty becomes once a later "Szia" row
  // moves up into its entry.
  const Row a{"00:00:01,000", "00:00:02,000", "A"};
  const Row b{"00:00:03,000", "00:00:04,000", "B"};
  const Row a_empty{"00:00:01,000", "00:00:02,000", ""};
  const Row b_empty{"00:00:03,000", "00:00:04,000", ""};
  const Row szia{"00:00:01,000", "00:00:02,000", "Szia"};
  // For example, {a_empty, "Szia", kBlank, b} writes Szia as the entry's only text line, then one
  // blank line for the empty row and one to end the entry. It reads back as {szia, kBlank, kBlank,
  // b}: the text moves into the time row.
  const std::vector<Case> cases = {
      {"the separator row deleted: a blank line ends the entry, its separator row comes back",
       {a, b},
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n",
       {a, kBlank, b}},
      {"text typed into the separator row: the entry's second line",
       {a, {"", "", "typed"}, b},
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\ntyped\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n",
       {a, {"", "", "typed"}, kBlank, b}},
      {"an empty first text line and text in the second row",
       {a_empty, {"", "", "Szia"}, kBlank, b},
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nSzia\r\n\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n",
       {szia, kBlank, kBlank, b}},
      {"text typed into the separator row after an entry of two empty rows",
       {a_empty, kBlank, {"", "", "Szia"}, b_empty, kBlank, b_empty},
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nSzia\r\n\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n\r\n"
       "3\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n",
       {szia, kBlank, kBlank, b_empty, kBlank, b_empty}},
      {"an entry without text straight before the next one: its text line and a separator",
       {a_empty, b},
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n",
       {a_empty, kBlank, b}},
      {"an entry without text and its separator row",
       {a_empty, kBlank, b},
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n",
       {a_empty, kBlank, b}},
      {"a text of blanks only is an empty row",
       {a, {"", "", " \t "}, b},
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n",
       {a, kBlank, b}},
      {"the last entry ends with its text, without the empty rows a read drops",
       {a, kBlank, {"", "", "x"}, kBlank},
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\nx\r\n",
       {a, {"", "", "x"}}},
      {"separator rows before the first entry are not written",
       {kBlank, kBlank, a},
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n",
       {a}},
  };
  // Each case is checked three ways: the bytes, the rows they read back as, and that those rows
  // write the same bytes again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = SubRipSideBytes(c.rows);
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_EQ(ReadBack(bytes), c.read_back);
    // What was read back is written again as it was.
    EXPECT_EQ(SubRipSideBytes(c.read_back), bytes);
  }
}

TEST(TranslationSubRipWriter, SeparatorsInPlaceAreWrittenAsTheFileHeldThem) {
  // Entries with one and two text lines, two blank lines between two of them.
  const std::string file =
      "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
      "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\nC\r\n\r\n\r\n"
      "3\r\n00:00:07,000 --> 00:00:08,000\r\nD\r\n";
  // The same CRLF split as in ReadBack; the file ends with CRLF, so the last piece is "D".
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t end = file.find("\r\n", at);
    lines.push_back(std::string_view(file).substr(at, end - at));
    at = end + 2;
  }
  translation::rows::SideParse parse =
      ParseSubRip(std::span<const std::string_view>(lines).subspan(1));
  translation::rows::TrimTrailingBlankRows(parse.rows);
  // The two blank lines after entry 2 read as two separator rows, so writing gives the file back
  // byte for byte.
  EXPECT_EQ(SubRipSideBytes(parse.rows), file);
}

// Rows that pass the check but whose file would not give every text back: the row named is the
// first whose text would be lost.
TEST(TranslationSideCheck, ATextTheFileWouldNotGiveBackIsNamedByItsRow) {
  struct Case {
    const char* name;
    const char* mode;
    std::vector<Row> rows;
    // The index of the first row whose text would be lost, or nullopt when every text comes back.
    std::optional<std::size_t> lost;
  };
  const Row a{"00:00:01,000", "00:00:02,000", "A"};
  const Row b_empty{"00:00:03,000", "00:00:04,000", ""};
  const Row title{"", "", "Cím: Őszi történet"};
  // A text before any time row has no entry to join, so it is lost at index 0. The "12" row
  // followed by a time-line text is lost at index 1, because reading would take those two as a
  // number and a time line that start a new entry.
  const std::vector<Case> cases = {
      {"a title inserted before the first entry", "Time", {title, a, kBlank, b_empty}, 0},
      {"every row deleted, then a text typed", "Time", {{"", "", "orphan text"}}, 0},
      {"a separator row inserted before the first entry", "Time", {kBlank, a}, std::nullopt},
      {"a text typed into the second of two separator rows goes with the entry before",
       "Time",
       {a, kBlank, {"", "", "typed"}, kBlank, b_empty, {"", "", "after"}},
       std::nullopt},
      {"a text of digits and then one that reads as a time line: they start an entry",
       "Time",
       {a, {"", "", "12"}, {"", "", "00:00:05,000 --> 00:00:06,000"}, b_empty},
       1},
      {"a text typed into the separator row",
       "Time",
       {a, {"", "", "typed"}, b_empty},
       std::nullopt},
      {"an empty first text line and a second line",
       "Time",
       {b_empty, {"", "", "second"}, kBlank, a},
       std::nullopt},
      {"an empty side", "Time", {}, std::nullopt},
      {"a text of blanks only is no text", "Time", {a, {"", "", "   "}}, std::nullopt},
      {"frame rows come back whole", "Frame", {{"1", "2", "A|B"}, {"3", "4", ""}}, std::nullopt},
      {"a mode box with nothing loaded writes nothing", "", {title}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With an empty mode the rows are checked as frames, and the title row would fail that check,
    // so only a non-empty mode must pass before loss is asked about.
    ASSERT_TRUE(CheckSideRows(c.rows, c.mode).ok || std::string_view(c.mode).empty());
    EXPECT_EQ(FirstTextLostOnReading(c.rows, c.mode), c.lost);
  }
}

TEST(TranslationSideCheck, TheFirstFailingRowStopsTheCheckWithItsMessage) {
  struct Case {
    const char* name;
    const char* mode;
    std::vector<Row> rows;
    bool ok;
    std::size_t failed_row;
    const char* line1;
  };
  // The two notices several cases share.
  const char* kNoTimes = "Hiba az egyik intervallumban!";
  const char* kEmpty = "Üres mező!";
  // The check stops at the first failing row and reports its index. An empty side passes in Time
  // mode but fails in Frame mode. An empty mode checks frames, so time codes fail in both values.
  const std::vector<Case> cases = {
      {"time rows with continuation and separator rows",
       "Time",
       {{"00:00:01,000", "00:00:02,000", "A"}, {"", "", "B"}, kBlank},
       true,
       0,
       ""},
      {"an empty side passes in Time mode", "Time", {}, true, 0, ""},
      {"a start without an end",
       "Time",
       {{"", "", "A"}, {"00:00:01,000", "", "B"}},
       false,
       1,
       kNoTimes},
      {"a bad time code", "Time", {{"00:00:01,000", "00:0x:02,000", "A"}}, false, 0, kNoTimes},
      {"frame rows", "Frame", {{"1", "2", "A"}, {"30", "40", ""}}, true, 0, ""},
      {"an inserted empty row",
       "Frame",
       {{"1", "2", "A"}, kBlank, {"", "5", "x"}},
       false,
       1,
       kEmpty},
      {"an empty side fails in Frame mode", "Frame", {}, false, 0, kEmpty},
      {"a leading zero",
       "Frame",
       {{"1", "2", "A"}, {"03", "4", "B"}},
       false,
       1,
       "Hiba az első értékben!"},
      {"a mode box with nothing loaded checks frames",
       "",
       {{"00:00:01,000", "00:00:02,000", ""}},
       false,
       0,
       "Hiba mindkét értékben!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::size_t> told;
    // The callback records each counter it is told.
    const SideCheck check =
        CheckSideRows(c.rows, c.mode, [&told](std::size_t counter) { told.push_back(counter); });
    EXPECT_EQ(check.ok, c.ok);
    ASSERT_EQ(check.notice.has_value(), !c.ok);
    if (!c.ok) {
      EXPECT_EQ(check.failed_row, c.failed_row);
      EXPECT_EQ(check.notice->line1, c.line1);
    }
    // Told once after each row that passed, counting from 2.
    const std::size_t passed = c.ok ? std::max<std::size_t>(c.rows.size(), 1) : c.failed_row;
    ASSERT_EQ(told.size(), passed);
    for (std::size_t i = 0; i < told.size(); ++i)
      EXPECT_EQ(told[i], i + 2);
  }
  // A single blank row fails in Frame mode, and here the whole notice is compared, not only its
  // first line.
  const SideCheck empty = CheckSideRows(std::vector<Row>{kBlank}, "Frame");
  ASSERT_TRUE(empty.notice);
  EXPECT_EQ(*empty.notice, (text::Notice{"Ellenőrzés", "hiba", "Üres mező!",
                                         "Kérem töltse fel a sort rendesen!"}));
}

}  // namespace
