// Unicode subtitles read into the editor: characters Windows-1250 lacks stand in as close
// letters or "?" and their rows are named in the result list, Windows-1250 bytes in a UTF-8 file
// are read as their letters, UTF-16BE and UTF-32 files are read as UTF-16LE ones, a file
// whose lines end in CR alone is read line by line, and a large file's kind is the kind the read
// finds. Literals are Windows-1250 bytes; Unicode input is written byte by byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/reader.h"
#include "platform/desktop/line_reader.h"

#include "files/reader_rig.h"

namespace files {
namespace {

using testing::Concat;
using testing::Entry;
using testing::ReaderRig;
using testing::Row;

const std::vector<std::string> kUtf8Notice =
    Entry({std::string(49, '!'), "Ez a felirat UTF-8-as file-ból lett betöltve!!!",
           "Kérem mentse el a file-t!", "Mentéskor Windows-1250-es kódolású lesz!",
           std::string(49, '!')});
const std::vector<std::string> kUtf16Notice =
    Entry({std::string(49, '!'), "Ez a felirat Unicode-os file-ból lett betöltve!!!",
           "Kérem mentse el a file-t!", std::string(49, '!')});

std::string Utf16Be(std::u16string_view text) {
  std::string bytes = "\xFE\xFF";
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit >> 8);
    bytes += static_cast<char>(unit & 0xFF);
  }
  return bytes;
}

std::string Utf32Le(std::u32string_view text) {
  std::string bytes = std::string("\xFF\xFE\0\0", 4);
  for (char32_t cp : text) {
    for (int k = 0; k < 4; ++k)
      bytes += static_cast<char>((cp >> (8 * k)) & 0xFF);
  }
  return bytes;
}

std::vector<std::string> ListOf(const ReaderRig& rig) {
  return std::vector<std::string>(rig.ListLines().begin(), rig.ListLines().end());
}

