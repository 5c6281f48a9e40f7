// The open window's handlers: choosing a file and handing it on by OpenPurpose.
#include <initializer_list>

#include "editor/felirat.h"
#include "files/kereses.h"
#include "files/open_flow.h"
#include "formats/document_path.h"
#include "platform/desktop/file_probes.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "translation/ford_elott.h"
#include "translation/forditas.h"

namespace files {

using formats::ShownPath;

namespace {

// Key codes compared in DirectoryListBox1KeyPress: Return arrives as a carriage return and Escape
// as ASCII 27.
constexpr char kEnter = '\r';
constexpr char kEscape = 27;

constexpr std::string_view kAlreadyTranslated =
    "Ezt a feliratot már betöltötte a \"Fordított felirat\"-hoz!";
// Shown for the purpose kForditas2; kAlreadyOriginalA below is shown for kForditott.
constexpr std::string_view kAlreadyOriginalAz =
    "Ezt a feliratot már betöltötte az \"Eredeti felirat\"-hoz!";
constexpr std::string_view kAlreadyOriginalA =
    "Ezt a feliratot már betöltötte a \"Eredeti felirat\"-hoz!";

}  // namespace

void TKereses::WireHandlers() {
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnClose = [this](ui::CloseAction& action) { FormClose(action); };
  DirectoryListBox1.OnClick = [this] { DirectoryListBox1Click(); };
  filelistbox.OnClick = [this] { filelistboxClick(); };
  // A double click runs the same handler as the button; it does nothing while e1 is empty.
  filelistbox.OnDblClick = [this] { megnyitasClick(); };
  megnyitas.OnClick = [this] { megnyitasClick(); };
  Button1.OnClick = [this] { Button1Click(); };
  OnKeyPress = [this](char& ch) { DirectoryListBox1KeyPress(ch); };
  // Each listed control forwards its key presses to the same handler, so Escape and Return work
  // whichever of them has focus; Button1 is not among them.
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &DriveComboBox1, &DirectoryListBox1, &FilterComboBox1, &filelistbox, &e1, &megnyitas}) {
    control->OnKeyPress = [this](char& ch) { DirectoryListBox1KeyPress(ch); };
  }
}

void TKereses::FormActivate() {
  shell::SharedState& state = program_.state;
  e1.SetText("");
  // Reset on every activation, so FormClose opens nothing unless megnyitasClick sets kMegnyit
  // during this showing.
  state.OpenWindowResult = shell::open_window_result::kKi;
  filelistbox.Update();
  DirectoryListBox1.SetDirectory(desktop::FileWindowStart(state.CurrentDirectory.Path()));
  // Narrowed to the editor's own extension while a second text is being chosen.
  FilterComboBox1.SetFilter(OpenWindowFilter(OpeningSecondText, program_.Felirat->TimeBase()));
  DriveComboBox1.RemovePlacesOfType({desktop::PlaceType::kRemovable});
}

void TKereses::FormPaint() {
  e1.SetText("");
  filelistbox.Update();
}

// The file list now shows another folder, so the box and the button no longer offer the earlier
// choice.
void TKereses::DirectoryListBox1Click() {
  e1.SetText("");
  megnyitas.SetEnabled(false);
}

void TKereses::filelistboxClick() {
  const std::filesystem::path file = filelistbox.FileName();
  // A click that selects no file leaves the earlier choice, and the button, as they were.
  if (file.empty())
    return;
  PendingDirectory = ShownPath(filelistbox.Directory());
  PendingFilePath = ShownPath(file);
  PendingFileName = PendingFilePath.NameText();
  e1.SetText(PendingFileName);
  megnyitas.SetEnabled(!e1.Text().empty());
}

// Compares path texts, so it must run after CurrentFilePath has taken the pending choice; on
// refusal the window stays open.
bool TKereses::RefuseDuplicate(std::string_view other_box, std::string_view message) {
  if (other_box != program_.state.CurrentFilePath.Text())
    return false;
  shell::Inform(program_, "Duplikáció", message);
  return true;
}

