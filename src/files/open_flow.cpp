#include "files/open_flow.h"

#include <new>
#include <utility>

#include "editor/felirat.h"
#include "files/kereses.h"
#include "files/read_into_editor.h"
#include "files/reader.h"
#include "formats/document_path.h"
#include "formats/subtitle_kind.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "timecode/time_base.h"

namespace files {

using formats::IsEditorKind;

namespace {

// The kind of a file offered as the second text, and why it could not be read.
SubtitleRead KindOfSecondText(const std::filesystem::path& file) {
  SubtitleRead read;
  try {
    FileKind kind = DetectKindOfFile(file);
    read.file_error = kind.error;
    read.kind = std::move(kind.kind);
  } catch (const std::bad_alloc&) {
    read.out_of_memory = true;
  }
  return read;
}

}  // namespace

std::string OpenWindowFilter(bool opening_second_text, std::string_view time_base) {
  if (!opening_second_text)
    return "Feliratok (*.srt,*.sub)|*.srt;*.sub";
  return time_base == timecode::kTimeBaseTime ? "Feliratok (*.srt)|*.srt"
                                              : "Feliratok (*.sub)|*.sub";
}

bool GridNeedsScrollBar(shell::ScreenLayoutWord screen_layout, int row_count) {
  if (screen_layout == shell::kLayout1280)
    return row_count > 37;
  if (screen_layout == shell::kLayout1024)
    return row_count > 15;
  if (screen_layout == shell::kLayout800)
    return row_count > 10;
  return false;
}

bool FitsAsSecondText(std::string_view kind, std::string_view time_base) {
  if (kind == "1")
    return time_base == timecode::kTimeBaseFrame;
  if (kind == "2" || kind == "3")
    return time_base == timecode::kTimeBaseTime;
  return false;
}

void AfterFileChosen(shell::Program& program, bool show_name) {
  editor::TFelirat& f = *program.Felirat;
  program.state.FileChosen = true;
  // The name of the file taken, not what the open window's box shows by now: a repaint under
  // a message of the save question before it empties that box.
  if (show_name)
    f.ShowFileName(program.state.CurrentFileName);
  f.EnableFileCommands();
  program.film->FileChosen();
}

void OpenSubtitleFile(shell::Program& program) {
  shell::SharedState& state = program.state;
  if (!state.FileChosen)
    return;
  editor::TFelirat& f = *program.Felirat;
  const bool second_text = state.TextSlot == shell::text_slot::kSecond;
  program.Kereses->megnyitas.SetEnabled(false);
  program.film->SubtitleOpening();
  state.ReadErrorDetail.clear();
  const shell::InternalUpdateEndsLowered internal(state);
  const std::filesystem::path file = state.CurrentFilePath.Path();
  // A second text must be of the subtitle's own time base: anything else is refused before the
  // rows or the controls are touched.
  const SubtitleRead second = second_text ? KindOfSecondText(file) : SubtitleRead{};
  if (second_text && !FitsAsSecondText(second.kind, f.TimeBase())) {
    ShowReadFailure(program, file, second);
  } else {
    ui::HourglassCursor hourglass(program.app);
    const bool was_modified = f.IsModified();
    if (program.app.GetScreen().Width() > 1024)
      f.SetTop(10);
    f.ShowGridForText(second_text);
    const SubtitleRead read = ReadFileIntoEditor(program, file);
    if (IsEditorKind(read.kind)) {
      f.ShowLoadedSubtitle(second_text, was_modified, program.Kereses->ReadErrorsListed);
      program.film->SubtitleRead();
    } else {
      f.ShowRefusedLoad(second_text);
      ShowReadFailure(program, file, read);
    }
  }
  program.Kereses->megnyitas.SetEnabled(true);
  f.HideReadProgress();
  // Switching the scroll bar notifies and paints nothing: InternalUpdate may still be up.
  f.UpdateGridScrollBar();
}

}  // namespace files
