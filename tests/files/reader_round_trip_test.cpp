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

}  // namespace
}  // namespace files::testing
