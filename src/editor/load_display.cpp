// What a load leaves the editor showing: the grid for one text or two, the commands a read
// subtitle turns on by its time base, those a refused file turns off, the file and editing
// commands. The open flow (files/open_flow.cpp) reads the file and calls these; the
// new-subtitle branch of the activation (window_life.cpp) and the reset before opening
// (window_state.cpp) share the lists of commands below with it, so each list is written once.
#include <string>
#include <string_view>

#include "editor/felirat.h"
#include "files/open_flow.h"
#include "platform/ui/enable.h"
#include "shell/program.h"
#include "timecode/time_base.h"

namespace editor {

using ui::Enable;

void TFelirat::EnableRowMenus(bool on) {
  Enable({&dolt, &dolt2, &Vastagitott, &Alahuzott, &osszesel}, on);
  Enable(
      {&soreleRacs, &sormogeRacs, &sor5mogeRacs, &SorTorlese, &Tobbsortorlese, &Kivagas, &Masolas},
      on);
}

void TFelirat::EnableTimeBaseFeatures(bool time_based) {
  Enable({&BAtfedes, &agressziv, &Szinezes38, &Szinezes3}, time_based);
  Enable({&Cbtobb, &CB3sor, &SEbetu, &BTobbCheck, &B12, &B22, &B21}, time_based);
}

void TFelirat::ShowGridForText(bool second_text) {
  const int text_column = racs.ColumnOfField("Szoveg");
  const int second_column = racs.ColumnOfField("Szoveg2");
  if (second_text) {
    racs.SetColumnVisible(second_column, true);
    racs.SetColumnWidth(second_column, 254);
    racs.SetColumnWidth(text_column, 254);
    SetGridRowSelect(false);
    Mov.SetVisible(true);
    movm.SetVisible(true);
  } else {
    if (racs.Column(second_column).visible) {
      racs.SetColumnVisible(second_column, false);
      racs.SetColumnWidth(text_column, 510);
    }
    SetGridRowSelect(true);
    Mov.SetVisible(false);
    movm.SetVisible(false);
  }
}

void TFelirat::ShowLoadedSubtitle(bool second_text, bool was_modified, bool errors_listed) {
  shell::SharedState& state = program_.state;
  LoadRowIntoEditor();
  UpdateFormatChecks();
  EnableEditingControls();
  // A second text leaves the main text's modified state as it was.
  if (second_text && was_modified) {
    MarkModified();
  }
  if (errors_listed) {
    MarkModified();
  }
  if (cds.IsEmpty()) {
    Enable({&Btorles, &Belemoge, &BTorlesTobb}, false);
  } else {
    Enable({&Btorles, &Belemoge, &BTorlesTobb, &Esorszam, &Bvegelso, &mpm}, true);
    Enable({&BeKeEr, &BeBeEr, &Masikfelirat}, true);
    EnableRowMenus(true);
    if (second_text) {
      MentesMF.SetEnabled(true);
      EditorTwoTextLayout();
    } else {
      EditorOneTextLayout();
    }
    EnableTimeBaseFeatures(state.CurrentTimeBase == timecode::kTimeBaseTime);
  }
  Enable({&Bbeszuras, &cburessor}, true);
  state.StartState = shell::start_state::kFelvitt;
  state.OpenMode = shell::open_mode::kMegnyitas;
  BMMN.SetEnabled(true);
  racs.SetFocus();
}

void TFelirat::DisableRowCommands() {
  EnableRowMenus(false);
  Beillesztes.SetEnabled(false);
  program_.state.TextClipboard.clear();
}

void TFelirat::ShowRefusedLoad(bool second_text) {
  EmptyRowPanel();
  RB1.SetEnabled(false);
  Fszazalek.SetVisible(false);
  Batvaltas.SetEnabled(false);
  DisableRowCommands();
  Enable({&Esorszam, &Cbtobb, &CB3sor, &SEbetu, &BTobbCheck, &B12, &B22, &B21, &Bvegelso, &mpm},
         false);
  // A refused main text can no longer be saved over the file it came from; a refused second
  // text leaves the main text's save commands as they were.
  if (second_text) {
    MentesMF.SetEnabled(false);
  } else {
    Enable({&Bmentes, &BMMN}, false);
    Enable({&Mentes1, &MentM1}, false);
  }
}

void TFelirat::HideReadProgress() {
  Fszazalek.SetVisible(false);
}

void TFelirat::ShowFileName(std::string_view name) {
  Efilenev.SetText(name);
}

void TFelirat::EnableFileCommands() {
  Enable({&racs, &Ekereses, &Bkeresok, &Bmodok, &BKreszletes, &Breszletes}, true);
  Enable({&BMKeres, &BMReszker, &Mkercsere}, true);
  RB1.SetEnabled(true);
  RB1.SetChecked(true);
}

void TFelirat::EnableEditingControls() {
  Enable({&kezdes, &befejezes, &szoveg, &kulonbseg, &Emodositas, &Bmodok}, true);
  MarkSaved();
  Enable({&Breszletes, &BKreszletes, &Batvaltas, &BFPS}, true);
  RB1.SetChecked(true);
  Enable({&BTobbGomb, &Bvonal, &Blista, &Bov, &Bovm, &BOsszes, &L05, &Boh}, true);
  Belso.SetVisible(true);
  Butolso.SetVisible(true);
  beosztas.SetEnabled(true);
  program_.film->EditingControlsEnabled();
}

void TFelirat::SetGridRowSelect(bool on) {
  racs.SetRowSelect(on);
}

void TFelirat::UpdateGridScrollBar() {
  const shell::ScreenLayoutWord layout = program_.state.ScreenLayout;
  if (!cds.Active() || layout == shell::kLayoutNone)
    return;
  racs.ShowVerticalScrollBar(files::GridNeedsScrollBar(layout, cds.RecordCount()));
}

}  // namespace editor
