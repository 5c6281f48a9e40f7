// "Ö": the general fixer over the editor's rows.
#include <string>
#include <utility>

#include "corrections/commands.h"
#include "corrections/correction_frame.h"
#include "corrections/rules/general_fixer.h"
#include "editor/felirat.h"
#include "shell/hibaki.h"
#include "shell/program.h"

namespace corrections {

using rules::RunFixerTurn;
using rules::WorkingText;

namespace {

// `buffer` lends its storage to every turn's working text.
void FixCurrentRow(CorrectionRows& rows, std::string& buffer) {
  // The shared buffer's storage is moved in and then refilled from the table cell of this row
  // number. Moving it back at the end lets the next turn reuse the same capacity.
  WorkingText working{.text = std::move(buffer), .row = rows.Row(), .list = &rows.List()};
  working.text.assign(rows.Table().Cell(working.row, dataset::subtitle_field::kSzoveg));
  RunFixerTurn(working);
  rows.findings += working.findings;
  // A deleted row wins over changed text. DeleteRow stores the row empty before removing it, and
  // the re-run pass notices the lower row count.
  if (working.row_deleted)
    rows.DeleteRow();
  else if (working.changed)
    rows.StoreText(working.text);
  buffer = std::move(working.text);
}

}  // namespace

void RunGeneralFixer(editor::TFelirat& editor, shell::Program& program, Reporting show) {
  // One buffer lives for the whole command and is captured by reference into every turn.
  std::string buffer;
  RunCorrectionFrame(
      editor, program,
      FrameRun{.choices = kGeneralFixerFrame,
               .show = show,
               .turn = [&buffer](CorrectionRows& rows) { FixCurrentRow(rows, buffer); }});
}

// Shows the result list under the change-result caption with its labels hidden, then gives the
// grid the focus.
void ShowChangeList(editor::TFelirat& editor, shell::Program& program) {
  shell::THibaki& list = *program.Hibaki;
  list.SetCaption(shell::kChangeResultCaption);
  list.SetLabelsVisible(false);
  list.ShowReport();
  editor.FocusGrid();
}

}  // namespace corrections