void TKereses::megnyitasClick() {
  if (e1.Text().empty())
    return;
  shell::SharedState& state = program_.state;
  // A main text replaces the editor's rows: a modified subtitle is offered for saving first,
  // to its own file, before the choice becomes the document path. "Mégsem" opens nothing.
  if (state.OpenPurpose == shell::open_purpose::kFelirat && !OpeningSecondText &&
      !program_.Felirat->AskSaveBeforeDiscard(editor::TFelirat::Discard::kReplacing)) {
    Close();
    return;
  }
  // The previous path is copied before the pending choice overwrites it, so FormClose can put it
  // back after a second text.
  SavedDirectory = state.CurrentDirectory;
  state.CurrentDirectory = PendingDirectory;
  SavedFileName = state.CurrentFileName;
  state.CurrentFileName = PendingFileName;
  SavedFilePath = state.CurrentFilePath;
  state.CurrentFilePath = PendingFilePath;

  // Only kFelirat sets kMegnyit, so only it is read in FormClose; the other purposes hand the path
  // to another window.
  const shell::OpenPurposeWord purpose = state.OpenPurpose;
  if (purpose == shell::open_purpose::kFelirat) {
    // For a second text the editor's name box keeps the main subtitle's name.
    AfterFileChosen(program_, !OpeningSecondText);
    state.OpenWindowResult = shell::open_window_result::kMegnyit;
    Close();
  } else if (purpose == shell::open_purpose::kForditas1) {
    if (RefuseDuplicate(program_.FordElott->TranslationFileShown(), kAlreadyTranslated))
      return;
    program_.FordElott->TakeSource(state.CurrentFilePath);
    Close();
  } else if (purpose == shell::open_purpose::kForditas2) {
    if (RefuseDuplicate(program_.FordElott->SourceFileShown(), kAlreadyOriginalAz))
      return;
    program_.FordElott->TakeTranslation(state.CurrentFilePath);
    Close();
  } else if (purpose == shell::open_purpose::kEredeti) {
    if (RefuseDuplicate(program_.Forditas->TranslationFileShown(), kAlreadyTranslated))
      return;
    // If the loader is empty, nothing is loaded, but the window still closes.
    state.BuildEmptyTranslation = false;
    if (LoadSourceSubtitle)
      LoadSourceSubtitle();
    Close();
  } else if (purpose == shell::open_purpose::kForditott) {
    if (RefuseDuplicate(program_.Forditas->SourceFileShown(), kAlreadyOriginalA))
      return;
    state.BuildEmptyTranslation = false;
    if (LoadTranslated)
      LoadTranslated();
    Close();
  }
}

// Zeroing ch keeps the control from handling the key itself; Return counts only while the button
// is enabled, that is, once a file has been chosen.
void TKereses::DirectoryListBox1KeyPress(char& ch) {
  if (ch == kEscape) {
    ch = 0;
    Close();
  } else if (ch == kEnter && megnyitas.Enabled()) {
    ch = 0;
    megnyitasClick();
  }
}

void TKereses::Button1Click() {
  // kVissza tells the caller the window was left by the back button rather than just closed (kKi).
  program_.state.OpenWindowResult = shell::open_window_result::kVissza;
  Close();
}

void TKereses::FormClose(ui::CloseAction&) {
  shell::SharedState& state = program_.state;
  // Reading happens here, after the window has closed, and only for a choice made with kMegnyit.
  const bool chosen = state.OpenWindowResult == shell::open_window_result::kMegnyit;
  if (chosen)
    OpenSubtitleFile(program_);
  // A second text never becomes the document: saving keeps writing the main subtitle's file,
  // whether the second text was read, refused or failed.
  if (chosen && OpeningSecondText && state.TextSlot == shell::text_slot::kSecond) {
    state.CurrentDirectory = SavedDirectory;
    state.CurrentFileName = SavedFileName;
    state.CurrentFilePath = SavedFilePath;
  }
  // Cleared so that the next showing serves a main text unless the caller sets it again.
  OpeningSecondText = false;
}

}  // namespace files
