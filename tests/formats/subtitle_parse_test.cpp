// The parse without a window: bytes and the table's plain values in, rows, second texts,
// result-list lines and the stop out.
#include "formats/subtitle_parse.h"
#include "formats/main_text_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace formats {
namespace {

using Lines = std::vector<std::string>;

using testing::MainText;

// Each row as "start end text" (text_set rows end in "*").
Lines RowsOf(const ReadResult& read) {
  Lines rows;
  for (std::size_t i = 0; i < read.rows.size(); ++i) {
    const ReadRowView row = read.rows[i];
    // The three fields are joined by one blank each, so a row with an empty end and no text shows
    // as "120  ".
    rows.push_back(std::string(row.start) + " " + std::string(row.end) + " " +
                   std::string(row.text) + (row.text_set ? "*" : ""));
  }
  return rows;
}

// kind is the string the parse reports: in these cases "1" for frame lines, "2" for SubRip blocks,
// "4" for the SubViewer file and empty for plain text. stopped can be set while error stays empty,
// as in FrameJoinAndStop.
struct Case {
  std::string name;
  std::string bytes;
  ReadInput input;
  std::string kind;
  Lines rows;
  Lines second_texts;
  Lines entries;
  bool stopped = false;
  std::string error;
};

std::vector<Case> Cases() {
  // With second_text set, the texts go to second_texts and no rows come back;
  // SecondTextFillsTheRowsThereAndNoMore reads three blocks but keeps two, as many as row_count.
  ReadInput second = MainText();
  second.second_text = true;
  second.row_count = 2;
  second.current_row = 1;
  // Five table rows stand before the read ones, the last ending at 9 s, so a first block starting
  // at 8 s is listed against row 5's end and numbered row 6.
  ReadInput after_rows = MainText();
  after_rows.row_count = 5;
  after_rows.current_row = 5;
  after_rows.current_end = "00:00:09,000";
  // Joining moves every row by the same amount so that the first starts at join_start: 1 s and 3 s
  // become 1 min and 1 min 2 s, and the ends move alike.
  ReadInput join = after_rows;
  join.join = true;
  join.join_start = "00:01:00,000";
  // For frames the first start moves to 100, so {10}{20} becomes 100 110 and {30} becomes 120. A
  // repaired first frame counts as its repaired value, -10 as 0, and a first line skipped as
  // unreadable does not set the offset.
  ReadInput frame_join = after_rows;
  frame_join.join = true;
  frame_join.join_start = "100";
  // With drop_leading_breaks, the three leading breaks of "|||a" leave one, "|a", whereas the
  // main-text case keeps " ||a" as "||a".
  ReadInput drop = MainText();
  drop.drop_leading_breaks = true;
  // The text is 230 characters: 220 are kept, and the ten "y" at the end are listed as the cut
  // part.
  const std::string long_text = std::string(200, 'x') + std::string(30, 'y');
  // Two lines with a style tag round the second, 224 characters in all: the closing tag goes.
  const std::string two_lines = std::string(106, 'a') + "|<i>" + std::string(110, 'b') + "</i>";
  // The file holds the break as CR LF, 225 bytes, yet the cut part listed is "</i>" alone, so the
  // 220 is counted on the text with "|", the break counting as one character.
  const std::string two_lines_kept = two_lines.substr(0, 220);
  // The same two lines as a SubRip file holds them.
  const std::string two_lines_in_file =
      std::string(106, 'a') + "\r\n<i>" + std::string(110, 'b') + "</i>";
  // second_width sets where a second text is cut, and its entry names the row that text went to,
  // here 2.
  ReadInput second_cut = second;
  second_cut.second_width = 220;
  // In FrameJoinAndStop, "{30}" alone gives a row with no end, no text and no star; then "bad"
  // stops the read without an error, so {40}{50}b gives no row. In second-text mode, the "{-5}"
  // and "{x}{}" lines keep their texts with nothing listed, unlike the main text, where an
  // unreadable frame skips its line. The SubViewer file stops at "wrong" with its error, keeping
  // the row before it with "[br]" read as "|".
  return {
      {"SubRipRows",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\nb\r\n\r\n2\r\n00:00:03,000 --> "
       "00:00:04,000\r\nc\r\n",
       MainText(),
       "2",
       {"00:00:01,000 00:00:02,000 a|b*", "00:00:03,000 00:00:04,000 c*"},
       {},
       {},
       false,
       ""},
      {"LeadingBlankAndBreaksListed",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n ||a\r\n\r\n2\r\n00:00:03,000 --> "
       "00:00:04,000\r\nb\r\n",
       MainText(),
       "2",
       {"00:00:01,000 00:00:02,000 ||a*", "00:00:03,000 00:00:04,000 b*"},
       {},
       {"", "Hiba oka: sor elején space van->törölve a space",
        "Ebben a sorban fordult elő a hiba: 1", "A hibás sor:", " ||a", "Új sor:", "||a", "",
        "Hiba oka: \"|\" jel a szövegben->sortörés lett", "Ebben a sorban fordult elő a hiba: 1",
        "A sor: ||a", "", "Hiba oka: sorelválasztó probléma",
        "Ebben a sorban fordult elő a hiba: 1", "A sor: ||a"},
       false,
       ""},
      {"LeadingBreaksDropped",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n|||a\r\n\r\n2\r\n00:00:03,000 --> "
       "00:00:04,000\r\nb\r\n",
       drop,
       "2",
       {"00:00:01,000 00:00:02,000 |a*", "00:00:03,000 00:00:04,000 b*"},
       {},
       {"", "Hiba oka: \"|\" jel a szövegben->sortörés lett",
        "Ebben a sorban fordult elő a hiba: 1", "A sor: |||a", "",
        "Hiba oka: sorelválasztó probléma", "Ebben a sorban fordult elő a hiba: 1", "A sor: |a"},
       false,
       ""},
      {"TextCutToItsWidthAndListed",
       "{1}{2}" + long_text + "\n",
       MainText(),
       "1",
       {"1 2 " + long_text.substr(0, 220) + "*"},
       {},
       {"", "Hiba oka: a szöveg hosszabb mint 220 karakter->levágva a vége",
        "Ebben a sorban fordult elő a hiba: 1", "A levágott rész:", long_text.substr(220)},
       false,
       ""},
      {"SubRipTextCutToItsWidthAndListedOnItsRow",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n2\r\n00:00:03,000 --> "
       "00:00:04,000\r\n" +
           two_lines_in_file + "\r\n\r\n3\r\n00:00:05,000 --> 00:00:06,000\r\n" + long_text +
           "\r\n",
       MainText(),
       "2",
       {"00:00:01,000 00:00:02,000 a*", "00:00:03,000 00:00:04,000 " + two_lines_kept + "*",
        "00:00:05,000 00:00:06,000 " + long_text.substr(0, 220) + "*"},
       {},
       {"", "Hiba oka: a szöveg hosszabb mint 220 karakter->levágva a vége",
        "Ebben a sorban fordult elő a hiba: 2", "A levágott rész:", "</i>", "",
        "Hiba oka: a szöveg hosszabb mint 220 karakter->levágva a vége",
        "Ebben a sorban fordult elő a hiba: 3", "A levágott rész:", long_text.substr(220)},
       false,
       ""},
      {"TextOfExactlyItsWidthIsNotListed",
       "{1}{2}" + long_text.substr(0, 220) + "\n",
       MainText(),
       "1",
       {"1 2 " + long_text.substr(0, 220) + "*"},
       {},
       {},
       false,
       ""},
      {"SecondTextCutToItsWidthAndListedOnItsRow",
       "{1}{2}a\n{3}{4}" + long_text + "\n",
       second_cut,
       "1",
       {},
       {"a", long_text.substr(0, 220)},
       {"", "Hiba oka: a szöveg hosszabb mint 220 karakter->levágva a vége",
        "Ebben a sorban fordult elő a hiba: 2", "A levágott rész:", long_text.substr(220)},
       false,
       ""},
      {"RowsAfterTheTableRowsAreNumberedAfterThem",
       "1\r\n00:00:08,000 --> 00:00:10,000\r\na\r\n",
       after_rows,
       "2",
       {"00:00:08,000 00:00:10,000 a*"},
       {},
       {"", "Hiba oka: a kezdő idő kevesebb mint az előző sor befejező ideje",
        "A/Az 5. sor Befejező ideje: 00:00:09,000", "A/Az 6. sor Kezdő ideje:     00:00:08,000"},
       false,
       ""},
      {"JoinMovesEveryRowAfterTheFirst",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n2\r\n00:00:03,000 --> "
       "00:00:04,000\r\nb\r\n",
       join,
       "2",
       {"00:01:00,000 00:01:01,000 a*", "00:01:02,000 00:01:03,000 b*"},
       {},
       {},
       false,
       ""},
      {"FrameJoinAndStop",
       "{10}{20}a\r\n{30}\r\nbad\r\n{40}{50}b\r\n",
       frame_join,
       "1",
       {"100 110 a*", "120  "},
       {},
       {},
       true,
       ""},
      {"FrameJoinOffsetFromARepairedFirstFrame",
       "{-10}{20}a\r\n{30}{40}b\r\n",
       frame_join,
       "1",
       {"100 120 a*", "130 140 b*"},
       {},
       {"", "Hiba oka: hibás képkockaszám->javítva", "Ebben a sorban fordult elő a hiba: 6",
        "A hibás sor: {-10}{20}a", "Javított sor: {0}{20}a"},
       false,
       ""},
      {"FrameJoinOffsetFromTheFirstLineThatGivesARow",
       "{x}{5}a\r\n{10}{20}b\r\n",
       frame_join,
       "1",
       {"100 110 b*"},
       {},
       {"", "Hiba oka: olvashatatlan képkockaszám->a sor kimaradt",
        "Ebben a sorban fordult elő a hiba: 6", "A kihagyott sor: {x}{5}a"},
       false,
       ""},
      {"SubRipJoinFromAFirstBlockWithoutItsNumber",
       "00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n2\r\n00:00:03,000 --> "
       "00:00:04,000\r\nb\r\n",
       join,
       "2",
       {"00:01:00,000 00:01:01,000 a*", "00:01:02,000 00:01:03,000 b*"},
       {},
       {"", "Hiba oka: sorszámprobléma", "Ebben a sorban fordult elő a hiba: 6",
        "Ezelőtt a sor előtt nem volt sorszám: 00:00:01,000 --> 00:00:02,000"},
       false,
       ""},
      {"SecondTextOfRepairedFrameLinesKeepsTheirTexts",
       "{-5}{2}a\n{x}{}b\n",
       second,
       "1",
       {},
       {"a", "b"},
       {},
       false,
       ""},
      {"SecondTextFillsTheRowsThereAndNoMore",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n2\r\n00:00:03,000 --> "
       "00:00:04,000\r\nb\r\n\r\n3\r\n00:00:05,000 --> 00:00:06,000\r\nc\r\n",
       second,
       "2",
       {},
       {"a", "b"},
       {},
       false,
       ""},
      {"SubViewerStopsAtAWrongTimeLine",
       "00:00:01.50,00:00:03.00\r\nx[br]y\r\n\r\nwrong\r\nz\r\n",
       MainText(),
       "4",
       {"00:00:01,500 00:00:03,000 x|y"},
       {},
       {},
       true,
       "Az idő intervalluma rosszul van megadva a sorban!"},
      {"NoKind", "\r\nplain\r\n", MainText(), "", {}, {}, {}, false, ""},
  };
}

TEST(ParseSubtitle, GivesRowsTextsEntriesAndTheStop) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::vector<int> positions;
    // The callback records every gauge position the parse reports, in order.
    const ReadResult read = ParseSubtitle(c.bytes, c.input, [&](int p) { positions.push_back(p); });
    EXPECT_EQ(read.kind, c.kind);
    EXPECT_EQ(RowsOf(read), c.rows);
    EXPECT_EQ(read.second_texts, c.second_texts);
    EXPECT_EQ(read.entries, c.entries);
    EXPECT_EQ(read.stopped, c.stopped);
    EXPECT_EQ(read.error, c.error);
    EXPECT_TRUE(positions.empty());  // files of fewer than 100 lines move no gauge
  }
}

