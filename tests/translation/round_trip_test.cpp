// A translation side loaded, saved and loaded again: what the window writes is SubRip by the
// format's grammar and reads, in the window and elsewhere, as the entries the window showed;
// nothing grows over the saves, and a file the window wrote itself is written again byte for
// byte. Where a text would not come back, the check names its row and a save asks first.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/fileneve.h"
#include "platform/text/text.h"
#include "translation/row_print.h"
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

// A subtitle as a reader sees it: its two times and its text lines.
struct Entry {
  std::string start;
  std::string end;
  Lines lines;
  bool operator==(const Entry&) const = default;
  friend void PrintTo(const Entry& entry, std::ostream* out) {
    *out << "{\"" << entry.start << "\", \"" << entry.end << "\"";
    for (const std::string& line : entry.lines)
      *out << ", \"" << line << "\"";
    *out << "}";
  }
};
using Entries = std::vector<Entry>;

// The entries the rows show: a row with both times starts one, and its texts are those of its
// rows without their empty ones. Rows before the first entry show none.
Entries EntriesShown(std::span<const Row> rows) {
  Entries entries;
  for (const Row& row : rows) {
    if (!row.start.empty() && !row.end.empty())
      entries.push_back({row.start, row.end, {}});
    if (!entries.empty() && !translation::rows::IsBlankLine(row.text))
      entries.back().lines.push_back(row.text);
  }
  return entries;
}

// "00:00:01,000": two digits, ":", two digits, ":", two digits, ",", three digits.
bool IsTimeCode(std::string_view code) {
  constexpr std::string_view kShape = "00:00:00,000";
  if (code.size() != kShape.size())
    return false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const bool digit = code[i] >= '0' && code[i] <= '9';
    if (kShape[i] == '0' ? !digit : code[i] != kShape[i])
      return false;
  }
  return true;
}

