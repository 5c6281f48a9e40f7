// Saving the editor's subtitle in its native format: the frame-based file for the time base
// "Frame", the SubRip file for "Time".
//
// The slot says which text is written: "1" the main text (Szoveg) to CurrentFilePath, "2" the
// second text (Szoveg2) to SecondFilePath, both with the main rows' times. Files are written
// whole or not at all: a failed save leaves the old file as it was and says so with
// "Írásvédett file!", naming the file that was being written.
//
// The modified state of the main subtitle is the editor's (TFelirat::IsModified): a saved main
// text is marked saved, a failed or cancelled save keeps it as it was. Saving the second text
// never touches it.
//
// A text is written over a file it was read from with letters replaced (TFelirat's
// MainTextReplacedFiles, SecondTextReplacedFile) only after "Mentés" / "A felirat néhány betűje
// betöltéskor ki lett cserélve!" / "Elmenti?" is answered "Igen"; any other answer cancels the
// save as leaving the file-name window does. Under another name nothing is asked.
#pragma once

#include <string_view>

#include "shell/state_words.h"

namespace shell {
class Program;
}

namespace files {

// What a writer did. True when the file was written.
struct SlotWrite {
  bool written = false;
  // The rows the file does not give back as the table holds them: rows left out for a missing
  // start or end, and (SubRip) rows whose text holds an empty line before more text.
  int rows_lost = 0;

  explicit operator bool() const { return written; }
};

// Writes the frame-based file of a slot from the editor's rows. On a failure it has been
// reported and, for the main text, the save commands are enabled again. Rows left out are
// listed in the result list (caption "A mentés eredménye", replacing its lines) and summed up
// in a summary message; the caller shows the list. The table ends on its first row.
SlotWrite WriteMicroDvdFile(shell::Program& program, shell::TextSlotWord slot);

// The same for the SubRip file, with the checks of the option "Mentéskor átfedés
// ellenőrzése" and the first-character checks: the entries of the lost rows, then those of the
// checks, replace the result list's lines and a summary is shown when something was found.
SlotWrite WriteSubRipFile(shell::Program& program, shell::TextSlotWord slot);

// How the main text is saved: the combinations the save commands use.
struct MainSave {
  // The file-name window first; else the file is CurrentFilePath.
  bool ask_name = false;
  // "A file-t elmentettem!" after success (kept back during the save on exit).
  bool show_message = true;

  // To CurrentFilePath without a confirmation ("Mentés" of a named subtitle).
  static const MainSave kQuiet;
  // To CurrentFilePath, with the confirmation.
  static const MainSave kConfirmed;
  // Under a name asked in the file-name window, with the confirmation.
  static const MainSave kAskName;
};
inline constexpr MainSave MainSave::kQuiet{.show_message = false};
inline constexpr MainSave MainSave::kConfirmed{};
inline constexpr MainSave MainSave::kAskName{.ask_name = true};

// Saves the main text in the format of the editor's time base, as `how` says. Without
// `how.ask_name` a CurrentFilePath whose extension does not fit the time base brings
// "Eltérés!" and a name is asked after all. True when the file was written; false when it
// failed, the file-name window was left without a name or the question above was not answered
// "Igen". A save that lost rows says so in its summary and in its confirmation, and shows the
// result list naming them.
bool SaveMainSubtitle(shell::Program& program, const MainSave& how);

// Saves the second text under a name asked in the file-name window. True when written. Lost
// rows are reported as by the main save.
bool SaveSecondSubtitle(shell::Program& program);

}  // namespace files
