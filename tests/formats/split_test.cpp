// The split's free functions: part names, where the cut falls, part 2's offsets and the bytes of
// the two part layouts.
#include "formats/split.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <string>
#include <vector>

#include "platform/desktop/temp_folder.h"

namespace formats {
namespace {

// The mark " cdN" goes in before the last dot, so "a.b.sub" keeps "a.b" whole; a name with no dot
// gets the mark at its front, as " cd1ab" shows.
TEST(SplitPartName, MarkGoesBeforeTheExtension) {
  struct Case {
    std::string name;
    int part;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"film.srt", 1, "film cd1.srt"},
      {"film.srt", 2, "film cd2.srt"},
      {"a.b.sub", 2, "a.b cd2.sub"},
      {".srt", 1, " cd1.srt"},
      {"ab", 1, " cd1ab"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitPartName(c.name, c.part), c.expected) << c.name;
}

TEST(SplitPartPath, BesideTheCurrentFile) {
  EXPECT_EQ(SplitPartPath(ShownPath("/home/anna/films/film.srt"), "film.srt", 2),
            std::filesystem::path("/home/anna/films/film cd2.srt"));
}

// A part's extension follows the time base: ".srt" when it is set and ".sub" when it is not.
// extension_mended says the extension had to change, as it does for "film.SRT" whatever its case.
// The hidden name keeps its leading dot in the part's stem.
TEST(SplitTargets, NamedFromTheNameBoxBesideTheDocumentWhichNeverChanges) {
  struct Case {
    const char* path;
    const char* name;
    bool time_base;
    bool mended;
    const char* part1;
    const char* part2;
  };
  const std::vector<Case> cases = {
      {"/f/film.srt", "film.srt", true, false, "/f/film cd1.srt", "/f/film cd2.srt"},
      {"/f/film.sub", "film.sub", false, false, "/f/film cd1.sub", "/f/film cd2.sub"},
      // The other time base's extension: only the parts get the right one.
      {"/f/film.sub", "film.sub", true, true, "/f/film cd1.srt", "/f/film cd2.srt"},
      {"/f/film.SRT", "film.SRT", false, true, "/f/film cd1.sub", "/f/film cd2.sub"},
      {"/f/.rejtett.srt", ".rejtett.srt", true, false, "/f/.rejtett cd1.srt",
       "/f/.rejtett cd2.srt"},
  };
  for (const Case& c : cases) {
    const std::optional<SplitTargets> targets =
        SplitTargetsOf(ShownPath(c.path), c.name, c.time_base);
    ASSERT_TRUE(targets) << c.path;
    EXPECT_EQ(targets->extension_mended, c.mended) << c.path;
    EXPECT_EQ(targets->path1, std::filesystem::path(c.part1)) << c.path;
    EXPECT_EQ(targets->path2, std::filesystem::path(c.part2)) << c.path;
    EXPECT_EQ(targets->name2, std::filesystem::path(c.part2).filename().string()) << c.path;
  }
  // A subtitle without a file name has nowhere to put its parts.
  EXPECT_EQ(SplitTargetsOf(ShownPath(), "", true), std::nullopt);
  // A shown path with an empty name box gives no targets, and neither does a name without a shown
  // path.
  EXPECT_EQ(SplitTargetsOf(ShownPath("/f/film.srt"), "", true), std::nullopt);
  EXPECT_EQ(SplitTargetsOf(ShownPath(), "film.srt", true), std::nullopt);
}

// A link whose target does not exist counts as taken, though std::filesystem::exists follows links
// and reports false for it; a folder with the part's name does not count.
TEST(SplitTargets, HiddenFilesAndLinksAreTakenFoldersAreNot) {
  desktop_test::TempFolder folder;
  const std::filesystem::path root = folder.path();
  desktop_test::WriteBytes(root / "plain.srt", "x");
  desktop_test::WriteBytes(root / ".hidden.srt", "x");
  std::filesystem::create_directory(root / "folder.srt");
  std::filesystem::create_symlink(root / "nowhere", root / "dangling.srt");
  EXPECT_TRUE(SplitTargetTaken(root / "plain.srt"));
  EXPECT_TRUE(SplitTargetTaken(root / ".hidden.srt"));
  EXPECT_TRUE(SplitTargetTaken(root / "dangling.srt"));
  EXPECT_FALSE(SplitTargetTaken(root / "folder.srt"));
  EXPECT_FALSE(SplitTargetTaken(root / "none.srt"));
}

// The part files are named after the file itself, whatever Windows-1250 can show of its name;
// a name the user typed into the name box is taken as typed.
TEST(SplitPartPath, KeepsTheRealNameOfFolderAndFile) {
  using std::filesystem::path;
  // Where the name box differs only in what it could not show, the part takes the real name:
  // "Espa?a.srt" stands for "España.srt", and "film?.srt" for a name holding a byte that is not
  // UTF-8. In the last case the box names another file, so that name is used as typed, in the real
  // folder.
  struct Case {
    path current;
    std::string name;  // the name box
    path expected;
  };
  const std::vector<Case> cases = {
      {path(u8"/m/日本語/España.srt"), "Espa?a.srt", path(u8"/m/日本語/España cd1.srt")},
      {path("/m/mappa\xff/film\xfe.srt"), "film?.srt", path("/m/mappa\xff/film\xfe cd1.srt")},
      {path(u8"/m/ékezet/ékezető.srt"), "ékezető.srt", path(u8"/m/ékezet/ékezető cd1.srt")},
      {path(u8"/m/日本語/España.srt"), "mas.srt", path(u8"/m/日本語/mas cd1.srt")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitPartPath(ShownPath(c.current), c.name, 1), c.expected) << c.current;
}

// picked is a 1-based row number and the cut falls before it, so 1 leaves part 1 empty and 9, past
// the three rows, leaves part 2 empty.
TEST(SplitParts, CutBeforeThePickedRow) {
  const std::vector<NativeRow> rows = {{"1", "2", "a"}, {"3", "4", "b"}, {"5", "6", "c"}};
  struct Case {
    int picked;
    std::size_t part1;
    std::size_t part2;
  };
  for (const Case c : std::vector<Case>{{2, 1, 2}, {3, 2, 1}, {1, 0, 3}, {9, 3, 0}}) {
    const std::vector<SplitRow> part1 = SplitPart1Rows(rows, c.picked);
    const std::vector<SplitRow> part2 = SplitPart2Rows(rows, c.picked);
    EXPECT_EQ(part1.size(), c.part1) << c.picked;
    ASSERT_EQ(part2.size(), c.part2) << c.picked;
    if (!part2.empty()) {
      EXPECT_EQ(part2.front().text, std::string(rows[c.part1].text));
    }
  }
}

// SplitTimeShiftMs gives the picked start minus the new start, 600500 ms here, and each time has
// that taken off: 00:10:03,250 becomes 00:00:02,750. Empty times stay empty.
TEST(SplitShift, TimesMoveSoThePickedRowStartsAtTheNewValue) {
  std::vector<SplitRow> rows = {
      {"00:10:00,500", "00:10:02,000", "a"},
      {"00:10:03,250", "00:10:05,000", "b"},
      {"", "", "no times"},
  };
  ShiftSplitTimes(rows, SplitTimeShiftMs("00:10:00,500", "00:00:00,000"));
  const std::vector<SplitRow> expected = {
      {"00:00:00,000", "00:00:01,500", "a"},
      {"00:00:02,750", "00:00:04,500", "b"},
      {"", "", "no times"},
  };
  EXPECT_EQ(rows, expected);

  // A later new start moves forward; an earlier one never goes below zero.
  std::vector<SplitRow> forward = {{"00:00:01,000", "00:00:02,000", ""}};
  ShiftSplitTimes(forward, SplitTimeShiftMs("00:00:01,000", "01:00:00,000"));
  EXPECT_EQ(forward.front().start, "01:00:00,000");
  EXPECT_EQ(forward.front().end, "01:00:01,000");
  std::vector<SplitRow> early = {{"00:00:01,000", "00:00:03,000", ""}};
  // Taking 2000 ms from a 1 s start would give -1 s, so the start stops at zero while the end
  // still goes from 3 s to 1 s; the row is now 1 s long instead of 2.
  ShiftSplitTimes(early, 2000);
  EXPECT_EQ(early.front().start, "00:00:00,000");
  EXPECT_EQ(early.front().end, "00:00:01,000");
}

// The offset is the picked frame minus the new one, 1000 - 10 = 990, and an unreadable or empty
// value gives none. Shifting by 990 would put the start 500 at -490, so it stops at 0, while its
// end 995 becomes 5.
TEST(SplitShift, FramesMoveAndStopAtZero) {
  ASSERT_EQ(SplitFrameOffset("1000", "10"), 990);
  EXPECT_EQ(SplitFrameOffset("1000", "x"), std::nullopt);
  EXPECT_EQ(SplitFrameOffset("", "0"), std::nullopt);
  std::vector<SplitRow> rows = {{"1000", "1050", "a"}, {"500", "995", "b"}};
  ShiftSplitFrames(rows, 990);
  const std::vector<SplitRow> expected = {{"10", "60", "a"}, {"0", "5", "b"}};
  EXPECT_EQ(rows, expected);
}

// Blocks are numbered 1 to 3 with no gap for the row that has no start. Each "|" becomes CR LF, an
// empty text still writes its empty line before the blank one, and "End|" is written as "End"
// alone.
TEST(SplitSubRipBytes, EmptyLineAfterEveryBlockAndNoGaps) {
  const std::vector<SplitRow> rows = {
      {"00:00:01,000", "00:00:02,000", "One|two"},
      {"", "00:00:03,000", "left out"},
      {"00:00:04,000", "00:00:05,000", ""},
      {"00:00:06,000", "00:00:07,000", "End|"},
  };
  std::vector<int> counted;
  // The callback gets each written block's number and is not called for the row left out.
  const std::string bytes = SplitSubRipBytes(rows, 1, [&](int n) { counted.push_back(n); }).bytes;
  EXPECT_EQ(bytes,
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\ntwo\r\n\r\n"
            "2\r\n00:00:04,000 --> 00:00:05,000\r\n\r\n\r\n"
            "3\r\n00:00:06,000 --> 00:00:07,000\r\nEnd\r\n\r\n");
  EXPECT_EQ(counted, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(SplitSubRipBytes({}, 1).bytes, "");
}

// A row missing its end is left out; "|" stays as it is, and an empty text still gives its line.
TEST(SplitMicroDvdBytes, LineEndAfterEveryLine) {
  const std::vector<SplitRow> rows = {
      {"10", "60", "a|b"}, {"70", "", "left out"}, {"80", "90", ""}};
  EXPECT_EQ(SplitMicroDvdBytes(rows, 1).bytes, "{10}{60}a|b\r\n{80}{90}\r\n");
}

// A part names the rows it does not give back by their positions in the table: those left out
// for a missing time, and in SubRip those with an empty line before more text (the entry ends
// there on reading); a frame line holds the text's "|" as it is.
TEST(SplitParts, ReportTheRowsThePartDoesNotGiveBack) {
  using Why = LostRow::Why;
  using Lost = std::vector<LostRow>;
  // The part starts at table row 5, so the row missing its start is reported as 6 and the one
  // missing its end as 8.
  const std::vector<SplitRow> rows = {
      {"10", "60", "a|b"}, {"", "65", "x"},    {"70", "80", "elso||1990"},
      {"81", "", ""},      {"90", "95", "|c"},
  };
  const Lost left_out = {{Why::kNoTimes, 6, "", "65", "x"}, {Why::kNoTimes, 8, "81", "", ""}};
  EXPECT_EQ(SplitMicroDvdBytes(rows, 5).lost, left_out);
  EXPECT_EQ(SplitMicroDvdBytes(rows, 5).bytes,
            "{10}{60}a|b\r\n{70}{80}elso||1990\r\n{90}{95}|c\r\n");
  // SubRip also reports "elso||1990" and "|c", whose empty line would end the entry on reading,
  // yet it still writes them as they are, times included.
  const SplitPartFile sub_rip = SplitSubRipBytes(rows, 5);
  EXPECT_EQ(sub_rip.lost, (Lost{{Why::kNoTimes, 6, "", "65", "x"},
                                {Why::kEmptyLineInText, 7, "70", "80", "elso||1990"},
                                {Why::kNoTimes, 8, "81", "", ""},
                                {Why::kEmptyLineInText, 9, "90", "95", "|c"}}));
  // The bytes stay as the part's layout has them.
  EXPECT_EQ(sub_rip.bytes,
            "1\r\n10 --> 60\r\na\r\nb\r\n\r\n"
            "2\r\n70 --> 80\r\nelso\r\n\r\n1990\r\n\r\n"
            "3\r\n90 --> 95\r\n\r\nc\r\n\r\n");
  EXPECT_EQ(SplitSubRipBytes(std::span(rows).first(1), 1).lost, Lost{});
}

}  // namespace
}  // namespace formats
