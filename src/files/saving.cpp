#include "files/saving.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "editor/felirat.h"
#include "files/fileneve.h"
#include "formats/document_path.h"
#include "formats/native_writers.h"
#include "platform/desktop/atomic_writer.h"
#include "shell/hibaki.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "shell/scopes.h"
#include "timecode/time_base.h"

namespace files {

using formats::kLostRowsCaption;
using formats::kSummaryCaption;
using formats::kSummaryLine2;
using formats::LostRow;
using formats::LostRowEntries;
using formats::LostRowsSummaryLine;
using formats::LowerCaseExtension;
using formats::MicroDvdBytes;
using formats::MicroDvdFile;
using formats::RowCounter;
using formats::RowsOfTable;
using formats::ShownPath;
using formats::SubRipBytes;
using formats::SubRipFile;
using formats::SubRipOptions;
using formats::SubRipSummaryLine;

namespace {

// The progress gauge, shown while a writer walks the rows and hidden however it ends.
class GaugeShown {
 public:
  GaugeShown(ui::Gauge& gauge, int row_count) : gauge_(gauge), step_(row_count / 100) {
    gauge_.SetVisible(true);
  }
  ~GaugeShown() { gauge_.SetVisible(false); }
  GaugeShown(const GaugeShown&) = delete;
  GaugeShown& operator=(const GaugeShown&) = delete;

  // Moves the gauge once per hundredth of the rows (from 100 rows on).
  RowCounter Stepper() {
    return [this](int counted) {
      if (step_ > 0 && counted % step_ == 0)
        gauge_.SetProgress(counted / step_);
    };
  }

