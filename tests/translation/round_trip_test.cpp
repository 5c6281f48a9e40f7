// A translation side loaded, saved and loaded again: nothing grows, nothing moves, and a file the
// window wrote itself is written again byte for byte. Where a text would not come back, the check
// names its row and a save asks first.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/fileneve.h"
#include "platform/text/text.h"
#include "translation/rows/side_parse.h"
#include "translation/rows/side_read.h"
#include "translation/rows/side_write.h"
#include "translation/side_busy.h"
#include "translation/workspace.h"

namespace {

using translation::TForditas;
using translation::rows::Row;
using translation_test::Workspace;
using ui::keys::kReturn;
using Rows = std::vector<Row>;
using Lines = std::vector<std::string>;

constexpr std::string_view kSaved = "message: Mentés | A Feliratot elmentettem |";

// Three entries of one line each, as a user's source subtitle holds them.
constexpr std::string_view kThreeEntries =
    "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
    "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n\r\n"
    "3\r\n00:00:05,000 --> 00:00:06,000\r\nC\r\n";

const Row kBlank{};

struct Side {
  bool source;
  dataset::RowTable& table(Workspace& w) const { return source ? w.f().cdsE : w.f().cdsF; }
  ui::Edit& text_editor(Workspace& w) const { return source ? w.f().Edit2 : w.f().Edit6; }
  void Load(Workspace& w, const std::filesystem::path& file) const {
    w.program.state.CurrentFilePath = formats::ShownPath(file);
    (w.f().*(source ? &TForditas::LoadSourceSubtitle : &TForditas::LoadTranslated))();
  }
  void Save(Workspace& w) const { (source ? w.f().EsaveClick() : w.f().FsaveClick()); }
  void Check(Workspace& w) const { (source ? w.f().BEellClick() : w.f().BFellClick()); }
  const char* name() const { return source ? "source (E)" : "translation (F)"; }
};

// The row's text replaced as the user does it: the row chosen, its text typed into the side's
// text editor, Enter.
void TypeText(Workspace& w, const Side& side, int row, std::string_view text) {
  side.table(w).SetRecNo(row);
  ui::Edit& editor = side.text_editor(w);
  ASSERT_TRUE(w.driver.Focus(editor));
  editor.SetText(std::string(text));
  w.driver.Press(kReturn);
}

Rows Trimmed(Rows rows) {
  translation::rows::TrimTrailingBlankRows(rows);
  return rows;
}

// ---- The shapes users met --------------------------------------------------------------------

// The empty translation of three entries, the first translated: saved and opened again three
// times, it keeps its size and its rows, one separator row after each entry.
TEST(TranslationRoundTrip, AnUntranslatedEntryKeepsOneSeparatorRowThroughEverySave) {
  Workspace w;
  TForditas& f = w.f();
  w.program.state.BuildEmptyTranslation = true;
  w.Load(&TForditas::LoadSourceWithTranslation, "source.srt", kThreeEntries);
  const Side translation{false};
  TypeText(w, translation, 1, "hello");
  const Rows shown = translation::RowsOfSide(f.cdsF);
  ASSERT_EQ(shown.size(), 5u);

  w.driver.OnModal("Fileneve", [&w] {
    files::TFileneve& names = *w.program.Fileneve;
    names.dlb.SetDirectory(w.folder.path());
    w.driver.Focus(names.e1);
    w.driver.Type("trE");
    w.driver.Click(names.Bok);
  });
  w.AnswerOk();
  f.FsaveClick();
  ASSERT_EQ(w.driver.Verify(), "");
  const std::filesystem::path file = w.folder.path() / "trE.srt";
  const std::string first = desktop_test::ReadBytes(file);
  EXPECT_EQ(first,
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nhello\r\n\r\n"
            "2\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n\r\n"
            "3\r\n00:00:05,000 --> 00:00:06,000\r\n\r\n");
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    translation.Load(w, file);
    EXPECT_EQ(translation::RowsOfSide(f.cdsF), shown);
    w.AnswerOk();
    f.FsaveClick();
    EXPECT_EQ(w.driver.Verify(), "");
    EXPECT_EQ(desktop_test::ReadBytes(file), first);
  }
}

