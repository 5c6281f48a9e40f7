// A side's file read from its bytes, without a window: the byte forms, the kind line, the parser
// it chooses, the gauge and what the window has to report.
#include "translation/rows/side_read.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "support/utf16.h"
#include "translation/row_print.h"

namespace {

using test_support::Utf16LeFile;

using translation::rows::PairCount;
using translation::rows::ReadEnd;
using translation::rows::ReadReportLines;
using translation::rows::ReadSideBytes;
using translation::rows::Row;
using translation::rows::SideEncoding;
using translation::rows::SideRead;

// Builds UTF-16BE bytes: the FE FF mark, then each code unit high byte first. For example, u"A"
// (0x0041) gives FE FF 00 41.
std::string Utf16Be(std::u16string_view text) {
  std::string bytes = "\xFE\xFF";
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit >> 8);
    bytes += static_cast<char>(unit & 0xFF);
  }
  return bytes;
}

// Takes the read by value so its own copy of the rows can lose its trailing blank rows; every
// expected list below ends with its last text.
std::vector<Row> Trimmed(SideRead read) {
  translation::rows::TrimTrailingBlankRows(read.parse.rows);
  return read.parse.rows;
}

// A one-entry SubRip file with CRLF line ends. The expected rows hold no sequence number: start,
// end and text make one row.
constexpr std::string_view kSubRip = "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n\r\n";
const std::vector<Row> kSubRipRows = {{"00:00:01,000", "00:00:02,500", "Hello"}};

TEST(TranslationSideRead, TheBytesAreDecodedAndTheirKindLineChoosesTheParser) {
  // 225 letters is five more than the 220 a row's text keeps, so the "a cut text" case expects 220
  // x's and one cut.
  const std::string long_text(225, 'x');
  struct Case {
    const char* name;
    std::string bytes;
    bool refused;
    SideEncoding encoding;
    std::string mode;
    std::vector<Row> rows;
    // End and cuts default to a complete read with no cuts, so most cases give only their first
    // six fields.
    ReadEnd end = ReadEnd::kComplete;
    std::size_t cuts = 0;
  };
  // The encoding is compared even for refused reads, so it is found before any kind line is
  // sought: a UTF-16LE text without a kind still reports kUtf16, and an empty file reports
  // Windows-1250. UTF-8 letters come back as single Windows-1250 bytes: C3 A9 becomes E9, the same
  // text the plain Windows-1250 case holds. The UTF-32LE bytes are built with a length of 36 (a
  // four-byte mark and eight four-byte characters) because their NUL bytes would end a C string.
  const std::vector<Case> cases = {
      {"Windows-1250 SubRip", std::string(kSubRip), false, SideEncoding::kWindows1250, "Time",
       kSubRipRows},
      {"lines without a kind before the kind line are passed over",
       "hello\r\n\r\n" + std::string(kSubRip), false, SideEncoding::kWindows1250, "Time",
       kSubRipRows},
      {"Windows-1250 accents stay as they are",
       "{1}{2}\xE9rt\xE9k\n",
       false,
       SideEncoding::kWindows1250,
       "Frame",
       {{"1", "2", "\xE9rt\xE9k"}}},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + std::string(kSubRip), false,
       SideEncoding::kUtf8, "Time", kSubRipRows},
      {"UTF-8 without a mark, by its multi-byte letters",
       "{1}{2}\xC3\xA9rt\xC3\xA9k\n",
       false,
       SideEncoding::kUtf8,
       "Frame",
       {{"1", "2", "\xE9rt\xE9k"}}},
      {"UTF-16LE SubRip", Utf16LeFile(kSubRip), false, SideEncoding::kUtf16, "Time", kSubRipRows},
      {"UTF-32LE frame-based",
       std::string("\xFF\xFE\0\0{\0\0\0"
                   "1\0\0\0}\0\0\0{\0\0\0"
                   "2\0\0\0}\0\0\0"
                   "a\0\0\0\n\0\0\0",
                   36),
       false,
       SideEncoding::kUtf32,
       "Frame",
       {{"1", "2", "a"}}},
      {"UTF-16LE SubViewer",
       Utf16LeFile("00:00:01.50,00:00:03.00\r\nOne[br]Two\r\n\r\n"),
       false,
       SideEncoding::kUtf16,
       "Time",
       {{"00:00:01,500", "00:00:03,000", "One|Two"}}},
      {"frame-based",
       "{100}{250}Hello|World\n{300}{400}Bye\n",
       false,
       SideEncoding::kWindows1250,
       "Frame",
       {{"100", "250", "Hello|World"}, {"300", "400", "Bye"}}},
      {"SubViewer",
       "00:00:01.50,00:00:03.00\r\nOne\r\n\r\n",
       false,
       SideEncoding::kWindows1250,
       "Time",
       {{"00:00:01,500", "00:00:03,000", "One"}}},
      {"a cut text",
       "{1}{2}" + long_text + "\n",
       false,
       SideEncoding::kWindows1250,
       "Frame",
       {{"1", "2", std::string(220, 'x')}},
       ReadEnd::kComplete,
       1},
      {"a broken file keeps the rows before its bad line",
       "1\n00:00:01,000 --> 00:00:02,000\nA\n\n12a\n3\n",
       false,
       SideEncoding::kWindows1250,
       "Time",
       {{"00:00:01,000", "00:00:02,000", "A"}},
       ReadEnd::kStopped},
      {"no kind", "hello\nworld\n", true, SideEncoding::kWindows1250, "", {}},
      {"an empty file", "", true, SideEncoding::kWindows1250, "", {}},
      {"UTF-16LE text without a kind",
       Utf16LeFile("hello\r\nworld\r\n"),
       true,
       SideEncoding::kUtf16,
       "",
       {}},
  };
  // Each case runs on its own trace, so a failing expectation names the case it came from.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SideRead read = ReadSideBytes(c.bytes, PairCount::kLines);
    EXPECT_EQ(read.refused, c.refused);
    EXPECT_EQ(read.encoding, c.encoding);
    // A refused read has no parse to check, so only the refusal and the encoding are compared.
    if (c.refused)
      continue;
    EXPECT_EQ(read.parse.mode, c.mode);
    EXPECT_EQ(Trimmed(read), c.rows);
    EXPECT_EQ(read.parse.end, c.end);
    EXPECT_EQ(read.parse.cuts.size(), c.cuts);
    // A cut alone leaves message1 empty, since the cut case still ends kComplete. A stopped read,
    // such as the SubRip file broken at "12a", keeps a message along with its earlier rows.
    EXPECT_EQ(read.parse.message1.empty(), c.end == ReadEnd::kComplete);
  }
}