 private:
  ui::Gauge& gauge_;
  int step_;
};

struct SlotTarget {
  ShownPath path;
  std::string name;
  int text_field;
};

SlotTarget TargetOf(const shell::SharedState& state, shell::TextSlotWord slot) {
  if (slot == shell::text_slot::kMain)
    return {state.CurrentFilePath, state.CurrentFileName, dataset::subtitle_field::kSzoveg};
  return {state.SecondFilePath, state.SecondFileName, dataset::subtitle_field::kSzoveg2};
}

// Writes the bytes whole; a failure is reported, and the main text stays marked modified.
bool PutFile(shell::Program& program, shell::TextSlotWord slot, const SlotTarget& target,
             std::string_view bytes) {
  if (desktop::WriteFileAtomic(target.path.Path(), bytes))
    return true;
  shell::ShowError(program, "Írásvédett file!", "Írásvédett a következő file: " + target.name,
                   "A kért mentés nem sikerült!");
  if (slot == shell::text_slot::kMain)
    program.Felirat->MarkModified();
  return false;
}

// The confirmation; after a save that lost rows it says that not all of them will come back.
void ShowSaved(shell::Program& program, const SlotWrite& write) {
  if (write.rows_lost > 0) {
    shell::Inform(program, "Mentés",
                  "A file-t elmentettem, de nem minden sor olvasható vissza belőle!", kSummaryLine2,
                  shell::BoxRole::kSaveConfirmation);
    return;
  }
  shell::Inform(program, "Mentés", "A file-t elmentettem!", "", shell::BoxRole::kSaveConfirmation);
}

// The lost rows' entries first in a fresh result list.
void ListLostRows(shell::THibaki& list, std::span<const LostRow> lost) {
  list.StartReport(kLostRowsCaption, false);
  list.AddLines(text::LineList(LostRowEntries(lost)));
}

// After a save that lost rows, the result list naming them.
void ShowLostRows(shell::Program& program, const SlotWrite& write) {
  if (write.rows_lost > 0)
    program.Hibaki->ShowReport();
}

// Shows the file-name window for the editor; true when a name was accepted.
bool AskFileName(shell::Program& program) {
  program.state.FileDialogCaller = shell::file_dialog_caller::kFelirat;
  program.Fileneve->ShowModal();
  return !program.state.FileDialogPending;
}

std::string_view WantedExtension(const editor::TFelirat& editor) {
  return editor.TimeBase() == timecode::kTimeBaseTime ? ".srt" : ".sub";
}

SlotWrite WriteMainText(shell::Program& program) {
  if (program.Felirat->TimeBase() == timecode::kTimeBaseTime)
    return WriteSubRipFile(program, shell::text_slot::kMain);
  return WriteMicroDvdFile(program, shell::text_slot::kMain);
}

// Whether two paths name one file: the same file on disk, or the same path where one is missing.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error))
    return true;
  return a.lexically_normal() == b.lexically_normal();
}

// Whether `target` is a file the text of `slot` came from with letters replaced.
bool HoldsReplacedLetters(const editor::TFelirat& editor, shell::TextSlotWord slot,
                          const std::filesystem::path& target) {
  if (slot != shell::text_slot::kMain) {
    const std::filesystem::path& file = editor.SecondTextReplacedFile;
    return !file.empty() && SameFile(file, target);
  }
  return std::any_of(
      editor.MainTextReplacedFiles.begin(), editor.MainTextReplacedFiles.end(),
      [&target](const std::filesystem::path& file) { return SameFile(file, target); });
}

// Before a text is written over the file it was read from with letters replaced (the result
// list named them): the question a partial side's save asks in the translation window. True
// when there is nothing to ask, or on "Igen".
bool MayWriteOver(shell::Program& program, shell::TextSlotWord slot,
                  const std::filesystem::path& target) {
  if (!HoldsReplacedLetters(*program.Felirat, slot, target))
    return true;
  shell::SharedState& state = program.state;
  state.DialogReply = shell::dialog_reply::kSemmit;
  return shell::AskYesNo(program, "Mentés", "A felirat néhány betűje betöltéskor ki lett cserélve!",
                         "Elmenti?") == shell::BoxButton::kIgen;
}

// Once written, the file holds the text as the rows do: nothing more to ask about it.
void ForgetWrittenFile(editor::TFelirat& editor, shell::TextSlotWord slot,
                       const std::filesystem::path& target) {
  if (slot != shell::text_slot::kMain) {
    if (HoldsReplacedLetters(editor, slot, target))
      editor.SecondTextReplacedFile.clear();
    return;
  }
  std::erase_if(editor.MainTextReplacedFiles,
                [&target](const std::filesystem::path& file) { return SameFile(file, target); });
}

// How a main save that reached its file ended.
enum class MainWrite { kWritten, kFailed, kDeclined };

// The main text written to CurrentFilePath, after the question when that file is one it came
// from with letters replaced.
MainWrite WriteMainTextAsked(shell::Program& program, SlotWrite& write) {
  const std::filesystem::path target = program.state.CurrentFilePath.Path();
  if (!MayWriteOver(program, shell::text_slot::kMain, target))
    return MainWrite::kDeclined;
  write = WriteMainText(program);
  if (!write)
    return MainWrite::kFailed;
  ForgetWrittenFile(*program.Felirat, shell::text_slot::kMain, target);
  return MainWrite::kWritten;
}

}  // namespace

SlotWrite WriteMicroDvdFile(shell::Program& program, shell::TextSlotWord slot) {
  editor::TFelirat& editor = *program.Felirat;
  const SlotTarget target = TargetOf(program.state, slot);
  MicroDvdFile file;
  {
    shell::ControlsOffScope controls(editor.cds);
    GaugeShown gauge(editor.ProgressGauge(), editor.cds.RecordCount());
    shell::InternalUpdateGuard internal(program.state);
    editor.cds.First();
    file = MicroDvdBytes(RowsOfTable(editor.cds, target.text_field), gauge.Stepper());
    editor.cds.First();
  }
  if (!PutFile(program, slot, target, file.bytes))
    return {};
  if (!file.lost.empty()) {
    ListLostRows(*program.Hibaki, file.lost);
    shell::Inform(program, kSummaryCaption, LostRowsSummaryLine(file.lost), kSummaryLine2);
  }
  return {.written = true, .rows_lost = static_cast<int>(file.lost.size())};
}

