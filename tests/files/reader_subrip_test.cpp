// SubRip files: the rows read, every repair with its exact result-list entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/kereses.h"
#include "files/reader.h"
#include "files/reader_rig.h"
#include "support/utf16.h"

namespace files::testing {
namespace {

using test_support::Utf16Le;

// A well-formed time line from one to two seconds, used wherever a case needs an ordinary block; a
// row read from it holds start "00:00:01,000" and end "00:00:02,000", which the expected rows
// spell out in full.
constexpr const char* kTimeA = "00:00:01,000 --> 00:00:02,000";
// The second ordinary time line, three to four seconds. It starts after kTimeA ends, so two blocks
// using them in order raise no timing entry.
constexpr const char* kTimeB = "00:00:03,000 --> 00:00:04,000";

// One file and what reading it must leave behind, shared by the SubRip tests below.
struct Case {
  std::string name;
  // The raw bytes handed to Read. They are written to main.srt as they stand, byte-order marks and
  // line ends included.
  std::string file;
  // Expected rows in table order, compared against all six fields of Row. A Row given with three
  // strings expects second, sor3 and betu38 empty; a case that writes a fourth, fifth or sixth
  // string expects exactly that value there.
  std::vector<Row> rows;
  std::vector<std::string> list;  // the result list; empty: nothing listed, nothing shown
};

// Joins the lines with "\r\n" after each one, the last included: Lines({"1", "A"}) gives
// "1\r\nA\r\n". Cases that need LF line ends or a file without a final line end build their bytes
// by hand.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string file;
  for (const std::string& line : lines)
    file += line + "\r\n";
  return file;
}

// Each case is a file with the rows and the exact result list it must give. A repair that is not
// listed, or an entry that is not expected, fails the case.
TEST(SubRipReader, RowsAndRepairs) {
  // Builds the entry for a time code of the wrong shape. The time becomes 00:00:00,000, and the
  // entry names the row number and quotes the whole time line as the file holds it, not as it was
  // repaired.
  const auto unread = [](int row, const std::string& line) {
    return Entry({"Hiba oka: olvashatatlan időkód->00:00:00,000 lett",
                  "Ebben a sorban fordult elő a hiba: " + std::to_string(row),
                  "A hibás sor: " + line});
  };
  // The expected rows show each repair traced through. For "00:00:75,000", 75 s carries into
  // 00:01:15,000 while 24:00:00,000 stays. A 150-character line, a break and 79 b's make 230
  // characters, so the 220-character field keeps 150 + 1 + 69 and lists the 10 b's cut off. A row
  // with several faults lists them in the order given, for example the unreadable time before
  // start after end.
  const std::vector<Case> cases = {
      {"clean",
       Lines({"1", kTimeA, "Hello", "World", "", "2", kTimeB, "Bye"}),
       {{"00:00:01,000", "00:00:02,000", "Hello|World"}, {"00:00:03,000", "00:00:04,000", "Bye"}},
       {}},
      {"dot separators",
       Lines({"1", "00:00:01.500 --> 00:00:02.250", "A"}),
       {{"00:00:01,500", "00:00:02,250", "A"}},
       {}},
      {"LF only, a line of one blank as the blank line",
       "1\n00:00:01,000 --> 00:00:02,000\nA\n \n2\n00:00:03,000 --> 00:00:04,000\nB",
       {{"00:00:01,000", "00:00:02,000", "A"}, {"00:00:03,000", "00:00:04,000", "B"}},
       {}},
      {"UTF-8 byte-order mark before the first block",
       "\xEF\xBB\xBF" + Lines({"1", kTimeA, "A", "", "2", kTimeB, "B"}),
       {{"00:00:01,000", "00:00:02,000", "A"}, {"00:00:03,000", "00:00:04,000", "B"}},
       Entry({std::string(49, '!'), "Ez a felirat UTF-8-as file-ból lett betöltve!!!",
              "Kérem mentse el a file-t!", "Mentéskor Windows-1250-es kódolású lesz!",
              std::string(49, '!')})},
      {"blanks trimmed at the end of a text",
       Lines({"1", kTimeA, "a  b ,c", "d |", "", "2", kTimeB, "B"}),
       {{"00:00:01,000", "00:00:02,000", "a b,c|d|"}, {"00:00:03,000", "00:00:04,000", "B"}},
       Entry({"Hiba oka: \"|\" jel a szövegben->sortörés lett",
              "Ebben a sorban fordult elő a hiba: 1", "A sor: d |"})},
      {"leading blank of the first text line",
       Lines({"1", kTimeA, " Hi", " there"}),
       {{"00:00:01,000", "00:00:02,000", "Hi| there"}},
       Entry({"Hiba oka: sor elején space van->törölve a space",
              "Ebben a sorban fordult elő a hiba: 1", "A hibás sor:", " Hi", "Új sor:", "Hi"})},
      {"seconds past 59 carried, 24:00:00,000 kept",
       Lines({"1", "00:00:75,000 --> 24:00:00,000", "A"}),
       {{"00:01:15,000", "24:00:00,000", "A"}},
       Entry({"Hiba oka: időeltérés", "Ebben a sorban fordult elő a hiba: 1",
              "Beolvasott idő: 00:00:75,000", "Javított idő:      00:01:15,000"})},
      {"a time code of the wrong shape becomes zero, and the line is listed as it stands",
       Lines({"1", "0a:00:01,000 --> 00:00:02,000", "A"}),
       {{"00:00:00,000", "00:00:02,000", "A"}},
       Entry({"Hiba oka: olvashatatlan időkód->00:00:00,000 lett",
              "Ebben a sorban fordult elő a hiba: 1",
              "A hibás sor: 0a:00:01,000 --> 00:00:02,000"})},
      {"malformed time line takes the previous row's end",
       Lines({"1", "00:00:01,000 --> 00:00:02,500", "A", "", "2", "0:00:03,000 --> 0:00:04,000",
              "B"}),
       {{"00:00:01,000", "00:00:02,500", "A"},
        {"00:00:02,500", "00:00:02,500", "0:00:03,000 --> 0:00:04,000|B"}},
       Entry({"Hiba oka: számformátumhiba", "Ebben a sorban fordult elő a hiba: 2",
              "Ezelőtt a sor előtt rossz volt a számformátum/Pl.:0:00:01,135/: 0:00:03,000 --> "
              "0:00:04,000",
              "Javítás utáni sor így néz ki: 00:00:02,500 --> 00:00:02,500"})},
      {"malformed time line after a row whose end was unreadable",
       Lines({"1", "00:00:01,000 --> 00:00:0x,000", "A", "", "2", "broken", "B"}),
       {{"00:00:01,000", "00:00:00,000", "A"}, {"00:00:00,000", "00:00:00,000", "broken|B"}},
       Concat({Entry({"Hiba oka: olvashatatlan időkód->00:00:00,000 lett",
                      "Ebben a sorban fordult elő a hiba: 1",
                      "A hibás sor: 00:00:01,000 --> 00:00:0x,000"}),
               Entry({"Hiba oka: a kezdő idő nagyobb mint a befejező idő",
                      "Ebben a sorban fordult elő a hiba: 1",
                      "A hibás sor: 00:00:01,000 --> 00:00:0x,000"}),
               Entry({"Hiba oka: számformátumhiba", "Ebben a sorban fordult elő a hiba: 2",
                      "Ezelőtt a sor előtt rossz volt a számformátum/Pl.:0:00:01,135/: broken",
                      "Javítás utáni sor így néz ki: 00:00:00,000 --> 00:00:00,000"})})},
      {"malformed first time line",
       Lines({"1", "broken", "B"}),
       {{"00:00:00,000", "00:00:00,000", "broken|B"}},
       Entry({"Hiba oka: számformátumhiba", "Ebben a sorban fordult elő a hiba: 1",
              "Ezelőtt a sor előtt rossz volt a számformátum/Pl.:0:00:01,135/: broken",
              "Javítás utáni sor így néz ki: 00:00:00,000 --> 00:00:00,000"})},
      {"block number missing",
       Lines({"1", kTimeA, "A", "", kTimeB, "B"}),
       {{"00:00:01,000", "00:00:02,000", "A"}, {"00:00:03,000", "00:00:04,000", "B"}},
       Entry({"Hiba oka: sorszámprobléma", "Ebben a sorban fordult elő a hiba: 2",
              "Ezelőtt a sor előtt nem volt sorszám: 00:00:03,000 --> 00:00:04,000"})},
      {"blank line and block number missing",
       Lines({"1", kTimeA, "A", kTimeB, "B"}),
       {{"00:00:01,000", "00:00:02,000", "A"}, {"00:00:03,000", "00:00:04,000", "B"}},
       {}},
      {"blank line inside a text",
       Lines({"5", kTimeA, "Hello", "", "World", "", "6", kTimeB, "X"}),
       {{"00:00:01,000", "00:00:02,000", "Hello||World", "", "t"},
        {"00:00:03,000", "00:00:04,000", "X"}},
       {}},
      {"blank line right after the time line",
       Lines({"1", kTimeA, "", "Hello", "", "2", kTimeB, "X"}),
       {{"00:00:01,000", "00:00:02,000", "|Hello"}, {"00:00:03,000", "00:00:04,000", "X"}},
       Entry({"Hiba oka: sorelválasztó probléma", "Ebben a sorban fordult elő a hiba: 1",
              "A sor: |Hello"})},
      {"start after end",
       Lines({"1", "00:00:05,000 --> 00:00:01,000", "A", "", "2", "00:00:06,000 --> 00:00:07,000",
              "B"}),
       {{"00:00:05,000", "00:00:01,000", "A"}, {"00:00:06,000", "00:00:07,000", "B"}},
       Entry({"Hiba oka: a kezdő idő nagyobb mint a befejező idő",
              "Ebben a sorban fordult elő a hiba: 1",
              "A hibás sor: 00:00:05,000 --> 00:00:01,000"})},
      {"overlap with the previous row, one timing entry per row",
       Lines({"1", "00:00:01,000 --> 00:00:05,000", "A", "", "2", "00:00:03,000 --> 00:00:02,000",
              "B", "", "3", "00:00:04,000 --> 00:00:06,000", "C", "", "4", kTimeB, "D", "", "5",
              "00:00:07,000 --> 00:00:08,000", "E"}),
       {{"00:00:01,000", "00:00:05,000", "A"},
        {"00:00:03,000", "00:00:02,000", "B"},
        {"00:00:04,000", "00:00:06,000", "C"},
        {"00:00:03,000", "00:00:04,000", "D"},
        {"00:00:07,000", "00:00:08,000", "E"}},
       Concat({Entry({"Hiba oka: a kezdő idő nagyobb mint a befejező idő",
                      "Ebben a sorban fordult elő a hiba: 2",
                      "A hibás sor: 00:00:03,000 --> 00:00:02,000"}),
               Entry({"Hiba oka: a kezdő idő kevesebb mint az előző sor befejező ideje",
                      "A/Az 3. sor Befejező ideje: 00:00:06,000",
                      "A/Az 4. sor Kezdő ideje:     00:00:03,000"})})},
      {"file ends right after a block number",
       Lines({"1", kTimeA, "A", "", "2"}),
       {{"00:00:01,000", "00:00:02,000", "A"}},
       Entry({"Hiba oka: sorszám után nem jött időkód->a sorszám kimaradt",
              "Ebben a sorban fordult elő a hiba: 2", "A kihagyott sor: 2"})},
      {"text after a block number and a blank line never rewrites the stored row",
       Lines({"1", kTimeA, "A", "", "2", "", "stray", kTimeB, "B"}),
       {{"00:00:01,000", "00:00:02,000", "A"},
        {"00:00:02,000", "00:00:02,000", "stray"},
        {"00:00:03,000", "00:00:04,000", "B"}},
       Entry({"Hiba oka: számformátumhiba", "Ebben a sorban fordult elő a hiba: 2",
              "Ezelőtt a sor előtt rossz volt a számformátum/Pl.:0:00:01,135/: stray",
              "Javítás utáni sor így néz ki: 00:00:02,000 --> 00:00:02,000"})},
      {"a text past its field keeps the field's width and lists what was cut off",
       Lines({"1", kTimeA, std::string(150, 'a'), std::string(79, 'b'), "", "2", kTimeB,
              std::string(230, 'c')}),
       {{"00:00:01,000", "00:00:02,000", std::string(150, 'a') + "|" + std::string(69, 'b'), "", "",
         "t"},
        {"00:00:03,000", "00:00:04,000", std::string(220, 'c'), "", "", "t"}},
       Concat({Entry({"Hiba oka: a szöveg hosszabb mint 220 karakter->levágva a vége",
                      "Ebben a sorban fordult elő a hiba: 1",
                      "A levágott rész:", std::string(10, 'b')}),
               Entry({"Hiba oka: a szöveg hosszabb mint 220 karakter->levágva a vége",
                      "Ebben a sorban fordult elő a hiba: 2",
                      "A levágott rész:", std::string(10, 'c')})})},
      {"two blank lines after a block number keep the stored row",
       Lines({"1", kTimeA, "A", "", "2", "", "", kTimeB, "B"}),
       {{"00:00:01,000", "00:00:02,000", "A"}, {"00:00:03,000", "00:00:04,000", "B"}},
       Entry({"Hiba oka: sorszámprobléma", "Ebben a sorban fordult elő a hiba: 2",
              "Ezelőtt a sor előtt nem volt sorszám: 00:00:03,000 --> 00:00:04,000"})},
      // A time code of the wrong shape keeps its replacement 00:00:00,000; the time line is listed
      // as the file holds it, and so is every later entry about the row.
      {"a blank inside the start's milliseconds",
       Lines({"1", "00:00:01, 20 --> 00:00:04,500", "Text"}),
       {{"00:00:00,000", "00:00:04,500", "Text"}},
       unread(1, "00:00:01, 20 --> 00:00:04,500")},
      {"a blank inside the end's milliseconds: start after end quotes the file",
       Lines({"1", "00:00:01,200 --> 00:00:04, 500", "Text"}),
       {{"00:00:01,200", "00:00:00,000", "Text"}},
       Concat({unread(1, "00:00:01,200 --> 00:00:04, 500"),
               Entry({"Hiba oka: a kezdő idő nagyobb mint a befejező idő",
                      "Ebben a sorban fordult elő a hiba: 1",
                      "A hibás sor: 00:00:01,200 --> 00:00:04, 500"})})},
      {"both times unreadable: one entry",
       Lines({"1", "xx:00:01,000 --> 00:00:02,0-0", "A", "", "2", kTimeB, "B"}),
       {{"00:00:00,000", "00:00:00,000", "A"}, {"00:00:03,000", "00:00:04,000", "B"}},
       unread(1, "xx:00:01,000 --> 00:00:02,0-0")},
      {"an unreadable start before the previous end quotes the start the file holds",
       Lines({"1", "00:00:01,000 --> 00:00:05,000", "A", "", "2", "00:00:03, 00 --> 00:00:06,000",
              "B", "", "3", "00:00:07,000 --> 00:00:08,000", "C"}),
       {{"00:00:01,000", "00:00:05,000", "A"},
        {"00:00:00,000", "00:00:06,000", "B"},
        {"00:00:07,000", "00:00:08,000", "C"}},
       Concat({unread(2, "00:00:03, 00 --> 00:00:06,000"),
               Entry({"Hiba oka: a kezdő idő kevesebb mint az előző sor befejező ideje",
                      "A/Az 1. sor Befejező ideje: 00:00:05,000",
                      "A/Az 2. sor Kezdő ideje:     00:00:03, 00"})})},
      {"the next row's entries quote its own line",
       Lines({"1", "00:00:01,000 --> 00:00:0x,000", "A", "", "2", "00:00:06,000 --> 00:00:05,000",
              "B"}),
       {{"00:00:01,000", "00:00:00,000", "A"}, {"00:00:06,000", "00:00:05,000", "B"}},
       Concat({unread(1, "00:00:01,000 --> 00:00:0x,000"),
               Entry({"Hiba oka: a kezdő idő nagyobb mint a befejező idő",
                      "Ebben a sorban fordult elő a hiba: 1",
                      "A hibás sor: 00:00:01,000 --> 00:00:0x,000"}),
               Entry({"Hiba oka: a kezdő idő nagyobb mint a befejező idő",
                      "Ebben a sorban fordult elő a hiba: 2",
                      "A hibás sor: 00:00:06,000 --> 00:00:05,000"})})},
      // The last row's times are checked as every other row's.
      {"start after end",
       Lines({"1", kTimeA, "One", "", "2", "00:00:03,000 --> 00:00:00,500", "Two"}),
       {{"00:00:01,000", "00:00:02,000", "One"}, {"00:00:03,000", "00:00:00,500", "Two"}},
       Entry({"Hiba oka: a kezdő idő nagyobb mint a befejező idő",
              "Ebben a sorban fordult elő a hiba: 2",
              "A hibás sor: 00:00:03,000 --> 00:00:00,500"})},
      {"start before the previous end",
       Lines({"1", "00:00:01,000 --> 00:00:05,000", "One", "", "2", kTimeB, "Two", ""}),
       {{"00:00:01,000", "00:00:05,000", "One"}, {"00:00:03,000", "00:00:04,000", "Two"}},
       Entry({"Hiba oka: a kezdő idő kevesebb mint az előző sor befejező ideje",
              "A/Az 1. sor Befejező ideje: 00:00:05,000",
              "A/Az 2. sor Kezdő ideje:     00:00:03,000"})},
      {"a file of one reversed row",
       Lines({"1", "00:00:05,000 --> 00:00:01,000", "One"}),
       {{"00:00:05,000", "00:00:01,000", "One"}},
       Entry({"Hiba oka: a kezdő idő nagyobb mint a befejező idő",
              "Ebben a sorban fordult elő a hiba: 1",
              "A hibás sor: 00:00:05,000 --> 00:00:01,000"})},
  };
  // Each case gets its own rig, so the table, the result list and the driver log start empty. No
  // row or entry carries over from the case before.
  for (const Case& c : cases) {
    // The case name goes into any failure message, since all cases run in one test.
    SCOPED_TRACE(c.name);
    ReaderRig rig;
    // The list window is answered only when entries are expected. If the reader shows it for a
    // case that expects none, that unanswered modal window fails the test.
    if (!c.list.empty())
      rig.ExpectList();
    // Every file here is read through slot "1" and must come back as kind "2". This includes the
    // UTF-8 file with a byte-order mark, whose notice goes to the result list.
    EXPECT_EQ(rig.Read(c.file), "2");
    // Rows are compared whole, so a row merged, split or left out shows here even when the list
    // matches.
    EXPECT_EQ(rig.Rows(), c.rows);
    // The list is compared line for line, including the empty line that opens each Entry, so an
    // extra, missing or reordered entry fails.
    EXPECT_EQ(rig.ListLines(), c.list);
    // The flag kept on Kereses must agree with the list: it is set only when something was listed,
    // and cleared for a clean file.
    EXPECT_EQ(rig.program.Kereses->ReadErrorsListed, !c.list.empty());
    // The shown list is logged exactly once when it has entries and never when it is empty.
    EXPECT_EQ(rig.Lines("list: ").size(), c.list.empty() ? 0u : 1u);
    // A SubRip read sets the time base to "Time" both in the editor's beosztas control and in the
    // shared state.
    EXPECT_EQ(rig.editor().beosztas.Text(), "Time");
    EXPECT_EQ(rig.state().CurrentTimeBase, "Time");
    // The driver's report must be empty once the read and any window it answered are done.
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

// Shapes of real files: block numbers with blanks after them are numbers, a first block is not
// lost, and whatever the reader still leaves out, merges or turns into a line break is listed,
// naming the row and the lines.
TEST(SubRipReader, RealWorldShapes) {
  // A third ordinary time line, five to six seconds, for the cases with three blocks.
  constexpr const char* kTimeC = "00:00:05,000 --> 00:00:06,000";
  // Rows as kTimeA, kTimeB and kTimeC read with one-letter texts, so most cases list them instead
  // of spelling them out.
  const Row a = {"00:00:01,000", "00:00:02,000", "A"};
  const Row b = {"00:00:03,000", "00:00:04,000", "B"};
  const Row c = {"00:00:05,000", "00:00:06,000", "C"};
  // The entry for a first block that begins at its time line. It is expected on its own, and also
  // after the entry that skips a first line that is not a number, such as "1.".
  const std::vector<std::string> no_first_number =
      Entry({"Hiba oka: sorszámprobléma", "Ebben a sorban fordult elő a hiba: 1",
             std::string("Ezelőtt a sor előtt nem volt sorszám: ") + kTimeA});
  // These cases mostly hold well-formed rows and test whether a line is taken as a block number.
  // "1 ", "2  " and "3\t" are numbers. A title before the first block is skipped and listed. A
  // number with nothing after it is listed as left out. A signed or hexadecimal number counts by
  // its value where a time line follows, and stays text ("A||+2|B") where none does.
  const std::vector<Case> cases = {
      {"a blank after the first block number",
       Lines({"1 ", kTimeA, "A", "", "2", kTimeB, "B"}),
       {a, b},
       {}},
      {"a blank after every block number, as some programs write them",
       Lines({"1 ", kTimeA, "A", "", "2  ", kTimeB, "B", "", "3\t", kTimeC, "C"}),
       {a, b, c},
       {}},
      {"a number with a blank after it in the middle of the file",
       Lines({"1", kTimeA, "One", "", "2 ", kTimeB, "Two"}),
       {{"00:00:01,000", "00:00:02,000", "One"}, {"00:00:03,000", "00:00:04,000", "Two"}},
       {}},
      {"a first block without its number",
       Lines({kTimeA, "A", "", "2", kTimeB, "B"}),
       {a, b},
       no_first_number},
      {"a first block whose number is no number",
       Lines({"1.", kTimeA, "A", "", "2", kTimeB, "B"}),
       {a, b},
       Concat({Entry({"Hiba oka: szöveg az első felirat előtt->kihagyva", "A kihagyott sor: 1."}),
               no_first_number})},
      {"a title before the first block",
       Lines({"Fordította: Kovács Péter", "Szinkron: 2004", "", "1", kTimeA, "A", "", "2", kTimeB,
              "B"}),
       {a, b},
       Entry({"Hiba oka: szöveg az első felirat előtt->kihagyva",
              "A kihagyott sor: Fordította: Kovács Péter", "A kihagyott sor: Szinkron: 2004"})},
      {"the blank line before a block number is missing",
       Lines({"1", kTimeA, "A", "2", kTimeB, "B", "", "3", kTimeC, "C"}),
       {a, b, c},
       Entry({"Hiba oka: hiányzik az üres sor a sorszám előtt",
              "Ebben a sorban fordult elő a hiba: 1", "A sorszám: 2"})},
      {"the blank line stands after the block number instead of before it",
       Lines({"1", kTimeA, "A", "2 ", "", kTimeB, "B"}),
       {a, b},
       Entry({"Hiba oka: hiányzik az üres sor a sorszám előtt",
              "Ebben a sorban fordult elő a hiba: 1", "A sorszám: 2 "})},
      {"an empty text whose blank line is missing",
       Lines({"1", kTimeA, "2", kTimeB, "B"}),
       {{"00:00:01,000", "00:00:02,000", ""}, b},
       Entry({"Hiba oka: hiányzik az üres sor a sorszám előtt",
              "Ebben a sorban fordult elő a hiba: 1", "A sorszám: 2"})},
      {"a \"|\" inside a text line",
       Lines({"1", kTimeA, "Tom | Jerry", "", "2", kTimeB, "B"}),
       {{"00:00:01,000", "00:00:02,000", "Tom|Jerry"}, b},
       Entry({"Hiba oka: \"|\" jel a szövegben->sortörés lett",
              "Ebben a sorban fordult elő a hiba: 1", "A sor: Tom | Jerry"})},
      {"a time line with dots taken as text where a blank line and a number are missing",
       Lines({"1", "00:00:01.000 --> 00:00:02.000", "A", "00:00:03.000 --> 00:00:04.000", "B"}),
       {{"00:00:01,000", "00:00:02,000", "A|00:00:03.000 --> 00:00:04.000|B", "", "t"}},
       Entry({"Hiba oka: időkódsor a szövegben->a szöveg része lett",
              "Ebben a sorban fordult elő a hiba: 1", "A sor: 00:00:03.000 --> 00:00:04.000"})},
      {"a block number with no block after it",
       Lines({"1", kTimeA, "A", "", "2", "", "3", kTimeB, "B"}),
       {a, b},
       Entry({"Hiba oka: sorszám után nem jött időkód->a sorszám kimaradt",
              "Ebben a sorban fordult elő a hiba: 2", "A kihagyott sor: 2"})},
      {"a number line at the end of the file",
       Lines({"1", kTimeA, "Hello", "", "00"}),
       {{"00:00:01,000", "00:00:02,000", "Hello"}},
       Entry({"Hiba oka: sorszám után nem jött időkód->a sorszám kimaradt",
              "Ebben a sorban fordult elő a hiba: 2", "A kihagyott sor: 00"})},
      {"a number line at the end of the file, blank lines after it",
       Lines({"1", kTimeA, "A", "", "2", kTimeB, "B", "", "3 ", "", ""}),
       {a, b},
       Entry({"Hiba oka: sorszám után nem jött időkód->a sorszám kimaradt",
              "Ebben a sorban fordult elő a hiba: 3", "A kihagyott sor: 3 "})},
      {"a number line ending the file without a line end, as the editor saves \"Bye||42\"",
       "1\r\n" + std::string(kTimeA) + "\r\nBye\r\n\r\n42",
       {{"00:00:01,000", "00:00:02,000", "Bye"}},
       Entry({"Hiba oka: sorszám után nem jött időkód->a sorszám kimaradt",
              "Ebben a sorban fordult elő a hiba: 2", "A kihagyott sor: 42"})},
      {"a file of one block number",
       Lines({"1"}),
       {},
       Entry({"Hiba oka: sorszám után nem jött időkód->a sorszám kimaradt",
              "Ebben a sorban fordult elő a hiba: 1", "A kihagyott sor: 1"})},
      {"a first block number with no block after it",
       Lines({"1", "", "2", kTimeA, "A"}),
       {a},
       Entry({"Hiba oka: sorszám után nem jött időkód->a sorszám kimaradt",
              "Ebben a sorban fordult elő a hiba: 1", "A kihagyott sor: 1"})},
      // A block number with a sign or in hexadecimal is that block's number where its time line
      // follows it, at the start of the file as in its middle; a number is judged by its value,
      // not its length. Where no time line follows, such a line stays text.
      {"signed block numbers",
       Lines({"+1", kTimeA, "Elso", "", "+2", kTimeB, "Masodik"}),
       {{"00:00:01,000", "00:00:02,000", "Elso"}, {"00:00:03,000", "00:00:04,000", "Masodik"}},
       {}},
      {"hexadecimal block numbers, a time line with dots",
       Lines({"$1", kTimeA, "A", "", "0x2", "00:00:03.000 --> 00:00:04.000", "B"}),
       {a, b},
       {}},
      {"a negative number, blanks before it",
       Lines({"1", kTimeA, "A", "", " -2", kTimeB, "B"}),
       {a, b},
       {}},
      {"leading zeros",
       Lines({"00000000001", kTimeA, "A", "", "000000000000002", kTimeB, "B"}),
       {a, b},
       {}},
      {"a title before a signed first number",
       Lines({"Cim", "+1", kTimeA, "A"}),
       {a},
       Entry({"Hiba oka: szöveg az első felirat előtt->kihagyva", "A kihagyott sor: Cim"})},
      {"a signed number with no time line after it stays text",
       Lines({"1", kTimeA, "A", "", "+2", "B", "", "3", kTimeB, "B"}),
       {{"00:00:01,000", "00:00:02,000", "A||+2|B", "", "t"}, b},
       {}},
      {"a signed number at the end of the file stays text",
       Lines({"1", kTimeA, "A", "", "-3"}),
       {{"00:00:01,000", "00:00:02,000", "A||-3", "", "t"}},
       {}},
      {"a signed number after a block number with no block",
       Lines({"1", kTimeA, "A", "", "2", "", "+3", kTimeB, "B"}),
       {a, b},
       Entry({"Hiba oka: sorszám után nem jött időkód->a sorszám kimaradt",
              "Ebben a sorban fordult elő a hiba: 2", "A kihagyott sor: 2"})},
  };
  // This loop runs the same checks as RowsAndRepairs, except that the time base and the count of
  // logged list lines are not checked here.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ReaderRig rig;
    // Only cases with entries answer the list window; the rest fail if it appears.
    if (!test.list.empty())
      rig.ExpectList();
    // Every one of these shapes still reads as kind "2", whatever was skipped or repaired.
    EXPECT_EQ(rig.Read(test.file), "2");
    EXPECT_EQ(rig.Rows(), test.rows);
    EXPECT_EQ(rig.ListLines(), test.list);
    // The flag on Kereses follows the list here too.
    EXPECT_EQ(rig.program.Kereses->ReadErrorsListed, !test.list.empty());
    // None of these shapes may log a message line; everything the reader reports goes to the
    // result list.
    EXPECT_TRUE(rig.Messages().empty());
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

// Inside a text (no blank line before it) only a line of decimal digits (blanks around it allowed)
// is taken off as the next block's number: a text's last line that only looks like a number
// stays text where a time line follows it.
TEST(SubRipReader, TextLinesThatLookLikeNumbersStayText) {
  // Each value looks like a number in some notation (hexadecimal, signed, or with a dot or a
  // letter), but none is a line of decimal digits. Standing right before a time line with no blank
  // line, each must stay in the text.
  for (const std::string last : {"$5", "-3", "+7", "0x1F", "1.", "12a"}) {
    SCOPED_TRACE(last);
    ReaderRig rig;
    // No blank line separates the candidate from kTimeB. This is the spot where a plain decimal
    // line such as "2" is taken as the next block's number and listed, as in RealWorldShapes.
    EXPECT_EQ(rig.Read(Lines({"1", kTimeA, "Ára", last, kTimeB, "B"})), "2");
    // The candidate joins "Ára" after the row's line break "|", and the next block is still read
    // from kTimeB as its own row.
    EXPECT_EQ(rig.Rows(), (std::vector<Row>{{"00:00:01,000", "00:00:02,000", "Ára|" + last},
                                            {"00:00:03,000", "00:00:04,000", "B"}}));
    // Nothing may be listed. ExpectList was not set, so a shown list would also fail the test.
    EXPECT_TRUE(rig.ListLines().empty());
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

// A file whose blocks have no number lines at all is SubRip by its time lines: each block is
// read from its time line and listed as repaired.
TEST(SubRipReader, BlocksWithoutNumbers) {
  // The third ordinary time line, five to six seconds, as in RealWorldShapes.
  constexpr const char* kTimeC = "00:00:05,000 --> 00:00:06,000";
  const Row a = {"00:00:01,000", "00:00:02,000", "A"};
  const Row b = {"00:00:03,000", "00:00:04,000", "B"};
  const Row c = {"00:00:05,000", "00:00:06,000", "C"};
  // Builds the entry for a block with no number line. It names the block's row and quotes its time
  // line as the file holds it, dots left as they are.
  const auto no_number = [](int row, const char* time_line) {
    return Entry({"Hiba oka: sorszámprobléma",
                  "Ebben a sorban fordult elő a hiba: " + std::to_string(row),
                  std::string("Ezelőtt a sor előtt nem volt sorszám: ") + time_line});
  };
  // Every case lists one such entry per block, in block order. A skipped title, or the encoding
  // notice of the UTF-16LE file, comes before those entries.
  const std::vector<Case> cases = {
      {"no block has a number",
       Lines({kTimeA, "A", "", kTimeB, "B", "", kTimeC, "C", ""}),
       {a, b, c},
       Concat({no_number(1, kTimeA), no_number(2, kTimeB), no_number(3, kTimeC)})},
      {"LF line ends, two-line texts",
       std::string(kTimeA) + "\nA\nA2\n\n" + kTimeB + "\nB\n",
       {{"00:00:01,000", "00:00:02,000", "A|A2"}, b},
       Concat({no_number(1, kTimeA), no_number(2, kTimeB)})},
      {"blank lines and a title before the first time line",
       Lines({"", "Title", "", kTimeA, "A", "", kTimeB, "B"}),
       {a, b},
       Concat(
           {Entry({"Hiba oka: szöveg az első felirat előtt->kihagyva", "A kihagyott sor: Title"}),
            no_number(1, kTimeA), no_number(2, kTimeB)})},
      {"UTF-16LE text",
       "\xFF\xFE" + Utf16Le(Lines({kTimeA, "A", "", kTimeB, "B"})),
       {a, b},
       Concat({Entry({std::string(49, '!'), "Ez a felirat Unicode-os file-ból lett betöltve!!!",
                      "Kérem mentse el a file-t!", std::string(49, '!')}),
               no_number(1, kTimeA), no_number(2, kTimeB)})},
      {"time lines with dots",
       Lines({"00:00:01.000 --> 00:00:02.000", "A", "", "00:00:03.000 --> 00:00:04.000", "B"}),
       {a, b},
       Concat({no_number(1, "00:00:01.000 --> 00:00:02.000"),
               no_number(2, "00:00:03.000 --> 00:00:04.000")})},
  };
  // Each case gets a fresh rig, as in the tests above.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ReaderRig rig;
    // Every case here expects at least one entry, so the list window is always answered.
    rig.ExpectList();
    // UTF-16LE text is SubRip of its own kind.
    EXPECT_EQ(rig.Read(test.file), test.file.starts_with("\xFF\xFE") ? "3" : "2");
    // The UTF-16LE file must give the same rows as the UTF-8 cases with the same blocks.
    EXPECT_EQ(rig.Rows(), test.rows);
    // Entries are compared line for line, the encoding notice included.
    EXPECT_EQ(rig.ListLines(), test.list);
    // The time base is "Time" for both kinds "2" and "3".
    EXPECT_EQ(rig.state().CurrentTimeBase, "Time");
    // None of these cases may log a message line.
    EXPECT_TRUE(rig.Messages().empty());
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

}  // namespace
}  // namespace files::testing
