/*
 * The AVI window's behaviour: the user picks a film file through the drive, folder, filter and
 * file lists, and the name box and the purpose button follow that choice. The purpose button
 * either reads the header's frame rate into the editor's frame-rate box or hands the chosen file
 * to the film module. A read goes through ReadFrameRate and then ApplyExtractedFps, where
 * ChooseExtractedFps decides whether the rate text is selected, ignored or refused. FormActivate
 * picks, on each showing, which of the two buttons sharing one place is visible, and PurposeButton
 * sends clicks and double clicks to that one.
 */
#include "editor/avi_ki.h"

#include <filesystem>
#include <initializer_list>
#include <optional>

#include "editor/felirat.h"
#include "editor/rules/extracted_fps.h"
#include "formats/document_path.h"
#include "platform/desktop/avi_header.h"
#include "shell/message_box.h"
#include "shell/program.h"

namespace editor {

using rules::ChooseExtractedFps;
using rules::ExtractedFps;
using rules::FrameRateText;

namespace {

constexpr char kEscape = 27;

// The frame rate of a film file's header; nullopt when the file cannot be read or gives no
// rate (a zero scale or rate included).
std::optional<desktop::FrameRate> ReadFrameRate(const std::filesystem::path& file) {
  if (file.empty())
    return std::nullopt;
  const desktop::AviFile avi = desktop::ReadAviHeader(file);
  if (!avi.ok())
    return std::nullopt;
  const std::optional<desktop::FrameRate> rate = desktop::AviFrameRate(avi.header);
  if (!rate || rate->rate == 0 || rate->scale == 0)
    return std::nullopt;
  return rate;
}

}  // namespace

TAviKi::TAviKi(shell::Program& program) : Form(program.app, "AviKi"), program_(program) {
  SetCaption("Fps érték kinyerése Avi file-ból");
  SetBounds(0, 0, 613, 322);
  SetConstraints({.min_width = 613, .max_width = 613, .min_height = 322, .max_height = 322});
  SetPosition(ui::FormPosition::kScreenCenter);

  DriveComboBox2.SetDirList(&DirectoryListBox2);
  DirectoryListBox2.SetFileList(&filelistbox2);
  FilterComboBox2.SetFileList(&filelistbox2);
  FilterComboBox2.SetFilter("Feliratok (*.avi,*.dat)|*.avi;*.dat");

  Bmegnyitas.SetCaption("FPS kinyerése");
  Bmegnyitas.SetEnabled(false);
  BopenFilm.SetCaption("Film megnyitása");
  BopenFilm.SetVisible(false);  // shown only in film mode of the full build
  Button1.SetCaption("<<< Vissza");
  WireHandlers();
  Created();
}

void TAviKi::WireHandlers() {
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  // Nothing more happens when the window closes.
  OnClose = [](ui::CloseAction&) {};
  Bmegnyitas.OnClick = [this] { BmegnyitasClick(); };
  Button1.OnClick = [this] { Button1Click(); };
  BopenFilm.OnClick = [this] { BopenFilmClick(); };
  filelistbox2.OnClick = [this] { filelistbox2Click(); };
  filelistbox2.OnDblClick = [this] { filelistbox2DblClick(); };
  e11.OnChange = [this] { e11Change(); };
  DirectoryListBox2.OnChange = [this] { DirectoryListBox2Change(); };
  OnKeyPress = [this](char& key) { DirectoryListBox2KeyPress(key); };
  // The same Esc handler goes on each of these child controls, so Esc closes the window whichever
  // of them has the focus; e11 and Bmegnyitas are not in the list.
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{&DriveComboBox2, &DirectoryListBox2, &filelistbox2,
                                           &FilterComboBox2, &BopenFilm, &Button1}) {
    control->OnKeyPress = [this](char& key) { DirectoryListBox2KeyPress(key); };
  }
}

void TAviKi::FormCreate() {
  // Optical and removable places are dropped from the drive box once, at creation.
  DriveComboBox2.RemovePlacesOfType({desktop::PlaceType::kOptical, desktop::PlaceType::kRemovable});
}

