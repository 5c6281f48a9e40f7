/*
 * Converts the start and end of every row in the editor's subtitle table from one frame rate to
 * another. Choosing the source rate in cb1 fills cb2 with its target rates, and each activation
 * clears both boxes and the gauge. Button1 parses both rates and rewrites each row with the time
 * or frame rule chosen by the editor's beosztas time base, advancing the FPSszazalek gauge per
 * row. It then closes the window, marks the editor modified and reports the result. Button2 only
 * closes.
 */
#include "editor/fps_valtas.h"

#include <optional>
#include <string>

#include "editor/felirat.h"
#include "editor/rules/frame_rates.h"
#include "editor/rules/retime_rules.h"
#include "editor/table_scopes.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "shell/scopes.h"
#include "timecode/time_base.h"
#include "timecode/timecode.h"

namespace editor {

using rules::ConvertedFrameValue;
using rules::ConvertedTimeValue;
using rules::StandardFrameRates;
using rules::TargetRates;

namespace field = dataset::subtitle_field;

TFpsValtas::TFpsValtas(shell::Program& program)
    : Form(program.app, "FpsValtas"), program_(program) {
  SetCaption("Fps átváltása");
  SetBounds(0, 0, 380, 160);
  SetPosition(ui::FormPosition::kScreenCenter);

  Label1.SetCaption("Adja meg, hogy milyen FPS-ről milyen FPS-re akar áttérni:");
  cb1.SetItems(StandardFrameRates());
  Button1.SetCaption("Végrehajt");
  Button2.SetCaption("<<< Vissza");
  WireHandlers();
  Created();
}

void TFpsValtas::WireHandlers() {
  OnActivate = [this] { FormActivate(); };
  OnClose = [this](ui::CloseAction& action) { FormClose(action); };
  cb1.OnChange = [this] { cb1Change(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
}

void TFpsValtas::FormActivate() {
  // Resetting on every activation keeps an earlier pass's choice from carrying over.
  cb1.SetItemIndex(-1);
  cb2.ClearItems();
  cb2.SetItemIndex(-1);
  FPSszazalek.SetProgress(0);
}

void TFpsValtas::cb1Change() {
  // cb2 is rebuilt on every cb1 change, and its first target is preselected when there is one.
  cb2.SetItems(TargetRates(cb1.Items(), cb1.Text()));
  if (!cb2.Items().empty())
    cb2.SetItemIndex(0);
}

void TFpsValtas::Button1Click() {
  const std::optional<timecode::FrameRate> from = timecode::ParseFrameRate(cb1.Text());
  const std::optional<timecode::FrameRate> to = timecode::ParseFrameRate(cb2.Text());
  // A pass needs both rates; the box still to be chosen takes the focus.
  if (!from) {
    cb1.SetFocus();
    return;
  }
  if (!to) {
    cb2.SetFocus();
    return;
  }
  TFelirat& editor = *program_.Felirat;
  dataset::RowTable& table = editor.cds;
  // In the time base, stored values are time codes and go through ConvertedTimeValue; otherwise
  // they are frame numbers and go through ConvertedFrameValue.
  const bool time_based = editor.beosztas.Text() == timecode::kTimeBaseTime;
  auto converted = [&](const std::string& stored) {
    return time_based ? ConvertedTimeValue(stored, *from, *to)
                      : ConvertedFrameValue(stored, *from, *to);
  };
  {
    // Controls stay off for the whole pass, so the grid is not repainted row by row. The gauge
    // remains shown after its scope ends.
    shell::ControlsOffScope controls_off(table);
    const PanelFollowsCommand panel(editor);
    shell::GaugeScope gauge(FPSszazalek, table.RecordCount(),
                            shell::GaugeScope::AtEnd::kStaysShown);
    {
      const shell::InternalUpdateEndsLowered internal(program_.state);
      // The IsEmpty test ends the loop at once on an empty table.
      for (table.First(); !table.IsEmpty() && !table.Eof(); table.Next()) {
        // Both values are read before Edit, so each one is converted from what was stored.
        const std::string start = table.Value(field::kKezdes);
        const std::string end = table.Value(field::kBefejezes);
        table.Edit();
        table.SetValue(field::kKezdes, converted(start));
        table.SetValue(field::kBefejezes, converted(end));
        table.Post();
        gauge.RowDone();
      }
    }
    // The internal-update scope has already closed when the table goes back to its first row.
    table.First();
  }
  // The session ends only once control is back in this window's loop, after the report is
  // answered; the window leaves the screen before the report shows.
  Close();
  Hide();
  editor.MarkModified();
  shell::Inform(program_, "FPS módosítás", "Az átváltás megtörtént!");
}

void TFpsValtas::Button2Click() {
  Close();
}

void TFpsValtas::FormClose(ui::CloseAction& /*action*/) {}

}  // namespace editor
