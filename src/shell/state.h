// The shared state words and globals through which the windows hand control to each other.
//
// Every window reads and writes these through the one Program object; nothing here is
// stored between runs. Each state word is of its own type (shell/state_words.h), whose values
// are its words; Word gives a value's text.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "formats/document_path.h"
#include "platform/base/scope.h"
#include "shell/state_words.h"

namespace shell {

struct SharedState {
  // "be", "be2", "vissza", "ki", "For", "felvitt".
  StartStateWord StartState = StartStateWord::kNone;
  // "megnyitas", "uj", "mas", "2cd1cd", "22".
  OpenModeWord OpenMode = OpenModeWord::kNone;
  // "1280x1024", "1024x768", "800x600", "kicsi", or empty (at least 800 wide, under 600 high).
  ScreenLayoutWord ScreenLayout = ScreenLayoutWord::kLayoutNone;
  // "Felirat", "Forditas1", "Forditas2", "Eredeti", "Forditott".
  OpenPurposeWord OpenPurpose = OpenPurposeWord::kNone;
  // "ki", "megnyit", "vissza".
  OpenWindowResultWord OpenWindowResult = OpenWindowResultWord::kNone;
  // A mode word before a question ("semmit", "felulir", "felbontas", "torol",
  // "hozzarendeles", "mentes2"), the answer after it ("igen", "nem", "mentes3", "nemlepki").
  DialogReplyWord DialogReply = DialogReplyWord::kNone;
  // 1 exactly while the subtitle is being saved after "Igen" to the exit question (see
  // ExitSaveScope); the message window then keeps back only the confirmation of a successful
  // save, never an error or a question.
  bool ExitSaveInProgress = false;
  // "Felirat", "Forditas", "dupla", "MentesMaskent".
  FileDialogCallerWord FileDialogCaller = FileDialogCallerWord::kNone;
  // 1 from the file-name window's activation until its OK.
  bool FileDialogPending = false;
  // "1": the main text; "2": the second text.
  TextSlotWord TextSlot = TextSlotWord::kNone;
  // "Frame" or "Time": the form the stored row values are in; empty at start.
  std::string CurrentTimeBase;
  // "FPS" or "megnyitas".
  AviPurposeWord AviPurpose = AviPurposeWord::kNone;
  // 1: a file was chosen and the open driver may read it.
  bool FileChosen = false;
  // 1: an empty translation is built beside the source being loaded.
  bool BuildEmptyTranslation = false;
  // 1 while code changes rows or controls: the tables' data-change handlers do nothing then.
  // Raised only by the scopes below, and while the editor is away (LeaveInternalUpdateRaised).
  bool InternalUpdate = false;
  // Subtitle path from the command line, in the system's own bytes.
  std::filesystem::path StartFile;

  // The document path: the real paths the files are read from and written to, and the file
  // names as the name box shows them (Windows-1250 texts).
  formats::ShownPath CurrentFilePath;
  std::string CurrentFileName;
  formats::ShownPath CurrentDirectory;
  formats::ShownPath SecondFilePath;
  std::string SecondFileName;

  // Detail line of a read failure.
  std::string ReadErrorDetail;
  // The program's own cut/copy/paste buffer of row texts.
  std::string TextClipboard;

  int32_t LongLineRowCount = 0;
  int32_t ManyLineRowCount = 0;
  int32_t SecondTextRowCount = 0;
  // Lengths of lines 1-5 of the text last measured (0 for an absent line).
  std::array<uint8_t, 5> LineLengths{};
};

// Raises InternalUpdate for the lifetime of the guard and puts back what it found.
class InternalUpdateGuard {
 public:
  explicit InternalUpdateGuard(SharedState& state) : raised_(state.InternalUpdate, true) {}

 private:
  base::ValueRestorer<bool> raised_;
};

// Raises InternalUpdate for the lifetime of the scope and lowers it when the scope ends,
// whatever it was found at. A command uses it where the tables' data-change coupling must be
// live again afterwards, also when an earlier window left the flag raised (the editor away,
// see LeaveInternalUpdateRaised) or an outer scope holds it: the editor's activation and row
// commands (editor::CommandUpdateScope), a read into the editor, the translation window's
// loads, checks, saves, stores from a line editor and typing hand-overs. Nested in another
// raise it ends that raise early, on purpose: a row write that is to reload the panel, or a
// typing hand-over started inside a store, whose Edit starts it, lowers the flag before the
// post, so that the post shows the row (in the source side's editors, dragging the
// translation along).
class InternalUpdateEndsLowered {
 public:
  explicit InternalUpdateEndsLowered(SharedState& state) : state_(state) {
    state_.InternalUpdate = true;
  }
  ~InternalUpdateEndsLowered() { state_.InternalUpdate = false; }
  InternalUpdateEndsLowered(const InternalUpdateEndsLowered&) = delete;
  InternalUpdateEndsLowered& operator=(const InternalUpdateEndsLowered&) = delete;

 private:
  SharedState& state_;
};

// The editor away: from its creation until it is first entered, and from "Vissza a főmenübe"
// until it is entered again, it leaves InternalUpdate raised, so that its table stays quiet
// while the start window resets it (TFelirat::ResetForOpening) or another window runs. Only
// the editor leaves it so, in those two places (TFelirat::FormCreate, TFelirat::BvisszaClick).
// This is a raise without its restore on purpose, not a scope: the raise must outlive the
// handler that makes it (the creation returns, "Vissza a főmenübe" closes the editor and goes
// back to the message loop), and no code on the stack knows what comes next, since the user
// picks it in the start window; a scope would lower the flag as that handler returns, while
// the table must stay quiet. Whatever takes rows over ends it: the editor's activation and
// every translation-window command begin an InternalUpdateEndsLowered, the reset before an
// open and the first/last-row buttons call LowerInternalUpdateLeftRaised.
inline void LeaveInternalUpdateRaised(SharedState& state) {
  state.InternalUpdate = true;
}
inline void LowerInternalUpdateLeftRaised(SharedState& state) {
  state.InternalUpdate = false;
}

// Raises ExitSaveInProgress for the save on exit and lowers it when the save is over, however
// it ends (the exit question lowers it before it is asked, so the scope always finds it low).
class ExitSaveScope {
 public:
  explicit ExitSaveScope(SharedState& state) : raised_(state.ExitSaveInProgress, true) {}

 private:
  base::ValueRestorer<bool> raised_;
};

}  // namespace shell
