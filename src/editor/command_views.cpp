// What the commands of other folders (reading, saving, joining, export, the corrections) ask of
// the editor window: its options, its progress box, what its row panel and name box show, and
// which of its commands their outcome turns on or off. They name none of its controls.
#include <string>
#include <string_view>

#include "editor/felirat.h"
#include "platform/ui/enable.h"

namespace editor {

ui::Gauge& TFelirat::ProgressGauge() {
  return Fszazalek;
}

void TFelirat::ShowReadProgress() {
  Fszazalek.SetProgress(0);
  Fszazalek.SetVisible(true);
}

bool TFelirat::DropsLeadingBreaks() const {
  return Max2.Checked();
}

bool TFelirat::ReadReportSilenced() const {
  return Beolvas.Checked();
}

bool TFelirat::SaveChecksTimes() const {
  return MentAt.Checked();
}

bool TFelirat::SaveSkipsEmptyText() const {
  return UresNe.Checked();
}

std::string TFelirat::FileNameShown() const {
  return Efilenev.Text();
}

void TFelirat::ShowTimeBase(std::string_view time_base) {
  beosztas.SetItemIndex(beosztas.IndexOf(time_base));
}

void TFelirat::EmptyRowPanel() {
  szoveg.SetText("");
  kezdes.SetText("");
  befejezes.SetText("");
}

void TFelirat::RefreshRowNumber() {
  Esorszam.Refresh();
}

void TFelirat::KeepTextCaret() {
  szoveg.SetSelStart(szoveg.SelStart());
}

void TFelirat::FocusGrid() {
  racs.SetFocus();
}

void TFelirat::HideGridScrollBar() {
  racs.ShowVerticalScrollBar(false);
}

void TFelirat::EnableSaveAs() {
  MentM1.SetEnabled(true);
}

void TFelirat::ShowMainTextSaved() {
  Mentes1.SetEnabled(false);
  Bertek.SetEnabled(false);
}

void TFelirat::ShowSecondTextSaved() {
  Bertek.SetEnabled(false);
}

void TFelirat::EnableJoinExecution(bool on) {
  Bvegre21.SetEnabled(on);
}

void TFelirat::FocusJoinExecution() {
  Bvegre21.SetFocus();
}

void TFelirat::EnableJoinedRowCommands() {
  for (ui::Button* button : {&Bbeszuras, &Belemoge, &Btorles, &BTorlesTobb, &BMMN})
    button->SetEnabled(true);
}

}  // namespace editor
