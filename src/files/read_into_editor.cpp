/*
 * Reads a subtitle file into the editor's row table, either replacing the rows (main text) or
 * keeping them (second text), then shows the first row and reports the read. ReadFileIntoEditor
 * does the read and hands its SubtitleRead to ShowRowsReadAndReport. ShowReadFailure and
 * CheckFileReadable pick one of the Hungarian error messages from the error fields, with the file
 * size deciding between the oversize text and the plain unreadable text.
 */
#include "files/read_into_editor.h"

#include <cstdint>
#include <optional>
#include <system_error>

#include "editor/felirat.h"
#include "files/reader.h"
#include "formats/document_path.h"
#include "formats/subtitle_kind.h"
#include "platform/text/text.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "shell/scopes.h"
#include "timecode/time_base.h"

namespace files {

using formats::TextOfPath;

namespace {

// 1 << 20 = 1,048,576 bytes.
constexpr std::uintmax_t kMegabyte = std::uintmax_t{1} << 20;

// For a file larger than the reader takes: its size and the largest the reader takes, in
// megabytes (rounded up).
std::optional<std::string> OverSizeReason(const std::filesystem::path& file) {
  // The error_code overload lets a missing or unreadable file give no size reason instead of
  // throwing.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size <= desktop::kMaxFileBytes)
    return std::nullopt;
  const auto megabytes = [](std::uintmax_t bytes) {
    // Rounds up: 1,048,577 bytes gives (1,048,577 + 1,048,575) / 1,048,576 = 2 MB.
    return text::IntToStr(static_cast<std::int64_t>((bytes + kMegabyte - 1) / kMegabyte));
  };
  return "A file túl nagy (" + megabytes(size) + " MB), legfeljebb " +
         megabytes(desktop::kMaxFileBytes) + " MB-os file-t tudok beolvasni!";
}

}  // namespace

// These overloads keep only the detected kind of the full read result.
std::string ReadIntoEditor(shell::Program& program) {
  return ReadIntoEditor(program, program.state.CurrentFilePath.Path());
}

std::string ReadIntoEditor(shell::Program& program, const std::filesystem::path& file) {
  return ReadFileIntoEditor(program, file).kind;
}

SubtitleRead ReadFileIntoEditor(shell::Program& program, const std::filesystem::path& file) {
  editor::TFelirat& editor = *program.Felirat;
  dataset::RowTable& table = editor.cds;
  // Both guards last for the whole read and the report that follows it.
  shell::InternalUpdateGuard internal(program.state);
  ui::HourglassCursor hourglass(program.app);
  program.state.ReadErrorDetail.clear();
  if (!table.Active())
    table.CreateDataSet();
  SubtitleRead read;
  {
    shell::ControlsOffScope detached(table);
    // A second text is read beside the rows already there; a main text starts from an empty table.
    if (program.state.TextSlot == shell::text_slot::kSecond) {
      table.First();
    } else {
      table.EmptyDataSet();
      // The counters start from this file's own rows, whatever the read finds.
      editor.ResetFlagCounters();
    }
    read = ReadSubtitle(program, file, 0);
    if (read.out_of_memory) {
      // A part of a main text is no subtitle to edit: its rows go and give their memory back.
      // A second text leaves the main rows as they are.
      table.Cancel();
      if (program.state.TextSlot != shell::text_slot::kSecond)
        table.EmptyDataSet();
    }
    // Done whether or not the read succeeded, so the table always ends on its first row.
    table.First();
    table.MergeChangeLog();
  }
  ShowRowsReadAndReport(program, read);
  return read;
}

void ShowRowsReadAndReport(shell::Program& program, const SubtitleRead& read) {
  editor::TFelirat& editor = *program.Felirat;
  dataset::RowTable& table = editor.cds;
  // The table's current row is restored after the report, while the editor's row panel shows the
  // first row.
  const int row = table.RecNo();
  table.First();
  editor.HideReadProgress();
  if (formats::IsEditorKind(read.kind)) {
    editor.LoadRowIntoEditor();
    editor.UpdateFormatChecks();
    // The rows read are in their own time base from now on, list or no list.
    if (!table.IsEmpty())
      editor.EnableTimeBaseFeatures(program.state.CurrentTimeBase == timecode::kTimeBaseTime);
  }
  ShowReadReport(program, read);
  table.SetRecNo(row);
}

void ShowUnusableFileMessage(shell::Program& program) {
  shell::ShowError(program, "Hiba", "Hiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!",
                   "Vagy a file értelmezhetetlen típust tartalmaz!");
}

void ShowOutOfMemoryMessage(shell::Program& program, const std::filesystem::path& file) {
  shell::ShowError(
      program, "Hiba",
      "Nincs elég memória a következő file beolvasásához: " + TextOfPath(file.filename()),
      "A file-t nem tudtam betölteni!");
}

void ShowUnreadableFileMessage(shell::Program& program, const std::filesystem::path& file,
                               desktop::FileError error) {
  std::string reason;
  switch (error) {
    case desktop::FileError::kNotFound:
      reason = "A file nem létezik!";
      break;
    case desktop::FileError::kNotRegularFile:
      reason = "Ez nem file, hanem mappa vagy eszköz!";
      break;
    case desktop::FileError::kUnreadable:
    // A file that opened but is too large gets the size message; otherwise the generic unreadable
    // text is shown.
    case desktop::FileError::kNone:
      reason = OverSizeReason(file).value_or("A file nem olvasható!");
      break;
  }
  shell::ShowError(program, "Hiba",
                   "Nem tudtam beolvasni a következő file-t: " + TextOfPath(file.filename()),
                   reason);
}

void ShowReadFailure(shell::Program& program, const std::filesystem::path& file,
                     const SubtitleRead& read) {
  // Precedence: running out of memory first, then a file error, then content of no usable kind.
  if (read.out_of_memory)
    ShowOutOfMemoryMessage(program, file);
  else if (read.file_error != desktop::FileError::kNone)
    ShowUnreadableFileMessage(program, file, read.file_error);
  else
    ShowUnusableFileMessage(program);
}

bool CheckFileReadable(shell::Program& program, const std::filesystem::path& file) {
  // Reading one byte tests only whether the file can be opened; a readable but oversized file is
  // still treated as unreadable, so it gets the size message.
  desktop::FileError error = desktop::ReadFilePrefix(file, 1).error;
  if (error == desktop::FileError::kNone && OverSizeReason(file))
    error = desktop::FileError::kUnreadable;
  if (error == desktop::FileError::kNone)
    return true;
  ShowUnreadableFileMessage(program, file, error);
  return false;
}

}  // namespace files