// Each fixture stands for a file users open every day: a Spanish or Romanian subtitle saved as
// UTF-8 by a modern editor, a song line with a note sign, a UTF-8 file touched up in a
// Windows-1250 editor, a UTF-16BE file of a Mac program.
TEST(UnicodeReader, CharactersTheCodePageLacksAreReplacedAndTheirRowsListed) {
  struct Case {
    const char* name;
    std::string file;
    std::string kind;
    std::vector<Row> rows;
    std::vector<std::string> list;
  };
  const std::vector<Case> cases = {
      {"Spanish and a song line in UTF-8",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nSe\xC3\xB1or ni\xC3\xB1o\r\n\r\n2\r\n00:00:03,000 "
       "--> 00:00:04,000\r\n\xE2\x99\xAA la la\r\n",
       "2",
       {{"00:00:01,000", "00:00:02,000", "Senor nino"},
        {"00:00:03,000", "00:00:04,000", "? la la"}},
       Concat({kUtf8Notice,
               Entry({"Hiba oka: a Windows-1250 kódlapban nem létező karakter -> cserélve",
                      "Ebben a sorban fordult elő a hiba: 1", "Cserélt karakterek: U+00F1->n",
                      "A sor: Senor nino"}),
               Entry({"Hiba oka: a Windows-1250 kódlapban nem létező karakter -> cserélve",
                      "Ebben a sorban fordult elő a hiba: 2", "Cserélt karakterek: U+266A->?",
                      "A sor: ? la la"})})},
      {"Romanian comma-below letters become the cedilla letters Windows-1250 has",
       "{10}{20}\xC8\x98tiu c\xC4\x83 e\xC8\x99ti aici|\xC8\x9A\xC4\x83ri\n",
       "1",
       {{"10", "20", "\xAAtiu c\xE3 e\xBAti aici|\xDE\xE3ri"}},
       Concat({kUtf8Notice,
               Entry({"Hiba oka: a Windows-1250 kódlapban nem létező karakter -> cserélve",
                      "Ebben a sorban fordult elő a hiba: 1",
                      "Cserélt karakterek: U+0218->\xAA, U+0219->\xBA, U+021A->\xDE",
                      "A sor: {10}{20}\xAAtiu c\xE3 e\xBAti aici|\xDE\xE3ri"})})},
      {"a UTF-8 file edited with a Windows-1250 editor",
       "\xEF\xBB\xBF{10}{20}\xC5\x91r\xC3\xBClt and \xF5r\xFClt\n{30}{40}b\n",
       "1",
       {{"10", "20", "őrült and őrült"}, {"30", "40", "b"}},
       Concat({kUtf8Notice,
               Entry({"Hiba oka: nem UTF-8 bájt -> Windows-1250 betűként beolvasva",
                      "Ebben a sorban fordult elő a hiba: 1", "Beolvasott bájtok: F5->ő, FC->ü",
                      "A sor: {10}{20}őrült and őrült"})})},
      {"Greek in a UTF-16BE SubRip file",
       Utf16Be(u"1\r\n00:00:01,000 --> 00:00:02,000\r\n\u03B1 b\r\n"),
       "3",
       {{"00:00:01,000", "00:00:02,000", "? b"}},
       Concat({kUtf16Notice,
               Entry({"Hiba oka: a Windows-1250 kódlapban nem létező karakter -> cserélve",
                      "Ebben a sorban fordult elő a hiba: 1", "Cserélt karakterek: U+03B1->?",
                      "A sor: ? b"})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRig rig;
    rig.ExpectList();
    EXPECT_EQ(rig.Read(c.file), c.kind);
    EXPECT_EQ(rig.Rows(), c.rows);
    EXPECT_EQ(ListOf(rig), c.list);
    EXPECT_EQ(rig.editor().MainTextReplacedFiles,
              std::vector<std::filesystem::path>{rig.folder / "main.srt"});
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

// A UTF-16BE SubRip file was refused as holding nothing; an old Mac file (CR alone) was one long
// line and refused the same way.
TEST(UnicodeReader, BigEndianUtf32AndCrAloneFilesAreRead) {
  struct Case {
    const char* name;
    std::string file;
    std::string kind;
    std::vector<Row> rows;
    bool unicode_notice;
  };
  const std::vector<Case> cases = {
      {"UTF-16BE SubRip with accents",
       Utf16Be(u"1\r\n00:00:01,000 --> 00:00:02,000\r\n\u0150r\u00FClt\r\n\r\n2\r\n00:00:03,000 "
               u"--> 00:00:04,000\r\nB\r\n"),
       "3",
       {{"00:00:01,000", "00:00:02,000", "Őrült"}, {"00:00:03,000", "00:00:04,000", "B"}},
       true},
      {"UTF-32LE SubRip",
       Utf32Le(U"1\n00:00:01,000 --> 00:00:02,000\nA\n"),
       "3",
       {{"00:00:01,000", "00:00:02,000", "A"}},
       true},
      {"SubRip with CR alone",
       "1\r00:00:01,000 --> 00:00:02,000\rFirst\r\r2\r00:00:03,000 --> 00:00:04,000\rSecond\r",
       "2",
       {{"00:00:01,000", "00:00:02,000", "First"}, {"00:00:03,000", "00:00:04,000", "Second"}},
       false},
      {"frame-based with CR alone",
       "{0}{25}First\r{50}{75}Second\r",
       "1",
       {{"0", "25", "First"}, {"50", "75", "Second"}},
       false},
      {"SubRip with CR alone and a CR LF at its end",
       "1\r00:00:01,000 --> 00:00:02,000\rHello\r\r2\r00:00:03,000 --> 00:00:04,000\rBye\r\r\n",
       "2",
       {{"00:00:01,000", "00:00:02,000", "Hello"}, {"00:00:03,000", "00:00:04,000", "Bye"}},
       false},
      {"a CR inside a line of a file with LF is a line break of its text",
       "{10}{20}first\rsecond\n{30}{40}third\n",
       "1",
       {{"10", "20", "first|second"}, {"30", "40", "third"}},
       false},
      {"UTF-16LE frame-based",
       std::string("\xFF\xFE{\0"
                   "1\0"
                   "0\0}\0{\0"
                   "2\0"
                   "0\0}\0H\0i\0\r\0\n\0",
                   26),
       "1",
       {{"10", "20", "Hi"}},
       true},
      {"UTF-16BE frame-based", Utf16Be(u"{10}{20}\u0150r\r\n"), "1", {{"10", "20", "Őr"}}, true},
      {"UTF-16BE SubRip whose first line is blank",
       Utf16Be(u"\r\n1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n"),
       "3",
       {{"00:00:01,000", "00:00:02,000", "A"}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRig rig;
    if (c.unicode_notice)
      rig.ExpectList();
    EXPECT_EQ(rig.Read(c.file), c.kind);
    EXPECT_EQ(rig.Rows(), c.rows);
    EXPECT_EQ(ListOf(rig), c.unicode_notice ? kUtf16Notice : std::vector<std::string>{});
    EXPECT_EQ(DetectKindOfBytes(c.file), c.kind);
    EXPECT_TRUE(rig.editor().MainTextReplacedFiles.empty());
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

// Which files the editor remembers as read with letters replaced: a new main text starts
// afresh, a second text has its own.
TEST(UnicodeReader, TheFilesReadWithLettersReplacedAreRemembered) {
  ReaderRig rig;
  const std::string lossy = "{1}{2}Se\xC3\xB1or\n{3}{4}b\n";
  rig.ExpectList();
  rig.Read(lossy);
  EXPECT_EQ(rig.editor().MainTextReplacedFiles,
            std::vector<std::filesystem::path>{rig.folder / "main.srt"});
  rig.ExpectList();
  rig.Read(lossy, "2");
  EXPECT_EQ(rig.editor().SecondTextReplacedFile, rig.folder / "second.srt");
  rig.Read("{1}{2}a\n{3}{4}b\n", "2");
  EXPECT_TRUE(rig.editor().SecondTextReplacedFile.empty());
  rig.Read("{1}{2}a\n");
  EXPECT_TRUE(rig.editor().MainTextReplacedFiles.empty());
  EXPECT_EQ(rig.driver.Verify(), "");
}

// The kind of a file, told from its first bytes where they tell it and from the whole file where
// they do not, is the kind the read finds; a file the reader refuses for its size has none.
TEST(UnicodeReader, TheKindOfALargeFileIsTheKindTheReadFinds) {
  const std::string block = "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n";
  std::string subrip;
  while (subrip.size() < 100000)
    subrip += block;
  std::u16string subrip16;
  for (const char c : subrip)
    subrip16 += static_cast<char16_t>(c);
  std::string late_frames;
  while (late_frames.size() < 90000)
    late_frames += "text\r\n";
  late_frames += "{1}{2}a\r\n";
  std::string cr_alone;
  while (cr_alone.size() < 90000)
    cr_alone += "x\r";
  cr_alone += "1\r00:00:01,000 --> 00:00:02,000\rA\r";
  struct Case {
    const char* name;
    std::string bytes;
    std::string kind;
  };
  const std::vector<Case> cases = {
      {"SubRip", subrip, "2"},
      {"SubRip in UTF-16BE", Utf16Be(subrip16), "3"},
      {"the first line with a kind far in", late_frames, "1"},
      {"lines ended by CR alone", cr_alone, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRig rig;
    const std::filesystem::path path = rig.Write(c.bytes);
    const FileKind kind = DetectKindOfFile(path);
    EXPECT_EQ(kind.kind, c.kind);
    EXPECT_EQ(kind.error, desktop::FileError::kNone);
    EXPECT_EQ(DetectKindOfBytes(c.bytes), c.kind);
    rig.editor().Beolvas.SetChecked(true);  // what the read lists is not shown
    EXPECT_EQ(rig.Read(c.bytes), c.kind);
  }
  ReaderRig rig;
  // Beyond the size the reader accepts (a sparse file: nothing is written but its first line).
  const std::filesystem::path large = rig.Write(block);
  std::filesystem::resize_file(large, desktop::kMaxFileBytes + 1);
  EXPECT_EQ(DetectKindOfFile(large).kind, "");
  EXPECT_EQ(DetectKindOfFile(large).error, desktop::FileError::kUnreadable);
  EXPECT_EQ(DetectKindOfFile(rig.folder / "missing.srt").error, desktop::FileError::kNotFound);
}

}  // namespace
}  // namespace files
