/*
 * Tests the line reader. TextLines splits a byte string into lines at LF and CR LF only,
 * CountLines counts the same lines, and ReadFileBytes and ReadFilePrefix load a file into a
 * FileBytes that carries the bytes, an error kind and a detail text. One table of split cases is
 * run both through the in-memory splitter and through a real file, so reading must keep every
 * byte, including zero bytes, lone CRs and bytes from 0x80 up. Further tests cover a large file,
 * sizes around the read piece, special files, missing permission, the size limit and files that
 * report no size.
 */
#include "platform/desktop/line_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/temp_folder.h"

namespace desktop {
namespace {

using desktop_test::TempFolder;
using desktop_test::WriteBytes;
using namespace std::string_literals;

// Copies each line out of the string_view the loop yields, since those views point into the
// TextLines buffer.
std::vector<std::string> Collect(const TextLines& lines) {
  std::vector<std::string> out;
  for (std::string_view line : lines) {
    out.emplace_back(line);
  }
  return out;
}

struct SplitCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

// A last line without a line end still counts, while a final line end adds no empty line, so
// "a\nbc\n" gives two lines. A CR is dropped only directly before an LF, so "x\r\r\n" gives "x\r".
// The s suffix keeps the zero bytes inside a literal, which a plain const char* would cut short.
const std::vector<SplitCase> kSplitCases = {
    {"empty file", "", {}},
    {"LF", "a\nbc\n", {"a", "bc"}},
    {"CR LF", "a\r\nbc\r\n", {"a", "bc"}},
    {"mixed line ends", "a\r\nb\nc\r\n", {"a", "b", "c"}},
    {"no final line end", "1\r\n00:00:01,000", {"1", "00:00:01,000"}},
    {"lone CR stays a byte", "a\rb\r\nc\r", {"a\rb", "c\r"}},
    {"CR before CR LF", "x\r\r\n", {"x\r"}},
    {"blank lines", "\n\r\n\n", {"", "", ""}},
    {"blank line inside", "a\n\nb", {"a", "", "b"}},
    {"zero, FE and FF bytes",
     "\xFF\xFE"
     "1\0\r\0\n\0x\xFF\n"s,
     {"\xFF\xFE"
      "1\0\r\0"s,
      "\0x\xFF"s}},
    {"Windows-1250 text", "Árvíztűrő\r\ntükörfúrógép", {"Árvíztűrő", "tükörfúrógép"}},
};

TEST(TextLines, SplitsOnLfAndCrLfOnly) {
  for (const SplitCase& c : kSplitCases) {
    SCOPED_TRACE(c.name);
    const TextLines lines(c.bytes);
    EXPECT_EQ(Collect(lines), c.lines);
    EXPECT_EQ(CountLines(c.bytes), c.lines.size());
    // bytes() must equal the input, line ends included: splitting strips nothing from the text it
    // holds.
    EXPECT_EQ(lines.bytes(), c.bytes);
  }
}

TEST(TextLines, LinesSurviveMovingTheirOwner) {
  // Lines kept as pointers into the old object would read moved-from storage. The test checks them
  // after both a move construction and a move assignment.
  TextLines short_text("a\nb");  // short enough to live inside the string object itself
  TextLines moved = std::move(short_text);
  TextLines target;
  target = std::move(moved);
  EXPECT_EQ(Collect(target), (std::vector<std::string>{"a", "b"}));
}

TEST(ReadFileBytes, ReadsTheFileByteForByte) {
  TempFolder folder;
  for (const SplitCase& c : kSplitCases) {
    SCOPED_TRACE(c.name);
    const auto path = folder / "sub.srt";
    WriteBytes(path, c.bytes);
    FileBytes file = ReadFileBytes(path);
    ASSERT_TRUE(file.ok()) << file.detail;
    // file.bytes is moved into TextLines, so file is not used again in this round.
    EXPECT_EQ(Collect(TextLines(std::move(file.bytes))), c.lines);
  }
}

TEST(ReadFileBytes, LinesOfALargeFileAreAllThere) {
  std::string bytes;
  // Each row adds four lines: the number, the times, the text and a blank line. So 50000 rows give
  // 200000 lines, the last number lands at 4 × 49999 = 199996 and the last blank line at 199999.
  for (int row = 1; row <= 50000; ++row) {
    bytes += std::to_string(row) + "\r\n00:00:01,000 --> 00:00:02,000\r\nSzöveg\r\n\r\n";
  }
  TempFolder folder;
  WriteBytes(folder / "big.srt", bytes);
  FileBytes file = ReadFileBytes(folder / "big.srt");
  ASSERT_TRUE(file.ok());
  const TextLines lines(std::move(file.bytes));
  ASSERT_EQ(lines.size(), 200000u);
  EXPECT_EQ(lines[199996], "50000");
  EXPECT_EQ(lines[199998], "Szöveg");
  EXPECT_EQ(lines[199999], "");
}

// The text grows a piece of 256 KiB at a time as it is read: files of sizes around a piece's
// edges come whole.
TEST(ReadFileBytes, FilesAroundThePiecesComeWhole) {
  TempFolder folder;
  // Sizes one below, at and one above a piece, plus three pieces and seven bytes, cover each edge
  // of the growth.
  constexpr std::size_t kPiece = std::size_t{256} << 10;
  for (const std::size_t size : {kPiece - 1, kPiece, kPiece + 1, 3 * kPiece + 7}) {
    SCOPED_TRACE(size);
    std::string bytes(size, 'a');
    // A digit every 997 bytes marks the place, so a piece read twice or skipped changes the text
    // and fails the comparison.
    for (std::size_t i = 0; i < size; i += 997)
      bytes[i] = static_cast<char>('0' + i % 10);
    WriteBytes(folder / "piece.srt", bytes);
    const FileBytes file = ReadFileBytes(folder / "piece.srt");
    ASSERT_TRUE(file.ok()) << file.detail;
    EXPECT_EQ(file.bytes, bytes);
  }
}

struct RefusedCase {
  const char* name;
  std::filesystem::path path;
  FileError error;
};

TEST(ReadFileBytes, RefusesWhatIsNotAReadableRegularFile) {
  TempFolder folder;
  WriteBytes(folder / "file.srt", "x");
  std::filesystem::create_directory(folder / "folder");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink(folder / "fifo", folder / "link-to-fifo");
  std::filesystem::create_symlink(folder / "gone", folder / "dangling");

  // A path past a file and a dangling link count as not found, like a missing file. A folder, a
  // FIFO, a link to a FIFO and a character device are refused as not regular files. Each refusal
  // gives a detail text and no bytes. Opening a FIFO for reading with no writer would block, so
  // the FIFO cases only finish if the reader refuses before reading.
  const std::vector<RefusedCase> cases = {
      {"missing file", folder / "missing.srt", FileError::kNotFound},
      {"missing folder on the way", folder / "no" / "file.srt", FileError::kNotFound},
      {"a file on the way", folder / "file.srt" / "x", FileError::kNotFound},
      {"dangling link", folder / "dangling", FileError::kNotFound},
      {"folder", folder / "folder", FileError::kNotRegularFile},
      {"FIFO without a writer", folder / "fifo", FileError::kNotRegularFile},
      {"link to a FIFO", folder / "link-to-fifo", FileError::kNotRegularFile},
      {"character device", "/dev/null", FileError::kNotRegularFile},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FileBytes file = ReadFileBytes(c.path);
    EXPECT_EQ(file.error, c.error);
    EXPECT_FALSE(file.detail.empty());
    EXPECT_TRUE(file.bytes.empty());
  }
}

TEST(ReadFileBytes, AFileWithoutReadPermissionIsUnreadable) {
  // Root reads a file whatever its permission bits, so the case cannot pass there and is skipped.
  if (::geteuid() == 0) {
    GTEST_SKIP() << "permission bits do not stop root";
  }
  TempFolder folder;
  WriteBytes(folder / "locked.srt", "x");
  std::filesystem::permissions(folder / "locked.srt", std::filesystem::perms::none);
  EXPECT_EQ(ReadFileBytes(folder / "locked.srt").error, FileError::kUnreadable);
}

TEST(ReadFileBytes, RefusesAFileTooLargeToLoad) {
  TempFolder folder;
  WriteBytes(folder / "huge.srt", "");
  std::filesystem::resize_file(folder / "huge.srt", kMaxFileBytes + 1);  // sparse: no disk used
  const FileBytes file = ReadFileBytes(folder / "huge.srt");
  // A file over the limit counts as unreadable. ReadFilePrefix of the same file still gives its
  // first three bytes, which are zeros in a sparse file.
  EXPECT_EQ(file.error, FileError::kUnreadable);
  EXPECT_TRUE(file.bytes.empty());
  EXPECT_EQ(ReadFilePrefix(folder / "huge.srt", 3).bytes, std::string(3, '\0'));
}

TEST(ReadFileBytes, ReadsFilesThatReportNoSize) {
  // Files under /proc say they are empty and are not.
  const FileBytes mounts = ReadFileBytes("/proc/self/mounts");
  ASSERT_TRUE(mounts.ok()) << mounts.detail;
  // A space proves real content came back, since fields on a mounts line are separated by spaces.
  EXPECT_NE(mounts.bytes.find(' '), std::string::npos);
}

TEST(ReadFilePrefix, StopsAtTheLimit) {
  TempFolder folder;
  WriteBytes(folder / "f", "0123456789");
  struct Case {
    std::size_t limit;
    std::string bytes;
  };
  // A limit of zero gives an empty but successful read, and a limit past the end gives the whole
  // file, not an error.
  for (const Case& c :
       std::vector<Case>{{0, ""}, {4, "0123"}, {10, "0123456789"}, {99, "0123456789"}}) {
    SCOPED_TRACE(c.limit);
    const FileBytes prefix = ReadFilePrefix(folder / "f", c.limit);
    ASSERT_TRUE(prefix.ok());
    EXPECT_EQ(prefix.bytes, c.bytes);
  }
}

}  // namespace
}  // namespace desktop
