/*
 * Runs the program's start form, a window of picture buttons that hands control to the other forms
 * held by Program. The constructor lays out the picture, captions, glyphs and tab order and wires
 * each button's handlers before calling Created. FormCreate records the screen layout, the joined
 * command-line arguments as the start file, and the first start state. FormActivate closes the
 * form on a screen that is too small, enables the layout menus of the editor and translation
 * forms, and closes once the start state is kKi. Each opening button hides this form, sets the
 * open mode or start state, shows another form modally and closes when that form left kKi.
 */
#include "shell/fo_form.h"

#include <filesystem>
#include <initializer_list>
#include <optional>

#include "editor/felirat.h"
#include "formats/document_path.h"
#include "shell/message_box.h"
#include "shell/pictures.h"
#include "shell/program.h"
#include "shell/start.h"
#include "shell/uj_felirat.h"
#include "shell/verzioinfo.h"
#include "translation/forditas.h"

namespace shell {

namespace {

constexpr char kEscape = 27;

// The second line of the failed association's message.
std::string AssociationFailureText(const desktop::AssociationResult& result) {
  using desktop::AssociationFailure;
  // kNotTheDefault and kNone share the message after the switch.
  switch (result.failure) {
    case AssociationFailure::kBadProgramPath:
      return "A program helye nem írható be a hozzárendelésbe!";
    case AssociationFailure::kNoApplicationsFolder:
      return "Nem található a felhasználó alkalmazásmappája!";
    case AssociationFailure::kEntryNotWritten:
      return "Nem írható a következő file: " + formats::TextOfPath(result.desktop_file);
    case AssociationFailure::kNoXdgMime:
      return "Nincs telepítve az xdg-mime program (xdg-utils csomag)!";
    case AssociationFailure::kDefaultNotSet:
      return "Az xdg-mime nem tudta beállítani az alapértelmezett programot!";
    case AssociationFailure::kNotTheDefault:
    case AssociationFailure::kNone:
      break;
  }
  return "Az srt file-ok alapértelmezett programja mégsem a Vemko lett!";
}

}  // namespace

TFoForm::TFoForm(shell::Program& program) : Form(program.app, "FoForm"), program_(program) {
  // The caption depends on whether the program has a film player.
  SetCaption(program.FilmPlayer() ? "Vemko v6.873" : "Vemko v6.873VN");
  // Width may range from 273 to 293 and height from 355 to 375, and maximizing is off, so the form
  // stays near its 293 by 375 design size.
  SetConstraints({.min_width = 273, .max_width = 293, .min_height = 355, .max_height = 375});
  SetBounds(0, 0, 293, 375);
  SetBorderIcons({.system_menu = true, .minimize = true, .maximize = false});
  SetPosition(ui::FormPosition::kScreenCenter);

  FitPicture();
  Image1.SetStretch(true);
  Image1.SetPicture(LoadPicture("start"));

  Button1.SetCaption("Verzióinfo");
  BitBtn3.SetCaption("Megnyitás");
  BitBtn3.SetGlyph(LoadPicture("megnyitas"));
  BitBtn2.SetCaption("Új felirat készítése");
  BitBtn2.SetGlyph(LoadPicture("uj"));
  BitBtn4.SetCaption("Fordítás");
  BitBtn4.SetGlyph(LoadPicture("forditas"));
  BitBtn1.SetGlyph(LoadPicture("kilepes"));
  BitBtn1.SetHint("Kilépés");
  Button2.SetCaption(".srt kiterjesztés hozzárendelése a Vemko-hoz");

  BitBtn3.SetTabOrder(0);
  BitBtn2.SetTabOrder(1);
  BitBtn4.SetTabOrder(2);
  BitBtn1.SetTabOrder(3);
  Button1.SetTabOrder(4);
  Button2.SetTabOrder(5);

  BitBtn3.OnClick = [this] { BMegnyitasClick(); };
  BitBtn2.OnClick = [this] { BitBtn2Click(); };
  BitBtn4.OnClick = [this] { BitBtn4Click(); };
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  // Escape pressed while any of the six buttons has focus closes the form.
  for (ui::Button* button : std::initializer_list<ui::Button*>{&BitBtn3, &BitBtn2, &BitBtn4,
                                                               &BitBtn1, &Button1, &Button2}) {
    button->OnKeyPress = [this](char& ch) { BitBtn1KeyPress(ch); };
  }
  OnActivate = [this] { FormActivate(); };
  // The client area is known for sure once the window manager has framed the window.
  OnPaint = [this] { FitPicture(); };
  OnResize = [this] { FitPicture(); };
  OnCreate = [this] { FormCreate(); };
  Created();
}

void TFoForm::FitPicture() {
  // The image covers the whole client area, and with stretching on, the picture scales to fit it.
  Image1.SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void TFoForm::FormCreate() {
  SharedState& state = program_.state;
  const ui::Screen& screen = App().GetScreen();
  state.ScreenLayout = ClassifyScreen(screen.Width(), screen.Height());
  // The command-line arguments are joined into one path, which becomes the start file.
  state.StartFile = std::filesystem::path(JoinArguments(program_.options.arguments));
  state.StartState = start_state::kBe;
}

void TFoForm::FormActivate() {
  SharedState& state = program_.state;
  // A screen that is too small is reported, and the form closes before any menus are set.
  if (state.ScreenLayout == kLayoutTooSmall) {
    ShowError(program_, "Probléma!", "A képernyő felbontása túl kicsi!",
              "Minimum felbontás:800x600");
    Close();
    return;
  }
  // Only layouts that have menu states enable the menus, on both the editor and the translation
  // form.
  if (std::optional<LayoutMenuStates> menus = LayoutMenusFor(state.ScreenLayout)) {
    program_.Felirat->EnableLayoutMenus(*menus);
    program_.Forditas->EnableLayoutMenus(*menus);
  }
  // Every activation, the one after a modal form returns included, closes this form when the start
  // state is kKi.
  if (state.StartState == start_state::kKi)
    Close();
}

void TFoForm::BMegnyitasClick() {
  SharedState& state = program_.state;
  editor::TFelirat& editor = *program_.Felirat;

  Hide();
  state.OpenMode = open_mode::kMegnyitas;
  // The returning states kVissza and kBe2 are reset to kBe before the editor opens.
  if (state.StartState == start_state::kVissza || state.StartState == start_state::kBe2)
    state.StartState = start_state::kBe;

  editor.ResetForOpening();
  editor.ShowModal();
  // A modal form signals quitting by leaving kKi in the start state.
  if (state.StartState == start_state::kKi)
    Close();
}

void TFoForm::BitBtn2Click() {
  SharedState& state = program_.state;
  Hide();
  state.OpenMode = open_mode::kUj;
  if (state.StartState == start_state::kBe2)
    state.StartState = start_state::kBe;

  program_.UjFelirat->ShowModal();
  if (state.StartState == start_state::kKi) {
    Close();
  } else if (state.StartState == start_state::kBe2) {
    state.StartState = start_state::kBe;
  }
}

void TFoForm::BitBtn4Click() {
  SharedState& state = program_.state;
  // The start state is set to kFor before the translation form is reset and shown.
  state.StartState = start_state::kFor;
  Hide();
  program_.Forditas->ResetForNewTranslation();
  program_.Forditas->ShowModal();
  if (state.StartState == start_state::kKi)
    Close();
}

void TFoForm::BitBtn1Click() {
  Close();
}

void TFoForm::Button1Click() {
  program_.Verzioinfo->ShowModal();
}

void TFoForm::Button2Click() {
  SharedState& state = program_.state;
  // Records in the shared state which question is being asked, before the yes/no box appears.
  state.DialogReply = dialog_reply::kHozzarendeles;
  // Only a yes answer goes on to the association.
  if (AskYesNo(program_, "Hozzárendelés", "Tényleg hozzá szeretné rendelni a",
               "Vemko progamot az srt kiterjesztéshez?") != BoxButton::kIgen)
    return;
  const desktop::AssociationResult result = desktop::AssociateSubRipFiles(association);
  // A failure shows the general line plus the cause from AssociationFailureText.
  if (!result.ok) {
    ShowError(program_, "Kiterjesztés átállítása", "Nem sikerült az asszociáció!",
              AssociationFailureText(result));
    return;
  }
  Inform(program_, "Kiterjesztés átállítása", "Sikeresen végrehajtódott az asszociáció!",
         "Kérem indítsa újra a gépet!");
}

void TFoForm::BitBtn1KeyPress(char& ch) {
  if (ch == kEscape)
    Close();
}

}  // namespace shell
