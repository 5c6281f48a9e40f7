// The two native formats byte for byte, and the SubRip writer's check entries.
#include "formats/native_writers.h"

#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

namespace formats {
namespace {

using Rows = std::vector<NativeRow>;
using Lines = std::vector<std::string>;

// Four times one second apart, used as starts and ends in the cases below.
constexpr std::string_view T1 = "00:00:01,000";
constexpr std::string_view T2 = "00:00:02,000";
constexpr std::string_view T3 = "00:00:03,000";
constexpr std::string_view T4 = "00:00:04,000";

// Each written row is "{start}{end}text", with the text copied byte for byte, including bars,
// tags, NUL, LF and F5. A row lacking either time is skipped. CR LF follows a written row unless
// that row is the table's last row. So when the last row is skipped, the CR LF after the row
// before it remains.
TEST(MicroDvdBytes, WritesEveryRowWithBothTimesAndNoLineEndAfterTheLastRow) {
  struct Case {
    const char* name;
    Rows rows;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"three rows",
       {{"100", "200", "Első sor|második sor"}, {"250", "300", ""}, {"310", "400", "Vége"}},
       "{100}{200}Első sor|második sor\r\n{250}{300}\r\n{310}{400}Vége"},
      {"missing start in the middle",
       {{"100", "200", "A"}, {"", "300", "B"}, {"310", "400", "C"}},
       "{100}{200}A\r\n{310}{400}C"},
      {"missing start on the last row", {{"100", "200", "A"}, {"", "300", "B"}}, "{100}{200}A\r\n"},
      {"missing end on the last row", {{"100", "200", "A"}, {"250", "", "B"}}, "{100}{200}A\r\n"},
      {"empty text on the last row", {{"100", "200", ""}}, "{100}{200}"},
      {"texts as stored",
       {{"1", "2", "A|"}, {"3", "4", "A||B"}, {"5", "6", "|"}, {"7", "8", "<i>x</i>"}},
       "{1}{2}A|\r\n{3}{4}A||B\r\n{5}{6}|\r\n{7}{8}<i>x</i>"},
      {"bytes pass unchanged",
       {{"1", "2", std::string_view("a\0b\nc\xF5", 6)}},
       std::string("{1}{2}a\0b\nc\xF5", 12)},
      {"empty table", {}, ""},
      {"every row skipped", {{"", "", "A"}, {"1", "", "B"}}, ""},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE adds the case name to any failure message inside this iteration.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MicroDvdBytes(c.rows).bytes, c.bytes);
  }
}