// Files written by the window and by other programs, loaded into either side and saved: the rows
// read are the rows read again after the save.
TEST(TranslationRoundTrip, EntriesWithEmptyTextsOrEmptyFirstLinesComeBackAsTheyWereRead) {
  const Row a_empty{"00:00:01,000", "00:00:02,000", ""};
  const Row b{"00:00:03,000", "00:00:04,000", "B"};
  struct Case {
    const char* name;
    std::string file;
    Rows rows;
  };
  const std::vector<Case> cases = {
      {"an entry without text: the time line followed straight by a blank line",
       "1\n00:00:01,000 --> 00:00:02,000\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n",
       {a_empty, kBlank, b}},
      {"an entry whose first text line is empty and whose second line holds text",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\nSecond text line\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n",
       {a_empty, {"", "", "Second text line"}, kBlank, b}},
      {"an entry without a text line and no blank line before the next",
       "1\n00:00:01,000 --> 00:00:02,000\n2\n00:00:03,000 --> 00:00:04,000\nB\n",
       {a_empty, b}},
  };
  for (const Case& c : cases) {
    for (const Side side : {Side{true}, Side{false}}) {
      SCOPED_TRACE(std::string(c.name) + ", " + side.name());
      Workspace w;
      const std::filesystem::path file = w.folder.path() / "a.srt";
      desktop_test::WriteBytes(file, c.file);
      side.Load(w, file);
      EXPECT_EQ(translation::RowsOfSide(side.table(w)), c.rows);
      w.AnswerOk();
      side.Save(w);
      const std::string written = desktop_test::ReadBytes(file);
      side.Load(w, file);
      EXPECT_EQ(translation::RowsOfSide(side.table(w)), c.rows);
      w.AnswerOk();
      side.Save(w);
      EXPECT_EQ(desktop_test::ReadBytes(file), written);
      EXPECT_EQ(w.driver.Verify(), "");
      EXPECT_EQ(w.Lines("message: "), (Lines{std::string(kSaved), std::string(kSaved)}));
    }
  }
}

// Text typed into the separator row under an entry without text: the file written holds every
// row, and opening it again shows the rows as they were, row for row beside the source.
TEST(TranslationRoundTrip, TextTypedIntoASeparatorRowReadsBackAsTheRowsShown) {
  Workspace w;
  TForditas& f = w.f();
  w.program.state.BuildEmptyTranslation = true;
  w.Load(&TForditas::LoadSourceWithTranslation, "source.srt", kThreeEntries);
  const Side translation{false};
  TypeText(w, translation, 2, "second line");
  const Rows shown = translation::RowsOfSide(f.cdsF);
  ASSERT_EQ(shown[1], (Row{"", "", "second line"}));
  w.driver.OnModal("Fileneve", [&w] {
    files::TFileneve& names = *w.program.Fileneve;
    names.dlb.SetDirectory(w.folder.path());
    w.driver.Focus(names.e1);
    w.driver.Type("trX");
    w.driver.Click(names.Bok);
  });
  w.AnswerOk();
  f.FsaveClick();
  w.driver.ClearLog();
  translation.Load(w, w.folder.path() / "trX.srt");
  EXPECT_EQ(w.driver.Verify(), "");
  EXPECT_TRUE(w.Lines("message: ").empty());
  EXPECT_EQ(translation::RowsOfSide(f.cdsF), shown);
  EXPECT_FALSE(f.TranslationPartial);
}

// ---- A text that would not come back ----------------------------------------------------------

