// The translation window's frame: its two layouts applied, the commands that open files into it,
// the transparency switch, the clock, the exits and the reset done when the window is entered.
#include <ctime>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "editor/rules/window_rules.h"
#include "files/kereses.h"
#include "platform/base/scope.h"
#include "shell/fo_form.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "translation/ford_elott.h"
#include "translation/forditas.h"
#include "translation/forditas_layouts.h"

namespace translation {

namespace {

// The caption shared by both layout switches' questions and by the too-small-screen notice.
constexpr std::string_view kLayoutCaption = "Felbontás átállítása!";

}  // namespace

// Buttons and their menu items share one handler, so either route runs the same code. The save,
// editing and command handlers are wired by their own methods.
void TForditas::WireHandlers() {
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this](ui::CloseAction& action) { FormClose(action); };
  // The close box asks about unsaved changes as the exit buttons do; "Mégsem" stays.
  OnCloseBox = [this](bool& can_close) { can_close = MayLeave(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  BitBtn2.OnClick = [this] { BitBtn2Click(); };
  Eredetifeliratmegnyitsa1.OnClick = [this] { BitBtn2Click(); };
  BitBtn4.OnClick = [this] { BitBtn4Click(); };
  Fordtottfeliratmegnyitsa1.OnClick = [this] { BitBtn4Click(); };
  jprojectmegnyits1.OnClick = [this] { jprojectmegnyits1Click(); };
  BitBtn3.OnClick = [this] { BitBtn3Click(); };
  felbonts11.OnClick = [this] { felbonts11Click(); };
  felbonts22.OnClick = [this] { felbonts22Click(); };
  BfKilepes.OnClick = [this] { BfKilepesClick(); };
  Kilps1.OnClick = [this] { BfKilepesClick(); };
  Bfvissza.OnClick = [this] { BfvisszaClick(); };
  Visszafmenbe1.OnClick = [this] { BfvisszaClick(); };
  atlatszo2.OnClick = [this] { atlatszo2Click(); };
  WireSaveHandlers();
  WireEditingHandlers();
  WireCommandHandlers();
}

// Both gauges start at zero. The layout comes from the shared ScreenLayout and is applied with
// kNem, so building the window does not show it.
void TForditas::FormCreate() {
  EEszazalek.SetProgress(0);
  EFszazalek.SetProgress(0);
  if (program_.state.ScreenLayout == shell::kLayout800)
    LayoutTranslation800(LayoutShow::kNem);
  else
    LayoutTranslation1024(LayoutShow::kNem);
}

// The reset runs once per entry: FormClose sets entry_reset_pending_. Later activations, such as
// returning from the open window or a message box, keep what the user has loaded.
void TForditas::FormActivate() {
  if (!entry_reset_pending_)
    return;
  entry_reset_pending_ = false;
  Button8.Hide();
  Button9.Hide();
  for (ui::MenuItem* item : {&DoltE, &VastagitottE, &AlahuzottE, &DoltF, &VastagitottF, &AlahuzottF,
                             &eleE, &EleF, &MogeE, &MogeF, &MindenE, &MindenF}) {
    item->SetEnabled(false);
  }
  program_.state.TextClipboard.clear();
  EEszazalek.Hide();
  EFszazalek.Hide();
  // Every entry starts as the first: nothing of the last visit is offered over the empty
  // tables until a loader fills a side and shows its controls.
  for (ui::Edit* editor : {&Edit0, &Edit1, &Edit2, &Edit4, &Edit5, &Edit6})
    editor->Hide();
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{&Button1, &Button2, &Button4, &Button5})
    control->Hide();
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{&Esave, &Fsave, &Esorbe, &Fsorbe, &EsorDel, &FsorDel,
                                           &BEell, &BFell, &EkerE, &EkerF, &BkerE, &BkerF}) {
    control->SetEnabled(false);
  }
  for (ui::MenuItem* item : {&Pem, &Pfm, &Pmm, &Kef, &kff, &KivagasE, &MasolasE, &BeillesztesE,
                             &KivagasF, &MasolasF, &BeillesztesF}) {
    item->SetEnabled(false);
  }
  // The paths and saved-row snapshots go with the loads, so the next load starts a side with no
  // file and nothing saved to compare against.
  SourcePath.clear();
  TranslationPath.clear();
  ForgetLoadedSides();
  source_saved_rows_.clear();
  translation_saved_rows_.clear();
}

