/*
 * Collects the two subtitle files to load into the translation window: a source file, and either a
 * translated file or an empty translation. K1 and K2 set OpenPurpose to the side being chosen and
 * then show the search window modally. TakeSource and TakeTranslation store a path and show its
 * text in the matching edit. The "Betöltés" button is enabled only while LoadRuleHolds. Pressing
 * it first asks the translation window to discard both sides, then loads through the shared
 * state's CurrentFilePath.
 */
#include "translation/ford_elott.h"

#include "files/kereses.h"
#include "shell/program.h"
#include "translation/forditas.h"
#include "translation/tool_pictures.h"

namespace translation {

namespace {

constexpr ui::Color kLime = ui::Bgr(0, 255, 0);

// Changes only the colour and keeps the rest of the control's font.
void SetTextColor(ui::Control& control, ui::Color color) {
  ui::Font font = control.GetFont();
  font.color = color;
  control.SetFont(font);
}

}  // namespace

TFordElott::TFordElott(shell::Program& program)
    : Form(program.app, "FordElott"), program_(program) {
  SetCaption("Feliratok bekérése");
  SetBounds(0, 0, 364, 200);
  SetBorderIcons({.system_menu = false, .minimize = false, .maximize = false});
  SetPosition(ui::FormPosition::kScreenCenter);
  SetColor(ui::Bgr(31, 106, 152));

  Label1.SetCaption("Eredeti felirat:");
  SetTextColor(Label1, kLime);
  Eef.SetColor(ui::colors::kWhite);
  // Neither edit takes the Tab stop, and typing and clicks in them move the focus to the choosers.
  // Their text therefore comes through TakeSource and TakeTranslation.
  Eef.SetTabStop(false);
  Ferb1.SetCaption("Fordított felirat:");
  SetTextColor(Ferb1, kLime);
  // The translated-file choice is the default, so the second edit and K2 start enabled.
  Ferb1.SetChecked(true);
  Ferb2.SetCaption("Üres felirat");
  SetTextColor(Ferb2, kLime);
  Eff.SetColor(ui::colors::kWhite);
  Eff.SetTabStop(false);
  // The two choosers open a subtitle through the open window, as the translation window's
  // open buttons do, and look as they look.
  K1.SetGlyph(DrawToolPicture(ToolPicture::kOpenSubtitle));
  K2.SetGlyph(DrawToolPicture(ToolPicture::kOpenSubtitle));
  BFetovabb.SetCaption("Betöltés");
  // The button stays disabled until LoadRuleHolds; FormActivate disables it again each time the
  // window becomes active.
  BFetovabb.SetEnabled(false);
  Button1.SetCaption("<<< Vissza");

  WireHandlers();
  Created();
}

void TFordElott::WireHandlers() {
  OnActivate = [this] { FormActivate(); };
  K1.OnClick = [this] { K1Click(); };
  K2.OnClick = [this] { K2Click(); };
  Eef.OnChange = [this] { EefChange(); };
  // Both edits share EefChange, so a change in either one re-evaluates the rule.
  Eff.OnChange = [this] { EefChange(); };
  Ferb1.OnClick = [this] { Ferb1Click(); };
  Ferb2.OnClick = [this] { Ferb2Click(); };
  BFetovabb.OnClick = [this] { BFetovabbClick(); };
  Button1.OnClick = [this] { Button1Click(); };
  Eef.OnKeyPress = [this](char& key) { EefKeyPress(key); };
  Eff.OnClick = [this] { EffClick(); };
}

bool TFordElott::LoadRuleHolds() const {
  // For example, with a source shown, Ferb1 checked and Eff empty, the rule is false; checking
  // Ferb2 makes it true.
  return !Eef.Text().empty() && ((Ferb1.Checked() && !Eff.Text().empty()) || Ferb2.Checked());
}

void TFordElott::TakeSource(const formats::ShownPath& path) {
  SourcePath = path;
  Eef.SetText(path.Text());
}

void TFordElott::TakeTranslation(const formats::ShownPath& path) {
  TranslationPath = path;
  Eff.SetText(path.Text());
}

std::string TFordElott::SourceFileShown() const {
  return Eef.Text();
}

std::string TFordElott::TranslationFileShown() const {
  return Eff.Text();
}

void TFordElott::FormActivate() {
  BFetovabb.SetEnabled(false);
}

void TFordElott::K1Click() {
  // OpenPurpose is set before ShowModal so that the state names the side being chosen while the
  // search window is open.
  program_.state.OpenPurpose = shell::open_purpose::kForditas1;
  program_.Kereses->ShowModal();
}

void TFordElott::K2Click() {
  program_.state.OpenPurpose = shell::open_purpose::kForditas2;
  program_.Kereses->ShowModal();
}

void TFordElott::EefChange() {
  // This only enables the button. Ferb1Click and FormActivate are the places that turn it off.
  if (LoadRuleHolds())
    BFetovabb.SetEnabled(true);
}

void TFordElott::Ferb1Click() {
  Eff.SetEnabled(true);
  Eff.SetColor(ui::colors::kWhite);
  K2.SetEnabled(true);
  BFetovabb.SetEnabled(LoadRuleHolds());
}

void TFordElott::Ferb2Click() {
  Eff.SetEnabled(false);
  Eff.SetColor(ui::Bgr(192, 192, 192));
  Eff.SetText("");
  // Clearing both the text and TranslationPath makes BFetovabbClick take the empty-translation
  // branch.
  TranslationPath.clear();
  K2.SetEnabled(false);
  if (LoadRuleHolds())
    BFetovabb.SetEnabled(true);
}

void TFordElott::BFetovabbClick() {
  shell::SharedState& state = program_.state;
  TForditas& window = *program_.Forditas;
  // Both sides are replaced: their unsaved changes are offered for saving first. "Mégsem" (or a
  // save not written) loads nothing.
  if (!window.MayDiscardSides(true, true)) {
    // Closes without loading anything.
    Close();
    return;
  }
  {
    // The hourglass lasts for this block only and is gone before Close.
    ui::HourglassCursor hourglass(App());
    const formats::ShownPath source = formats::PathShownIn(Eef.Text(), SourcePath);
    // The branch is chosen by Eff's text, not by the radio buttons; Ferb2Click clears the text so
    // the two agree.
    if (!Eff.Text().empty()) {
      // Each load call is preceded by setting CurrentFilePath to the file it is meant to load.
      // BuildEmptyTranslation is set in both branches, so no earlier value carries over.
      state.BuildEmptyTranslation = false;
      state.CurrentFilePath = source;
      window.LoadSourceWithTranslation();
      state.CurrentFilePath = formats::PathShownIn(Eff.Text(), TranslationPath);
      window.LoadTranslated();
    } else {
      state.BuildEmptyTranslation = true;
      state.CurrentFilePath = source;
      window.LoadSourceWithTranslation();
    }
  }
  Close();
}

void TFordElott::Button1Click() {
  Close();
}

void TFordElott::EefKeyPress(char& key) {
  // Setting the key to 0 swallows every typed character, and the focus moves to K1, so the source
  // can only be chosen through it.
  key = 0;
  K1.SetFocus();
}

void TFordElott::EffClick() {
  // A click moves the focus to K2, the chooser for the translated file.
  K2.SetFocus();
}

}  // namespace translation
