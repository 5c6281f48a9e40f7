// The translation window's checks and saves: what is written where, what is asked and said,
// and that every check and save ends its busy state with the cursor where it began.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/fileneve.h"
#include "platform/desktop/temp_folder.h"
#include "platform/desktop/unprivileged.h"
#include "shell/fo_form.h"
#include "shell/hibaki.h"
#include "shell/kiszoveg.h"
#include "shell/rig.h"
#include "translation/forditas.h"

namespace {

using desktop_test::ReadBytes;
using desktop_test::TempFolder;
using desktop_test::WriteBytes;
using translation::TForditas;
namespace field = dataset::translation_field;
using Texts = std::vector<std::string>;

// Two entries with CRLF line ends. The first entry has two text lines, so it loads as a subtitle
// row, a continuation row holding "World", a separator row, and then the "Bye" row. The trailing
// blank line would give one more separator row, but the loader trims it.
constexpr std::string_view kSubRip =
    "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\nWorld\r\n\r\n2\r\n"
    "00:00:03,000 --> 00:00:04,000\r\nBye\r\n\r\n";
// As the workspace writes kSubRip back: its trailing blank line was not kept as a row.
constexpr std::string_view kSubRipWritten =
    "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\nWorld\r\n\r\n2\r\n"
    "00:00:03,000 --> 00:00:04,000\r\nBye\r\n";
// Two frame lines with LF ends. They load as {"100", "250", "Hello|World"} and {"300", "400", ""}.
// The "|" stays inside the text, and the second row keeps its empty text.
constexpr std::string_view kFrames = "{100}{250}Hello|World\n{300}{400}\n";
// The same two rows as the workspace writes them back. Every line now ends in CRLF although the
// input used LF, and the empty-text row is still written.
constexpr std::string_view kFramesWritten = "{100}{250}Hello|World\r\n{300}{400}\r\n";
// Each expected log line holds three fields after the "message: " prefix, joined by " | ". Here
// the third field is empty, which leaves the trailing bar.
constexpr std::string_view kSaved = "message: Mentés | A Feliratot elmentettem |";
// What a check logs when it finds nothing wrong. Only the clean cases of the check test expect it.
constexpr std::string_view kAllRight = "message: Ellenőrzés | Mindent rendben találtam! |";
// Logged when a row's time fields are left empty. An emptied frame row and a source row whose
// start was cleared both lead here.
constexpr std::string_view kEmptyField =
    "message: Ellenőrzés | Üres mező! | Kérem töltse fel a sort rendesen!";
// Logged for a time-mode row with a start but no end.
constexpr std::string_view kBadTime =
    "message: Hiba! | Hiba az egyik intervallumban! | Helyes megadás pl: 01:10:34,567";

// Each test builds a fresh Workspace, so no program state, log entry or file carries over between
// cases. A workspace is the rig plus the translation window, shown and reset, and a temporary
// folder of its own.
struct Workspace : shell::testing::Rig {
  Workspace() {
    // The start state is set before the reset and Show, so both run with it in place.
    program.state.StartState = shell::start_state::kFor;
    program.Forditas->ResetForNewTranslation();
    window().Show();
    // Cleared last, so entries the set-up logged never reach a test's expectations.
    driver.ClearLog();
  }
  // The one window every test drives, taken from the program the rig owns.
  TForditas& window() { return *program.Forditas; }

  // Returns the full path so a caller can load the file and later read back the same bytes with
  // ReadBytes.
  std::filesystem::path Write(std::string_view name, std::string_view bytes) {
    WriteBytes(folder / name, bytes);
    return folder / name;
  }
  // Loaders take no argument. The path therefore has to be in program state before the member is
  // called, and each Load call overwrites it.
  void Load(void (TForditas::*loader)(), const std::filesystem::path& file) {
    program.state.CurrentFilePath = formats::ShownPath(file);
    (window().*loader)();
  }
  // Queues one handler per message box the test expects; each handler presses OK. A save that
  // fails one side and saves the other logs two messages and needs AnswerOk(2). The tests then
  // expect driver.Verify() to return an empty string.
  void AnswerOk(int times = 1) {
    for (int i = 0; i < times; ++i)
      driver.OnModal("Kiszoveg", [this] { driver.Click(program.Kiszoveg->Bok); });
  }
  // The file-name window: `name` typed in `where`, then OK; an empty name leaves it by Mégsem.
  void AnswerFileName(const std::filesystem::path& where, std::string_view name) {
    // The name is copied into a std::string because the handler runs later, when the modal opens.
    // By then a string_view argument could point at a temporary that no longer exists.
    driver.OnModal("Fileneve", [this, where, name = std::string(name)] {
      files::TFileneve& names = *program.Fileneve;
      // The directory is set before anything is typed, so the name typed next is taken in `where`.
      names.dlb.SetDirectory(where);
      // An empty name stands for leaving the window without a name: Button1 is pressed and nothing
      // is typed.
      if (name.empty()) {
        driver.Click(names.Button1);
        return;
      }
      // Focus first so the typed name lands in e1, then Bok confirms it.
      driver.Focus(names.e1);
      driver.Type(name);
      driver.Click(names.Bok);
    });
  }
  // Keeps only the log lines that start with "message: ". The prefix stays on each line, which is
  // why the expected constants include it.
  Texts Messages() const { return driver.LogLines("message: "); }