void TAviKi::FormActivate() {
  filelistbox2.Update();
  e11.SetText("");
  // Only the full build opens films here.
  if (program_.state.AviPurpose == shell::avi_purpose::kMegnyitas && program_.FilmPlayer()) {
    BopenFilm.SetVisible(true);
    // The film button starts disabled on each showing; a click on a file with a name, or
    // EnableOpenFilm, turns it on.
    BopenFilm.SetEnabled(false);
    Bmegnyitas.SetVisible(false);
  } else {
    BopenFilm.SetVisible(false);
    Bmegnyitas.SetVisible(true);
  }
}

void TAviKi::FormPaint() {
  filelistbox2.Update();
}

ui::Button& TAviKi::PurposeButton() {
  return BopenFilm.Visible() ? BopenFilm : Bmegnyitas;
}

void TAviKi::filelistbox2Click() {
  // Only the last part of the path goes into the name box; when that comes out empty, the purpose
  // button keeps its state.
  e11.SetText(formats::TextOfPath(filelistbox2.FileName().filename()));
  if (!e11.Text().empty())
    PurposeButton().SetEnabled(true);
}

void TAviKi::filelistbox2DblClick() {
  PurposeButton().Click();
}

void TAviKi::e11Change() {
  // An emptied name disables only the film button; Bmegnyitas keeps whatever state it had.
  if (e11.Text().empty() && BopenFilm.Visible())
    BopenFilm.SetEnabled(false);
}

void TAviKi::DirectoryListBox2Change() {
  e11.SetText("");
}

void TAviKi::DirectoryListBox2KeyPress(char& key) {
  if (key == kEscape) {
    // The key is zeroed so the Esc goes no further once the window closes.
    key = 0;
    Close();
  }
}

void TAviKi::Button1Click() {
  Close();
}

void TAviKi::BopenFilmClick() {
  program_.film->OpenChosenFilm();
}

void TAviKi::ShowFolder(const std::filesystem::path& folder) {
  DirectoryListBox2.SetDirectory(folder);
}

void TAviKi::EnableOpenFilm(bool on) {
  BopenFilm.SetEnabled(on);
}

std::filesystem::path TAviKi::ChosenFile() const {
  return filelistbox2.FileName();
}

void TAviKi::ClearChosenName() {
  e11.SetText("");
}

void TAviKi::BmegnyitasClick() {
  // The button is off during the read, so a second click cannot start another; ProcessMessages
  // lets the disabled look paint before the hourglass appears.
  Bmegnyitas.SetEnabled(false);
  App().ProcessMessages();
  std::optional<desktop::FrameRate> rate;
  {
    // The hourglass is scoped to the read alone, so the cursor is back before any message box
    // shows.
    ui::HourglassCursor hourglass(App());
    rate = ReadFrameRate(filelistbox2.FileName());
  }
  if (rate) {
    FilmFpsText = FrameRateText(rate->rate, rate->scale);
    ApplyExtractedFps(FilmFpsText);
    // FilmFpsText first holds the header's rate text, then the text the editor's box ends with,
    // which stays the old one when the rate was ignored or refused.
    FilmFpsText = program_.Felirat->cbFps.Text();
  } else {
    shell::ShowError(program_, "Sikertlen kísérlet!", "Hiba a file megnyitásakor!",
                     "Valami nincs rendben a file-lal!");
  }
  Bmegnyitas.SetEnabled(true);
}

void TAviKi::ApplyExtractedFps(std::string_view rate_text) {
  const ExtractedFps choice = ChooseExtractedFps(rate_text);
  switch (choice.action) {
    case ExtractedFps::Action::kSelect: {
      ui::ComboBox& rates = program_.Felirat->cbFps;
      // A rate is added only when absent, so the list gets no duplicate; the second IndexOf then
      // finds the item either way.
      if (rates.IndexOf(choice.text) < 0)
        rates.AddItem(choice.text);
      rates.SetItemIndex(rates.IndexOf(choice.text));
      Close();
      return;
    }
    case ExtractedFps::Action::kIgnore:
      Close();
      return;
    case ExtractedFps::Action::kUnusable:
      // The window stays open, so another file can be chosen.
      shell::ShowError(program_, "Sikertlen kísérlet!",
                       "Ehhez a file-hoz nem tudok FPS-t rendelni!");
      return;
  }
}

}  // namespace editor