SlotWrite WriteSubRipFile(shell::Program& program, shell::TextSlotWord slot) {
  editor::TFelirat& editor = *program.Felirat;
  const SlotTarget target = TargetOf(program.state, slot);
  const SubRipOptions options{.check_times = editor.SaveChecksTimes(),
                              .skip_empty_text = editor.SaveSkipsEmptyText()};
  SubRipFile file;
  {
    shell::ControlsOffScope controls(editor.cds);
    GaugeShown gauge(editor.ProgressGauge(), editor.cds.RecordCount());
    shell::InternalUpdateGuard internal(program.state);
    editor.cds.First();
    file = SubRipBytes(RowsOfTable(editor.cds, target.text_field), options, gauge.Stepper());
    editor.cds.First();
    editor.cds.MergeChangeLog();
  }
  if (!PutFile(program, slot, target, file.bytes))
    return {};
  shell::THibaki& list = *program.Hibaki;
  if (file.lost.empty())
    list.ClearLines();
  else
    ListLostRows(list, file.lost);
  for (const std::string& line : file.report)
    list.AddLine(line);
  const std::string summary = SubRipSummaryLine(file);
  if (!summary.empty()) {
    shell::Inform(program, kSummaryCaption, summary, kSummaryLine2);
  }
  return {.written = true, .rows_lost = static_cast<int>(file.lost.size())};
}

bool SaveMainSubtitle(shell::Program& program, const MainSave& how) {
  editor::TFelirat& editor = *program.Felirat;
  shell::SharedState& state = program.state;
  const bool was_modified = editor.IsModified();
  state.FileDialogPending = false;
  state.FileDialogCaller = shell::file_dialog_caller::kFelirat;
  state.TextSlot = shell::text_slot::kMain;
  editor.EmptyRowPanel();

  if (how.ask_name)
    AskFileName(program);

  MainWrite write = MainWrite::kFailed;
  SlotWrite written;
  if (!state.FileDialogPending) {
    editor.MarkSaved();
    if (LowerCaseExtension(state.CurrentFilePath.Text()) == WantedExtension(editor)) {
      write = WriteMainTextAsked(program, written);
    } else {
      state.FileDialogPending = true;
      shell::Inform(program, "Eltérés!", "A file neve nem egyezik meg a típussal!",
                    "Következmény: filenév bekérés");
      if (AskFileName(program))
        write = WriteMainTextAsked(program, written);
    }
    editor.ShowFileName(state.CurrentFileName);
    if (write == MainWrite::kWritten && !state.FileDialogPending) {
      editor.ShowMainTextSaved();
      if (how.show_message)
        ShowSaved(program, written);
      ShowLostRows(program, written);
    }
  }

  // Cancelled: the file-name window was left without a name, or the question before writing
  // over the file got no "Igen".
  if (state.FileDialogPending || write == MainWrite::kDeclined) {
    if (was_modified && !editor.IsModified())
      editor.MarkModified();
    editor.LoadRowIntoEditor();
    editor.RefreshRowNumber();
  }
  return write == MainWrite::kWritten && !state.FileDialogPending;
}

bool SaveSecondSubtitle(shell::Program& program) {
  editor::TFelirat& editor = *program.Felirat;
  shell::SharedState& state = program.state;
  state.FileDialogPending = false;
  state.FileDialogCaller = shell::file_dialog_caller::kFelirat;
  state.TextSlot = shell::text_slot::kSecond;
  editor.EmptyRowPanel();

  if (!AskFileName(program)) {
    editor.LoadRowIntoEditor();
    return false;
  }
  const std::filesystem::path target = state.SecondFilePath.Path();
  if (!MayWriteOver(program, shell::text_slot::kSecond, target)) {
    editor.LoadRowIntoEditor();
    return false;
  }
  SlotWrite written;
  if (editor.TimeBase() == timecode::kTimeBaseTime) {
    const int row = editor.cds.RecNo();
    written = WriteSubRipFile(program, shell::text_slot::kSecond);
    editor.cds.SetRecNo(row);
  } else {
    written = WriteMicroDvdFile(program, shell::text_slot::kSecond);
  }
  if (written) {
    ForgetWrittenFile(editor, shell::text_slot::kSecond, target);
    editor.ShowSecondTextSaved();
    ShowSaved(program, written);
    ShowLostRows(program, written);
  }
  return written.written;
}

}  // namespace files
