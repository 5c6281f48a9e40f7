#include "files/join.h"

#include <initializer_list>

#include "editor/felirat.h"
#include "editor/table_scopes.h"
#include "files/cd2cd1.h"
#include "files/ertek2cd.h"
#include "files/open_flow.h"
#include "files/read_into_editor.h"
#include "files/reader.h"
#include "files/saving.h"
#include "formats/document_path.h"
#include "formats/subtitle_kind.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "shell/scopes.h"
#include "timecode/time_base.h"

namespace files {

using formats::JoinRefusal;
using formats::JoinRefusalOf;
using formats::kFrameKind;
using formats::PathShownIn;
using formats::ShownPath;

namespace {

void ShowStyleMessage(shell::Program& program) {
  shell::ShowError(program, "Stílushiba!", "A két file eltérő stílusú/Frame,Time/!");
}

// Reads one part onto the table's rows with the table's controls detached (the second part
// with its times moved), and shows the rows read so far behind the list of the problems found,
// as a file opened in the editor shows them. False when the part could not be read at all
// (it went away or changed after it was chosen): then why is said, naming the part.
bool ReadPart(shell::Program& program, const ShownPath& part, int join_flag) {
  editor::TFelirat& editor = *program.Felirat;
  program.state.CurrentFilePath = part;
  SubtitleRead read;
  {
    shell::ControlsOffScope detached(editor.cds);
    if (join_flag != 0)
      editor.ProgressGauge().SetProgress(0);
    read = ReadSubtitle(program, part.Path(), join_flag);
  }
  if (read.kind.empty()) {
    editor.HideReadProgress();
    ShowReadFailure(program, part.Path(), read);
    return false;
  }
  ShowRowsReadAndReport(program, read);
  return true;
}

// Reads both parts into the emptied table; false (and said) when a part could not be read.
bool ReadBothParts(shell::Program& program, const ShownPath& first, const ShownPath& second) {
  editor::TFelirat& editor = *program.Felirat;
  program.state.ReadErrorDetail.clear();
  if (!editor.cds.Active())
    editor.cds.CreateDataSet();
  {
    shell::ControlsOffScope detached(editor.cds);
    editor.cds.EmptyDataSet();
  }
  return ReadPart(program, first, 0) && ReadPart(program, second, 1);
}

// The joined file: the one the file-name window gave, while its box still shows it.
ShownPath JoinedFile(const shell::Program& program) {
  return PathShownIn(program.Ertek2cd->E2cdfilenev.Text(), program.Ertek2cd->JoinTarget);
}

}  // namespace

void RunJoin(shell::Program& program) {
  shell::SharedState& state = program.state;
  editor::TFelirat& editor = *program.Felirat;
  const ShownPath first = program.Cd2cd1->JoinFirstPath;
  const ShownPath second = program.Cd2cd1->JoinSecondPath;
  editor.EnableJoinExecution(false);

  // A part that is gone, cannot be read or is larger than the reader takes is named as the open
  // window names it. The kinds are told from the files themselves: a refused join leaves the
  // document path, the name box, the time base and the rows exactly as they were.
  for (const ShownPath* part : {&first, &second}) {
    if (!CheckFileReadable(program, part->Path()))
      return;
  }
  const std::string first_kind = DetectFileKind(first.Path());
  const std::string second_kind = DetectFileKind(second.Path());
  switch (JoinRefusalOf(first_kind, second_kind)) {
    case JoinRefusal::kStyle:
      ShowStyleMessage(program);
      return;
    case JoinRefusal::kUnusable:
      ShowUnusableFileMessage(program);
      return;
    case JoinRefusal::kNone:
      break;
  }

  editor.ShowTimeBase(first_kind == kFrameKind ? timecode::kTimeBaseFrame
                                               : timecode::kTimeBaseTime);
  state.FileChosen = true;
  state.TextSlot = shell::text_slot::kMain;
  // The panel shows the joined subtitle's current row once the join is over.
  editor::CommandUpdateScope update(editor);
  const bool read = ReadBothParts(program, first, second);
  editor.cds.First();
  editor.HideReadProgress();
  // The controls follow the time base of the rows read, whatever becomes of the save.
  editor.EnableTimeBaseFeatures(editor.TimeBase() == timecode::kTimeBaseTime);
  // The document is the joined file from here on: a save that fails names it.
  state.CurrentFilePath = JoinedFile(program);
  state.CurrentFileName = state.CurrentFilePath.NameText();
  // The grid shows the joined rows behind the save's messages. Half a join is not saved: the
  // target file stays as it was (the part that failed was named).
  const bool saved = read && SaveMainSubtitle(program, MainSave::kConfirmed);
  editor.cds.First();
  program.Felirat->EnableEditingControls();
  // Rows that are not in the file yet keep the save commands.
  if (saved)
    editor.MarkSaved();
  else
    editor.MarkModified();
  state.CurrentFileName = state.CurrentFilePath.NameText();
  AfterFileChosen(program, true);
  editor.EnableJoinedRowCommands();
  editor.FocusGrid();
}

}  // namespace files