  // Flattens a table to one "start|end|text" string per record so two tables can be compared as
  // lists. Records are numbered from 1, hence the inclusive bound on RecordCount. A text may
  // itself contain "|", which is harmless for plain equality.
  static Texts Rows(const dataset::RowTable& table) {
    Texts rows;
    for (int row = 1; row <= table.RecordCount(); ++row) {
      rows.push_back(std::string(table.Cell(row, field::kKezdes)) + "|" +
                     std::string(table.Cell(row, field::kBefejezes)) + "|" +
                     std::string(table.Cell(row, field::kSzoveg)));
    }
    return rows;
  }

  // What every check and save leaves behind.
  void ExpectIdle(int source_row, int translation_row) {
    // Checks the busy markers: the internal-update flag, the disabled controls on both tables, and
    // the two percentage edits. It then checks that each table's cursor is back on the given
    // record. The tests pass 0 for a side that was never loaded.
    TForditas& f = window();
    EXPECT_FALSE(program.state.InternalUpdate);
    EXPECT_FALSE(f.cdsE.ControlsDisabled());
    EXPECT_FALSE(f.cdsF.ControlsDisabled());
    EXPECT_FALSE(f.EEszazalek.Visible());
    EXPECT_FALSE(f.EFszazalek.Visible());
    EXPECT_EQ(f.cdsE.RecNo(), source_row);
    EXPECT_EQ(f.cdsF.RecNo(), translation_row);
  }

