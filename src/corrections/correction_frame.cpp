/*
 * Implements the correction frame and CorrectionRows, the view of the editor that a command's turn
 * receives. RunCorrectionFrame opens its scopes: grid controls off, the panel following the
 * command, InternalUpdate raised, and the change list taken out of the result list box. It then
 * puts the table on its first row and runs one of three pass shapes, each calling the command's
 * turn. After the scopes close it restores the row, refreshes the flag counters, marks the
 * subtitle modified when anything was found, and shows the standard or the command's own report.
 * CorrectionRows writes through the editor; StoreText picks between the pass write and the
 * editor's SetRowText1.
 */
#include "corrections/correction_frame.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "corrections/pass_row_write.h"
#include "editor/felirat.h"
#include "editor/table_scopes.h"
#include "platform/text/text.h"
#include "shell/hibaki.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "shell/scopes.h"

namespace corrections {

using rules::ChangeList;

namespace field = dataset::subtitle_field;

CorrectionRows::CorrectionRows(editor::TFelirat& editor) : editor_(editor) {}

dataset::RowTable& CorrectionRows::Table() {
  return editor_.cds;
}

int CorrectionRows::Row() const {
  return editor_.cds.RecNo();
}

std::string CorrectionRows::Text() const {
  return editor_.cds.Value(field::kSzoveg);
}

std::string CorrectionRows::Start() const {
  return editor_.cds.Value(field::kKezdes);
}

std::string CorrectionRows::End() const {
  return editor_.cds.Value(field::kBefejezes);
}

// The pass write is used only when the store asks for edit first and the full flag update without
// lowering InternalUpdate; any other combination goes to SetRowText1 as given. Either way the
// subtitle is marked modified.
void CorrectionRows::StoreText(std::string_view text, const RowTextStore& store) {
  // The frame shows the flag counters once the pass is over.
  if (store.edit_first && !store.lower_internal_update && store.full_flag_update)
    StorePassRowText(editor_, text);
  else
    editor_.SetRowText1(text, store);
  MarkModified();
}

void CorrectionRows::DeleteRow() {
  // On an empty table nothing is stored or deleted.
  if (editor_.cds.IsEmpty())
    return;
  StoreText("");
  editor_.cds.Delete();
}

void CorrectionRows::MarkModified() {
  editor_.MarkModified();
}

int CorrectionRows::LetterLimit() const {
  return editor_.LetterLimit();
}

namespace {

// The row number `index`, not the table cursor, drives the walk: each turn first moves to `index`.
// For example, a row changed by turns 1 and 2 but not by turn 3 gets three turns before `index`
// advances. A row that changes on every turn gets exactly kRerunTurnLimit turns, because the
// 1000th change makes the test fail.
void RunRerunPass(CorrectionRows& rows, const FrameRun& run) {
  dataset::RowTable& table = rows.Table();
  int index = 1;
  int turns_on_row = 0;
  std::string before;  // one buffer for every turn's text
  while (index <= table.RecordCount()) {
    table.SetRecNo(index);
    const int count_before = table.RecordCount();
    before.assign(table.Cell(index, field::kSzoveg));
    run.turn(rows);
    // A deletion is seen only as a drop in the row count; `index` stays put because the follower
    // now holds that number.
    if (table.RecordCount() < count_before) {
      // The row went: the one that followed it is handled from its first turn.
      turns_on_row = 0;
      continue;
    }
    // Only a turn that left a different text in the row is followed by another one, and a
    // row that keeps changing is given up after the turn limit.
    if (table.Cell(index, field::kSzoveg) != before && ++turns_on_row < kRerunTurnLimit)
      continue;
    turns_on_row = 0;
    ++index;
  }
}

// `gauge`, when the pass shows one, expects the rows counted at the start.
void RunSinglePass(CorrectionRows& rows, const FrameRun& run, shell::GaugeScope* gauge) {
  dataset::RowTable& table = rows.Table();
  const int count_at_start = table.RecordCount();
  // With kAtStart the turn count is fixed at the starting row count. With kEachTurn the bound is
  // re-read before every turn, so rows added or deleted by turns change how many turns run.
  for (int turn = 1;
       turn <=
       (run.choices.row_count == RowCountTaken::kAtStart ? count_at_start : table.RecordCount());
       ++turn) {
    run.turn(rows);
    if (gauge)
      gauge->RowDone();
    // Next moves on from whatever row the turn left current, so a break that leaves its last part
    // current is followed by the row after its parts.
    table.Next();
  }
}

}  // namespace

int RunCorrectionFrame(editor::TFelirat& editor, shell::Program& program, const FrameRun& run) {
  CorrectionRows rows(editor);
  dataset::RowTable& table = editor.cds;
  shell::THibaki& list = *program.Hibaki;
  {
    // Taken before any scope opens, so it is the row the user was on.
    const int remembered = table.RecNo();
    shell::ControlsOffScope controls_off(table);
    const editor::PanelFollowsCommand panel(editor);
    {
      const shell::InternalUpdateEndsLowered internal(program.state);
      // The gauge and the change list are reset explicitly, gauge first. Their lines reach the
      // list box before InternalUpdate is lowered at the end of this block.
      std::optional<ChangeListScope> change_list(std::in_place, list.LBhiba, rows.List(),
                                                 run.choices.empties_list);

      // Every pass shape starts from the first row; a kPendingAction command still sets its own
      // rows.
      table.First();
      std::optional<shell::GaugeScope> gauge;
      if (run.choices.gauge)
        gauge.emplace(editor.ProgressGauge(), table.RecordCount());
      switch (run.choices.pass) {
        case PassShape::kRerun:
          RunRerunPass(rows, run);
          break;
        case PassShape::kSingle:
          RunSinglePass(rows, run, gauge ? &*gauge : nullptr);
          break;
        case PassShape::kPendingAction:
          run.turn(rows);
          break;
      }
      gauge.reset();
      change_list.reset();
    }
    if (remembered >= 1) {
      // With kLastRowLimit a remembered 12 on a table left with 9 rows becomes 9; kRemembered sets
      // 12 as it is. A remembered number below 1 is not restored.
      const int restored = run.choices.restore == RowRestore::kLastRowLimit
                               ? std::min(remembered, table.RecordCount())
                               : remembered;
      table.SetRecNo(restored);
    }
  }
  // Runs after every scope has closed, so the counters reflect the finished pass.
  editor.ShowFlagCounters();
  if (rows.findings > 0)
    rows.MarkModified();
  // kNone shows nothing, and kOwn shows nothing when no own_report was given; with kHideReport no
  // report of either kind appears.
  if (run.show == kShowReport) {
    if (run.choices.report == FrameReport::kStandard)
      ShowStandardReport(program, rows.findings);
    else if (run.choices.report == FrameReport::kOwn && run.own_report)
      run.own_report(rows);
  }
  if (run.choices.focus_to_grid)
    editor.FocusGrid();
  return rows.findings;
}

// The list box's lines move into the pass's list. With `empties_list` they are dropped, otherwise
// the pass appends after the previous run's lines.
ChangeListScope::ChangeListScope(ui::ListBox& list_box, ChangeList& list, bool empties_list)
    : list_box_(list_box), list_(list) {
  list_ = list_box_.TakeItems();
  if (empties_list)
    list_.resize(0);
}

ChangeListScope::~ChangeListScope() {
  // The lines go back to the list box in a single call when the scope ends.
  list_box_.SetItems(std::move(list_));
}

void ShowStandardReport(shell::Program& program, int findings) {
  if (findings != 0) {
    shell::Inform(program, "Eredmény", "Ennyit találtam: " + text::IntToStr(findings),
                  "További információt a \"Lista\" gomb alatt találsz!");
  } else {
    shell::Inform(program, "Eredmény", "Nem találtam módosítandó sort!");
  }
}

}  // namespace corrections