TEST(ParseSubtitle, MovesTheGaugeAHundredStepsOverTheLines) {
  std::string bytes;
  for (int i = 0; i < 100; ++i)
    bytes += "{" + std::to_string(i * 10) + "}{" + std::to_string(i * 10 + 5) + "}a\n";
  std::vector<int> positions;
  ParseSubtitle(bytes, MainText(), [&](int p) { positions.push_back(p); });
  ASSERT_FALSE(positions.empty());
  EXPECT_EQ(positions.front(), 2);
  EXPECT_EQ(positions.back(), 100);
  EXPECT_EQ(positions.size(), 99u);
}

// Lines of every length up to a few times the bytes looked at in one step, each ending in LF
// or CR LF, and a last line without a line end: every row has its whole text.
TEST(ParseSubtitle, LinesOfEveryLength) {
  std::string bytes;
  std::vector<std::string> texts;
  // Length 0 gives a row with an empty text. Line ends alternate, LF after even lengths and CR LF
  // after odd ones, and a 151st line ends the bytes with no line end.
  for (int length = 0; length < 150; ++length) {
    std::string text(static_cast<std::size_t>(length), 'a');
    for (std::size_t i = 0; i < text.size(); ++i)
      text[i] = static_cast<char>('a' + i % 26);
    bytes += "{" + std::to_string(length * 10) + "}{" + std::to_string(length * 10 + 5) + "}" +
             text + (length % 2 == 0 ? "\n" : "\r\n");
    texts.push_back(text);
  }
  bytes += "{900}{905}last";
  texts.push_back("last");
  const ReadResult read = ParseSubtitle(bytes, MainText(), {});
  ASSERT_EQ(read.rows.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(read.rows[i].text, texts[i]) << i;
}

// Over more lines the gauge moves once per hundredth of them: the position after each line is
// the lines counted so far over the hundredth, shown when it changes.
TEST(ParseSubtitle, GaugePositionsOverLargerFiles) {
  for (const int lines : {101, 250, 999, 1234}) {
    std::string bytes;
    for (int i = 0; i < lines; ++i)
      bytes += "{" + std::to_string(i * 10) + "}{" + std::to_string(i * 10 + 5) + "}a\n";
    std::vector<int> positions;
    ParseSubtitle(bytes, MainText(), [&](int p) { positions.push_back(p); });
    // The first line shows the kind; each line after it is counted, the count starting at 2.
    std::vector<int> expected;
    // This is integer division: 250 lines give a step of 2 and positions 1 to 125, 999 give 9 and
    // positions 0 to 111, and 1234 give 12 and positions 0 to 102, so the last position is not
    // always 100.
    const int step = lines / 100;
    for (int count = 2; count <= lines; ++count) {
      // A position is expected only when count / step changes, so each value appears once, the
      // first being 2 / step.
      if (expected.empty() || count / step != expected.back())
        expected.push_back(count / step);
    }
    EXPECT_EQ(positions, expected) << lines;
  }
}

// Windows-1250 text has its lines counted on the way through its bytes: the gauge moves as over
// any other text, whatever ends its lines and whatever stands in them.
TEST(ParseSubtitle, GaugePositionsOverWindows1250Text) {
  struct Shape {
    const char* name;
    std::string text;  // of each line
    std::string line_end;
    bool last_line_ended;
    std::string last_text = {};  // of the last line, when it differs
  };
  // 0xC3 is a byte that starts a UTF-8 sequence, here followed by a plain letter, and the lone CR
  // sits inside its line. The row count checked below must still equal the number of lines.
  const std::vector<Shape> shapes = {
      {"accented letters, LF", "\xE1rv\xEDzt\xFBr\xF5", "\n", true},
      {"accented letters, CR LF", "\xE1rv\xEDzt\xFBr\xF5", "\r\n", true},
      {"last line without its end", "\xE1rv\xEDzt\xFBr\xF5", "\r\n", false},
      {"a letter that leads a UTF-8 sequence",
       "\xC3"
       "a \xE9s \xC5",
       "\r\n", true},
      {"a CR alone inside a line", "\xE1rv\rt\xFBr\xF5", "\r\n", true},
      {"plain lines before the one accented letter", "sor", "\r\n", true, "\xE1"},
  };
  for (const Shape& shape : shapes) {
    // 9000 lines give a step of 90, so the positions run from 0 to 100.
    for (const int lines : {101, 1234, 9000}) {
      std::string bytes;
      for (int i = 0; i < lines; ++i) {
        bytes += "{" + std::to_string(i * 10) + "}{" + std::to_string(i * 10 + 5) + "}" +
                 (i + 1 == lines && !shape.last_text.empty() ? shape.last_text : shape.text);
        if (i + 1 < lines || shape.last_line_ended)
          bytes += shape.line_end;
      }
      std::vector<int> positions;
      const ReadResult read =
          ParseSubtitle(bytes, MainText(), [&](int p) { positions.push_back(p); });
      ASSERT_EQ(read.rows.size(), static_cast<std::size_t>(lines)) << shape.name;
      std::vector<int> expected;
      const int step = lines / 100;
      for (int count = 2; count <= lines; ++count) {
        if (expected.empty() || count / step != expected.back())
          expected.push_back(count / step);
      }
      EXPECT_EQ(positions, expected) << shape.name << ", " << lines << " lines";
    }
  }
}

}  // namespace
}  // namespace formats
