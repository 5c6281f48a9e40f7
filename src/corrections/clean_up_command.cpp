// The clean-up commands over the editor's rows: dialogue dashes, blanks after punctuation,
// short rows joined, l to I, accents, lower case, empty rows, line halving and blanks before
// marks.
#include "corrections/clean_up_commands.h"
#include "corrections/correction_frame.h"
#include "corrections/rules/clean_up.h"
#include "editor/felirat.h"
#include "platform/text/text.h"
#include "shell/message_box.h"
#include "shell/program.h"

namespace corrections {

using rules::DialogueDashCounts;
using rules::FixDialogueDashes;
using rules::HalveLine;
using rules::InsertBlanksAfterPunctuation;
using rules::JoinShortRow;
using rules::LowerAllLetters;
using rules::LowerLToCapitalI;
using rules::RemoveAccents;
using rules::RemoveBlanksBeforeMarks;
using rules::WorkingText;

namespace {

using RowRule = void (*)(WorkingText&);

// Runs `rule` (anything callable on a WorkingText&) on the current row's text and stores the
// result when the rule changed it.
template <typename Rule>
void ApplyToCurrentRow(CorrectionRows& rows, Rule&& rule) {
  // The working copy carries the row number and the pass's change list, so a rule can log its own
  // entries. Findings are added on every turn, but the row is written back only when the rule set
  // `changed`. An untouched row is therefore never stored or marked modified.
  WorkingText working{.text = rows.Text(), .row = rows.Row(), .list = &rows.List()};
  rule(working);
  rows.findings += working.findings;
  if (working.changed)
    rows.StoreText(working.text);
}

// Adapts a plain rule function into the frame's turn. The frame choices decide between a single
// and a re-run pass and which report is used; `show` decides whether it appears.
void RunRule(editor::TFelirat& editor, shell::Program& program, const FrameChoices& choices,
             Reporting show, RowRule rule) {
  RunCorrectionFrame(
      editor, program,
      FrameRun{.choices = choices, .show = show, .turn = [rule](CorrectionRows& rows) {
                 ApplyToCurrentRow(rows, rule);
               }});
}

// The own report of the accent and lower-case commands, shown whatever the finding count.
void ShowDone(shell::Program& program) {
  shell::Inform(program, "Eredmény", "Kész!");
}

// The empty-row walk: an empty row goes with its entry and its follower is looked at next.
void DeleteEmptyRows(CorrectionRows& rows) {
  dataset::RowTable& table = rows.Table();
  int index = 1;
  // `index` advances only past a non-empty row. After a deletion the follower takes the same
  // number and is checked next. For example, with rows "a", "", "", "b", index 2 is deleted twice,
  // "b" becomes row 2, index moves to 3, which exceeds the count of 2, and the walk ends.
  while (index <= table.RecordCount()) {
    table.SetRecNo(index);
    if (!rows.Text().empty()) {
      ++index;
      continue;
    }
    // The entry is written before the deletion so it can still read the row's start and end. Each
    // deleted row is one finding, the count the own report prints.
    rows.List().push_back("");
    rows.List().push_back("Sor száma: " + text::IntToStr(index) + "      Érték: " + rows.Start() +
                          "-->" + rows.End());
    rows.List().push_back("Üres sor miatt: sor törlése");
    rows.DeleteRow();
    ++rows.findings;
  }
}

void ReportDialogueDashes(shell::Program& program, const DialogueDashCounts& totals) {
  // The two totals print as "dashes+moves"; when both are zero the standard report's nothing-found
  // message is shown.
  if (totals.dashes > 0 || totals.moves > 0) {
    shell::Inform(
        program, "Eredmény",
        "Ennyit találtam: " + text::IntToStr(totals.dashes) + "+" + text::IntToStr(totals.moves),
        "További információt a \"Lista\" gomb alatt találsz!");
  } else {
    ShowStandardReport(program, 0);
  }
}

}  // namespace

void RunDialogueDashes(editor::TFelirat& editor, shell::Program& program, Reporting show) {
  DialogueDashCounts totals;
  // The per-row counts are summed into `totals` by reference, so the own report read after the
  // pass sees the whole command's sum.
  const auto fix_dashes = [&totals](WorkingText& working) {
    const DialogueDashCounts counts = FixDialogueDashes(working);
    totals.dashes += counts.dashes;
    totals.moves += counts.moves;
  };
  FrameChoices choices = kDialogueDashFrame;
  // The single pass compares its turn bound with the current row count before each turn, instead
  // of the count at the start.
  choices.row_count = RowCountTaken::kEachTurn;
  RunCorrectionFrame(
      editor, program,
      FrameRun{.choices = choices,
               .show = show,
               .turn = [&](CorrectionRows& rows) { ApplyToCurrentRow(rows, fix_dashes); },
               .own_report = [&](CorrectionRows&) { ReportDialogueDashes(program, totals); }});
}

void RunBlankAfterPunctuation(editor::TFelirat& editor, shell::Program& program, Reporting show) {
  RunRule(editor, program, kBlankAfterPunctuationFrame, show, InsertBlanksAfterPunctuation);
}

void RunJoinShortRows(editor::TFelirat& editor, shell::Program& program, Reporting show) {
  RunRule(editor, program, kJoinShortRowsFrame, show, JoinShortRow);
}

void RunLowerLToCapitalI(editor::TFelirat& editor, shell::Program& program) {
  RunRule(editor, program, kLowerLToCapitalIFrame, kShowReport, LowerLToCapitalI);
}

void RunAccentRemoval(editor::TFelirat& editor, shell::Program& program) {
  // The change list is not emptied here, and the own report says only "Kész!" whatever was mapped.
  RunCorrectionFrame(
      editor, program,
      FrameRun{.choices = kAccentRemovalFrame,
               .turn = [](CorrectionRows& rows) { ApplyToCurrentRow(rows, RemoveAccents); },
               .own_report = [&](CorrectionRows&) { ShowDone(program); }});
}

void RunLowerCase(editor::TFelirat& editor, shell::Program& program) {
  RunCorrectionFrame(
      editor, program,
      FrameRun{.choices = kLowerCaseFrame,
               .turn = [](CorrectionRows& rows) { ApplyToCurrentRow(rows, LowerAllLetters); },
               .own_report = [&](CorrectionRows&) { ShowDone(program); }});
}

void RunEmptyRowDeletion(editor::TFelirat& editor, shell::Program& program) {
  FrameChoices choices = kEmptyRowDeletionFrame;
  // As a kPendingAction, DeleteEmptyRows is called once and walks every row itself. The
  // kLastRowLimit restore clamps the remembered row when deletions shortened the table.
  choices.pass = PassShape::kPendingAction;
  RunCorrectionFrame(
      editor, program,
      FrameRun{
          .choices = choices, .turn = DeleteEmptyRows, .own_report = [&](CorrectionRows& rows) {
            shell::Inform(program, "Eredmény",
                          rows.findings > 0
                              ? "Ennyi üres sort töröltem: " + text::IntToStr(rows.findings)
                              : std::string("Nem volt üres sor!"));
          }});
}

void RunLineHalving(editor::TFelirat& editor, shell::Program& program) {
  // Single pass: each row is halved at most once.
  RunRule(editor, program, kLineHalvingFrame, kShowReport, HalveLine);
}

void RunBlanksBeforeMarks(editor::TFelirat& editor, shell::Program& program) {
  // A re-run pass: each turn removes at most one blank per mark pattern, so a row is turned again
  // until nothing is left to remove.
  RunRule(editor, program, kBlanksBeforeMarksFrame, kShowReport, RemoveBlanksBeforeMarks);
}

}  // namespace corrections