// Row numbers count only written rows, so a skipped row uses up no number. Each bar in the text
// becomes CR LF, and "A||B" yields an empty line between A and B. The line ends after a row depend
// on whether it is the table's last row and how its text ends, as the cases spell out. With
// skip_empty_text, a row with empty text is left out and gets no number.
TEST(SubRipBytes, NumbersTheWrittenRowsAndCutsTheTextAtEveryBar) {
  struct Case {
    const char* name;
    Rows rows;
    bool skip_empty_text;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"two rows",
       {{"00:00:01,000", "00:00:02,500", "Hello|World"}, {T3, T4, "Bye"}},
       false,
       "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\nWorld\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nBye"},
      {"missing start in the middle",
       {{T1, T2, "A"}, {"", T3, "B"}, {T3, T4, "C"}},
       false,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nC"},
      {"missing start on the last row",
       {{T1, T2, "A"}, {"", T4, "B"}},
       false,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n"},
      {"empty text in the middle",
       {{T1, T2, ""}, {T3, T4, "B"}},
       false,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nB"},
      {"empty text on the last row",
       {{T1, T2, ""}},
       false,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n"},
      {"a text ending in a bar",
       {{T1, T2, "A|"}, {T3, T4, "B"}},
       false,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nB"},
      {"a text ending in a bar on the last row",
       {{T1, T2, "A|"}},
       false,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n"},
      {"an empty line inside the text",
       {{T1, T2, "A||B"}},
       false,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\nB"},
      {"a bar alone",
       {{T1, T2, "|"}, {T3, T4, "B"}},
       false,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nB"},
      {"empty texts kept with UresNe off",
       {{T1, T2, "A"}, {T2, T3, ""}, {T3, T4, "C"}},
       false,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
       "2\r\n00:00:02,000 --> 00:00:03,000\r\n\r\n\r\n"
       "3\r\n00:00:03,000 --> 00:00:04,000\r\nC"},
      {"empty texts left out with UresNe on",
       {{T1, T2, "A"}, {T2, T3, ""}, {T3, T4, "C"}},
       true,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nC"},
      {"an empty last row left out with UresNe on",
       {{T1, T2, "A"}, {T3, T4, ""}},
       true,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n"},
      {"empty table", {}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Time checks are off here, so these cases compare only the written bytes.
    const SubRipFile file =
        SubRipBytes(c.rows, {.check_times = false, .skip_empty_text = c.skip_empty_text});
    EXPECT_EQ(file.bytes, c.bytes);
  }
}

// With check_times, each written row's start is compared with the end of the previously written
// row, so a skipped row in between is passed over and row 3 is compared with row 1. Each row's
// start is also compared with its own end, and equal times pass. Every finding adds a report entry
// and one time problem. First-character checks run even with check_times off and count as other
// problems. A skipped row is not checked at all. The summary joins its nonzero parts with "; ".
TEST(SubRipBytes, ChecksTimesAndFirstCharactersWhileWriting) {
  struct Case {
    const char* name;
    Rows rows;
    bool check_times;
    Lines report;
    int time_problems;
    int other_problems;
    std::string summary;
  };
  const std::vector<Case> cases = {
      {"start before the previous end",
       {{T1, T3, "A"}, {T2, T4, "B"}},
       true,
       {"", "Sor száma: 1      Érték: 00:00:01,000-->00:00:03,000",
        "Sor száma: 2      Érték: 00:00:02,000-->00:00:04,000",
        "A 2. sor kezdő értéke kisebb, mint az 1. sor befejező értéke!"},
       1,
       0,
       "Ennyi átfedési hibát találtam: 1"},
      {"equal times are fine", {{T1, T2, "A"}, {T2, T2, "B"}}, true, {}, 0, 0, ""},
      {"a first row ending before it starts",
       {{T2, T1, "A"}},
       true,
       {"", "Sor száma: 1      Érték: 00:00:02,000-->00:00:01,000",
        "A 1. sor kezdő értéke nagyobb, mint a befejező értéke!"},
       1,
       0,
       "Ennyi átfedési hibát találtam: 1"},
      {"both checks on one row",
       {{T1, T3, "A"}, {T2, T1, "B"}},
       true,
       {"", "Sor száma: 1      Érték: 00:00:01,000-->00:00:03,000",
        "Sor száma: 2      Érték: 00:00:02,000-->00:00:01,000",
        "A 2. sor kezdő értéke kisebb, mint az 1. sor befejező értéke!", "",
        "Sor száma: 2      Érték: 00:00:02,000-->00:00:01,000",
        "A 2. sor kezdő értéke nagyobb, mint a befejező értéke!"},
       2,
       0,
       "Ennyi átfedési hibát találtam: 2"},
      {"a skipped row between names the row compared with",
       {{T1, T3, "A"}, {"", T4, "B"}, {T2, T4, "C"}},
       true,
       {"", "Sor száma: 1      Érték: 00:00:01,000-->00:00:03,000",
        "Sor száma: 3      Érték: 00:00:02,000-->00:00:04,000",
        "A 3. sor kezdő értéke kisebb, mint az 1. sor befejező értéke!"},
       1,
       0,
       "Ennyi átfedési hibát találtam: 1; Ennyi sort nem mentettem ki: 1"},
      {"no time checks with MentAt off", {{T1, T3, "A"}, {T2, T1, "B"}}, false, {}, 0, 0, ""},
      {"a leading blank with MentAt off",
       {{T1, T2, " A|B"}},
       false,
       {"", "Ebben a sorban az első karakter \"space\"!", "Sor száma: 1",
        "00:00:01,000-->00:00:02,000", " A|B"},
       0,
       1,
       "Ennyi hibát találtam: 1"},
      {"a leading line break after an overlap",
       {{T1, T3, "A"}, {T2, T4, "|B"}},
       true,
       {"", "Sor száma: 1      Érték: 00:00:01,000-->00:00:03,000",
        "Sor száma: 2      Érték: 00:00:02,000-->00:00:04,000",
        "A 2. sor kezdő értéke kisebb, mint az 1. sor befejező értéke!", "",
        "Hiba oka: sorelválasztó probléma", "Sor száma: 2", "00:00:02,000-->00:00:04,000", "|B"},
       1,
       1,
       "Ennyi átfedési hibát találtam: 1; Egyéb hiba: 1; Ennyi sor nem olvasható vissza "
       "változatlanul: 1"},
      {"a skipped row is not checked",
       {{T1, T3, "A"}, {T2, "", " B"}},
       true,
       {},
       0,
       0,
       "Ennyi sort nem mentettem ki: 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only check_times is set here, so the report, both problem counts and the summary line are
    // compared.
    const SubRipFile file = SubRipBytes(c.rows, {.check_times = c.check_times});
    EXPECT_EQ(file.report, c.report);
    EXPECT_EQ(file.time_problems, c.time_problems);
    EXPECT_EQ(file.other_problems, c.other_problems);
    EXPECT_EQ(SubRipSummaryLine(file), c.summary);
  }
}

// Every row the file will not give back is reported with its position, why, and what it holds;
// the bytes stay as the format has them (see the tests above).
TEST(NativeWriters, ReportTheRowsTheFileDoesNotGiveBack) {
  using Why = LostRow::Why;
  using Lost = std::vector<LostRow>;
  const std::string t1(T1), t2(T2), t3(T3), t4(T4);
  struct Case {
    const char* name;
    Rows rows;
    bool skip_empty_text;
    Lost micro_dvd;
    Lost sub_rip;
  };
  // A LostRow holds the reason, the 1-based position of the row in the table (skipped rows
  // included), the start, the end and the text. Both writers report rows missing a time. Only
  // SubRip reports an empty line followed by more text, since the bars become line breaks;
  // trailing empty lines such as in "A||" are not reported. A textless row that skip_empty_text
  // leaves out is reported by MicroDVD, which has no such option, but not by SubRip.
  const std::vector<Case> cases = {
      {"every row written whole",
       {{T1, T2, "A|B"}, {T3, T4, ""}, {T3, T4, "|"}, {T3, T4, "A||"}},
       false,
       {},
       {}},
      {"a missing start, end or both",
       {{T1, T2, "A"}, {"", T2, "x"}, {T3, "", "D"}, {"", "", ""}},
       false,
       {{Why::kNoTimes, 2, "", t2, "x"},
        {Why::kNoTimes, 3, t3, "", "D"},
        {Why::kNoTimes, 4, "", "", ""}},
       {{Why::kNoTimes, 2, "", t2, "x"},
        {Why::kNoTimes, 3, t3, "", "D"},
        {Why::kNoTimes, 4, "", "", ""}}},
      {"an empty line before more text: SubRip only",
       {{T1, T2, "elso||1990"}, {T3, T4, "|B"}, {T3, T4, "C|||D"}, {T3, T4, "E"}},
       false,
       {},
       {{Why::kEmptyLineInText, 1, t1, t2, "elso||1990"},
        {Why::kEmptyLineInText, 2, t3, t4, "|B"},
        {Why::kEmptyLineInText, 3, t3, t4, "C|||D"}}},
      {"rows the option leaves out are not reported",
       {{"", "", ""}, {T1, T2, ""}, {"", T2, "x"}},
       true,
       {{Why::kNoTimes, 1, "", "", ""}, {Why::kNoTimes, 3, "", t2, "x"}},
       {{Why::kNoTimes, 3, "", t2, "x"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each writer runs on its own over the same rows, and its lost list is compared separately.
    EXPECT_EQ(MicroDvdBytes(c.rows).lost, c.micro_dvd);
    const SubRipFile file =
        SubRipBytes(c.rows, {.check_times = false, .skip_empty_text = c.skip_empty_text});
    EXPECT_EQ(file.lost, c.sub_rip);
  }
}

// Each lost row becomes four lines: a blank line, a reason line, the row number with start-->end,
// and the text. The summary counts rows missing a time apart from rows with an empty line and
// leaves out a part whose count is zero. An empty span gives an empty string.
TEST(NativeWriters, ListAndSumUpTheLostRows) {
  using Why = LostRow::Why;
  const std::string t1(T1), t2(T2);
  // The reason line depends on which time is empty: row 2 lacks its start, row 4 its end and row 5
  // both. Row 7 has the empty-line reason instead.
  const std::vector<LostRow> lost = {{Why::kNoTimes, 2, "", "80", "x"},
                                     {Why::kNoTimes, 4, "100", "", "D"},
                                     {Why::kNoTimes, 5, "", "", ""},
                                     {Why::kEmptyLineInText, 7, t1, t2, "elso||1990"}};
  EXPECT_EQ(LostRowEntries(lost),
            (Lines{"", "Hiba oka: hiányzik a kezdő érték->a sor kimaradt a mentésből",
                   "Sor száma: 2      Érték: -->80", "Szöveg: x", "",
                   "Hiba oka: hiányzik a befejező érték->a sor kimaradt a mentésből",
                   "Sor száma: 4      Érték: 100-->", "Szöveg: D", "",
                   "Hiba oka: hiányzik a kezdő és a befejező érték->a sor kimaradt a mentésből",
                   "Sor száma: 5      Érték: -->", "Szöveg: ", "",
                   "Hiba oka: üres sor a szövegben->a file visszaolvasásakor az üres sor utáni "
                   "rész elvész",
                   "Sor száma: 7      Érték: 00:00:01,000-->00:00:02,000", "Szöveg: elso||1990"}));
  EXPECT_EQ(LostRowsSummaryLine(lost),
            "Ennyi sort nem mentettem ki: 3; Ennyi sor nem olvasható vissza változatlanul: 1");
  // first(1) holds only a missing-time row and last(1) only an empty-line row, so each summary
  // shows a single part.
  EXPECT_EQ(LostRowsSummaryLine(std::span(lost).first(1)), "Ennyi sort nem mentettem ki: 1");
  EXPECT_EQ(LostRowsSummaryLine(std::span(lost).last(1)),
            "Ennyi sor nem olvasható vissza változatlanul: 1");
  EXPECT_EQ(LostRowsSummaryLine({}), "");
}

// MicroDVD calls the callback once for each of the three table rows, with a running count from 1,
// the skipped row included. SubRip reports 1 and 2 for the same rows, one of which lacks its
// start.
TEST(NativeWriters, CountRowsForTheGauge) {
  const Rows rows = {{"1", "2", "A"}, {"", "4", "B"}, {"5", "6", "C"}};
  std::vector<int> counted;
  MicroDvdBytes(rows, [&](int n) { counted.push_back(n); });
  EXPECT_EQ(counted, (std::vector<int>{1, 2, 3}));
  counted.clear();
  SubRipBytes(rows, {}, [&](int n) { counted.push_back(n); });
  EXPECT_EQ(counted, (std::vector<int>{1, 2}));
}

// RowsOfTable takes the posted rows with kKezdes and kBefejezes as the times and the text from the
// field it is given, so the same table yields rows for either text field.
TEST(RowsOfTable, TakesThePostedRowsWithTheTextOfTheSlot) {
  dataset::RowTable table(dataset::SubtitleRowFields());
  // The data set must exist before rows can be appended.
  table.CreateDataSet();
  for (const auto& [start, end, text, second] :
       std::vector<std::array<const char*, 4>>{{"1", "2", "a", "x"}, {"3", "4", "b", "y"}}) {
    // Each row is appended, filled, then posted. Only posted rows are taken.
    table.Append();
    table.SetValue(dataset::subtitle_field::kKezdes, start);
    table.SetValue(dataset::subtitle_field::kBefejezes, end);
    table.SetValue(dataset::subtitle_field::kSzoveg, text);
    table.SetValue(dataset::subtitle_field::kSzoveg2, second);
    table.Post();
  }
  EXPECT_EQ(MicroDvdBytes(RowsOfTable(table, dataset::subtitle_field::kSzoveg)).bytes,
            "{1}{2}a\r\n{3}{4}b");
  EXPECT_EQ(MicroDvdBytes(RowsOfTable(table, dataset::subtitle_field::kSzoveg2)).bytes,
            "{1}{2}x\r\n{3}{4}y");
}

}  // namespace
}  // namespace formats
