/*
 * Builds a fixed-size, screen-centred window with three buttons. The first two start the subtitle
 * editor with a time base, and the third, or Escape from the form or any button, returns to the
 * start window. StartEditor hides and closes this window, then prepares the editor and shows it
 * modally from inside the click handler. FormClose runs on close and sets StartState to kKi unless
 * it already holds kBe2, so Button3Click must set the state before it closes.
 */
#include "shell/uj_felirat.h"

#include "editor/felirat.h"
#include "shell/fo_form.h"
#include "shell/program.h"
#include "timecode/time_base.h"

namespace shell {

namespace {

// The character code of Escape, compared with each key press in FormKeyPress.
constexpr char kEscape = 27;

}  // namespace

TUjFelirat::TUjFelirat(shell::Program& program)
    : Form(program.app, "UjFelirat"), program_(program) {
  SetCaption("Új felirat készítése");
  SetPosition(ui::FormPosition::kScreenCenter);

  Label1.SetCaption("Válasszon egyet:");
  Button1.SetCaption("Másodperc alapú (.srt)");
  Button2.SetCaption("Képkocka alapján (.sub)");
  Button3.SetCaption("Vissza");

  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  OnKeyPress = [this](char& ch) { FormKeyPress(ch); };
  // Each button gets the same key handler, so Escape works whichever button has the focus.
  for (ui::Button* button : {&Button1, &Button2, &Button3}) {
    button->OnKeyPress = [this](char& ch) { FormKeyPress(ch); };
  }
  OnClose = [this](ui::CloseAction& action) { FormClose(action); };
  OnCreate = [this] { FormCreate(); };
  Created();
}

void TUjFelirat::FormCreate() {
  SetBounds(0, 0, 475, 155);
  // Equal minimum and maximum sizes keep the window at exactly 475 by 155, so it cannot be
  // resized.
  SetConstraints({.min_width = 475, .max_width = 475, .min_height = 155, .max_height = 155});
}

void TUjFelirat::Button1Click() {
  StartEditor(timecode::kTimeBaseTime);
}

void TUjFelirat::Button2Click() {
  StartEditor(timecode::kTimeBaseFrame);
}

void TUjFelirat::StartEditor(std::string_view time_base) {
  editor::TFelirat& editor = *program_.Felirat;
  // The window is hidden and closed before the editor is shown, so it is not left visible behind
  // the modal editor.
  Hide();
  Close();
  editor.PrepareNewSubtitle(time_base);
  editor.ShowModal();
}

void TUjFelirat::Button3Click() {
  // This is set before Close, so FormClose sees kBe2 and does not overwrite it with kKi.
  program_.state.StartState = start_state::kBe2;
  Close();
  program_.FoForm->Show();
}

void TUjFelirat::FormKeyPress(char& ch) {
  if (ch == kEscape)
    Button3Click();
}

void TUjFelirat::FormClose(ui::CloseAction& /*action*/) {
  // Unless StartState already holds kBe2, as Button3Click leaves it, every close sets kKi.
  if (program_.state.StartState != start_state::kBe2)
    program_.state.StartState = start_state::kKi;
}

}  // namespace shell