// The entries are read with the numbers and time lines the editor's reader takes: the first entry
// from its time line when the file gives it no number; a whole number of any form (a sign, "$",
// leading zeros) right before a time line as its number; "." or ":" before the milliseconds.
TEST(TranslationSideRead, EntriesAreReadWithTheNumbersAndTimeLinesTheEditorTakes) {
  // The separator row between the two entries is part of the expected rows. Trimmed removes the
  // separator row that follows the last entry.
  const std::vector<Row> two = {
      {"00:00:01,000", "00:00:02,000", "Elso"}, {}, {"00:00:03,000", "00:00:04,000", "Masodik"}};
  // The first entry starts straight at its time line; only the second has a number.
  constexpr std::string_view kNoNumber =
      "00:00:01,000 --> 00:00:02,000\r\nElso\r\n\r\n"
      "2\r\n00:00:03,000 --> 00:00:04,000\r\nMasodik\r\n\r\n";
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Every variant reads to the same rows, so the number line, whatever its form, never becomes a
  // row. A "." before the milliseconds is given back as ",": "00:00:01.000" becomes
  // "00:00:01,000".
  const std::vector<Case> cases = {
      {"no number before the first time line", std::string(kNoNumber)},
      {"blank lines before it", "\r\n\r\n" + std::string(kNoNumber)},
      {"in UTF-16LE", Utf16LeFile(kNoNumber)},
      {"a first number with blanks after it", "1 \t\r\n" + std::string(kNoNumber)},
      {"-3 before the first time line is its number", "-3\r\n" + std::string(kNoNumber)},
      {"$5 before the first time line is its number", "$5\r\n" + std::string(kNoNumber)},
      {"no numbers, dots before the milliseconds",
       "00:00:01.000 --> 00:00:02.000\r\nElso\r\n\r\n"
       "00:00:03.000 --> 00:00:04.000\r\nMasodik\r\n"},
      {"numbers, dots before the milliseconds",
       "1\r\n00:00:01.000 --> 00:00:02.000\r\nElso\r\n\r\n"
       "2\r\n00:00:03.000 --> 00:00:04.000\r\nMasodik\r\n"},
      {"signed numbers",
       "+1\r\n00:00:01,000 --> 00:00:02,000\r\nElso\r\n\r\n"
       "+2\r\n00:00:03,000 --> 00:00:04,000\r\nMasodik\r\n"},
      {"numbers with leading zeros",
       "00000000001\r\n00:00:01,000 --> 00:00:02,000\r\nElso\r\n\r\n"
       "00000000002\r\n00:00:03,000 --> 00:00:04,000\r\nMasodik\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SideRead read = ReadSideBytes(c.bytes, PairCount::kLines);
    // An ASSERT ends the whole test, not just this case, since a refused read leaves nothing to
    // compare.
    ASSERT_FALSE(read.refused);
    EXPECT_EQ(read.parse.end, ReadEnd::kComplete);
    EXPECT_EQ(read.parse.mode, "Time");
    EXPECT_EQ(Trimmed(read), two);
  }
}

// A hundred steps over the file's lines; a SubViewer pair counts as its three lines or as one.
TEST(TranslationSideRead, TheGaugeStepsOverTheFilesLines) {
  // Two hundred frame lines, one row each, such as "{7}{8}T".
  std::string frames;
  for (int n = 1; n <= 200; ++n)
    frames += "{" + std::to_string(n) + "}{" + std::to_string(n + 1) + "}T\n";
  std::string pairs;
  for (int n = 1; n <= 100; ++n) {
    // The formatted time line is 25 characters plus the NUL, and with n up to 100 the minutes stay
    // at two digits, so 32 bytes is enough.
    char time_line[32];
    // n seconds are split into minutes and seconds: n = 75 gives 00:01:15.00,00:01:15.50.
    std::snprintf(time_line, sizeof time_line, "00:%02d:%02d.00,00:%02d:%02d.50\r\n", n / 60,
                  n % 60, n / 60, n % 60);
    // Each pair is three lines: the time line, its text and a blank line.
    pairs += std::string(time_line) + "T\r\n\r\n";
  }
  struct Case {
    const char* name;
    std::string bytes;
    PairCount pair_count;
    std::size_t positions;
    int first;
    int last;
  };
  // Each case fixes how often the gauge is told and its first and last positions. The same 100
  // pairs give 100 calls under either count but different positions, and a file under 100 lines
  // tells nothing.
  const std::vector<Case> cases = {
      {"200 frame rows", frames, PairCount::kLines, 200, 1, 100},
      {"100 SubViewer pairs counted as lines", pairs, PairCount::kLines, 100, 3, 102},
      {"100 SubViewer pairs counted as pairs", pairs, PairCount::kPairs, 100, 0, 33},
      {"fewer than 100 lines", "{1}{2}A\n{3}{4}B\n", PairCount::kLines, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> told;
    // The callback keeps every position in order, so the loop below can check that they never go
    // down.
    const SideRead read =
        ReadSideBytes(c.bytes, c.pair_count, [&told](int position) { told.push_back(position); });
    ASSERT_FALSE(read.refused);
    ASSERT_EQ(told.size(), c.positions);
    // With no calls there is no first or last position to compare.
    if (told.empty())
      continue;
    EXPECT_EQ(told.front(), c.first);
    EXPECT_EQ(told.back(), c.last);
    for (std::size_t i = 1; i < told.size(); ++i)
      EXPECT_LE(told[i - 1], told[i]);
  }
}

TEST(TranslationSideRead, TheReportNamesADecodedTextAndEveryCut) {
  // 49 exclamation marks frame the decoding notice above and below.
  const std::string bangs(49, '!');
  // 230 letters: the first 220 stay in the row and the last ten are the cut part the report
  // quotes.
  const std::string long_text = std::string(220, 'a') + "LEVAGOTT01";
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A Windows-1250 file read whole reports nothing. Every other report opens with an empty line. A
  // UTF-8 report has one line more than a UTF-16 or UTF-32 report. The UTF-32 bytes are a
  // four-byte mark and four four-byte characters, 20 in all.
  const std::vector<Case> cases = {
      {"a Windows-1250 file read whole", std::string(kSubRip), {}},
      {"UTF-8",
       "\xEF\xBB\xBF" + std::string(kSubRip),
       {"", bangs, "Ez a felirat UTF-8-as file-ból lett betöltve!!!", "Kérem mentse el a file-t!",
        "Mentéskor Windows-1250-es kódolású lesz!", bangs}},
      {"UTF-16",
       Utf16LeFile(kSubRip),
       {"", bangs, "Ez a felirat Unicode-os file-ból lett betöltve!!!", "Kérem mentse el a file-t!",
        bangs}},
      {"UTF-32",
       std::string("\xFF\xFE\0\0{\0\0\0"
                   "1\0\0\0}\0\0\0\n\0\0\0",
                   20),
       {"", bangs, "Ez a felirat Unicode-os file-ból lett betöltve!!!", "Kérem mentse el a file-t!",
        bangs}},
      {"a cut text",
       "{1}{2}" + long_text + "\n",
       {"", "Hiba oka: a szöveg 220 karakternél hosszabb volt -> levágva",
        "Ebben a sorban fordult elő a hiba: 1", "A levágott rész: LEVAGOTT01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadReportLines(ReadSideBytes(c.bytes, PairCount::kLines)), c.lines);
  }
}

// The rows whose lines held what Windows-1250 lacks are named as the grid counts them: a SubRip
// entry spreads over a row per line, a SubViewer pair over its row and a separator row.
TEST(TranslationSideRead, TheReportNamesTheRowsWhereLettersWereReplaced) {
  // The same reason line heads each replaced row's block, so it is built once.
  const std::string replaced = "Hiba oka: a Windows-1250 kódlapban nem létező karakter -> cserélve";
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> texts;
    std::vector<std::string> entries;
  };
  // Each row with a replacement gets its own block, opening with an empty line and giving the row
  // number, the replaced code points and the line as read. In the Spanish case both text lines of
  // entry 1 are rows 1 and 2. In the SubViewer case the Greek letter sits in row 3, after pair 1's
  // row and its separator. In the frame case both bytes of C5 91 decode as UTF-8, while F5 is read
  // as a Windows-1250 letter, and the block quotes the whole frame line.
  const std::vector<Case> cases = {
      {"a Spanish SubRip file in UTF-8 (its second entry's line is row 2 of the side)",
       "1\n00:00:01,000 --> 00:00:02,000\nSe\xC3\xB1or\nni\xC3\xB1o "
       "\xE2\x99\xAA\n\n2\n00:00:03,000 "
       "--> 00:00:04,000\nok\n",
       {"Senor", "nino ?", "", "ok"},
       {"", replaced, "Ebben a sorban fordult elő a hiba: 1", "Cserélt karakterek: U+00F1->n",
        "A sor: Senor", "", replaced, "Ebben a sorban fordult elő a hiba: 2",
        "Cserélt karakterek: U+00F1->n, U+266A->?", "A sor: nino ?"}},
      {"a UTF-8 frame-based file edited with a Windows-1250 editor",
       "\xEF\xBB\xBF{1}{2}a\n{3}{4}\xC5\x91 \xF5\n",
       {"a", "ő ő"},
       {"", "Hiba oka: nem UTF-8 bájt -> Windows-1250 betűként beolvasva",
        "Ebben a sorban fordult elő a hiba: 2", "Beolvasott bájtok: F5->ő", "A sor: {3}{4}ő ő"}},
      {"a SubViewer file in UTF-16BE with Greek in its second pair",
       Utf16Be(u"00:00:01.50,00:00:03.00\nOne\n\n00:00:04.00,00:00:05.00\n\u03B1\n"),
       {"One", "", "?", ""},
       {"", replaced, "Ebben a sorban fordult elő a hiba: 3", "Cserélt karakterek: U+03B1->?",
        "A sor: ?"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SideRead read = ReadSideBytes(c.bytes, PairCount::kLines);
    ASSERT_FALSE(read.refused);
    std::vector<std::string> texts;
    // The rows are not trimmed here, so the SubViewer case keeps its trailing empty separator
    // text.
    for (const Row& row : read.parse.rows)
      texts.push_back(row.text);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(read.replaced_letters, c.entries);
  }
  // A Windows-1250 file with nothing to replace leaves the list empty.
  EXPECT_TRUE(ReadSideBytes(std::string(kSubRip), PairCount::kLines).replaced_letters.empty());
}

// A UTF-16BE file and an old Mac file (CR alone) are read as the editor reads them.
TEST(TranslationSideRead, BigEndianAndCrAloneFilesAreRead) {
  const std::string big_endian = Utf16Be(u"1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n\r\n");
  // Removing every '\n' from the CRLF sample leaves CR alone as each line end.
  std::string mac(kSubRip);
  std::erase(mac, '\n');
  // Both files must read to the same single row as the CRLF Windows-1250 sample.
  for (const std::string& bytes : {big_endian, mac}) {
    const SideRead read = ReadSideBytes(bytes, PairCount::kLines);
    ASSERT_FALSE(read.refused);
    EXPECT_EQ(Trimmed(read), kSubRipRows);
    EXPECT_EQ(read.parse.end, ReadEnd::kComplete);
  }
}

}  // namespace