// A file read by SubRip's grammar, as the strictest reader reads it: every line ends with CR LF;
// entries stand apart by one or more empty lines, the first at the very start of the file; an
// entry is its number (1, 2, ... in order), its time line and its text lines up to the empty line
// (a line of blanks is neither text nor an empty line); empty lines may end the file. nullopt for
// a file that does not keep to it.
std::optional<Entries> StrictSubRip(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find("\r\n");
    if (end == std::string_view::npos)
      return std::nullopt;
    lines.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 2);
  }
  Entries entries;
  std::size_t i = 0;
  while (i < lines.size()) {
    if (!entries.empty()) {
      const std::size_t entry_end = i;
      while (i < lines.size() && lines[i].empty())
        ++i;
      if (i == lines.size())
        break;
      if (i == entry_end)
        return std::nullopt;
    }
    if (lines[i] != text::IntToStr(static_cast<int>(entries.size()) + 1) || i + 1 == lines.size())
      return std::nullopt;
    const std::string_view time = lines[i + 1];
    if (time.size() != 29 || time.substr(12, 5) != " --> " || !IsTimeCode(time.substr(0, 12)) ||
        !IsTimeCode(time.substr(17))) {
      return std::nullopt;
    }
    Entry entry{std::string(time.substr(0, 12)), std::string(time.substr(17)), {}};
    for (i += 2; i < lines.size() && !lines[i].empty(); ++i) {
      if (translation::rows::IsBlankLine(lines[i]))
        return std::nullopt;
      entry.lines.emplace_back(lines[i]);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The grammar itself, on files that keep to it and files that do not.
TEST(TranslationRoundTrip, TheStrictSubRipGrammarOfTheseTestsTakesOnlySubRip) {
  const std::string one = "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\nB\r\n";
  const std::string two = one + "\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n";
  EXPECT_EQ(StrictSubRip(""), Entries{});
  EXPECT_EQ(StrictSubRip(one), (Entries{{"00:00:01,000", "00:00:02,000", {"A", "B"}}}));
  EXPECT_EQ(StrictSubRip(two), (Entries{{"00:00:01,000", "00:00:02,000", {"A", "B"}},
                                        {"00:00:03,000", "00:00:04,000", {}}}));
  // Without a blank line the next entry's lines are text of the one before.
  EXPECT_EQ(
      StrictSubRip(one + "2\r\n00:00:03,000 --> 00:00:04,000\r\n"),
      (Entries{
          {"00:00:01,000", "00:00:02,000", {"A", "B", "2", "00:00:03,000 --> 00:00:04,000"}}}));
  for (const std::string& broken : std::vector<std::string>{
           "\r\n" + one,                                        // a blank line first
           "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\nB\r\n",   // an empty text line
           "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n \r\n",  // a line of blanks
           "2\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n",       // numbered from 2
           "1\r\n00:00:01,000 -> 00:00:02,000\r\nA\r\n",        // a bad time line
           "1\n00:00:01,000 --> 00:00:02,000\nA\n",             // LF alone
       }) {
    SCOPED_TRACE(broken);
    EXPECT_EQ(StrictSubRip(broken), std::nullopt);
  }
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

// Files written by the window and by other programs, loaded into either side and saved: the file
// written is SubRip and reads back as the entries read; from the first save on the rows and the
// bytes stay. An empty first text line cannot stand inside a SubRip entry: the text moves up and
// the empty line goes after it. An entry with no blank line after it gets one, and with it the
// separator row it ends with.
TEST(TranslationRoundTrip, EntriesWithEmptyTextsOrEmptyFirstLinesAreSavedAsSubRip) {
  const Row a_empty{"00:00:01,000", "00:00:02,000", ""};
  const Row b{"00:00:03,000", "00:00:04,000", "B"};
  struct Case {
    const char* name;
    std::string file;
    Rows rows;
    Rows saved;
  };
  const std::vector<Case> cases = {
      {"an entry without text: the time line followed straight by a blank line",
       "1\n00:00:01,000 --> 00:00:02,000\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n",
       {a_empty, kBlank, b},
       {a_empty, kBlank, b}},
      {"an entry whose first text line is empty and whose second line holds text",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\nSecond text line\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n",
       {a_empty, {"", "", "Second text line"}, kBlank, b},
       {{"00:00:01,000", "00:00:02,000", "Second text line"}, kBlank, kBlank, b}},
      {"an entry without a text line and no blank line before the next",
       "1\n00:00:01,000 --> 00:00:02,000\n2\n00:00:03,000 --> 00:00:04,000\nB\n",
       {a_empty, b},
       {a_empty, kBlank, b}},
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
      EXPECT_EQ(StrictSubRip(written), EntriesShown(c.rows));
      side.Load(w, file);
      EXPECT_EQ(translation::RowsOfSide(side.table(w)), c.saved);
      w.AnswerOk();
      side.Save(w);
      EXPECT_EQ(desktop_test::ReadBytes(file), written);
      EXPECT_EQ(w.driver.Verify(), "");
      EXPECT_EQ(w.Lines("message: "), (Lines{std::string(kSaved), std::string(kSaved)}));
    }
  }
}

// The shapes users made by deleting a separator row or typing into an empty row: the translation
// is saved without a question, SubRip by its grammar, and opened again it shows every entry as
// the window showed it, row for row beside the source (the separator row that ends an entry
// comes back where it had been deleted).
TEST(TranslationRoundTrip, EditedRowsAreSavedWithoutAQuestionAsTheEntriesShown) {
  constexpr std::string_view kTwoLines =
      "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\nWorld\r\n\r\n"
      "2\r\n00:00:03,000 --> 00:00:04,000\r\nB1\r\nB2\r\n\r\n"
      "3\r\n00:00:05,000 --> 00:00:06,000\r\nC1\r\nC2\r\n";
  const Row t1{"00:00:01,000", "00:00:02,000", ""};
  const Row t2{"00:00:03,000", "00:00:04,000", ""};
  const Row t3{"00:00:05,000", "00:00:06,000", ""};
  auto with = [](Row row, std::string_view text) {
    row.text = text;
    return row;
  };
  struct Case {
    const char* name;
    std::string_view source;
    std::function<void(Workspace&)> edit;
    std::string written;
    Rows reopened;
  };
  const Side translation{false};
  const std::vector<Case> cases = {
      {"the separator row after entry 1 deleted, entry 2 translated",
       kThreeEntries,
       [&translation](Workspace& w) {
         w.f().cdsF.SetRecNo(2);
         w.f().FsorDelClick();
         TypeText(w, translation, 2, "Szia");
       },
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\nSzia\r\n\r\n"
       "3\r\n00:00:05,000 --> 00:00:06,000\r\n\r\n",
       {t1, kBlank, with(t2, "Szia"), kBlank, t3}},
      {"text typed into the second row of a two-line entry only",
       kTwoLines,
       [&translation](Workspace& w) { TypeText(w, translation, 2, "Hé, te!"); },
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nHé, te!\r\n\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n\r\n\r\n"
       "3\r\n00:00:05,000 --> 00:00:06,000\r\n\r\n",
       {with(t1, "Hé, te!"), kBlank, kBlank, t2, kBlank, kBlank, t3}},
      {"text typed into the separator row after an untranslated two-line entry",
       kTwoLines,
       [&translation](Workspace& w) { TypeText(w, translation, 3, "Szia"); },
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nSzia\r\n\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n\r\n\r\n"
       "3\r\n00:00:05,000 --> 00:00:06,000\r\n\r\n",
       {with(t1, "Szia"), kBlank, kBlank, t2, kBlank, kBlank, t3}},
      {"text typed into the separator row under an entry without text",
       kThreeEntries,
       [&translation](Workspace& w) { TypeText(w, translation, 2, "second line"); },
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nsecond line\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n\r\n"
       "3\r\n00:00:05,000 --> 00:00:06,000\r\n\r\n",
       {with(t1, "second line"), kBlank, t2, kBlank, t3}},
      {"a separator row inserted and text typed into it, the entry's separator kept",
       kThreeEntries,
       [&translation](Workspace& w) {
         w.f().cdsF.SetRecNo(1);
         w.f().MogeFClick();
         TypeText(w, translation, 2, "typed");
         TypeText(w, translation, 1, "A");
       },
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\ntyped\r\n\r\n"
       "2\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n\r\n"
       "3\r\n00:00:05,000 --> 00:00:06,000\r\n\r\n",
       {with(t1, "A"), {"", "", "typed"}, kBlank, t2, kBlank, t3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace w;
    TForditas& f = w.f();
    w.program.state.BuildEmptyTranslation = true;
    w.Load(&TForditas::LoadSourceWithTranslation, "source.srt", c.source);
    c.edit(w);
    const Rows shown = translation::RowsOfSide(f.cdsF);
    w.driver.OnModal("Fileneve", [&w] {
      files::TFileneve& names = *w.program.Fileneve;
      names.dlb.SetDirectory(w.folder.path());
      w.driver.Focus(names.e1);
      w.driver.Type("tr");
      w.driver.Click(names.Bok);
    });
    w.AnswerOk();
    w.driver.ClearLog();
    f.FsaveClick();
    EXPECT_EQ(w.driver.Verify(), "");
    EXPECT_EQ(w.Lines("message: "), Lines{std::string(kSaved)});
    const std::filesystem::path file = w.folder.path() / "tr.srt";
    const std::string written = desktop_test::ReadBytes(file);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(StrictSubRip(written), EntriesShown(shown));

    w.driver.ClearLog();
    translation.Load(w, file);
    EXPECT_EQ(w.driver.Verify(), "");
    EXPECT_TRUE(w.Lines("message: ").empty());
    EXPECT_EQ(translation::RowsOfSide(f.cdsF), c.reopened);
    EXPECT_FALSE(f.TranslationPartial);
  }
}

// ---- A text that would not come back ----------------------------------------------------------

// A row of text with no times before the first entry (a title inserted above it, or every row
// deleted and a text typed): the check names it, and the save asks.
TEST(TranslationCheck, ATextThatWouldNotComeBackIsNamedAndTheSaveAsksFirst) {
  enum class Shape { kTitleAbove, kAllDeleted };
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace w;
    TForditas& f = w.f();
    const Side side{c.source};
    const std::filesystem::path file = w.folder.path() / "a.srt";
    const std::string_view original = kThreeEntries;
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

// A text as a user types it: now and then empty, digits only or one that reads as a time line.
std::string TypedText(std::mt19937& rng) {
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  switch (pick(8)) {
    case 0:
      return "";
    case 1:
      return text::IntToStr(pick(100));
    case 2:
      return "00:00:0" + text::IntToStr(pick(10)) + ",000 --> 00:00:09,000";
    case 3:
      return " ";
    default:
      return "Őszi " + text::IntToStr(pick(1000));
  }
}

// Random edits as users make them, with the cursor on a random row: in Time mode a row deleted, an
// empty row inserted by any of the four insert commands (and often typed into), and a text typed
// into any row (a subtitle, continuation or separator row); in Frame mode, whose rows all need
// their frames, a text typed.
void EditAtRandom(Workspace& w, const Side& side, std::mt19937& rng) {
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  TForditas& f = w.f();
  dataset::RowTable& table = side.table(w);
  const bool time_mode = (side.source ? f.EEfm : f.EFfm).Text() == "Time";
  for (int edits = 1 + pick(6); edits > 0; --edits) {
    if (table.IsEmpty() && !time_mode)
      return;
    if (!table.IsEmpty())
      table.SetRecNo(1 + pick(table.RecordCount()));
    const int what = time_mode ? pick(table.IsEmpty() ? 3 : 8) : 7;
    switch (what) {
      case 0:
        (side.source ? f.eleEClick() : f.EleFClick());
        break;
      case 1:
        (side.source ? f.MogeEClick() : f.MogeFClick());
        break;
      case 2:
        (side.source ? f.EpmeClick() : f.FpmeClick());
        break;
      case 3:
        (side.source ? f.EpmuClick() : f.FpmuClick());
        break;
      case 4:
      case 5:
        (side.source ? f.EsorDelClick() : f.FsorDelClick());
        break;
      default:
        break;
    }
    if (what >= 4 && what <= 5)
      continue;
    if (table.IsEmpty())
      continue;
    if (what <= 3 && pick(3) == 0)
      continue;  // an inserted row left empty
    TypeText(w, side, table.RecNo(), TypedText(rng));
  }
}

// Loaded into either side and saved: the file is SubRip by its grammar (for a side in Time mode)
// and holds the entries read; opened again it shows them, and from the first save on the window
// writes the same bytes and reads the same rows. After random edits a save that asks nothing
// writes a file that the grammar and the window read as the entries shown; one that asks writes
// a file that would lose a text. (Every save reaches the disk: the many more files go through
// the rows' own functions below.)
TEST(TranslationRoundTrip, RandomFilesAndEditsAreSavedAsSubRipOfTheEntriesShown) {
  Workspace w;
  const std::filesystem::path file = w.folder.path() / "random.srt";
  std::mt19937 rng(20240517);
  int asked = 0;
  int rounds_in_time_mode = 0;
  for (int round = 0; round < 96; ++round) {
    const std::string original = round % 6 == 5 ? RandomOtherKind(rng) : RandomSubRip(rng);
    const Side side{round % 2 == 0};
    SCOPED_TRACE("round " + text::IntToStr(round) + ", " + side.name() + ":\n" + original);
    desktop_test::WriteBytes(file, original);
    w.driver.ClearLog();
    side.Load(w, file);
    dataset::RowTable& table = side.table(w);
    const std::string mode = (side.source ? w.f().EEfm : w.f().EFfm).Text();
    const bool time_mode = mode == "Time";
    rounds_in_time_mode += time_mode ? 1 : 0;
    const Rows loaded = translation::RowsOfSide(table);
    ASSERT_FALSE(loaded.empty());

    w.AnswerOk();
    side.Save(w);
    const std::string written = desktop_test::ReadBytes(file);
    if (time_mode) {
      ASSERT_EQ(StrictSubRip(written), EntriesShown(loaded));
    }
    side.Load(w, file);
    const Rows reopened = translation::RowsOfSide(table);
    if (time_mode) {
      ASSERT_EQ(EntriesShown(reopened), EntriesShown(loaded));
    } else {
      ASSERT_EQ(reopened, loaded);
    }
    w.AnswerOk();
    side.Save(w);
    ASSERT_EQ(desktop_test::ReadBytes(file), written);
    side.Load(w, file);
    ASSERT_EQ(translation::RowsOfSide(table), reopened);
    ASSERT_EQ(w.driver.Verify(), "");
    ASSERT_EQ(w.Lines("message: "), (Lines{std::string(kSaved), std::string(kSaved)}));

    EditAtRandom(w, side, rng);
    const Rows shown = translation::RowsOfSide(table);
    SCOPED_TRACE("edited rows: " + text::IntToStr(static_cast<int>(shown.size())));
    const std::optional<std::size_t> lost = translation::rows::FirstTextLostOnReading(shown, mode);
    w.driver.ClearLog();
    if (lost) {
      ++asked;
      w.driver.OnModal("Kiszoveg", [&w] { w.driver.Click(w.program.Kiszoveg->Bigen); });
    }
    w.AnswerOk();
    side.Save(w);
    ASSERT_EQ(w.driver.Verify(), "");
    const std::string edited = desktop_test::ReadBytes(file);
    // A file that loses a text may also stop its read, or hold no entry at all; so does a side
    // whose every row was deleted.
    const translation::rows::SideRead read =
        translation::rows::ReadSideBytes(edited, translation::rows::PairCount::kLines);
    if (read.refused || read.parse.end == translation::rows::ReadEnd::kStopped)
      w.AnswerOk();
    side.Load(w, file);
    ASSERT_EQ(w.driver.Verify(), "");
    const Rows back = translation::RowsOfSide(table);
    if (!lost) {
      if (time_mode) {
        ASSERT_EQ(StrictSubRip(edited), EntriesShown(shown)) << edited;
        ASSERT_EQ(EntriesShown(back), EntriesShown(shown));
      } else {
        ASSERT_EQ(back, Trimmed(shown));
      }
      w.AnswerOk();
      side.Save(w);
      ASSERT_EQ(desktop_test::ReadBytes(file), edited);
      ASSERT_EQ(w.driver.Verify(), "");
    } else {
      // The question was no false alarm: the text named is not where it was.
      ASSERT_TRUE(*lost >= back.size() || back[*lost] != shown[*lost]);
    }
  }
  // Most rounds are in Time mode; some edits made texts that would be lost, most did not.
  EXPECT_GT(rounds_in_time_mode, 64);
  EXPECT_GT(asked, 0);
  EXPECT_LT(asked, 32);
}

// The same edits on rows: a row deleted, an empty row inserted, a text typed into any row.
void EditRowsAtRandom(Rows& rows, std::mt19937& rng) {
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int edits = 1 + pick(6); edits > 0; --edits) {
    if (rows.empty()) {
      rows.emplace_back();
      continue;
    }
    const auto at = rows.begin() + pick(static_cast<int>(rows.size()));
    switch (pick(4)) {
      case 0:  // before or after the row
        rows.insert(at + pick(2), Row{});
        break;
      case 1:
        rows.erase(at);
        break;
      default:
        at->text = TypedText(rng);
        break;
    }
  }
}

// The rows' own round trip over many more files: rows read and written give a SubRip file of the
// entries shown, which reads back as those entries and is then written again byte for byte; the
// same for the empty translation built beside them, and for the rows after random edits unless a
// text would be lost.
TEST(TranslationRoundTrip, ManyRandomFilesAndEditsWriteSubRipOfTheEntriesShown) {
  using translation::rows::PairCount;
  using translation::rows::ReadSideBytes;
  std::mt19937 rng(77);
  int lost = 0;
  for (int round = 0; round < 3000; ++round) {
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
      ASSERT_EQ(StrictSubRip(written), EntriesShown(side)) << written;
      const translation::rows::SideRead again = ReadSideBytes(written, PairCount::kLines);
      ASSERT_EQ(again.refused, EntriesShown(side).empty());
      ASSERT_EQ(again.parse.end, translation::rows::ReadEnd::kComplete);
      ASSERT_EQ(EntriesShown(again.parse.rows), EntriesShown(side));
      ASSERT_EQ(translation::rows::SubRipSideBytes(Trimmed(again.parse.rows)), written);
      ASSERT_EQ(translation::rows::FirstTextLostOnReading(side, "Time"), std::nullopt);
    }
  }
  EXPECT_GT(lost, 0);
  EXPECT_LT(lost, 1000);
}

}  // namespace
