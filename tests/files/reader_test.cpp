// Reading files of every kind: frame-based rows, the SubViewer pair, second texts, UTF-16LE
// files, joins, the gauge, and files that cannot be read.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "files/ertek2cd.h"
#include "files/kereses.h"
#include "files/open_flow.h"
#include "files/reader.h"
#include "files/reader_rig.h"
#include "formats/document_path.h"
#include "platform/text/text.h"
#include "support/child_process.h"

namespace files::testing {
namespace {

// The stop message the frame reader raises when a line that does not begin with "{" ends the read,
// as the rig records it: "message: " followed by the fields joined with " | ". The SubViewer
// reader raises the same message for a bad time line.
const std::string kFrameStop =
    "message: Hiba | Hiba a file-ban! | Csak eddig tudtam betölteni a file-t!";

// Each case reads one frame-based file and checks the rows, the stop message, the result list, and
// that the editor has switched to frame timing. Every case must come back as kind "1", even the
// ones that stop early.
TEST(FrameReader, Rows) {
  struct Case {
    std::string name;
    std::string file;
    std::vector<Row> rows;
    // True only when a line without a leading brace ends the read, so exactly one stop message is
    // expected and the rows hold what came before it.
    bool stops;
    std::vector<std::string> list = {};  // the result list; empty: nothing listed, nothing shown
  };
  // 38 characters trip the long-line flag, which is the sixth Row field. In the same case, the
  // three-line "a|b|c" trips the fifth field.
  const std::string long_line(38, 'x');
  // A start frame alone on its line ("{10}") gives an empty end and an empty text and is not
  // listed. A leading "{{" is read as one brace, and braces later in the text are kept as written.
  const std::vector<Case> cases = {
      {"two rows",
       "{10}{20}Hello|World\r\n{30}{40}x\r\n",
       {{"10", "20", "Hello|World"}, {"30", "40", "x"}},
       false},
      {"braces doubled and kept in the text", "{{10}{20}{y:i}a\n", {{"10", "20", "{y:i}a"}}, false},
      {"empty lines skipped",
       "{10}{20}a\n\n{30}{40}b\n",
       {{"10", "20", "a"}, {"30", "40", "b"}},
       false},
      {"a start only", "{10}\n{30}{40}x\n", {{"10", "", ""}, {"30", "40", "x"}}, false},
      {"flags",
       "{1}{2}a|b|c\n{3}{4}" + long_line + "\n",
       {{"1", "2", "a|b|c", "", "t", ""}, {"3", "4", long_line, "", "", "t"}},
       false},
      {"a line without a brace stops", "{10}{20}a\nbad\n{30}{40}b\n", {{"10", "20", "a"}}, true},
      // A frame value that cannot be read loses its line, not the rest of the file.
      {"a frame that is not a number skips its line",
       "{10}{20}a\n{3x}{40}b\n{50}{60}c\n",
       {{"10", "20", "a"}, {"50", "60", "c"}},
       false,
       Entry({"Hiba oka: olvashatatlan képkockaszám->a sor kimaradt",
              "Ebben a sorban fordult elő a hiba: 2", "A kihagyott sor: {3x}{40}b"})},
      {"an end frame beyond 32 bits skips its line",
       "{10}{20}a\n{30}{99999999999}b\n",
       {{"10", "20", "a"}},
       false,
       Entry({"Hiba oka: olvashatatlan képkockaszám->a sor kimaradt",
              "Ebben a sorban fordult elő a hiba: 2", "A kihagyott sor: {30}{99999999999}b"})},
      {"a first line whose frame cannot be read is skipped",
       "{x}{20}a\n{30}{40}b\n",
       {{"30", "40", "b"}},
       false,
       Entry({"Hiba oka: olvashatatlan képkockaszám->a sor kimaradt",
              "Ebben a sorban fordult elő a hiba: 1", "A kihagyott sor: {x}{20}a"})},
  };
  // A fresh rig for each case, so the counters, the list and the editor state of one case cannot
  // leak into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRig rig;
    // The message and the list are announced only in the cases that raise them. The closing Verify
    // must then come back empty.
    if (c.stops)
      rig.ExpectMessage();
    if (!c.list.empty())
      rig.ExpectList();
    EXPECT_EQ(rig.Read(c.file), "1");
    EXPECT_EQ(rig.Rows(), c.rows);
    EXPECT_EQ(rig.Messages(),
              c.stops ? std::vector<std::string>{kFrameStop} : std::vector<std::string>{});
    // A case with an empty list checks that the read listed nothing at all.
    EXPECT_EQ(rig.ListLines(), c.list);
    EXPECT_EQ(rig.editor().beosztas.Text(), "Frame");
    EXPECT_EQ(rig.state().CurrentTimeBase, "Frame");
    // Reading a frame file also narrows the start field to 6 characters, which is enough for the
    // frame numbers it holds.
    EXPECT_EQ(rig.editor().kezdes.MaxLength(), 6);
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

// Frame values that other programs write: the read goes on past them, keeps what they hold and
// lists every row it repaired and every line it left out. Only a line that does not begin with
// "{" still stops it.
TEST(FrameReader, RealWorldShapesReadOnAndListed) {
  // The entry for a row whose end brace is empty. The row is kept with an empty end, and the entry
  // quotes the line as it stood.
  const std::vector<std::string> open_end = {"Hiba oka: hiányzik a befejező képkockaszám",
                                             "Ebben a sorban fordult elő a hiba: 2",
                                             "A hibás sor: {50}{}Open end"};
  struct Case {
    std::string name;
    std::string file;
    std::vector<Row> rows;
    std::vector<std::string> list;
  };
  // Negative frames become 0 and decimal frames are cut at either "." or ",", so "12.5" gives 12
  // and "20,75" gives 20. Each repaired line is listed with its bad and fixed form. A line with
  // two faults gets one entry for each, the repair first. Title lines before the first subtitle
  // share one entry, and the blank line among them is not listed.
  const std::vector<Case> cases = {
      {"an empty end, as a subtitle editor leaves an open subtitle",
       "{0}{25}First\r\n{50}{}Open end\r\n{100}{125}Third\r\n",
       {{"0", "25", "First"}, {"50", "", "Open end"}, {"100", "125", "Third"}},
       Entry(open_end)},
      {"negative frames, as a library writes a subtitle that starts before the film",
       "{-164}{-68}Before the film\r\n{-10}{40}Across the start\r\n{50}{60}After\r\n",
       {{"0", "0", "Before the film"}, {"0", "40", "Across the start"}, {"50", "60", "After"}},
       Concat(
           {Entry({"Hiba oka: hibás képkockaszám->javítva", "Ebben a sorban fordult elő a hiba: 1",
                   "A hibás sor: {-164}{-68}Before the film",
                   "Javított sor: {0}{0}Before the film"}),
            Entry({"Hiba oka: hibás képkockaszám->javítva", "Ebben a sorban fordult elő a hiba: 2",
                   "A hibás sor: {-10}{40}Across the start",
                   "Javított sor: {0}{40}Across the start"})})},
      {"decimal frames, as a converter writes them from times",
       "{10}{20}a\n{12.5}{20,75}b|c\n",
       {{"10", "20", "a"}, {"12", "20", "b|c"}},
       Entry({"Hiba oka: hibás képkockaszám->javítva", "Ebben a sorban fordult elő a hiba: 2",
              "A hibás sor: {12.5}{20,75}b|c", "Javított sor: {12}{20}b|c"})},
      {"a negative start and an empty end on one line",
       "{-5}{}x\n",
       {{"0", "", "x"}},
       Concat(
           {Entry({"Hiba oka: hibás képkockaszám->javítva", "Ebben a sorban fordult elő a hiba: 1",
                   "A hibás sor: {-5}{}x", "Javított sor: {0}{}x"}),
            Entry({"Hiba oka: hiányzik a befejező képkockaszám",
                   "Ebben a sorban fordult elő a hiba: 1", "A hibás sor: {-5}{}x"})})},
      {"text after a start with no end brace is kept",
       "{10}tail\n{30}{40}b\n",
       {{"10", "", "tail"}, {"30", "40", "b"}},
       Entry({"Hiba oka: hiányzik a befejező képkockaszám", "Ebben a sorban fordult elő a hiba: 1",
              "A hibás sor: {10}tail"})},
      {"a line cut short in its first frame",
       "{10}{20}a\n{30\n{50}{60}c\n",
       {{"10", "20", "a"}, {"50", "60", "c"}},
       Entry({"Hiba oka: olvashatatlan képkockaszám->a sor kimaradt",
              "Ebben a sorban fordult elő a hiba: 2", "A kihagyott sor: {30"})},
      {"an empty start, kept as an empty end is",
       "{10}{20}A\n{}{80}x\n{90}{99}C\n",
       {{"10", "20", "A"}, {"", "80", "x"}, {"90", "99", "C"}},
       Entry({"Hiba oka: hiányzik a kezdő képkockaszám", "Ebben a sorban fordult elő a hiba: 2",
              "A hibás sor: {}{80}x"})},
      {"an empty start and an empty end",
       "{}{}x\n",
       {{"", "", "x"}},
       Concat({Entry({"Hiba oka: hiányzik a kezdő képkockaszám",
                      "Ebben a sorban fordult elő a hiba: 1", "A hibás sor: {}{}x"}),
               Entry({"Hiba oka: hiányzik a befejező képkockaszám",
                      "Ebben a sorban fordult elő a hiba: 1", "A hibás sor: {}{}x"})})},
      {"an empty start with no end brace",
       "{}tail\n",
       {{"", "", "tail"}},
       Concat({Entry({"Hiba oka: hiányzik a kezdő képkockaszám",
                      "Ebben a sorban fordult elő a hiba: 1", "A hibás sor: {}tail"}),
               Entry({"Hiba oka: hiányzik a befejező képkockaszám",
                      "Ebben a sorban fordult elő a hiba: 1", "A hibás sor: {}tail"})})},
      {"a title line before the first subtitle",
       "Fordította: Kovács Péter\r\n\r\nKészült 2004\r\n{10}{20}a\r\n",
       {{"10", "20", "a"}},
       Entry({"Hiba oka: szöveg az első felirat előtt->kihagyva",
              "A kihagyott sor: Fordította: Kovács Péter", "A kihagyott sor: Készült 2004"})},
  };
  // Every case here lists something, and none raises a message, because no line in these files
  // lacks its leading brace.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRig rig;
    rig.ExpectList();
    EXPECT_EQ(rig.Read(c.file), "1");
    EXPECT_EQ(rig.Rows(), c.rows);
    EXPECT_EQ(rig.ListLines(), c.list);
    EXPECT_TRUE(rig.Messages().empty());
    EXPECT_EQ(rig.state().CurrentTimeBase, "Frame");
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

// With the line limit at 10, "0123456789|abc" has lines of 10 and 3 characters and stays under it.
// "01234567890" has 11 characters and is the one long row. "a|b|c|d" has four lines and is the one
// many-line row.
TEST(FrameReader, CountersFollowTheFlags) {
  ReaderRig rig;
  rig.editor().SEbetu.SetValue(10);
  rig.Read("{1}{2}0123456789|abc\n{3}{4}01234567890\n{5}{6}a|b|c|d\n");
  EXPECT_EQ(rig.state().LongLineRowCount, 1);
  EXPECT_EQ(rig.state().ManyLineRowCount, 1);
  // The two captions show the same counts, in parentheses.
  EXPECT_EQ(rig.editor().Lbetu.Caption(), "(1)");
  EXPECT_EQ(rig.editor().Lsor.Caption(), "(1)");
  // A new subtitle counts afresh.
  rig.Read("{1}{2}a|b|c\n");
  EXPECT_EQ(rig.state().LongLineRowCount, 0);
  // "a|b|c" counts as many lines here too, so three lines are already over the limit, as in the
  // flags case above.
  EXPECT_EQ(rig.state().ManyLineRowCount, 1);
}

// Time pairs with hundredths, such as "00:00:01.50", become milliseconds ("00:00:01,500"), and
// "[br]" becomes the "|" line break. A pair with no text lines still gives a row with empty text,
// and blank lines at the end add nothing. The kind returned is "4".
TEST(SubViewerReader, PairsAreReadIntoRows) {
  ReaderRig rig;
  EXPECT_EQ(rig.Read("00:00:01.50,00:00:03.00\nA[br]B\n\n00:00:04.00,00:00:05.20\n\n\n"), "4");
  EXPECT_EQ(rig.Rows(), (std::vector<Row>{{"00:00:01,500", "00:00:03,000", "A|B"},
                                          {"00:00:04,000", "00:00:05,200", ""}}));
  EXPECT_EQ(rig.editor().beosztas.Text(), "Time");
  EXPECT_EQ(rig.driver.Verify(), "");
}

// The second time line has a comma where the dot belongs ("04,00,"). The read stops there with the
// frame stop message, keeps the first pair's row, and leaves the reason in ReadErrorDetail.
TEST(SubViewerReader, WrongTimeLineStops) {
  ReaderRig rig;
  rig.ExpectMessage();
  EXPECT_EQ(rig.Read("00:00:01.50,00:00:03.00\nA\n\n00:00:04,00,00:00:05.20\nB\n"), "4");
  EXPECT_EQ(rig.Rows(), (std::vector<Row>{{"00:00:01,500", "00:00:03,000", "A"}}));
  EXPECT_EQ(rig.Messages(), std::vector<std::string>{kFrameStop});
  EXPECT_EQ(rig.state().ReadErrorDetail, "Az idő intervalluma rosszul van megadva a sorban!");
}

// With Max2 checked, the blank line right after the time line is dropped rather than kept as a
// leading break. The text is therefore "Hello", and no list is made.
TEST(SubRipReader, Max2DropsLeadingBreaks) {
  ReaderRig rig;
  rig.editor().Max2.SetChecked(true);
  rig.Read("1\n00:00:01,000 --> 00:00:02,000\n\nHello\n\n2\n00:00:03,000 --> 00:00:04,000\nX\n");
  EXPECT_EQ(rig.Rows()[0].text, "Hello");
  EXPECT_TRUE(rig.ListLines().empty());
  EXPECT_EQ(rig.driver.Verify(), "");
}

// With Beolvas checked, the text that starts with a space still fills the list and sets
// ReadErrorsListed, but no "list: " line reaches the rig's output.
TEST(SubRipReader, OptionKeepsTheListHidden) {
  ReaderRig rig;
  rig.editor().Beolvas.SetChecked(true);
  rig.Read("1\n00:00:01,000 --> 00:00:02,000\n Hi\n");
  EXPECT_FALSE(rig.ListLines().empty());
  EXPECT_TRUE(rig.program.Kereses->ReadErrorsListed);
  EXPECT_TRUE(rig.Lines("list: ").empty());
}

// ---- UTF-16LE ----------------------------------------------------------------------------

std::string Utf16Le(std::string_view cp1250, char32_t extra = 0) {
  // The byte-order mark FF FE opens the UTF-16LE bytes.
  std::string bytes = "\xFF\xFE";
  // Writes one 16-bit unit with the low byte first, so 0x4E00 gives the bytes 00 4E. Bits above
  // 0xFFFF are lost, so only single-unit characters can be written.
  auto put = [&bytes](char32_t unit) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  };
  // Each '@' stands for the extra character when one is given. Every other byte is taken as
  // Windows-1250 and mapped to Unicode.
  for (char ch : cp1250) {
    if (ch == '@' && extra != 0)
      put(extra);
    else
      put(text::ToUnicode(static_cast<unsigned char>(ch)));
  }
  return bytes;
}

// 0x4E00 has no Windows-1250 letter, so it becomes "?" and is listed with its code point and its
// row. The accented letters map back unchanged. A UTF-16 SubRip file comes back as kind "3".
TEST(Utf16Reader, CrLfFileWithAccents) {
  ReaderRig rig;
  rig.ExpectList();
  const std::string file = Utf16Le(
      "1\r\n00:00:01,000 --> 00:00:02,000\r\nőrült ű @\r\n\r\n2\r\n00:00:03,000 --> "
      "00:00:04,000\r\nB\r\n",
      0x4E00);
  EXPECT_EQ(rig.Read(file), "3");
  EXPECT_EQ(rig.Rows(), (std::vector<Row>{{"00:00:01,000", "00:00:02,000", "őrült ű ?"},
                                          {"00:00:03,000", "00:00:04,000", "B"}}));
  // The notice entry is framed by two lines of 49 "!" characters.
  const std::string bangs(49, '!');
  // The letter the code page lacks is named with its row.
  EXPECT_EQ(rig.ListLines(),
            Concat({Entry({bangs, "Ez a felirat Unicode-os file-ból lett betöltve!!!",
                           "Kérem mentse el a file-t!", bangs}),
                    Entry({"Hiba oka: a Windows-1250 kódlapban nem létező karakter -> cserélve",
                           "Ebben a sorban fordult elő a hiba: 1", "Cserélt karakterek: U+4E00->?",
                           "A sor: őrült ű ?"})}));
  EXPECT_TRUE(rig.program.Kereses->ReadErrorsListed);
  EXPECT_EQ(rig.editor().beosztas.Text(), "Time");
}

// A UTF-16 file is decoded before its lines are looked at: a first line that is no number is
// passed over as in any other file (it was taken for a SubViewer-like line and refused).
TEST(Utf16Reader, FirstLineNotANumberIsPassedOver) {
  ReaderRig rig;
  rig.ExpectList();
  // "hello" is skipped and listed like any text before the first subtitle, and the SubRip block
  // after it reads normally.
  EXPECT_EQ(rig.Read(Utf16Le("hello\r\n1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n")), "3");
  EXPECT_EQ(rig.Rows(), (std::vector<Row>{{"00:00:01,000", "00:00:02,000", "A"}}));
  const std::string bangs(49, '!');
  EXPECT_EQ(rig.ListLines(),
            Concat({Entry({bangs, "Ez a felirat Unicode-os file-ból lett betöltve!!!",
                           "Kérem mentse el a file-t!", bangs}),
                    Entry({"Hiba oka: szöveg az első felirat előtt->kihagyva",
                           "A kihagyott sor: hello"})}));
}

// ---- UTF-8 -------------------------------------------------------------------------------

// A UTF-8 file is read as the Windows-1250 text it holds; a Windows-1250 file (whose accented
// letters are no UTF-8) and plain ASCII are read as they are.
TEST(Utf8Reader, DecodedWithANoticeWhenTheFileIsUtf8) {
  // The UTF-8 byte-order mark.
  const std::string bom = "\xEF\xBB\xBF";
  const std::string cjk = "\xE6\x97\xA5";  // a letter Windows-1250 cannot hold
  const std::string accents = text::Cp1250ToUtf8("őrült ű ");
  const std::string bangs(49, '!');
  // The notice entry that opens the list of every decoded file.
  const std::vector<std::string> notice =
      Entry({bangs, "Ez a felirat UTF-8-as file-ból lett betöltve!!!", "Kérem mentse el a file-t!",
             "Mentéskor Windows-1250-es kódolású lesz!", bangs});
  struct Case {
    const char* name;
    std::string file;
    const char* kind;
    std::vector<Row> rows;
    bool decoded;
    std::vector<std::string> replaced = {};  // the entry naming the row of the letter replaced
  };
  // Builds the entry for U+65E5, the character that the cjk bytes encode. It always names row 1,
  // because the cases place that letter only in their first row.
  auto replaced = [](std::string line) {
    return Entry({"Hiba oka: a Windows-1250 kódlapban nem létező karakter -> cserélve",
                  "Ebben a sorban fordult elő a hiba: 1", "Cserélt karakterek: U+65E5->?",
                  "A sor: " + line});
  };
  // A byte-order mark alone marks a file as UTF-8, even when the rest is ASCII, and a second mark
  // in the middle is dropped. A single byte that cannot be UTF-8 (F5) makes the whole file read as
  // Windows-1250, so the UTF-8 accents stay as raw bytes. SubRip comes back as "2" and frame files
  // as "1".
  const std::vector<Case> cases = {
      {"with a byte-order mark",
       bom + "1\r\n00:00:01,000 --> 00:00:02,000\r\n" + accents + cjk + "\r\n",
       "2",
       {{"00:00:01,000", "00:00:02,000", "őrült ű ?"}},
       true,
       replaced("őrült ű ?")},
      {"without a byte-order mark",
       "1\n00:00:01,000 --> 00:00:02,000\n" + accents + "\n",
       "2",
       {{"00:00:01,000", "00:00:02,000", "őrült ű "}},
       true},
      {"frame-based",
       "{10}{20}" + accents + "|" + cjk + "\n",
       "1",
       {{"10", "20", "őrült ű |?"}},
       true,
       replaced("{10}{20}őrült ű |?")},
      {"a second byte-order mark where two files were put together",
       bom + "{10}{20}" + accents + "\n" + bom + "{30}{40}b\n",
       "1",
       {{"10", "20", "őrült ű "}, {"30", "40", "b"}},
       true},
      {"only ASCII with a byte-order mark", bom + "{10}{20}a\n", "1", {{"10", "20", "a"}}, true},
      {"Windows-1250 accents", "{10}{20}őrült ű\n", "1", {{"10", "20", "őrült ű"}}, false},
      {"UTF-8 beside a byte that is no UTF-8",
       "{10}{20}" + accents + "\xF5\n",
       "1",
       {{"10", "20", accents + "\xF5"}},
       false},
      {"only ASCII", "{10}{20}a\n", "1", {{"10", "20", "a"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRig rig;
    if (c.decoded)
      rig.ExpectList();
    EXPECT_EQ(rig.Read(c.file), c.kind);
    EXPECT_EQ(rig.Rows(), c.rows);
    // The notice is always listed first for a decoded file, followed by the replacement entry when
    // there is one.
    EXPECT_EQ(rig.ListLines(),
              c.decoded ? Concat({notice, c.replaced}) : std::vector<std::string>{});
    // A decoded file opens as modified: saving it writes Windows-1250.
    EXPECT_EQ(rig.program.Kereses->ReadErrorsListed, c.decoded);
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

// ---- Second texts ------------------------------------------------------------------------

struct SecondCase {
  std::string name;
  // Read first, as the main file that makes the rows.
  std::string main;
  // Read into slot "2" first, so that every row already holds a second text before the file under
  // test replaces them.
  std::string first_second;
  // The file under test, read into slot "2" after first_second.
  std::string second;
  std::vector<std::string> seconds;  // Szoveg2 of the rows afterwards
  // The expected SecondTextRowCount: the number of blocks taken, which is never more than the
  // number of rows. For example, five blocks over three rows give 3.
  int count;
};

TEST(SecondText, FewerAndMoreBlocksThanRows) {
  // Block i runs from i+1 to i+1.5 seconds. The seconds digit is a single figure, so the helper
  // only builds valid files of up to 9 blocks.
  auto srt = [](std::vector<std::string> texts) {
    std::string file;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      file += std::to_string(i + 1) + "\n00:00:0" + std::to_string(i + 1) + ",000 --> 00:00:0" +
              std::to_string(i + 1) + ",500\n" + texts[i] + "\n\n";
    }
    return file;
  };
  // Row i runs from frame i*10 to i*10+5.
  auto sub = [](std::vector<std::string> texts) {
    std::string file;
    for (std::size_t i = 0; i < texts.size(); ++i)
      file +=
          "{" + std::to_string(i * 10) + "}{" + std::to_string(i * 10 + 5) + "}" + texts[i] + "\n";
    return file;
  };
  // The "fewer" cases check that rows past the last block are cleared to "" rather than keeping x,
  // y and z. The "more" cases check that surplus blocks add no rows. A last block with no blank
  // line after it still counts, and so do blocks with no blank lines between them.
  const std::vector<SecondCase> cases = {
      {"SubRip, fewer", srt({"a", "b", "c"}), srt({"x", "y", "z"}), srt({"p"}), {"p", "", ""}, 1},
      {"SubRip, fewer, no blank line at the end",
       srt({"a", "b", "c"}),
       srt({"x", "y", "z"}),
       "1\n00:00:01,000 --> 00:00:02,000\np\nq\n\n2\n00:00:03,000 --> 00:00:04,000\nr",
       {"p|q", "r", ""},
       2},
      {"SubRip, more",
       srt({"a", "b", "c"}),
       srt({"x", "y", "z"}),
       srt({"1", "2", "3", "4", "5"}),
       {"1", "2", "3"},
       3},
      {"SubRip, more, blocks without blank lines",
       srt({"a", "b"}),
       srt({"x", "y"}),
       "1\n00:00:01,000 --> 00:00:02,000\np\n00:00:03,000 --> 00:00:04,000\nq\n"
       "00:00:05,000 --> 00:00:06,000\nr\n",
       {"p", "q"},
       2},
      {"frame-based, fewer",
       sub({"a", "b", "c"}),
       sub({"x", "y", "z"}),
       sub({"p"}),
       {"p", "", ""},
       1},
      {"frame-based, more",
       sub({"a", "b", "c"}),
       sub({"x", "y", "z"}),
       sub({"1", "2", "3", "4"}),
       {"1", "2", "3"},
       3},
  };
  for (const SecondCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRig rig;
    rig.Read(c.main);
    const std::vector<Row> main_rows = rig.Rows();
    rig.Read(c.first_second, "2");
    rig.Read(c.second, "2");
    const std::vector<Row> rows = rig.Rows();
    // A second text never adds or removes rows, and every field apart from the second text must
    // equal the main rows.
    ASSERT_EQ(rows.size(), main_rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].second, c.seconds[i]) << "row " << i + 1;
      Row without_second = rows[i];
      without_second.second.clear();
      EXPECT_EQ(without_second, main_rows[i]) << "row " << i + 1;
    }
    EXPECT_EQ(rig.state().SecondTextRowCount, c.count);
    // After the read the cursor is back on the first record.
    EXPECT_EQ(rig.editor().cds.RecNo(), 1);
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

// A SubViewer file is recognized as kind "4", and a file of no known kind returns "". Neither
// changes the second texts that the earlier frame file put in.
TEST(SecondText, UnusableFileLeavesTheRowsAlone) {
  ReaderRig rig;
  rig.Read("{1}{2}a\n{3}{4}b\n");
  rig.Read("{1}{2}x\n{3}{4}y\n", "2");
  EXPECT_EQ(rig.Read("00:00:01.50,00:00:03.00\nA\n", "2"), "4");
  EXPECT_EQ(rig.Read("nothing here\n", "2"), "");
  EXPECT_EQ(rig.Rows(), (std::vector<Row>{{"1", "2", "a", "x"}, {"3", "4", "b", "y"}}));
}

// ---- Joins -------------------------------------------------------------------------------

TEST(JoinRead, SecondPartKeepsCountersAndListAndMovesTimes) {
  ReaderRig rig;
  const std::string long_line(40, 'x');
  rig.ExpectList();
  // The leading space and the 40-character text make the first part both listed and long.
  rig.Read("1\n00:00:01,000 --> 00:00:02,000\n " + long_line + "\n");
  const text::LineList first_list = rig.ListLines();
  ASSERT_FALSE(first_list.empty());

  // The typed time is where part 2's first start lands. 00:00:05 moves to 00:10:00, every time
  // shifts by the same 9:55, and 00:00:07,000 becomes 00:10:02,000.
  rig.program.Ertek2cd->Edit2.SetText("00:10:00,000");
  rig.state().TextSlot = shell::text_slot::kMain;
  const auto part2 = rig.Write("1\n00:00:05,000 --> 00:00:06,000\n" + long_line +
                                   "\n\n2\n00:00:07,000 --> 00:00:08,500\nB\n",
                               "part2.srt");
  // A join goes into the main slot, which is set just above.
  EXPECT_EQ(ReadSubtitleFile(rig.program, part2, 1), "2");
  EXPECT_EQ(rig.Rows(), (std::vector<Row>{{"00:00:01,000", "00:00:02,000", long_line, "", "", "t"},
                                          {"00:10:00,000", "00:10:01,000", long_line, "", "", "t"},
                                          {"00:10:02,000", "00:10:03,500", "B"}}));
  // Part 2's first row is long too, so the count runs across both parts and reaches 2.
  EXPECT_EQ(rig.state().LongLineRowCount, 2);
  // Part 2's long row starts with no space, and the list stays exactly as the first part left it.
  EXPECT_EQ(rig.ListLines(), first_list);
  EXPECT_EQ(rig.driver.Verify(), "");
}

TEST(JoinRead, FramePartMovesByTheOffsetEitherWay) {
  struct Case {
    std::string typed;
    std::string file;
    std::vector<Row> part2;
  };
  // The typed number is where the first start frame goes. "100" moves frame 5 to 100, a shift of
  // 95, so 15 becomes 110 and 20 becomes 115. "3" shifts every frame back by 2, and "5" leaves
  // them as they are.
  const std::string file = "{5}{15}b\n{20}{30}c\n";
  const std::vector<Case> cases = {
      {"100", file, {{"100", "110", "b"}, {"115", "125", "c"}}},
      {"3", file, {{"3", "13", "b"}, {"18", "28", "c"}}},
      {"5", file, {{"5", "15", "b"}, {"20", "30", "c"}}},
      // Rows before the first start frame move by the offset it gives.
      {"100", "{}{12}x\n" + file, {{"", "107", "x"}, {"100", "110", "b"}, {"115", "125", "c"}}},
  };
  for (const Case& c : cases) {
    ReaderRig rig;
    rig.Read("{1}{4}a\n");
    // Only the file with an empty start adds to the list, so the list is expected just then.
    if (c.file.starts_with("{}"))
      rig.ExpectList();
    rig.program.Ertek2cd->Edit2.SetText(c.typed);
    rig.state().TextSlot = shell::text_slot::kMain;
    EXPECT_EQ(ReadSubtitleFile(rig.program, rig.Write(c.file, "p2.sub"), 1), "1");
    std::vector<Row> expected = {{"1", "4", "a"}};
    expected.insert(expected.end(), c.part2.begin(), c.part2.end());
    EXPECT_EQ(rig.Rows(), expected) << c.typed;
  }
}

// ---- Gauge -------------------------------------------------------------------------------

TEST(ReadGauge, MovesOncePerHundredthFromAHundredLines) {
  struct Case {
    int lines;
    int moves;
  };
  // Below 100 lines the gauge never repaints. At 100 lines it repaints 99 times, and at 1000 lines
  // it repaints 100 times.
  for (const Case& c : std::vector<Case>{{99, 0}, {100, 99}, {1000, 100}}) {
    ReaderRig rig;
    std::string file;
    for (int i = 0; i < c.lines; ++i) {
      // Appended piece by piece: "{" + a temporary string trips GCC 12's -Wrestrict at -O3.
      file += '{';
      file += std::to_string(i);
      file += "}{";
      file += std::to_string(i + 1);
      file += "}x\n";
    }
    // Counted as a difference, so repaints made before the read are not included.
    const int before = rig.editor().Fszazalek.RepaintCount();
    rig.Read(file);
    EXPECT_EQ(rig.editor().Fszazalek.RepaintCount() - before, c.moves) << c.lines;
    // The gauge is hidden again once the read ends.
    EXPECT_FALSE(rig.editor().Fszazalek.Visible());
  }
}

// ---- Files that cannot be read -------------------------------------------------------------

TEST(UnreadableFile, NothingIsReadAndNothingHangs) {
  ReaderRig rig;
  rig.Read("{1}{2}a\n");
  // A FIFO with no writer: opening it for reading in the blocking way would wait forever, so the
  // test only finishes if the reader returns.
  const auto fifo = rig.folder / "pipe.srt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A missing file, the FIFO and a directory must each return "" with a reason in ReadErrorDetail.
  // Each also empties the rows that the first read made.
  for (const std::filesystem::path& path : {rig.folder / "missing.srt", fifo, rig.folder.path()}) {
    rig.state().TextSlot = shell::text_slot::kMain;
    EXPECT_EQ(ReadIntoEditor(rig.program, path), "") << path;
    EXPECT_FALSE(rig.state().ReadErrorDetail.empty()) << path;
    EXPECT_TRUE(rig.Rows().empty());
  }
  // Telling the kind of a FIFO also comes back empty rather than waiting on it.
  EXPECT_EQ(DetectFileKind(fifo.string()), "");
  EXPECT_EQ(rig.driver.Verify(), "");
}

}  // namespace
// ---- Running out of memory ----------------------------------------------------------

long VirtualSizeKb() {
  // Reads the Linux status file word by word.
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    // The value after "VmSize:" is the process's virtual size, given in kB.
    if (key == "VmSize:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    // Skips the rest of any other line.
    status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  // Returns 0 when the status file cannot be read or has no VmSize line.
  return 0;
}

// The open driver reads a file with too little memory left (the address space of a child
// process is capped): a message names the file, the editor is left as after a refused file,
// and the program goes on.
TEST(OutOfMemory, AReadThatRunsOutIsAnsweredWithAMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the cap leaves";
#else
  ReaderRig rig;
  std::string frames;
  // 400000 rows of 9 bytes need 3.6 MB, so the 4 MiB reserved holds them without growing.
  frames.reserve(std::size_t{4} << 20);
  for (int i = 0; i < 400000; ++i)
    frames += "{1}{2}a\r\n";
  std::string big;
  for (int i = 0; i < 8; ++i)
    big += frames;  // 28 MB of rows of 9 bytes
  const std::filesystem::path path = rig.Write(big, "big.sub");
  // The buffers are dropped before the child runs; what gets read is the file on disk.
  big = std::string();
  frames = std::string();
  // The state is set up as if big.sub had been chosen for the main slot. The expected message
  // names the file by CurrentFileName.
  rig.state().CurrentFilePath = formats::ShownPath(path);
  rig.state().CurrentFileName = "big.sub";
  rig.state().FileChosen = true;
  rig.state().TextSlot = shell::text_slot::kMain;

  // The child returns "" when every check passes, and otherwise one line for each failed check. No
  // value means the child did not end normally.
  const std::optional<std::string> answer = test_support::RunInChild([&rig]() -> std::string {
    rig.ExpectMessage();
    rlimit cap{};
    // The cap is the current size plus 40 << 10 kB (40 MiB), turned into bytes by the final << 10.
    // For example, 200000 kB gives (200000 + 40960) * 1024 bytes. The test relies on reading the
    // 28 MB file needing more than that headroom.
    cap.rlim_cur = cap.rlim_max = static_cast<rlim_t>(VirtualSizeKb() + (40 << 10)) << 10;
    if (::setrlimit(RLIMIT_AS, &cap) != 0)
      return "cannot cap the address space";
    // The read is expected to run out of memory and answer with the message rather than end the
    // child.
    OpenSubtitleFile(rig.program);
    std::string wrong;
    const std::vector<std::string> messages = rig.Lines("message: ");
    const std::string expected =
        "message: Hiba | Nincs elég memória a következő file beolvasásához: big.sub | A file-t "
        "nem tudtam betölteni!";
    if (messages != std::vector<std::string>{expected})
      wrong += "messages: " + (messages.empty() ? std::string("none") : messages.back()) + "\n";
    if (!rig.editor().cds.IsEmpty())
      wrong += "rows stayed\n";
    // The refused file must not be saveable from either save control.
    if (rig.editor().Bmentes.Enabled() || rig.editor().Mentes1.Enabled())
      wrong += "the refused file can be saved\n";
    // The read's own state must be undone: the internal-update flag cleared and the dataset's
    // controls enabled again.
    if (rig.state().InternalUpdate || rig.editor().cds.ControlsDisabled())
      wrong += "the read's state was not restored\n";
    if (!rig.driver.Verify().empty())
      wrong += rig.driver.Verify();
    // Memory is back: the next file reads.
    rig.state().CurrentFilePath = formats::ShownPath(rig.Write("{1}{2}small\r\n", "small.sub"));
    OpenSubtitleFile(rig.program);
    // A read that works after the failed one shows that the failure left nothing behind that
    // blocks the next file.
    if (rig.Rows() != std::vector<Row>{{"1", "2", "small"}})
      wrong += "a small file did not read afterwards\n";
    return wrong;
  });
  ASSERT_TRUE(answer.has_value()) << "the child did not end normally";
  EXPECT_EQ(*answer, "");
#endif
}

}  // namespace files::testing
