// After every command that moves the current row or rebuilds the table while the panel is not
// listening, the row panel shows the grid's current row, and a key typed into the text box
// edits that row and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "corrections/atfedes.h"
#include "editor/felirat.h"
#include "editor/fps_valtas.h"
#include "editor/kereses_csere.h"
#include "editor/row_command_rig.h"
#include "editor/rules/row_text.h"
#include "editor/torles_tobb.h"
#include "files/cd2cd1.h"
#include "files/ertek2cd.h"
#include "files/fileneve.h"
#include "files/mentes_maskent.h"
#include "files/open_flow.h"
#include "formats/document_path.h"
#include "platform/desktop/temp_folder.h"
#include "platform/text/text.h"
#include "shell/hibaki.h"
#include "shell/kiszoveg.h"

namespace editor {

using rules::RowTextToMemoText;
namespace {

using testing::Row;
using testing::RowCommandRig;
namespace field = dataset::subtitle_field;

// Ten rows two seconds apart; row 5 overlaps row 6, row 7 is empty, a few hold what the
// corrections look for.
std::vector<Row> TenRows() {
  std::vector<Row> rows;
  for (int i = 1; i <= 10; ++i) {
    // Zero-pads the seconds so every time has two digits: for i below 5, 2*i is a single digit (i
    // = 3 gives "06"), and from i = 5 on it is already two digits (i = 5 gives "10", i = 10 gives
    // "20").
    const std::string second = (i < 5 ? "0" : "") + std::to_string(2 * i);
    rows.push_back(
        {"00:00:" + second + ",000", "00:00:" + second + ",900", "Sor " + std::to_string(i)});
  }
  // The indices are zero-based, so rows[1] is row 2, rows[4] is row 5 and rows[8] is row 9.
  rows[1].text = "Szia , hogy vagy ?";
  rows[2].text = "-Igen.|-Nem.";
  rows[3].text = "(nevet) Ez egy nagyon hosszú sor, amely túl van a harminchét betűn is.";
  // Row 5 now ends at 00:00:12,500, past row 6's start of 00:00:12,000.
  rows[4].end = "00:00:12,500";
  rows[6].text = "";
  // RunAndType starts every run on row 9 and expects the text box to show "Kilenc\r\nsor", so the
  // stored "|" appears in the panel as a CRLF line break.
  rows[8].text = "Kilenc|sor";
  return rows;
}

// Each answer helper is called before the step that opens the window it answers, because the
// handler must be in place when that window appears.
struct PanelRig : RowCommandRig {
  // The editing controls on, as after a file was read.
  PanelRig() : RowCommandRig("Time", TenRows()) {
    // Runs the program's after-file-chosen step first, then enables the controls, so the rig
    // starts in the state a read file leaves.
    files::AfterFileChosen(program, false);
    program.Felirat->EnableEditingControls();
  }

  // `count` covers a command that shows several OK messages, with one answer queued for each. A
  // count of 0 queues none; ok(0, ...) uses it for commands that are expected to show no message.
  void AnswerOk(int count = 1) {
    for (int i = 0; i < count; ++i)
      Answer(&shell::TKiszoveg::Bok);
  }
  void AnswerYes() { Answer(&shell::TKiszoveg::Bigen); }
  // The corrections' own plain report window.
  void AnswerPlain() {
    // Pressing Return is what closes this window; it has no named OK button here.
    driver.OnModal("PlainMessage", [this] { driver.Press(ui::keys::kReturn); });
  }
  void CloseList() {
    driver.OnModal("Hibaki", [this] { driver.Click(program.Hibaki->Button1); });
  }

  // The overlap window's check in one of its modes, then "Vissza".
  void OverlapCheck(bool repair) {
    corrections::TAtfedes& window = *program.Atfedes;
    // Opens the overlap window. The radio button picks repair or check-only, and the OK answer is
    // queued before Binditas so the message that follows the check is answered.
    editor().BAtfedesClick();
    driver.Click(repair ? window.RBV : window.RbCsak);
    AnswerOk();
    driver.Click(window.Binditas);
    driver.Click(window.Button2);
  }