// A row of text with no times before the first entry (a title inserted above it, or every row
// deleted and a text typed), or after a separator row: the check names it, and the save asks.
TEST(TranslationCheck, ATextThatWouldNotComeBackIsNamedAndTheSaveAsksFirst) {
  enum class Shape { kTitleAbove, kAllDeleted, kAfterTwoSeparators };
  struct Case {
    const char* name;
    bool source;
    Shape shape;
    bool yes;
    int row;
  };
  const std::vector<Case> cases = {
      {"a title inserted above the translation, Mégsem", false, Shape::kTitleAbove, false, 1},
      {"a title inserted above the translation, Igen", false, Shape::kTitleAbove, true, 1},
      {"a title inserted above the source, Mégsem", true, Shape::kTitleAbove, false, 1},
      {"every translated row deleted, a text typed", false, Shape::kAllDeleted, false, 1},
      {"every source row deleted, a text typed, Igen", true, Shape::kAllDeleted, true, 1},
      {"a text in the second of two separator rows", false, Shape::kAfterTwoSeparators, false, 3},
  };
  constexpr std::string_view kTwoBlankLines =
      "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n\r\n"
      "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace w;
    TForditas& f = w.f();
    const Side side{c.source};
    const std::filesystem::path file = w.folder.path() / "a.srt";
    const std::string_view original =
        c.shape == Shape::kAfterTwoSeparators ? kTwoBlankLines : kThreeEntries;
    desktop_test::WriteBytes(file, original);
    side.Load(w, file);
    dataset::RowTable& table = side.table(w);
    switch (c.shape) {
      case Shape::kTitleAbove:
        table.SetRecNo(1);
        (c.source ? f.EpmeClick() : f.FpmeClick());
        TypeText(w, side, 1, "Cím: Őszi történet");
        break;
      case Shape::kAllDeleted:
        while (!table.IsEmpty())
          (c.source ? f.EsorDelClick() : f.FsorDelClick());
        ASSERT_TRUE(side.text_editor(w).Visible());
        ASSERT_TRUE(w.driver.Focus(side.text_editor(w)));
        side.text_editor(w).SetText("orphan text");
        w.driver.Press(kReturn);
        ASSERT_EQ(translation::RowsOfSide(table), (Rows{{"", "", "orphan text"}}));
        break;
      case Shape::kAfterTwoSeparators:
        TypeText(w, side, 3, "typed");
        break;
    }
    table.SetRecNo(2);
    const std::string named =
        "Betöltéskor elveszne a szöveg ebben a sorban: " + text::IntToStr(c.row);

    // "E": the row named, the cursor where it was.
    w.driver.ClearLog();
    w.AnswerOk();
    side.Check(w);
    EXPECT_EQ(w.Lines("message: "),
              Lines{"message: Ellenőrzés | " + named + " | Ennek a sornak nincs ideje!"});
    EXPECT_EQ(table.RecNo(), std::min(2, table.RecordCount()));

    // The save asks; only "Igen" writes.
    w.driver.ClearLog();
    w.driver.OnModal("Kiszoveg", [&w, yes = c.yes] {
      w.driver.Click(yes ? w.program.Kiszoveg->Bigen : w.program.Kiszoveg->Bmegsem);
    });
    if (c.yes)
      w.AnswerOk();
    side.Save(w);
    EXPECT_EQ(w.driver.Verify(), "");
    Lines messages{"message: Mentés | " + named + " | Elmenti?"};
    if (c.yes)
      messages.push_back(std::string(kSaved));
    EXPECT_EQ(w.Lines("message: "), messages);
    EXPECT_EQ(desktop_test::ReadBytes(file) == original, !c.yes);
    EXPECT_FALSE(w.program.state.InternalUpdate);
    EXPECT_FALSE(table.ControlsDisabled());
  }
}

// ---- Random files ----------------------------------------------------------------------------

// A SubRip file as people and programs write them: entries of no text line, an empty first line,
// one to three lines; one or more blank lines between entries (some holding blanks or a tab),
// sometimes none; LF or CR LF; blank lines before the first entry and after the last.
std::string RandomSubRip(std::mt19937& rng) {
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::string end = pick(2) == 0 ? "\n" : "\r\n";
  const std::string_view letters = "aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyzAÁÉŐŰ ,.!?-|<i>0123456789";
  auto text_line = [&] {
    std::string line;
    const int length = 1 + pick(24);
    for (int i = 0; i < length; ++i)
      line += letters[static_cast<std::size_t>(pick(static_cast<int>(letters.size())))];
    if (pick(8) == 0)
      line = text::IntToStr(pick(100));  // a line of digits only
    if (translation::rows::IsBlankLine(line))
      line += "x";
    return line;
  };
  auto time_code = [&](int ms) {
    auto two = [](int v) { return std::string{char('0' + v / 10), char('0' + v % 10)}; };
    return two(ms / 3600000) + ":" + two(ms / 60000 % 60) + ":" + two(ms / 1000 % 60) + "," +
           std::string{char('0' + ms % 1000 / 100), char('0' + ms % 100 / 10), char('0' + ms % 10)};
  };
  std::string bytes;
  for (int i = pick(3); i > 0; --i)
    bytes += end;
  const int entries = 1 + pick(10);
  int at = pick(5000);
  for (int entry = 1; entry <= entries; ++entry) {
    bytes += text::IntToStr(entry) + end;
    bytes += time_code(at) + " --> " + time_code(at + 500 + pick(3000)) + end;
    at += 4000 + pick(3000);
    switch (pick(5)) {
      case 0:  // no text line
        break;
      case 1:  // an empty first line and more
        bytes += end;
        for (int i = 1 + pick(2); i > 0; --i)
          bytes += text_line() + end;
        break;
      default:
        for (int i = 1 + pick(3); i > 0; --i)
          bytes += text_line() + end;
        break;
    }
    if (entry == entries)
      break;
    const int blanks = pick(6) == 0 ? 0 : 1 + pick(pick(4) == 0 ? 3 : 1);
    for (int i = 0; i < blanks; ++i)
      bytes += std::string(pick(6) == 0 ? " \t" : "") + end;
  }
  for (int i = pick(3); i > 0; --i)
    bytes += end;
  return bytes;
}