// Neither side holds a load any more.
void TForditas::ForgetLoadedSides() {
  SourceLoaded = false;
  TranslationLoaded = false;
  SourcePartial = false;
  TranslationPartial = false;
  SourceTextsCut = false;
  TranslationTextsCut = false;
  SourceLettersReplaced = false;
  TranslationLettersReplaced = false;
}

void TForditas::BitBtn2Click() {
  // The original side (kEredeti) is recorded as the purpose before the shared open window is
  // shown.
  program_.state.OpenPurpose = shell::open_purpose::kEredeti;
  ShowOpenWindow();
}

void TForditas::BitBtn4Click() {
  program_.state.OpenPurpose = shell::open_purpose::kForditott;
  ShowOpenWindow();
}

// While the modal open window runs, hold_load_notices_ is true, so loaders queue their notices
// through ShowLoadNotice instead of showing them over it. The restorer resets the flag before the
// queue is run.
void TForditas::ShowOpenWindow() {
  {
    const base::ValueRestorer<bool> hold(hold_load_notices_, true);
    program_.Kereses->ShowModal();
  }
  // The queue is moved out and cleared before anything is shown, leaving the member empty for the
  // next open.
  std::vector<std::function<void()>> notices = std::move(held_load_notices_);
  held_load_notices_.clear();
  for (const std::function<void()>& show : notices)
    show();
}

void TForditas::OpenIntoSide(Side side) {
  const bool source = side == Side::kSource;
  shell::SharedState& state = program_.state;
  // A save asked for here names its own file: the chosen one is loaded afterwards.
  const formats::ShownPath chosen = state.CurrentFilePath;
  const std::string chosen_name = state.CurrentFileName;
  // Only the side about to be replaced is asked about. A "Mégsem" or a failed save loads nothing.
  // A save may overwrite CurrentFilePath and CurrentFileName, so the chosen file is put back
  // afterwards.
  if (!MayDiscardSides(source, !source))
    return;
  state.CurrentFilePath = chosen;
  state.CurrentFileName = chosen_name;
  if (source)
    LoadSourceSubtitle();
  else
    LoadTranslated();
}

void TForditas::ShowLoadNotice(std::function<void()> show) {
  if (hold_load_notices_)
    held_load_notices_.push_back(std::move(show));
  else
    show();
}

void TForditas::jprojectmegnyits1Click() {
  program_.FordElott->ShowModal();
}

// Unlike the project command, this clears the dialog's path and box and checks Ferb1 before
// showing it.
void TForditas::BitBtn3Click() {
  TFordElott& dialog = *program_.FordElott;
  dialog.Eef.SetText("");
  dialog.SourcePath.clear();
  dialog.Ferb1.SetChecked(true);
  dialog.ShowModal();
}

void TForditas::felbonts11Click() {
  shell::SharedState& state = program_.state;
  // DialogReply is set before the question. Only "Igen" switches. Then the items swap so that only
  // the other layout stays offered.
  state.DialogReply = shell::dialog_reply::kFelbontas;
  if (shell::AskYesNo(program_, kLayoutCaption,
                      "Biztos át akar térni a 800x600-as programbéli felbontásra?") !=
      shell::BoxButton::kIgen)
    return;
  state.ScreenLayout = shell::kLayout800;
  felbonts11.SetEnabled(false);
  felbonts22.SetEnabled(true);
  LayoutTranslation800(LayoutShow::kIgen);
}

