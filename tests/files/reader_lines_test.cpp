// The line shapes and text rules of the readers, without a window.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "files/reader.h"
#include "formats/line_parsers.h"
#include "formats/subtitle_kind.h"
#include "support/utf16.h"
#include "timecode/timecode.h"

namespace files {

using formats::ClassifyReadLine;
using formats::CopyInto;
using formats::DecodeSubtitleBytes;
using formats::FrameLine;
using formats::FrameLineShape;
using formats::FrameValueRead;
using formats::IsBlockNumber;
using formats::IsNarrowTimeLine;
using formats::IsNumberOfBlock;
using formats::IsWholeNumber;
using formats::IsWideTimeLine;
using formats::LiesInside;
using formats::ParseFrameLine;
using formats::ReadSubViewerTimes;
using formats::ReadTimeLineTime;
using formats::ReplaceBrTags;
using formats::TimeLineTimes;
using formats::TrimSubtitleTextFrom;
namespace {

using test_support::Utf16Le;

using namespace std::string_literals;

// The two times of a time line, as the reader takes them one after the other.
TimeLineTimes ReadTimeLine(std::string_view line) {
  TimeLineTimes times;
  times.start_ms = ReadTimeLineTime(line, 0, times.start);
  times.end_ms = ReadTimeLineTime(line, 17, times.end);
  return times;
}

// One round of the blank rules as written out for the reader, the reference for the trim:
// the first "  " loses a blank, the first " ," loses its blank, the first " |" loses its
// blank, the first "| " loses its blank. True when anything changed.
bool DropFirstBlank(std::string& text, std::string_view pattern, std::size_t blank) {
  const std::size_t found = text.find(pattern);
  if (found == std::string::npos)
    return false;
  text.erase(found + blank, 1);
  return true;
}
bool TrimSubtitleText(std::string& text) {
  bool changed = DropFirstBlank(text, "  ", 0);
  changed = DropFirstBlank(text, " ,", 0) || changed;
  changed = DropFirstBlank(text, " |", 0) || changed;
  changed = DropFirstBlank(text, "| ", 1) || changed;
  return changed;
}

// The kind one line shows, and whether it is a whole number as the class library reads one
// (a sign, "$" or "0x" hexadecimal digits allowed).
TEST(SubtitleKind, OneLine) {
  struct Case {
    std::string line;
    std::string kind;
    bool whole_number;
  };
  const std::vector<Case> cases = {
      {"", "", false},
      {"{1}{2}x", "1", false},
      {"{", "1", false},
      {"1", "2", true},
      {" 12", "2", true},
      {"+5", "", true},
      {"-3", "", true},
      {"\t4", "2", true},
      {"$1F", "", true},
      {"0x1f", "", true},
      {"12a", "", false},
      {"2147483648", "", false},  // beyond 32 bits
      {"00:00:01.50,00:00:03.00", "4", false},
      {"00:00:01.50,00:00:03.0", "", false},  // too short for the time form
      {"00:00:01,500 --> 00:00:02,000", "2", false},
      // A Unicode file is decoded before its lines are looked at: a NUL is no text.
      {"\xFF\xFE"
       "1\0"s,
       "", false},
      {"a\0b"s, "", false},
      {"\xEF\xBB\xBF"
       "1",
       "", false},  // a byte-order mark is taken off the file, not the line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyReadLine(c.line), c.kind) << c.line;
    EXPECT_EQ(IsWholeNumber(c.line), c.whole_number) << c.line;
  }
}

// The editor's reader takes a block number with blanks around it for a number, and only decimal
// digits, judged by their value (leading zeros do not count): a sign or a hexadecimal form makes
// a text line of it. A SubRip time line shows the kind too (a file whose blocks have no numbers).
// A line of undecoded UTF-16 shows no kind: files are decoded before.
TEST(SubtitleKind, ReaderTakesOnlyDecimalBlockNumbersAndTimeLines) {
  struct Case {
    std::string line;
    bool whole_number;
    std::string read_kind;
    bool block_number;
  };
  const std::vector<Case> cases = {
      {"1", true, "2", true},
      {"00", true, "2", true},
      {"1 ", false, "2", true},
      {"12  ", false, "2", true},
      {"7\t", false, "2", true},
      {" 3 ", false, "2", true},
      {"\t3", true, "2", true},
      {"2147483647", true, "2", true},
      {"2147483648", false, "", false},
      {"00000000001", true, "2", true},
      {" 000000000002147483647 ", false, "2", true},
      {"000000000002147483648", false, "", false},
      {"1 2", false, "", false},
      {"1a ", false, "", false},
      {" ", false, "", false},
      {"-3", true, "", false},
      {"+7", true, "", false},
      {"$5", true, "", false},
      {"0x1F", true, "", false},
      {"{1}{2}x", false, "1", false},
      {"00:00:01.50,00:00:03.00", false, "4", false},
      {"00:00:01,000 --> 00:00:02,000", false, "2", false},
      {"00:00:01.000 --> 00:00:02.000", false, "2", false},
      {"00:00:01,000 -> 00:00:02,000", false, "", false},
      {"\xFF\xFE"
       "1\0 \0\r\0"s,
       false, "", false},
      {"\xFF\xFE"
       "-\0"
       "3\0\r\0"s,
       false, "", false},
      {"\xFF\xFE"s + Utf16Le("00:00:01,000 --> 00:00:02,000\r"), false, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWholeNumber(c.line), c.whole_number) << c.line;
    EXPECT_EQ(ClassifyReadLine(c.line), c.read_kind) << c.line;
    EXPECT_EQ(IsBlockNumber(c.line), c.block_number) << c.line;
  }
}

// Where the line after it is known, any whole number right before a time line is that block's
// number; a decimal block number is one whatever follows it.
TEST(SubtitleKind, AWholeNumberBeforeATimeLineIsItsBlocksNumber) {
  struct Case {
    std::string line;
    std::string next_line;
    bool number_of_block;
  };
  const std::vector<Case> cases = {
      {"+2", "00:00:03,000 --> 00:00:04,000", true},
      {"-2", "00:00:03.000 --> 00:00:04.000", true},
      {"$1F", "00:00:03:000 --> 00:00:04:000", true},
      {" 0x1F", "00:00:03,000 --> 00:00:04,000", true},
      {"2", "Text", true},
      {"00000000002", "", true},
      {"+2", "Text", false},
      {"+2", "", false},
      {"$5", "00:00:03,000 -> 00:00:04,000", false},
      {"$5", "00:00:01.50,00:00:03.00", false},
      {"12a", "00:00:03,000 --> 00:00:04,000", false},
      {"2147483648", "00:00:03,000 --> 00:00:04,000", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsNumberOfBlock(c.line, c.next_line), c.number_of_block) << c.line << c.next_line;
}

TEST(SubtitleKind, WholeFile) {
  struct Case {
    std::string bytes;
    std::string kind;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"\r\n\r\nhello\r\n", ""},
      {"\r\n{10}{20}x\r\n", "1"},
      {"\xEF\xBB\xBF"
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n",
       "2"},
      {"text\n7\n", "2"},
      {"1 \r\n00:00:01,000 --> 00:00:02,000\r\n", "2"},
      {"-3\r\n+7\r\n$5\r\n0x1F\r\n", ""},
      {"Title\r\n\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n", "2"},
      {"\xFF\xFE"
       "1\0\r\0\n\0"s,
       "3"},
      {"\xFF\xFE"
       "1\0 \0\r\0\n\0"s,
       "3"},
      // Decoded first, a UTF-16 file shows the kind of its lines.
      {"\xFF\xFE"
       "{\0"
       "1\0}\0{\0"
       "2\0}\0H\0i\0\r\0\n\0"s,
       "1"},
      {"\xFF\xFE\r\0\n\0"
       "1\0\r\0\n\0"s,
       "3"},
      {"\xFF\xFE"
       "a\0\r\0\n\0"
       "7\0"s,
       "3"},
      {"\xFE\xFF\0{\0"
       "1\0}"s,
       "1"},
      // An old Mac file that got a CR LF at its end.
      {"1\r00:00:01,000 --> 00:00:02,000\rA\r\r\n", "2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DetectKindOfBytes(c.bytes), c.kind) << c.bytes;
}

TEST(Utf16Le, DecodesToWindows1250) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"A\0"s, "A"},
      {"\x51\x01\x71\x01"s, "\xF5\xFB"},  // ő ű
      {"\xE1\0\xE9\0"s, "\xE1\xE9"},      // á é
      {"\x3D\xD8\x00\xDE"
       "b\0"s,
       "?b"},  // a character beyond the code page
      {"\x00\xDC"
       "a\0"s,
       "?a"},              // half of a pair
      {"\x00\x4E"s, "?"},  // U+4E00
      {"a\0\0\0\xFF\xFE"
       "b\0"s,
       "ab"},  // NUL and a stray byte-order mark
      {"a\0\r\0\n\0"s, "a\r\n"},
      {"a\0b"s, "a"},  // a last odd byte
      {"e\0\x01\x03"
       "o\0\x0B\x03"s,
       "\xE9\xF5"},  // decomposed accents are composed: é ő
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeSubtitleBytes("\xFF\xFE" + c.bytes).decoded.text, c.text);
}

TEST(TimeLine, Shapes) {
  struct Case {
    std::string line;
    bool wide;
    bool narrow;
  };
  const std::vector<Case> cases = {
      {"00:00:01,000 --> 00:00:02,000", true, true},
      {"00:00:01:000 --> 00:00:02:000", true, true},
      {"00:00:01.000 --> 00:00:02.000", true, false},
      {"00:00:01,000 --> 00:00:02.000", true, false},
      {"00:00:01,000 --> 00:00:02,000 X1:1", true, true},
      {"00:00:01;000 --> 00:00:02,000", false, false},
      {"00:00:01,000 -> 00:00:02,000", false, false},
      {"00:00:01,000 --> 00:00:02,00", false, false},  // too short to hold the end
      {"00:00:01,000 --> 00:00:02,", false, false},
      {"00:00:01,000 -->", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWideTimeLine(c.line), c.wide) << c.line;
    EXPECT_EQ(IsNarrowTimeLine(c.line), c.narrow) << c.line;
  }
  const TimeLineTimes times = ReadTimeLine("00:00:01.500 --> 00:00:02:250");
  EXPECT_EQ(times.start, "00:00:01,500");
  EXPECT_EQ(times.end, "00:00:02,250");
  EXPECT_EQ(times.start_ms, 1'500);
  EXPECT_EQ(times.end_ms, 2'250);
}

// Every byte in every place of a time line, and lines cut short anywhere: the milliseconds
// read with the times are those of the times as written back.
TEST(TimeLine, MillisecondsAgreeWithTheTimesWrittenBack) {
  const std::string line = "12:34:56,789 --> 01:23:45.678";
  const auto expect_agreement = [](std::string_view text) {
    const TimeLineTimes times = ReadTimeLine(text);
    EXPECT_EQ(times.start_ms, timecode::TimeCodeMs(times.start)) << text;
    EXPECT_EQ(times.end_ms, timecode::TimeCodeMs(times.end)) << text;
  };
  for (std::size_t at = 0; at < line.size(); ++at) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string text = line;
      text[at] = static_cast<char>(byte);
      expect_agreement(text);
    }
  }
  for (std::size_t length = 0; length <= line.size(); ++length)
    expect_agreement(std::string_view(line).substr(0, length));
}

TEST(FrameLine, Parses) {
  using Shape = FrameLineShape;
  using Read = FrameValueRead;
  constexpr Read kAs = Read::kAsWritten;
  struct Case {
    std::string line;
    Shape shape;
    std::string start;
    std::string end;
    std::string text;
    Read start_read = Read::kAsWritten;
    Read end_read = Read::kAsWritten;
  };
  const std::vector<Case> cases = {
      {"{10}{20}Hello|World", Shape::kStartAndEnd, "10", "20", "Hello|World"},
      {"{{10}{20}x", Shape::kStartAndEnd, "10", "20", "x"},
      {"{10}{20}{y:i}a}b", Shape::kStartAndEnd, "10", "20", "{y:i}a}b"},
      {"{10}{20}", Shape::kStartAndEnd, "10", "20", ""},
      {"{10}", Shape::kStartOnly, "10", "", ""},
      // With one "}" the rest of the line is kept as it stands.
      {"{10}tail", Shape::kStartOnly, "10", "", "tail"},
      {"{10}{20", Shape::kStartOnly, "10", "", "{20"},
      {"{10", Shape::kNoFrame, "", "", ""},
      {"10}{20}x", Shape::kRefused, "", "", ""},
      {"", Shape::kRefused, "", "", ""},
      // Values that are not plain frame numbers: read as far as they can be.
      {"{x}{20}a", Shape::kStartAndEnd, "", "20", "a", Read::kUnreadable, kAs},
      {"{10}{2 0}a", Shape::kStartAndEnd, "10", "", "a", kAs, Read::kUnreadable},
      {"{}{20}a", Shape::kStartAndEnd, "", "20", "a", Read::kEmpty, kAs},
      {"{50}{}Open end", Shape::kStartAndEnd, "50", "", "Open end", kAs, Read::kEmpty},
      {"{-5}{20}a", Shape::kStartAndEnd, "0", "20", "a", Read::kNegative, kAs},
      {"{-164}{-68}a", Shape::kStartAndEnd, "0", "0", "a", Read::kNegative, Read::kNegative},
      {"{-2.5}{20}a", Shape::kStartAndEnd, "0", "20", "a", Read::kNegative, kAs},
      {"{12.5}{20,75}a", Shape::kStartAndEnd, "12", "20", "a", Read::kDecimal, Read::kDecimal},
      {"{12.}{20}a", Shape::kStartAndEnd, "12", "20", "a", Read::kDecimal, kAs},
      {"{.5}{20}a", Shape::kStartAndEnd, "", "20", "a", Read::kUnreadable, kAs},
      {"{-}{20}a", Shape::kStartAndEnd, "", "20", "a", Read::kUnreadable, kAs},
      {"{1.2.3}{20}a", Shape::kStartAndEnd, "", "20", "a", Read::kUnreadable, kAs},
      {"{+5}{20}a", Shape::kStartAndEnd, "", "20", "a", Read::kUnreadable, kAs},
      {"{2147483647}{2147483648}a", Shape::kStartAndEnd, "2147483647", "", "a", kAs,
       Read::kUnreadable},
      {"{2147483648.5}{20}a", Shape::kStartAndEnd, "", "20", "a", Read::kUnreadable, kAs},
  };
  for (const Case& c : cases) {
    const FrameLine frame = ParseFrameLine(c.line);
    EXPECT_EQ(frame.shape, c.shape) << c.line;
    EXPECT_EQ(frame.start, c.start) << c.line;
    EXPECT_EQ(frame.end, c.end) << c.line;
    EXPECT_EQ(frame.text, c.text) << c.line;
    EXPECT_EQ(frame.start_read, c.start_read) << c.line;
    EXPECT_EQ(frame.end_read, c.end_read) << c.line;
  }
}

TEST(SubViewer, TimesAndBreaks) {
  const std::optional<TimeLineTimes> times = ReadSubViewerTimes("00:00:01.50,00:00:03.00");
  ASSERT_TRUE(times);
  EXPECT_EQ(times->start, "00:00:01,500");
  EXPECT_EQ(times->end, "00:00:03,000");
  EXPECT_FALSE(ReadSubViewerTimes("00:00:01.50,00:00:03.0"));
  EXPECT_FALSE(ReadSubViewerTimes("00:00:01,50,00:00:03.00"));

  EXPECT_EQ(ReplaceBrTags("A[br]B[br][br]C"), "A|B||C");
  EXPECT_EQ(ReplaceBrTags("[br"), "[br");
}

TEST(TrimSubtitleTextFrom, OneRoundAndUntilStable) {
  struct Case {
    std::string text;
    std::string one_round;
    std::string stable;
  };
  const std::vector<Case> cases = {
      {"a  b", "a b", "a b"},         {"a    b", "a   b", "a b"},  {"a ,b", "a,b", "a,b"},
      {"a   ,b", "a ,b", "a,b"},      {"a | b", "a|b", "a|b"},     {"a  |  b", "a| b", "a|b"},
      {" a ", " a ", " a "},          {"|  |", "||", "||"},        {"a   |", "a |", "a|"},
      {"x ,y ,z", "x,y ,z", "x,y,z"}, {"plain", "plain", "plain"},
  };
  for (const Case& c : cases) {
    std::string once = c.text;
    EXPECT_EQ(TrimSubtitleText(once), c.one_round != c.text) << c.text;
    EXPECT_EQ(once, c.one_round) << c.text;

    std::string repeated = c.text;
    while (TrimSubtitleText(repeated)) {
    }
    std::string fully = c.text;
    TrimSubtitleTextFrom(fully, 0);
    EXPECT_EQ(repeated, c.stable) << c.text;
    EXPECT_EQ(fully, c.stable) << c.text;
  }
}

// A text trimmed as it grows (the reader trims after every blank line) ends as the whole text
// trimmed at once would: the blanks at the end of the trimmed part meet what follows.
TEST(TrimSubtitleTextFrom, GrowingTextTrimmedFromWhereItStoppedEndsAsWholeText) {
  struct Case {
    std::string first;
    std::string added;
  };
  const Case cases[] = {
      {"a ,", "||a ,"}, {"a  ", "|b"},    {"a ", " ,b"},       {"x|", " y"}, {"a   ", "   b"},
      {"", "  a , |"},  {"a|  ", "  |b"}, {"plain", "||more"}, {"a ", ""},   {"  ", "  ,  |  "},
  };
  for (const Case& c : cases) {
    std::string growing = c.first;
    TrimSubtitleTextFrom(growing, 0);
    const std::size_t trimmed = growing.size();
    growing += c.added;
    TrimSubtitleTextFrom(growing, trimmed);

    std::string whole = c.first + c.added;
    while (TrimSubtitleText(whole)) {
    }
    EXPECT_EQ(growing, whole) << '"' << c.first << "\" + \"" << c.added << '"';
  }
}

// Texts longer than a few bytes are looked at many bytes at a time: a pair of neighbours the
// rules change is found wherever it stands, and single blanks between words change nothing.
TEST(TrimSubtitleTextFrom, LongTextsWithOnePairAnywhere) {
  const std::string words = "ab cd ef gh ij kl mn op qr st uv wx yz ab cd ef";
  for (std::size_t length = 0; length <= words.size(); ++length) {
    std::string plain = words.substr(0, length);
    if (plain.ends_with(' '))
      plain.pop_back();
    const std::string kept = plain;
    TrimSubtitleTextFrom(plain, 0);
    EXPECT_EQ(plain, kept);
    for (const std::string_view pair : {"  ", " ,", " |", "| "}) {
      for (std::size_t at = 0; at <= kept.size(); ++at) {
        std::string text = kept;
        text.insert(at, pair);
        std::string repeated = text;
        while (TrimSubtitleText(repeated)) {
        }
        std::string fully = text;
        TrimSubtitleTextFrom(fully, 0);
        EXPECT_EQ(fully, repeated) << '"' << text << '"';
        EXPECT_NE(fully, text) << '"' << text << '"';
      }
    }
  }
}

// CopyInto's precondition, checked in debug builds: a value lying inside the target, wholly or in
// part, would be cleared before it is copied.
TEST(CopyInto, AValueInsideItsTargetIsTold) {
  std::string target = "00:00:01,000";
  const std::string other = target;
  const std::string_view whole(target);
  struct Case {
    const char* name;
    std::string_view value;
    bool inside;
  };
  const std::vector<Case> cases = {
      {"the whole target", whole, true},
      {"its first character", whole.substr(0, 1), true},
      {"its last character", whole.substr(11), true},
      {"nothing at its end", whole.substr(12), false},
      {"an equal text elsewhere", other, false},
      {"nothing", std::string_view(), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LiesInside(c.value, target), c.inside) << c.name;
  CopyInto(target, "00:00:02,500");
  EXPECT_EQ(target, "00:00:02,500");
}

}  // namespace
}  // namespace files