// A frame-based or a SubViewer-style file, now and then.
std::string RandomOtherKind(std::mt19937& rng) {
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::string bytes;
  const int rows = 1 + pick(8);
  if (pick(2) == 0) {
    for (int i = 0; i < rows; ++i) {
      bytes += "{" + text::IntToStr(100 * i + pick(50)) + "}{" + text::IntToStr(100 * i + 60) +
               "}" + (pick(3) == 0 ? "" : "Sor|" + text::IntToStr(i)) + "\r\n";
      if (pick(5) == 0)
        bytes += "\r\n";
    }
    return bytes;
  }
  for (int i = 0; i < rows; ++i) {
    bytes += "00:00:0" + text::IntToStr(i) + ".10,00:00:0" + text::IntToStr(i) + ".90\r\n";
    bytes += (pick(3) == 0 ? std::string() : "Egy[br]" + text::IntToStr(i)) + "\r\n\r\n";
  }
  return bytes;
}

// The rows after random edits as users make them: text typed into a separator row, an entry's
// first line emptied (its further lines stay), an entry's text emptied.
void EditAtRandom(Workspace& w, const Side& side, std::mt19937& rng) {
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  dataset::RowTable& table = side.table(w);
  for (int edits = 1 + pick(3); edits > 0 && !table.IsEmpty(); --edits) {
    const Rows rows = translation::RowsOfSide(table);
    const int row = 1 + pick(static_cast<int>(rows.size()));
    const Row& at = rows[static_cast<std::size_t>(row - 1)];
    if (translation::rows::IsBlankRow(at))
      TypeText(w, side, row, "typed " + text::IntToStr(row));
    else if (translation::rows::HasTimes(at))
      TypeText(w, side, row, "");
  }
}

