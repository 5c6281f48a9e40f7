// The editor's read → save → read over random files in the shapes real files come in
// (formats/random_subtitles.h): the editor's table holds every row the file holds, the result
// list names exactly what was repaired or left out, and the file the editor saves reads back
// as the same rows (flags included) with nothing listed. A SubRip entry ends at an empty line
// for other readers: the save lists the rows whose text holds one before more text. And rows
// the save cannot write whole (an empty start or end, an empty line inside a text) are listed
// at the save: every row either comes back or was listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "files/reader_rig.h"
#include "files/saving.h"
#include "formats/document_path.h"
#include "formats/native_writers.h"
#include "formats/random_subtitles.h"
#include "platform/text/text.h"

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

constexpr std::string_view kEmptyLineReason =
    "Hiba oka: üres sor a szövegben->a file visszaolvasásakor az üres sor utáni rész elvész";

// The row numbers of the save's entries for lost rows, with the reason of each.
std::map<int, std::string> LostRowsListed(const text::LineList& list) {
  std::map<int, std::string> listed;
  for (std::size_t i = 0; i + 2 < list.size(); ++i) {
    const std::string_view reason = list[i + 1];
    const std::string_view number = list[i + 2];
    if (!list[i].empty() || !number.starts_with("Sor száma: ") ||
        (reason != kEmptyLineReason && !reason.ends_with("->a sor kimaradt a mentésből"))) {
      continue;
    }
    const std::string_view digits = number.substr(11, number.find(' ', 11) - 11);
    listed[text::StrToIntDef(digits, -1)] = reason;
  }
  return listed;
}

// The editor's rows written to `saved` in the format of their kind, the summary answered when
// `lost` rows are to be reported.
void SaveRows(ReaderRig& rig, const std::filesystem::path& saved, bool frame_based, bool lost) {
  rig.state().TextSlot = shell::text_slot::kMain;
  rig.state().CurrentFilePath = ShownPath(saved);
  if (lost)
    rig.ExpectMessage();
  EXPECT_TRUE(frame_based ? WriteMicroDvdFile(rig.program, shell::text_slot::kMain)
                          : WriteSubRipFile(rig.program, shell::text_slot::kMain));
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

  // Texts with an empty line inside are written as they are, and listed.
  std::map<int, std::string> empty_lines;
  for (std::size_t i = 0; i < file.rows.size(); ++i) {
    if (!frame_based && file.rows[i].text.find("||") != std::string::npos)
      empty_lines[static_cast<int>(i) + 1] = kEmptyLineReason;
  }
  const std::filesystem::path saved = rig.folder / (frame_based ? "saved.sub" : "saved.srt");
  SaveRows(rig, saved, frame_based, !empty_lines.empty());
  EXPECT_EQ(LostRowsListed(rig.ListLines()), empty_lines);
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
// blank line and a number line, which reading takes for a block number: the save lists the row,
// the reading keeps "Bye" and lists the left-out line, wherever the row stands.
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
    rig.ExpectMessage();
    EXPECT_TRUE(WriteSubRipFile(rig.program, shell::text_slot::kMain));
    const std::vector<std::string> saved_list(rig.ListLines().begin(), rig.ListLines().end());
    EXPECT_EQ(saved_list,
              Entry({std::string(kEmptyLineReason),
                     "Sor száma: 1      Érték: 00:00:01,000-->00:00:02,000", "Szöveg: Bye||42"}));
    EXPECT_EQ(rig.Messages(),
              std::vector<std::string>{"message: Eredmény | Ennyi sor nem olvasható vissza "
                                       "változatlanul: 1 | További információt a \"Lista\" gomb "
                                       "alatt találsz!"});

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

// Rows the save cannot write whole, as a user leaves them: a start or an end deleted, empty rows
// added with "Üres sor" and never filled in, a line typed after an empty line of a text.
void LeaveRowsUnfinished(ReaderRig& rig, unsigned seed, bool frame_based) {
  namespace field = dataset::subtitle_field;
  std::mt19937 random(seed);
  const auto one_in = [&random](int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random) == 0;
  };
  dataset::RowTable& table = rig.editor().cds;
  for (int row = 1; row <= table.RecordCount(); ++row) {
    table.SetRecNo(row);
    table.Edit();
    if (one_in(8))
      table.SetValue(field::kKezdes, "");
    if (one_in(8))
      table.SetValue(field::kBefejezes, "");
    // A line of digits after an empty line reads as a block number: our reader loses it too.
    if (!frame_based && one_in(6))
      table.SetValue(field::kSzoveg,
                     std::string(table.Value(field::kSzoveg)) + "||" + std::to_string(1900 + row));
    table.Post();
  }
  if (one_in(2)) {
    table.SetRecNo(1 + std::uniform_int_distribution<int>(0, table.RecordCount() - 1)(random));
    table.Insert();
    table.Post();
  }
  for (int added = std::uniform_int_distribution<int>(0, 2)(random); added > 0; --added) {
    table.Append();
    table.Post();
  }
}