  // The workspace's own folder. Names() lists its files, so a test can prove that a save left no
  // extra file behind.
  TempFolder folder;
};

// Edits only start and end, leaving the text as it was. An empty argument empties that field. The
// cursor stays on `row`, so callers move it afterwards to test where a check or save leaves it.
void SetRow(dataset::RowTable& table, int row, std::string_view start, std::string_view end) {
  table.SetRecNo(row);
  table.Edit();
  table.SetValue(field::kKezdes, start);
  table.SetValue(field::kBefejezes, end);
  table.Post();
}

TEST(TranslationCheck, TheCheckButtonReportsAndLeavesTheCursorWhereItWas) {
  struct Case {
    const char* name;
    std::string_view file;
    bool source;
    // A row made faulty before the check (0: none), and its new times.
    int bad_row;
    const char* start;
    const char* end;
    std::string_view message;
  };
  // In the SubRip case, row 4 is the "Bye" row: row 1 is the subtitle, row 2 the continuation and
  // row 3 the separator. Giving row 4 a start without an end triggers kBadTime. The frame case
  // empties row 1's times, which triggers kEmptyField.
  const std::vector<Case> cases = {
      {"a clean SubRip source", kSubRip, true, 0, "", "", kAllRight},
      {"a clean frame translation", kFrames, false, 0, "", "", kAllRight},
      {"a SubRip source with a start but no end", kSubRip, true, 4, "00:00:03,000", "", kBadTime},
      {"a frame translation with an emptied row", kFrames, false, 1, "", "", kEmptyField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace w;
    TForditas& f = w.window();
    w.Load(c.source ? &TForditas::LoadSourceSubtitle : &TForditas::LoadTranslated,
           w.Write(c.source ? "a.srt" : "b.sub", c.file));
    dataset::RowTable& table = c.source ? f.cdsE : f.cdsF;
    if (c.bad_row > 0)
      SetRow(table, c.bad_row, c.start, c.end);
    // Moved to record 2 after SetRow, away from the edited row, so that ExpectIdle proves the
    // check puts the cursor back to 2.
    table.SetRecNo(2);
    // Drops whatever the load logged, so only the check's single report is counted.
    w.driver.ClearLog();
    w.AnswerOk();

    EXPECT_TRUE(w.driver.Click(c.source ? f.BEell : f.BFell));

    EXPECT_EQ(w.driver.Verify(), "");
    EXPECT_EQ(w.Messages(), Texts{std::string(c.message)});
    // Only the side that was loaded has records; the other side's cursor is expected at 0.
    w.ExpectIdle(c.source ? 2 : 0, c.source ? 0 : 2);
    // The translation check must leave Edit4, Edit5 and Edit6 visible.
    if (!c.source) {
      for (const ui::Edit* editor : {&f.Edit4, &f.Edit5, &f.Edit6})
        EXPECT_TRUE(editor->Visible()) << editor->Name();
    }
  }
}

TEST(TranslationSave, TheSourceIsWrittenBackToItsFileInTheFormatOfItsMode) {
  struct Case {
    const char* name;
    const char* file_name;
    std::string bytes;
    std::string written;
  };
  // SubViewer times come in hundredths and are written in milliseconds: "01.50" becomes "01,500"
  // and "05.25" becomes "05,250". "[br]" becomes "|", and the entries gain the numbers 1 and 2. As
  // with kSubRipWritten, nothing follows the last entry's text line.
  const std::vector<Case> cases = {
      {"SubRip", "a.srt", std::string(kSubRip), std::string(kSubRipWritten)},
      {"frame-based", "a.sub", std::string(kFrames), std::string(kFramesWritten)},
      {"SubViewer, written as SubRip with its times in milliseconds", "a.txt",
       "00:00:01.50,00:00:03.00\r\nOne[br]Two\r\n\r\n00:00:04.00,00:00:05.25\r\nThree\r\n",
       "1\r\n00:00:01,500 --> 00:00:03,000\r\nOne|Two\r\n\r\n"
       "2\r\n00:00:04,000 --> 00:00:05,250\r\nThree\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace w;
    TForditas& f = w.window();
    const std::filesystem::path file = w.Write(c.file_name, c.bytes);
    w.Load(&TForditas::LoadSourceSubtitle, file);
    // The cursor starts on record 2 so that ExpectIdle(2, 0) can show the save puts it back there.
    f.cdsE.SetRecNo(2);
    w.AnswerOk();

    EXPECT_TRUE(w.driver.Click(f.Esave));

    EXPECT_EQ(w.driver.Verify(), "");
    EXPECT_EQ(w.Messages(), Texts{std::string(kSaved)});
    EXPECT_EQ(ReadBytes(file), c.written);
    // Only the original file remains: the save writes in place and leaves no second file in the
    // folder.
    EXPECT_EQ(w.folder.Names(), Texts{c.file_name});
    w.ExpectIdle(2, 0);
    // After saving, the save button and Pem must be enabled again.
    EXPECT_TRUE(f.Esave.Enabled());
    EXPECT_TRUE(f.Pem.Enabled());
  }
}

TEST(TranslationSave, ARowStillBeingInsertedIsSavedWithEveryOtherRow) {
  Workspace w;
  TForditas& f = w.window();
  const std::filesystem::path file = w.Write("a.sub", kFrames);
  w.Load(&TForditas::LoadSourceSubtitle, file);
  f.cdsE.SetRecNo(2);
  // Insert opens a new record at position 2, before the {300}{400} row, and it is never posted.
  // The save has to include it in that place.
  f.cdsE.Insert();
  f.cdsE.SetValue(field::kKezdes, "260");
  f.cdsE.SetValue(field::kBefejezes, "290");
  f.cdsE.SetValue(field::kSzoveg, "New");
  w.AnswerOk();

  f.EsaveClick();

  EXPECT_EQ(w.driver.Verify(), "");
  // The unposted row is written between the two loaded rows.
  EXPECT_EQ(ReadBytes(file), "{100}{250}Hello|World\r\n{260}{290}New\r\n{300}{400}\r\n");
  // Three records afterwards: the inserted row was kept in the table, not dropped.
  EXPECT_EQ(f.cdsE.RecordCount(), 3);
  w.ExpectIdle(2, 0);
}

// Covers every format on both sides.
TEST(TranslationSave, LoadSaveLoadGivesTheSameRowsOnBothSides) {
  const std::vector<std::pair<const char*, std::string>> files = {
      {"a.srt", std::string(kSubRip)},
      {"a.sub", std::string(kFrames)},
      {"a.txt", "00:00:01.50,00:00:03.00\r\nOne[br]Two\r\n\r\n00:00:04.00,00:00:05.25\r\nX\r\n"},
  };
  for (const auto& [name, bytes] : files) {
    for (const bool source : {true, false}) {
      SCOPED_TRACE(std::string(name) + (source ? " source" : " translation"));
      Workspace w;
      TForditas& f = w.window();
      // The same loader is used for both loads, so the second read goes through the same path as
      // the first.
      const auto loader = source ? &TForditas::LoadSourceSubtitle : &TForditas::LoadTranslated;
      const std::filesystem::path file = w.Write(name, bytes);
      w.Load(loader, file);
      dataset::RowTable& table = source ? f.cdsE : f.cdsF;
      const Texts loaded = Workspace::Rows(table);
      // Guards the comparison below. Two empty tables would compare equal and prove nothing.
      ASSERT_FALSE(loaded.empty());
      w.AnswerOk();
      (f.*(source ? &TForditas::EsaveClick : &TForditas::FsaveClick))();
      // For a.txt the save writes SubRip, as the save test above shows. The second load therefore
      // reads SubRip bytes under the same name and must still give the rows the SubViewer read
      // gave.
      w.Load(loader, file);
      EXPECT_EQ(Workspace::Rows(table), loaded);
      EXPECT_EQ(w.driver.Verify(), "");
    }
  }
}

TEST(TranslationSave, ATranslationWithoutAFileAsksForANameAtEverySave) {
  Workspace w;
  TForditas& f = w.window();
  // With this flag set, loading the source also builds a translation that has no file of its own.
  // Eff's text is empty, as the assert below checks.
  w.program.state.BuildEmptyTranslation = true;
  const std::filesystem::path source = w.Write("a.srt", kSubRip);
  w.Load(&TForditas::LoadSourceWithTranslation, source);
  ASSERT_EQ(f.Eff.Text(), "");

  // The name is typed without an extension; the file is expected as forditas.srt.
  w.AnswerFileName(w.folder.path(), "forditas");
  w.AnswerOk();
  EXPECT_TRUE(w.driver.Click(f.Fsave));
  EXPECT_EQ(w.driver.Verify(), "");
  EXPECT_EQ(w.Messages(), Texts{std::string(kSaved)});
  // The empty translation keeps only times. Entry 1's time line is followed by four CRLFs: its own
  // line end, the empty text line, and the two blank rows that stand for the source's "World" row
  // and its separator.
  EXPECT_EQ(ReadBytes(w.folder / "forditas.srt"),
            "1\r\n00:00:01,000 --> 00:00:02,500\r\n\r\n\r\n\r\n"
            "2\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n");
  EXPECT_EQ(w.program.state.CurrentFilePath.Path(), w.folder / "forditas.srt");
  // CurrentFilePath now names the new file, yet Eff stays empty, and the second save below asks
  // for a name again.
  EXPECT_EQ(f.Eff.Text(), "");
  w.ExpectIdle(1, 1);

  // Asked again; left without a name, nothing is written, not even over the source.
  w.driver.ClearLog();
  // An empty name means the file-name window is left without a name. No message follows, and
  // nothing is written.
  w.AnswerFileName(w.folder.path(), "");
  EXPECT_TRUE(w.driver.ChooseMenuItem(f.Pfm));
  EXPECT_EQ(w.driver.Verify(), "");
  EXPECT_TRUE(w.Messages().empty());
  EXPECT_EQ(w.folder.Names(), (Texts{"a.srt", "forditas.srt"}));
  EXPECT_EQ(ReadBytes(source), kSubRip);
  w.ExpectIdle(1, 1);
}

TEST(TranslationSave, AFailingCheckOrAnUnknownModeWritesNothing) {
  struct Case {
    const char* name;
    std::string_view file;
    // The source's first row given these times, or its mode box this text.
    const char* start;
    const char* end;
    const char* mode;
    std::string_view message;
  };
  // All three cases load a file named a.sub. The first one still yields the time-line message, so
  // its SubRip content, not the name, sets what the check expects. The mode case gives row 1 its
  // original frames 100 and 250, so only the mode box can refuse the save.
  const std::vector<Case> cases = {
      {"a start without an end", kSubRip, "00:00:01,000", "", nullptr, kBadTime},
      {"a frame row without numbers", kFrames, "", "", nullptr, kEmptyField},
      {"a mode box of neither word", kFrames, "100", "250", "",
       "message: Figyelmeztetés | Ismeretlen típus! Nem mentettem el! |"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace w;
    TForditas& f = w.window();
    const std::filesystem::path file = w.Write("a.sub", c.file);
    w.Load(&TForditas::LoadSourceSubtitle, file);
    SetRow(f.cdsE, 1, c.start, c.end);
    if (c.mode != nullptr)
      f.EEfm.SetText(c.mode);
    f.cdsE.SetRecNo(2);
    w.AnswerOk();

    f.EsaveClick();

    EXPECT_EQ(w.driver.Verify(), "");
    EXPECT_EQ(w.Messages(), Texts{std::string(c.message)});
    // The file is byte for byte what was written before the load, so a refused save does not
    // rewrite it in any form.
    EXPECT_EQ(ReadBytes(file), c.file);
    // No other file appears either.
    EXPECT_EQ(w.folder.Names(), Texts{"a.sub"});
    w.ExpectIdle(2, 0);
  }
}

TEST(TranslationSave, SavingBothSavesTheTranslationAfterAFailedSource) {
  Workspace w;
  TForditas& f = w.window();
  const std::filesystem::path source = w.Write("a.sub", kFrames);
  const std::filesystem::path translation = w.Write("b.srt", kSubRip);
  w.Load(&TForditas::LoadSourceSubtitle, source);
  w.Load(&TForditas::LoadTranslated, translation);
  // Clearing the start of source row 2 fails the source check with kEmptyField. Two OK answers are
  // queued: one for that message and one for the translation's saved message.
  SetRow(f.cdsE, 2, "", "400");
  w.AnswerOk(2);

  EXPECT_TRUE(w.driver.ChooseMenuItem(f.Pmm));

  EXPECT_EQ(w.driver.Verify(), "");
  EXPECT_EQ(w.Messages(), (Texts{std::string(kEmptyField), std::string(kSaved)}));
  // The source file is untouched, while the translation is written as the workspace writes
  // kSubRip.
  EXPECT_EQ(ReadBytes(source), kFrames);
  EXPECT_EQ(ReadBytes(translation), kSubRipWritten);
  // The translation's cursor followed the source's to row 2 (the tables are coupled).
  w.ExpectIdle(2, 2);
}

TEST(TranslationSave, APartialSideIsWrittenOnlyAfterIgen) {
  // The read stops at "12a", where a sequence number belongs. The rows kept are the first entry
  // and its separator, and the loader trims the separator, leaving one row.
  constexpr std::string_view kStopped = "1\n00:00:01,000 --> 00:00:02,000\nA\n\n12a\n3\n";
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Igen" : "Nem");
    Workspace w;
    TForditas& f = w.window();
    const std::filesystem::path file = w.Write("a.srt", kStopped);
    // Queued before the load, for the message the stopped read shows.
    w.AnswerOk();
    w.Load(&TForditas::LoadSourceSubtitle, file);
    ASSERT_TRUE(f.SourcePartial);
    w.driver.ClearLog();
    // Handlers run in the order they are queued: first the Igen/Nem question, then, only after
    // Igen, the OK for the saved message. This is why two messages appear for Igen and one for
    // Nem.
    w.driver.OnModal("Kiszoveg", [&w, yes] {
      w.driver.Click(yes ? w.program.Kiszoveg->Bigen : w.program.Kiszoveg->Bnem);
    });
    if (yes)
      w.AnswerOk();

    f.EsaveClick();

    EXPECT_EQ(w.driver.Verify(), "");
    EXPECT_EQ(w.Messages().size(), yes ? 2u : 1u);
    // After Igen, only the rows that were read are written, with CRLF ends. After Nem, the file
    // keeps its original bytes.
    EXPECT_EQ(ReadBytes(file), yes ? "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n" : kStopped);
    // One row on the source side, so the cursor ends on record 1.
    w.ExpectIdle(1, 0);
  }
}

// A translation read from a UTF-8 file whose "ñ" had to become "n": written over that file only
// after "Igen" to the question that says why.
TEST(TranslationSave, ASideWithReplacedLettersIsWrittenOnlyAfterIgen) {
  const std::string spanish = "1\n00:00:01,000 --> 00:00:02,000\nSe\xC3\xB1or\n";
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Igen" : "Nem");
    Workspace w;
    TForditas& f = w.window();
    const std::filesystem::path file = w.Write("t.srt", spanish);
    // A Hibaki window comes up while the translation loads; Button1 closes it so the load can
    // finish.
    w.driver.OnModal("Hibaki", [&w] { w.driver.Click(w.program.Hibaki->Button1); });
    w.Load(&TForditas::LoadTranslated, file);
    ASSERT_TRUE(f.TranslationPartial);
    w.driver.ClearLog();
    w.driver.OnModal("Kiszoveg", [&w, yes] {
      w.driver.Click(yes ? w.program.Kiszoveg->Bigen : w.program.Kiszoveg->Bnem);
    });
    if (yes)
      w.AnswerOk();

    f.FsaveClick();

    EXPECT_EQ(w.driver.Verify(), "");
    // Asserted first so that front() is never called on an empty list.
    ASSERT_FALSE(w.Messages().empty());
    EXPECT_EQ(w.Messages().front(),
              "message: Mentés | A felirat néhány betűje betöltéskor ki lett cserélve! | "
              "Elmenti?");
    // The replaced letter is what gets written, and only after Igen.
    EXPECT_EQ(ReadBytes(file), yes ? "1\r\n00:00:01,000 --> 00:00:02,000\r\nSenor\r\n" : spanish);
  }
}

// Permission bits stop no write of the superuser: these run as a user without rights.
TEST(TranslationSave, AWriteProtectedTargetSaysSoAndLeavesTheFolderAsItWas) {
  struct Case {
    const char* name;
    bool source;  // the source back to its write-protected file; else a new name in the folder
  };
  // The source case makes the existing file read-only. The other case takes write rights from the
  // folder but keeps read and execute, so existing files stay readable and listable while no new
  // file can be created.
  for (const Case c : {Case{"a write-protected source file", true},
                       Case{"a new translation in a read-only folder", false}}) {
    SCOPED_TRACE(c.name);
    Workspace w;
    TForditas& f = w.window();
    w.program.state.BuildEmptyTranslation = true;
    const std::filesystem::path source = w.Write("a.srt", kSubRip);
    w.Load(&TForditas::LoadSourceWithTranslation, source);
    // Both paths are handed to the unprivileged user first, so the permission bits set next apply
    // to the child that does the saving.
    desktop_test::OwnForUnprivileged(w.folder.path());
    desktop_test::OwnForUnprivileged(source);
    if (c.source)
      std::filesystem::permissions(source, std::filesystem::perms::owner_read);
    else
      std::filesystem::permissions(
          w.folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (!c.source)
      w.AnswerFileName(w.folder.path(), "t");
    w.AnswerOk();
    // The lambda gathers every mismatch into one returned string instead of using EXPECT_ macros.
    // The parent then compares that string with "". No value back means rights could not be
    // dropped, and the case is skipped.
    const std::optional<std::string> answer = desktop_test::RunUnprivileged([&]() -> std::string {
      (c.source ? f.Esave : f.Fsave).Click();
      std::string wrong = w.driver.Verify();
      const std::string name = c.source ? "a.srt" : "t.srt";
      const Texts expected{"message: Írásvédett file! | Írásvédett a következő file: " + name +
                           " | A kért mentés nem sikerült!"};
      if (w.Messages() != expected)
        wrong += " messages: " + (w.Messages().empty() ? "none" : w.Messages().front());
      // Even after the failure, the current file name is expected to be the target the save tried:
      // a.srt, or t.srt with its added extension.
      if (w.program.state.CurrentFileName != name)
        wrong += " CurrentFileName: " + w.program.state.CurrentFileName;
      if (w.program.state.InternalUpdate || f.cdsE.ControlsDisabled() ||
          f.cdsF.ControlsDisabled() || f.EEszazalek.Visible() || f.EFszazalek.Visible())
        wrong += " still busy";
      return wrong;
    });
    // The steps were taken in the child; the piece itself checked that they all ran.
    w.driver.Verify();
    // Rights are restored before GTEST_SKIP, which returns from the test and would skip anything
    // placed after it. They are also restored before the checks, which read the source and list
    // the folder.
    std::filesystem::permissions(w.folder.path(), std::filesystem::perms::owner_all);
    std::filesystem::permissions(source, std::filesystem::perms::owner_all);
    if (!answer)
      GTEST_SKIP() << "cannot give up the superuser's rights here";
    EXPECT_EQ(*answer, "");
    EXPECT_EQ(ReadBytes(source), kSubRip);
    // No t.srt or partly written file is left in the folder.
    EXPECT_EQ(w.folder.Names(), Texts{"a.srt"});
  }
}

}  // namespace
