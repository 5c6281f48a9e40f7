// The detailed search of `TReszletesK`.
#include <initializer_list>
#include <optional>
#include <string>

#include "editor/felirat.h"
#include "editor/reszletes_k.h"
#include "editor/rules/search_rules.h"
#include "editor/table_scopes.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "shell/scopes.h"

namespace editor {

using rules::DetailedSearchMatches;
using rules::DetailedSearchOptions;

namespace field = dataset::subtitle_field;

// All inputs and both buttons share one key handler, so Enter searches and Escape closes the
// dialog from anywhere in the form.
void TReszletesK::WireSearch() {
  OnActivate = [this] { FormActivate(); };
  Bkeresok.OnClick = [this] { BkeresokClick(); };
  Button1.OnClick = [this] { Button1Click(); };
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &ERkereses, &cbkisnagy, &cbteljes, &cbvissza, &CBsortores2, &Bkeresok, &Button1}) {
    control->OnKeyPress = [this](char& key) { BkeresokKeyPress(key); };
  }
}

// Each activation starts from the text in the editor's own search box.
void TReszletesK::FormActivate() {
  ERkereses.SetText(program_.Felirat->Ekereses.Text());
  ERkereses.SetFocus();
}

void TReszletesK::BkeresokKeyPress(char& key) {
  if (key == '\r') {
    key = 0;
    BkeresokClick();
  } else if (key == '\x1b') {
    key = 0;
    Close();
  }
}

void TReszletesK::Button1Click() {
  Close();
}

void TReszletesK::BkeresokClick() {
  TFelirat& editor = *program_.Felirat;
  dataset::RowTable& table = editor.cds;
  const std::string search = ERkereses.Text();
  const bool backwards = cbvissza.Checked();
  const DetailedSearchOptions options{.case_sensitive = cbkisnagy.Checked(),
                                      .whole_word = cbteljes.Checked(),
                                      .ignore_breaks = CBsortores2.Checked()};
  {
    // The scope is optional so the controls can come back before the "not found" message is shown.
    std::optional<shell::ControlsOffScope> controls_off(table);
    CommandUpdateScope update(editor);
    const int start = table.RecNo();
    bool found = false;
    // A start below 1 means there is no current row, so nothing is searched.
    if (start >= 1) {
      auto step = [&] { backwards ? table.Prior() : table.Next(); };
      // At the first (backwards) or last row the move does not happen and that row is tested.
      step();
      while (true) {
        if (DetailedSearchMatches(table.Value(field::kSzoveg), search, options)) {
          found = true;
          break;
        }
        // The loop ends when a step leaves RecNo unchanged, that is at the table's edge; the
        // search does not wrap around.
        const int before = table.RecNo();
        step();
        if (table.RecNo() == before)
          break;
      }
    }
    if (!found) {
      // When nothing is found, the search returns to the row it began on.
      if (start >= 1)
        table.SetRecNo(start);
      controls_off.reset();
      shell::Inform(program_, "Információ", "Nincs (több) ilyen: ", search);
    }
  }
  // Found or not, the panel is refreshed from whatever row is now current.
  editor.LoadRowIntoEditor();
}

}  // namespace editor
