// The editor's read → save → read over random files in the shapes real files come in
// (formats/random_subtitles.h): the editor's table holds every row the file holds, the result
// list names exactly what was repaired or left out, and the file the editor saves reads back
// as the same rows (flags included) with nothing listed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/reader_rig.h"
#include "files/saving.h"
#include "formats/document_path.h"
#include "formats/random_subtitles.h"

namespace files::testing {

using formats::ShownPath;
using formats::testing::ExpectedRow;
using formats::testing::RandomFile;
using formats::testing::RandomSubtitles;
using formats::testing::ReasonsOf;

namespace {

std::vector<ExpectedRow> TextsOf(const std::vector<Row>& rows) {
  std::vector<ExpectedRow> texts;
  for (const Row& row : rows)
    texts.push_back({row.start, row.end, row.text});
  return texts;
}

void ExpectEditorReadsWholeAndSavesAsRead(const RandomFile& file, bool frame_based) {
  SCOPED_TRACE("file:\n" + file.bytes);
  ReaderRig rig;
  if (!file.reasons.empty())
    rig.ExpectList();
  EXPECT_EQ(rig.Read(file.bytes), frame_based ? "1" : "2");
  EXPECT_EQ(TextsOf(rig.Rows()), file.rows);
  const std::vector<std::string> list(rig.ListLines().begin(), rig.ListLines().end());
  EXPECT_EQ(ReasonsOf(list), file.reasons);

  const std::filesystem::path saved = rig.folder / (frame_based ? "saved.sub" : "saved.srt");
  rig.state().TextSlot = shell::text_slot::kMain;
  rig.state().CurrentFilePath = ShownPath(saved);
  EXPECT_TRUE(frame_based ? WriteMicroDvdFile(rig.program, shell::text_slot::kMain)
                          : WriteSubRipFile(rig.program, shell::text_slot::kMain));
  const std::string bytes = desktop_test::ReadBytes(saved);
  SCOPED_TRACE("saved:\n" + bytes);

  ReaderRig again;
  EXPECT_EQ(again.Read(bytes), frame_based ? "1" : "2");
  EXPECT_EQ(again.Rows(), rig.Rows());
  EXPECT_TRUE(again.ListLines().empty());
  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_EQ(again.driver.Verify(), "");
}

TEST(EditorRoundTrip, RandomSubRipFiles) {
  for (unsigned seed = 1001; seed <= 1040; ++seed) {
    SCOPED_TRACE(seed);
    RandomSubtitles random(seed);
    ExpectEditorReadsWholeAndSavesAsRead(random.SubRip(), false);
    if (HasFailure())
      return;
  }
}

TEST(EditorRoundTrip, RandomFrameBasedFiles) {
  for (unsigned seed = 1001; seed <= 1040; ++seed) {
    SCOPED_TRACE(seed);
    RandomSubtitles random(seed);
    ExpectEditorReadsWholeAndSavesAsRead(random.FrameBased(), true);
    if (HasFailure())
      return;
  }
}

// A row text with an empty line before a line of digits ("Bye||42") is saved as a text line, a
// blank line and a number line, which reading takes for a block number: the row keeps "Bye", and
// the left-out line is listed wherever the row stands.
TEST(EditorRoundTrip, ANumberLineAfterAnEmptyTextLineIsListedOnReading) {
  namespace field = dataset::subtitle_field;
  const std::vector<std::string> stray_42 =
      Entry({"Hiba oka: sorszám után nem jött időkód->a sorszám kimaradt",
             "Ebben a sorban fordult elő a hiba: 2", "A kihagyott sor: 42"});
  struct Case {
    std::string name;
    std::string file;
  };
  const std::vector<Case> cases = {
      {"the last row", "1\r\n00:00:01,000 --> 00:00:02,000\r\nBye\r\n"},
      {"a row before another",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nBye\r\n\r\n2\r\n00:00:03,000 --> "
       "00:00:04,000\r\nX\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRig rig;
    EXPECT_EQ(rig.Read(c.file), "2");
    dataset::RowTable& table = rig.editor().cds;
    table.SetRecNo(1);
    table.Edit();
    table.SetValue(field::kSzoveg, "Bye||42");
    table.Post();
    const std::filesystem::path saved = rig.folder / "saved.srt";
    rig.state().TextSlot = shell::text_slot::kMain;
    rig.state().CurrentFilePath = ShownPath(saved);
    EXPECT_TRUE(WriteSubRipFile(rig.program, shell::text_slot::kMain));

    ReaderRig again;
    again.ExpectList();
    EXPECT_EQ(again.Read(desktop_test::ReadBytes(saved)), "2");
    EXPECT_EQ(again.Rows().front().text, "Bye");
    EXPECT_EQ(again.Rows().size(), rig.Rows().size());
    const std::vector<std::string> list(again.ListLines().begin(), again.ListLines().end());
    EXPECT_EQ(list, stray_42);
    EXPECT_EQ(again.driver.Verify(), "");
  }
}

}  // namespace
}  // namespace files::testing