void TForditas::felbonts22Click() {
  shell::SharedState& state = program_.state;
  state.DialogReply = shell::dialog_reply::kFelbontas;
  const ui::Screen& screen = App().GetScreen();
  // Both sides of the screen must exceed 800x600. For example, 1024x600 is refused because its
  // height is not above 600.
  if (screen.Width() <= 800 || screen.Height() <= 600) {
    shell::Inform(program_, kLayoutCaption, "Túl kicsi a képernyő felbontása ahhoz,",
                  "hogy átállítsam a program felbontását!");
    return;
  }
  if (shell::AskYesNo(program_, kLayoutCaption,
                      "Biztos át akar térni a 1024x768-as programbéli felbontásra?") !=
      shell::BoxButton::kIgen)
    return;
  state.ScreenLayout = shell::kLayout1024;
  felbonts11.SetEnabled(true);
  felbonts22.SetEnabled(false);
  LayoutTranslation1024(LayoutShow::kIgen);
}

void TForditas::BfKilepesClick() {
  // Unsaved changes are settled first. StartState tells FormClose and the start window whether to
  // end or go back.
  if (!MayLeave())
    return;
  program_.state.StartState = shell::start_state::kKi;
  Close();
}

void TForditas::BfvisszaClick() {
  if (!MayLeave())
    return;
  program_.state.StartState = shell::start_state::kVissza;
  Close();
}

// Every way the window closes, its close box included: StartState becomes "ki" unless the user
// went back ("vissza"), both tables are closed and the start window is shown again, which ends
// the program on "ki" and stays on "vissza".
void TForditas::FormClose(ui::CloseAction&) {
  shell::SharedState& state = program_.state;
  if (state.StartState != shell::start_state::kVissza)
    state.StartState = shell::start_state::kKi;
  cdsE.Close();
  cdsF.Close();
  ForgetLoadedSides();
  // Marks the next activation to reset the window to its first state.
  entry_reset_pending_ = true;
  program_.FoForm->Show();
}

void TForditas::atlatszo2Click() {
  SetAlphaBlend(atlatszo2.Checked());
}

void TForditas::Timer1Timer() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // If localtime_r fails, the clock keeps its last caption.
  if (localtime_r(&now, &local) != nullptr)
    ido1.SetCaption(editor::rules::ClockText(local));
}

// Names the window does not hold are skipped. Auto-sized labels are only moved and keep their own
// size; ido1, for example, is listed with zero width and height.
void TForditas::PlaceControls(const WindowLayout& layout) {
  for (const ControlPlace& place : layout.places) {
    ui::Control* control = FindControl(place.control);
    if (control == nullptr)
      continue;
    const auto* label = dynamic_cast<const ui::Label*>(control);
    if (label != nullptr && label->AutoSize())
      control->SetBounds(place.bounds.left, place.bounds.top, control->Width(), control->Height());
    else
      control->SetBounds(place.bounds);
  }
}

void TForditas::ApplyLayout(const WindowLayout& layout, LayoutShow show) {
  Hide();
  // Constraints are cleared before resizing, so the previous layout's fixed size cannot clamp the
  // new one. They are then pinned to the new size, so the user cannot resize the window.
  SetConstraints({});
  SetBounds(Left(), Top(), layout.width, layout.height);
  SetConstraints({.min_width = layout.width,
                  .max_width = layout.width,
                  .min_height = layout.height,
                  .max_height = layout.height});
  PlaceControls(layout);
  // The window stays hidden after a layout applied during creation. Only the menu switches pass
  // kIgen.
  if (show == LayoutShow::kIgen)
    Show();
}

void TForditas::LayoutTranslation1024(LayoutShow show) {
  ApplyLayout(TranslationLayout1024(), show);
}

void TForditas::LayoutTranslation800(LayoutShow show) {
  ApplyLayout(TranslationLayout800(), show);
}

}  // namespace translation
