// Random files in the shapes real files come in (random_subtitles.h): the read finds every row
// the file holds and lists exactly the problems it repaired or left out; the rows written back
// in the native format read back as the same rows with nothing listed, and writing them again
// gives the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/main_text_input.h"
#include "formats/native_writers.h"
#include "formats/random_subtitles.h"
#include "formats/subtitle_parse.h"

namespace formats {
namespace {

using testing::ExpectedRow;
using testing::RandomFile;
using testing::RandomSubtitles;
using testing::ReasonsOf;

using testing::MainText;

std::vector<ExpectedRow> RowsOf(const ReadResult& read) {
  std::vector<ExpectedRow> rows;
  for (std::size_t i = 0; i < read.rows.size(); ++i) {
    const ReadRowView row = read.rows[i];
    rows.push_back({std::string(row.start), std::string(row.end), std::string(row.text)});
  }
  return rows;
}

std::vector<std::string> EntriesOf(const ReadResult& read) {
  return {read.entries.begin(), read.entries.end()};
}

// The rows in the native format of their kind, as the editor saves them.
std::string Saved(const std::vector<ExpectedRow>& rows, bool frame_based) {
  std::vector<NativeRow> native;
  for (const ExpectedRow& row : rows)
    native.push_back({row.start, row.end, row.text});
  if (frame_based)
    return MicroDvdBytes(native).bytes;
  const SubRipFile file = SubRipBytes(native, SubRipOptions{});
  EXPECT_EQ(file.report, std::vector<std::string>{});
  return file.bytes;
}

void ExpectReadWholeAndSavedAsRead(const RandomFile& file, bool frame_based) {
  SCOPED_TRACE("file:\n" + file.bytes);
  const ReadResult read = ParseSubtitle(file.bytes, MainText(), {});
  EXPECT_EQ(read.kind, frame_based ? "1" : "2");
  EXPECT_FALSE(read.stopped);
  EXPECT_EQ(RowsOf(read), file.rows);
  EXPECT_EQ(ReasonsOf(EntriesOf(read)), file.reasons);

  const std::string saved = Saved(RowsOf(read), frame_based);
  SCOPED_TRACE("saved:\n" + saved);
  const ReadResult again = ParseSubtitle(saved, MainText(), {});
  EXPECT_EQ(RowsOf(again), RowsOf(read));
  EXPECT_EQ(EntriesOf(again), std::vector<std::string>{});
  EXPECT_EQ(Saved(RowsOf(again), frame_based), saved);
}

TEST(ReadRoundTrip, RandomSubRipFiles) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE(seed);
    RandomSubtitles random(seed);
    ExpectReadWholeAndSavedAsRead(random.SubRip(), false);
    if (HasFailure())
      return;
  }
}

TEST(ReadRoundTrip, RandomFrameBasedFiles) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE(seed);
    RandomSubtitles random(seed);
    ExpectReadWholeAndSavedAsRead(random.FrameBased(), true);
    if (HasFailure())
      return;
  }
}

}  // namespace
}  // namespace formats