// Loaded into either side, saved and loaded again: the same rows, and the file the window wrote
// written again byte for byte. After edits, a save that asks nothing writes a file that reads
// back as the rows shown; one that asks writes a file that would lose a text. (Every save
// reaches the disk: the many more files go through the rows' own functions below.)
TEST(TranslationRoundTrip, RandomFilesComeBackRowForRowAndByteForByte) {
  Workspace w;
  const std::filesystem::path file = w.folder.path() / "random.srt";
  std::mt19937 rng(20240517);
  int asked = 0;
  for (int round = 0; round < 48; ++round) {
    const std::string original = round % 6 == 5 ? RandomOtherKind(rng) : RandomSubRip(rng);
    const Side side{round % 2 == 0};
    SCOPED_TRACE("round " + text::IntToStr(round) + ", " + side.name() + ":\n" + original);
    desktop_test::WriteBytes(file, original);
    w.driver.ClearLog();
    side.Load(w, file);
    dataset::RowTable& table = side.table(w);
    const Rows loaded = translation::RowsOfSide(table);
    ASSERT_FALSE(loaded.empty());

    w.AnswerOk();
    side.Save(w);
    const std::string written = desktop_test::ReadBytes(file);
    side.Load(w, file);
    ASSERT_EQ(translation::RowsOfSide(table), loaded);
    w.AnswerOk();
    side.Save(w);
    ASSERT_EQ(desktop_test::ReadBytes(file), written);
    ASSERT_EQ(w.driver.Verify(), "");
    ASSERT_EQ(w.Lines("message: "), (Lines{std::string(kSaved), std::string(kSaved)}));

    EditAtRandom(w, side, rng);
    const Rows shown = translation::RowsOfSide(table);
    const std::optional<std::size_t> lost = translation::rows::FirstTextLostOnReading(
        shown, (side.source ? w.f().EEfm : w.f().EFfm).Text());
    w.driver.ClearLog();
    if (lost) {
      ++asked;
      w.driver.OnModal("Kiszoveg", [&w] { w.driver.Click(w.program.Kiszoveg->Bigen); });
    }
    w.AnswerOk();
    side.Save(w);
    ASSERT_EQ(w.driver.Verify(), "");
    const std::string edited = desktop_test::ReadBytes(file);
    // A file that loses a text may also stop its read, or hold no entry at all.
    const translation::rows::SideRead read =
        translation::rows::ReadSideBytes(edited, translation::rows::PairCount::kLines);
    if (read.refused || read.parse.end == translation::rows::ReadEnd::kStopped)
      w.AnswerOk();
    side.Load(w, file);
    ASSERT_EQ(w.driver.Verify(), "");
    const Rows back = translation::RowsOfSide(table);
    if (!lost) {
      ASSERT_EQ(back, Trimmed(shown));
      w.AnswerOk();
      side.Save(w);
      ASSERT_EQ(desktop_test::ReadBytes(file), edited);
      ASSERT_EQ(w.driver.Verify(), "");
    } else {
      // The question was no false alarm: the text named is not where it was.
      ASSERT_TRUE(*lost >= back.size() || back[*lost] != shown[*lost]);
    }
  }
  // Some edits made texts that would be lost; most did not.
  EXPECT_GT(asked, 0);
  EXPECT_LT(asked, 24);
}

// The same edits on rows: text typed into a separator row, an entry's text emptied.
void EditRowsAtRandom(Rows& rows, std::mt19937& rng) {
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int edits = 1 + pick(3); edits > 0 && !rows.empty(); --edits) {
    Row& at = rows[static_cast<std::size_t>(pick(static_cast<int>(rows.size())))];
    if (translation::rows::IsBlankRow(at))
      at.text = "typed " + text::IntToStr(edits);
    else if (translation::rows::HasTimes(at))
      at.text.clear();
  }
}

// The rows' own round trip over many more files: rows read, written, read again, and the file
// written again byte for byte; the same for the empty translation built beside them, and for
// the rows after random edits unless a text would be lost.
TEST(TranslationRoundTrip, ManyRandomFilesReadWriteAndReadAgainAsTheSameRows) {
  using translation::rows::PairCount;
  using translation::rows::ReadSideBytes;
  std::mt19937 rng(77);
  int lost = 0;
  for (int round = 0; round < 1500; ++round) {
    const std::string original = RandomSubRip(rng);
    SCOPED_TRACE("round " + text::IntToStr(round) + ":\n" + original);
    const translation::rows::SideRead read = ReadSideBytes(original, PairCount::kLines);
    ASSERT_FALSE(read.refused);
    ASSERT_EQ(read.parse.end, translation::rows::ReadEnd::kComplete);
    const Rows rows = Trimmed(read.parse.rows);
    Rows edited = rows;
    EditRowsAtRandom(edited, rng);
    const bool loses = translation::rows::FirstTextLostOnReading(edited, "Time").has_value();
    lost += loses ? 1 : 0;
    std::vector<Rows> sides = {rows, Trimmed(translation::rows::EmptyTranslationOf(rows))};
    if (!loses)
      sides.push_back(edited);
    for (const Rows& side : sides) {
      const std::string written = translation::rows::SubRipSideBytes(side);
      const translation::rows::SideRead again = ReadSideBytes(written, PairCount::kLines);
      ASSERT_EQ(again.parse.end, translation::rows::ReadEnd::kComplete);
      ASSERT_EQ(Trimmed(again.parse.rows), Trimmed(side));
      ASSERT_EQ(translation::rows::SubRipSideBytes(Trimmed(again.parse.rows)),
                translation::rows::SubRipSideBytes(Trimmed(side)));
      ASSERT_EQ(translation::rows::FirstTextLostOnReading(side, "Time"), std::nullopt);
    }
  }
  EXPECT_GT(lost, 0);
  EXPECT_LT(lost, 500);
}

}  // namespace
