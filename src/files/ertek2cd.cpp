/*
 * Collects the value the second part is to start at and the name of the joined file, between the
 * part chooser and the join. Activation derives the time base of the two chosen parts into the
 * hidden Edit4. That text then picks the default start value, the key filter, the validation and,
 * through the kDupla caller, the file-name window's filter and extension. The file-name window
 * writes JoinTarget and E2cdfilenev. Confirming enables the editor's join command and returns to
 * the editor; the back button returns to the chooser.
 */
#include "files/ertek2cd.h"

#include "editor/felirat.h"
#include "files/cd2cd1.h"
#include "files/fileneve.h"
#include "files/join.h"
#include "formats/join_rules.h"
#include "platform/text/key_filters.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "timecode/checks.h"
#include "timecode/time_base.h"

namespace files {

using formats::JoinTimeBase;

TErtek2cd::TErtek2cd(shell::Program& program) : Form(program.app, "Ertek2cd"), program_(program) {
  SetCaption("Kezdő érték és a File nevének megadása");
  SetBounds(0, 0, 600, 230);
  SetCloseBox(false);
  SetPosition(ui::FormPosition::kScreenCenter);

  Label1.SetCaption("A 2.cd kezdő értéke milyen értékkel szerepeljen az 1. cd-ben:");
  Label3.SetCaption(
      "(Ha pl. az 1.cd utolsó értéke:01:00:00,000 akkor a 2.cd kezdő értéke lehet: "
      "01:00:01,000)");
  Edit2.SetMaxLength(12);
  // Edit4 stays hidden; it only carries the time base for this window and for the file-name
  // window.
  Edit4.SetVisible(false);
  Label4.SetCaption("Kérem adja meg a keletkező file nevét:");
  Btalloz.SetCaption("Tallozás");
  B2ervenyesit.SetCaption("Érvényesít");
  B2ervenyesit.SetEnabled(false);
  Button2.SetCaption("<<< Vissza");

  WireHandlers();
  Created();
}

void TErtek2cd::WireHandlers() {
  OnActivate = [this] { FormActivate(); };
  Edit2.OnChange = [this] { Edit2Change(); };
  E2cdfilenev.OnChange = [this] { Edit2Change(); };
  Edit2.OnKeyPress = [this](char& ch) { Edit2KeyPress(ch); };
  E2cdfilenev.OnClick = [this] { E2cdfilenevClick(); };
  Btalloz.OnClick = [this] { BtallozClick(); };
  B2ervenyesit.OnClick = [this] { B2ervenyesitClick(); };
  Button2.OnClick = [this] { Button2Click(); };
}

void TErtek2cd::FormActivate() {
  const std::string time_base =
      JoinTimeBase(program_.Cd2cd1->JoinFirstPath.Text(), program_.Cd2cd1->JoinSecondPath.Text());
  // An empty result leaves Edit4's previous text, so the default and the filters below follow the
  // last time base set.
  if (!time_base.empty())
    Edit4.SetText(time_base);
  JoinTarget.clear();
  E2cdfilenev.SetText("");
  B2ervenyesit.SetEnabled(false);
  // "Time" starts from "00:00:00,000"; any other base starts from frame "0".
  Edit2.SetText(Edit4.Text() == timecode::kTimeBaseTime ? "00:00:00,000" : "0");
  // Each showing starts in the start value, wherever the focus was when the window was left.
  Edit2.SetFocus();
}

void TErtek2cd::Edit2Change() {
  B2ervenyesit.SetEnabled(!Edit2.Text().empty() && !E2cdfilenev.Text().empty());
}

void TErtek2cd::Edit2KeyPress(char& ch) {
  const char passed =
      Edit4.Text() == timecode::kTimeBaseTime ? text::TimeKeyFilter(ch) : text::DigitKeyFilter(ch);
  // Escape becomes 0 and is swallowed; every other key is what the chosen filter returns.
  ch = passed == text::kEscape ? 0 : passed;
}

void TErtek2cd::E2cdfilenevClick() {
  Btalloz.SetFocus();
}

void TErtek2cd::BtallozClick() {
  // kDupla makes the file-name window use Edit4's time base and send its result back into
  // JoinTarget and E2cdfilenev.
  program_.state.FileDialogCaller = shell::file_dialog_caller::kDupla;
  program_.Fileneve->ShowModal();
}

void TErtek2cd::B2ervenyesitClick() {
  const std::string value = Edit2.Text();
  const timecode::Check check = Edit4.Text() == timecode::kTimeBaseTime
                                    ? timecode::ValidateTimeCode(value)
                                    : timecode::ValidateFrameNumber(value);
  // When the check fails, the window stays open with the value as typed.
  if (!shell::ShowCheck(program_, check))
    return;
  editor::TFelirat& editor = *program_.Felirat;
  // The join itself runs later from the editor's join command, which RunJoin disables again.
  editor.EnableJoinExecution(true);
  Close();
  // The mode is set before the chooser is shown, so its activation returns early and JoinFirstPath
  // and JoinSecondPath stay for RunJoin.
  program_.state.OpenMode = shell::open_mode::k2cd1cd;
  // The chooser's modal showing ends here with its choices kept.
  program_.Cd2cd1->Show();
  program_.Cd2cd1->Close();
  editor.Show();
  editor.FocusJoinExecution();
}

void TErtek2cd::Button2Click() {
  // Unless the open mode changed since the chooser set k22, the chooser's activation clears both
  // boxes and the parts are picked again.
  Close();
  program_.Cd2cd1->Show();
}

}  // namespace files