  // The search-and-replace window: `steps`, then "Vissza".
  void InReplaceWindow(const std::function<void(TKeresesCsere&)>& steps) {
    // The handler is registered before MkercsereClick opens the window. The steps run while the
    // window is shown, and Button4 closes it before control returns.
    driver.OnModal("KeresesCsere", [this, steps] {
      steps(*program.KeresesCsere);
      driver.Click(program.KeresesCsere->Button4);
    });
    editor().MkercsereClick();
  }

  // A temporary folder that receives the files written by the join, split and save commands.
  desktop_test::TempFolder folder;
};

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  desktop_test::WriteBytes(path, bytes);
}

// The two parts of a join, chosen in the join dialogs, then "Végrehajtás".
void Join(PanelRig& rig) {
  TFelirat& f = rig.editor();
  const std::filesystem::path& dir = rig.folder.path();
  // The two parts as CRLF SRT text: a.srt holds one row and b.srt holds two.
  WriteFile(dir / "a.srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nElső\r\n\r\n");
  WriteFile(dir / "b.srt",
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nMásik\r\n\r\n"
            "2\r\n00:00:03,000 --> 00:00:04,000\r\nHarmadik\r\n\r\n");
  files::TCd2cd1& chooser = *rig.program.Cd2cd1;
  files::TErtek2cd& start = *rig.program.Ertek2cd;
  // Finds the file name in the chooser's list and double-clicks that item. An ASSERT inside this
  // lambda returns only from the lambda, not from Join.
  auto pick = [&rig, &chooser](std::string_view name) {
    const text::LineList& items = chooser.filelistbox.Items();
    const auto found = std::find(items.begin(), items.end(), name);
    ASSERT_NE(found, items.end()) << name;
    rig.driver.DoubleClickItem(chooser.filelistbox, static_cast<int>(found - items.begin()));
  };
  // The Fileneve handler is registered inside the Ertek2cd handler, just before Btalloz opens
  // Fileneve. It sets the output folder and types the name "egesz".
  rig.driver.OnModal("Ertek2cd", [&rig, &start, dir] {
    start.Edit2.SetText("00:01:00,000");
    rig.driver.OnModal("Fileneve", [&rig, dir] {
      files::TFileneve& window = *rig.program.Fileneve;
      window.dlb.SetDirectory(dir);
      rig.driver.Focus(window.e1);
      rig.driver.Type("egesz");
      rig.driver.Click(window.Bok);
    });
    rig.driver.Click(start.Btalloz);
    rig.driver.Click(start.B2ervenyesit);
  });
  // Both parts are picked from the temp folder before Bervenyesit confirms the choice.
  rig.driver.OnModal("Cd2cd1", [&] {
    chooser.DirectoryListBox1.SetDirectory(dir);
    pick("a.srt");
    pick("b.srt");
    rig.driver.Click(chooser.Bervenyesit);
  });
  // The two radio choices select the join mode. The windows opened by BfilekiClick are answered by
  // the handlers registered above.
  ASSERT_TRUE(rig.driver.Click(f.RB12));
  ASSERT_TRUE(rig.driver.Click(f.RB12cd2));
  f.BfilekiClick();
  rig.AnswerOk();  // "A file-t elmentettem!"
  ASSERT_TRUE(rig.driver.Click(f.Bvegre21));
}

// "X CD -> X CD", row 5 picked as part 2's first row, "Végrehajtás", then back to the panel.
void Split(PanelRig& rig) {
  TFelirat& f = rig.editor();
  // Gives the split a current file in the temp folder, both as the stored path and as the name
  // shown in the editor.
  rig.program.state.CurrentFilePath = formats::ShownPath(rig.folder.path() / "film.srt");
  f.Efilenev.SetText("film.srt");
  ASSERT_TRUE(rig.driver.Click(f.RB12));
  f.cds.SetRecNo(5);
  // The OK answer is queued before Bvegrehajt, which shows the message it answers.
  rig.AnswerOk();
  ASSERT_TRUE(rig.driver.Click(f.Bvegrehajt));
  ASSERT_TRUE(rig.driver.Click(f.RB1));
}

// `name` goes into SCOPED_TRACE, so a failure reports which command broke the panel.
struct Command {
  const char* name;
  std::function<void(PanelRig&)> run;
};

std::vector<Command> Commands() {
  // Builds a command that queues `count` OK answers and then calls the handler through a member
  // pointer on the rig's editor.
  auto ok = [](int count, void (TFelirat::*handler)()) {
    return [count, handler](PanelRig& rig) {
      rig.AnswerOk(count);
      (rig.editor().*handler)();
    };
  };
  // Commands run in list order, and RunAndType gives each one a new PanelRig with the same ten
  // rows.
  return {
      {"Átfedés, Csak vizsgálat", [](PanelRig& rig) { rig.OverlapCheck(false); }},
      {"Átfedés, Vizsgálat+javítás", [](PanelRig& rig) { rig.OverlapCheck(true); }},
      {"Átfedés, Lista",
       [](PanelRig& rig) {
         // A first overlap check runs before the list is asked for. A second run's Blista then
         // opens the list window, which CloseList closes through its Button1.
         rig.OverlapCheck(false);
         rig.editor().BAtfedesClick();
         rig.AnswerOk();
         rig.driver.Click(rig.program.Atfedes->Binditas);
         rig.CloseList();
         rig.driver.Click(rig.program.Atfedes->Blista);
         rig.driver.Click(rig.program.Atfedes->Button2);
       }},
      {"0,5 mp-es sorok kibővítése", ok(1, &TFelirat::N05mpessorkibvtse1Click)},
      {"0,5 mp-es sorok listája", ok(1, &TFelirat::L05Click)},
      {"Általános javítás", ok(1, &TFelirat::BOsszesClick)},
      {"Agresszív sortörés",
       [](PanelRig& rig) {
         // The plain report window is answered with Return instead of the OK dialog.
         rig.AnswerPlain();
         rig.editor().agresszivClick();
       }},
      {"Hangutánzó szavak",
       [](PanelRig& rig) {
         rig.AnswerPlain();
         rig.editor().HangutnzszavaksNevektrlse1Click();
       }},
      {"Hangutánzó szavak 2",
       [](PanelRig& rig) {
         rig.AnswerPlain();
         rig.editor().Hangutnzszavaksnevektrlse2Click();
       }},
      {"Párbeszéd vonalak", ok(1, &TFelirat::BvonalClick)},
      {"Írásjel után szóköz", ok(1, &TFelirat::karakterekutntegyenspacet1Click)},
      {"Írásjel előtti szóköz", ok(1, &TFelirat::karakterekelttispaceeltntetse1Click)},
      {"Rövid sorok összevonása", ok(1, &TFelirat::BohClick)},
      {"l -> I", ok(1, &TFelirat::lgomb1Click)},
      {"Ékezetek", ok(1, &TFelirat::kezgomb1Click)},
      {"Kisbetűk", ok(1, &TFelirat::sszesbetkisbetlegyen1Click)},
      {"Üres sorok törlése", ok(1, &TFelirat::ressoroktrlse1Click)},
      {"4 soros sorok megtörése", ok(0, &TFelirat::N4sorossorokmegtrse1Click)},
      {"Sorfelezés", ok(1, &TFelirat::Sorfelezs3872bet1Click)},
      {"Teljes formázás", ok(0, &TFelirat::FeliratTeljesClick)},
      {"Lista",
       [](PanelRig& rig) {
         // The general correction runs first, then BlistaClick opens the list window, whose close
         // handler is already in place.
         rig.AnswerOk();
         rig.editor().BOsszesClick();
         rig.CloseList();
         rig.editor().BlistaClick();
       }},
      {"Több sor törlése",
       [](PanelRig& rig) {
         // Rows 2 to 4 of the ten are deleted. The OK answer is queued inside the handler, before
         // Btorles shows its report.
         TTorlesTobb& window = *rig.program.TorlesTobb;
         rig.driver.OnModal("TorlesTobb", [&rig, &window] {
           window.SPelso.SetText("2");
           window.SPutso.SetText("4");
           rig.AnswerOk();
           rig.driver.Click(window.Btorles);
         });
         rig.editor().BtobbsorClick();
       }},
      {"2 CD -> 1 CD", Join},
      {"1 CD -> 2 CD", Split},
      {"Fps átváltása",
       [](PanelRig& rig) {
         TFpsValtas& w = *rig.program.FpsValtas;
         rig.driver.OnModal("FpsValtas", [&rig, &w] {
           // Picks the 25 and 23,976 entries by their captions, so the test does not depend on
           // their positions in the boxes.
           rig.driver.Choose(w.cb1, w.cb1.IndexOf("25"));
           rig.driver.Choose(w.cb2, w.cb2.IndexOf("23,976"));
           rig.AnswerOk();
           rig.driver.Click(w.Button1);
         });
         rig.driver.Click(rig.editor().Batvaltas);
       }},
      {"Time -> Frame",
       [](PanelRig& rig) {
         TFelirat& f = rig.editor();
         // Switching the time base to frames rebuilds the table in the new unit while the panel is
         // not listening.
         rig.driver.Choose(f.beosztas, f.beosztas.IndexOf("Frame"));
       }},
      {"Frame -> Time",
       [](PanelRig& rig) {
         TFelirat& f = rig.editor();
         // Moves to row 9 between the two switches, so the switch back to time starts from a row
         // other than the one RunAndType picked.
         rig.driver.Choose(f.beosztas, f.beosztas.IndexOf("Frame"));
         f.cds.SetRecNo(9);
         rig.driver.Choose(f.beosztas, f.beosztas.IndexOf("Time"));
       }},
      {"Összes találat cseréje",
       [](PanelRig& rig) {
         rig.InReplaceWindow([&rig](TKeresesCsere& w) {
           // Replaces "Sor" with "Rés". The OK answer is queued before Bosszes shows its report.
           w.Emit.SetText("Sor");
           w.Emire.SetText("Rés");
           rig.AnswerOk();
           rig.driver.Click(w.Bosszes);
         });
       }},
      {"Keresés és csere, Lista",
       [](PanelRig& rig) {
         rig.InReplaceWindow([&rig](TKeresesCsere& w) {
           w.Emit.SetText("Sor");
           w.Emire.SetText("Rés");
           rig.AnswerOk();
           rig.driver.Click(w.Bosszes);
           // After the replacement, Blistaa opens the list window, which CloseList closes.
           rig.CloseList();
           rig.driver.Click(w.Blistaa);
         });
       }},
      {"Sor törlése",
       [](PanelRig& rig) {
         // With CBdelete checked the row is deleted without the yes/no question;
         // DeleteRow.QuestionAndAnswers shows this with its no-question case.
         rig.editor().CBdelete.SetChecked(true);
         rig.editor().BtorlesClick();
       }},
      {"ÖV", [](PanelRig& rig) { rig.editor().BovClick(); }},
      {"1-2", [](PanelRig& rig) { rig.editor().B12Click(); }},
      {"Ugrás erre a sorra",
       [](PanelRig& rig) {
         // Types row 3 into the jump box, so the current row moves from 9 to 3.
         rig.editor().Eugras.SetText("3");
         rig.editor().BugrasClick();
       }},
      {"Beszúrás", [](PanelRig& rig) { rig.editor().BbeszurasClick(); }},
      {"Mentés",
       [](PanelRig& rig) {
         TFelirat& f = rig.editor();
         // Gives the save a file in the temp folder and marks the subtitle modified, then queues
         // an OK for the message the save shows.
         rig.program.state.CurrentFilePath = formats::ShownPath(rig.folder.path() / "film.srt");
         f.Efilenev.SetText("film.srt");
         f.MarkModified();
         rig.AnswerOk();
         f.Mentes1Click();
       }},
      {"Mentés Más Néven",
       [](PanelRig& rig) {
         files::TMentesMaskent& window = *rig.program.MentesMaskent;
         const std::filesystem::path dir = rig.folder.path();
         rig.driver.OnModal("MentesMaskent", [&rig, &window, dir] {
           ui::ListView& list = window.Lista;
           const int columns = list.ClientWidth() / ui::ListView::kCellWidth;
           int index = 0;
           while (list.Items()[index].caption != "DVD Subtitle System")
             ++index;
           rig.driver.OnModal("Fileneve", [&rig, dir] {
             files::TFileneve& names = *rig.program.Fileneve;
             names.dlb.SetDirectory(dir);
             // Empties the name box before typing, so only "film" is entered as the file name.
             names.e1.SetText("");
             rig.driver.Focus(names.e1);
             rig.driver.Type("film");
             rig.driver.Click(names.Bok);
           });
           rig.driver.DoubleClickAt(list, (index % columns) * ui::ListView::kCellWidth + 10,
                                    (index / columns) * ui::ListView::kCellHeight + 10);
         });
         // Ctrl+Shift+S opens the save-as window answered by the handler above.
         rig.driver.Press('S', ui::ShiftState::kCtrl | ui::ShiftState::kShift);
       }},
      {"Módosítás",
       [](PanelRig& rig) {
         TFelirat& f = rig.editor();
         // Enters a time in Emodositas and applies it with Bmodok.
         f.Emodositas.SetText("00:00:01,000");
         rig.driver.Click(f.Bmodok);
       }},
  };
}

// One row's three visible fields. The defaulted == lets whole tables be compared, and PrintTo
// makes gtest print rows readably when a comparison fails.
struct RowValues {
  std::string start;
  std::string end;
  std::string text;
  bool operator==(const RowValues&) const = default;
  friend void PrintTo(const RowValues& row, std::ostream* out) {
    *out << row.start << " " << row.end << " " << row.text;
  }
};

// Record numbers run from 1 to RecordCount, so element i of the result is row i+1.
std::vector<RowValues> Rows(dataset::RowTable& table) {
  std::vector<RowValues> rows;
  for (int row = 1; row <= table.RecordCount(); ++row)
    rows.push_back({std::string(table.Cell(row, field::kKezdes)),
                    std::string(table.Cell(row, field::kBefejezes)),
                    std::string(table.Cell(row, field::kSzoveg))});
  return rows;
}

void RunAndType(const Command& command) {
  PanelRig rig;
  TFelirat& f = rig.editor();
  // Every command starts from row 9, whose two-line text checks the "|" to CRLF conversion.
  f.cds.SetRecNo(9);
  ASSERT_EQ(f.szoveg.Text(), "Kilenc\r\nsor");
  command.run(rig);
  ASSERT_EQ(rig.driver.Verify(), "");
  // The panel must be listening again; both the flag and the visible edit group are checked after
  // the command.
  ASSERT_FALSE(rig.program.state.InternalUpdate);
  ASSERT_TRUE(f.GB1.Visible());

  // The command may have moved the current row. Whatever row is current now, the number box, both
  // times and the text must all match that row.
  const int current = f.cds.RecNo();
  ASSERT_GE(current, 1);
  EXPECT_EQ(f.Esorszam.Text(), text::IntToStr(current));
  EXPECT_EQ(f.kezdes.Text(), f.cds.Value(field::kKezdes));
  EXPECT_EQ(f.befejezes.Text(), f.cds.Value(field::kBefejezes));
  EXPECT_EQ(f.szoveg.Text(), RowTextToMemoText(f.cds.Value(field::kSzoveg)));

  // Snapshots the whole table and appends "Q" to the current row's text in the copy. After typing,
  // the table must equal this copy, so an edit landing in any other row fails.
  std::vector<RowValues> expected = Rows(f.cds);
  expected[current - 1].text += "Q";
  ASSERT_TRUE(rig.driver.Focus(f.szoveg));
  // Ctrl+End puts the caret at the end of the last line, so the typed "Q" goes at the end of the
  // stored text as well.
  rig.driver.Press(ui::keys::kEnd, ui::kCtrl);
  rig.driver.Type("Q");
  // Typing must not move the current row either.
  EXPECT_EQ(f.cds.RecNo(), current);
  EXPECT_EQ(Rows(f.cds), expected);
}

TEST(PanelAfterCommands, ShowsTheCurrentRowAndTypingEditsOnlyIt) {
  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.name);
    RunAndType(command);
  }
}

}  // namespace
}  // namespace editor