// Every row of the table comes back in its place, or the save listed it: a row left out does
// not come back at all; one with an empty line inside its text comes back, if at all, with its
// times and the start of its text.
void ExpectEveryRowBackOrListed(unsigned seed, const RandomFile& file, bool frame_based) {
  SCOPED_TRACE("file:\n" + file.bytes);
  ReaderRig rig;
  rig.editor().Beolvas.SetChecked(true);  // no result list after a read
  rig.Read(file.bytes);
  LeaveRowsUnfinished(rig, seed, frame_based);
  const std::vector<Row> rows = rig.Rows();
  const bool lost = std::ranges::any_of(rows, [frame_based](const Row& row) {
    return row.start.empty() || row.end.empty() ||
           (!frame_based && formats::HasEmptyLineBeforeMoreText(row.text));
  });
  const std::filesystem::path saved = rig.folder / (frame_based ? "saved.sub" : "saved.srt");
  SaveRows(rig, saved, frame_based, lost);
  const std::map<int, std::string> listed = LostRowsListed(rig.ListLines());
  const std::string bytes = desktop_test::ReadBytes(saved);
  SCOPED_TRACE("saved:\n" + bytes);

  ReaderRig again;
  again.editor().Beolvas.SetChecked(true);
  again.Read(bytes);
  const std::vector<Row> back = again.Rows();
  std::size_t next = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const auto entry = listed.find(static_cast<int>(i) + 1);
    if (row.start.empty() || row.end.empty()) {
      EXPECT_NE(entry, listed.end()) << "left out without a word";
      continue;
    }
    ASSERT_LT(next, back.size()) << "lost without a word";
    const Row& read = back[next++];
    EXPECT_EQ(read.start, row.start);
    EXPECT_EQ(read.end, row.end);
    if (entry == listed.end()) {
      EXPECT_EQ(read.text, row.text) << "changed without a word";
    } else {
      EXPECT_EQ(entry->second, kEmptyLineReason);
      EXPECT_TRUE(row.text.starts_with(read.text)) << read.text;
    }
  }
  EXPECT_EQ(next, back.size());
  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_EQ(again.driver.Verify(), "");
}

TEST(EditorRoundTrip, EveryRowOfASubRipSaveComesBackOrIsListed) {
  for (unsigned seed = 2001; seed <= 2040; ++seed) {
    SCOPED_TRACE(seed);
    RandomSubtitles random(seed);
    ExpectEveryRowBackOrListed(seed, random.SubRip(), false);
    if (HasFailure())
      return;
  }
}

TEST(EditorRoundTrip, EveryRowOfAFrameBasedSaveComesBackOrIsListed) {
  for (unsigned seed = 2001; seed <= 2040; ++seed) {
    SCOPED_TRACE(seed);
    RandomSubtitles random(seed);
    ExpectEveryRowBackOrListed(seed, random.FrameBased(), true);
    if (HasFailure())
      return;
  }
}

}  // namespace
}  // namespace files::testing
