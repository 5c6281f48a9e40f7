// The editor's search box and the menu items that open the two search windows.
#include <optional>
#include <string>

#include "editor/felirat.h"
#include "editor/kereses_csere.h"
#include "editor/reszletes_k.h"
#include "editor/rules/search_rules.h"
#include "editor/table_scopes.h"
#include "platform/text/text.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "shell/scopes.h"

namespace editor {

using rules::EditorSearchPos;
using rules::EditorSearchSelection;
using rules::MemoSelection;

namespace field = dataset::subtitle_field;

namespace {

// EkeresesKeyPress compares each typed key with this to tell Enter apart.
constexpr char kEnterKey = '\r';

}  // namespace

void TFelirat::WireSearch() {
  BMKeres.OnClick = [this] { BMKeresClick(); };
  BMReszker.OnClick = [this] { BKreszletesClick(); };
  Mkercsere.OnClick = [this] { MkercsereClick(); };
  Bkeresok.OnClick = [this] { BkeresokClick(); };
  BKreszletes.OnClick = [this] { BKreszletesClick(); };
  Ekereses.OnKeyPress = [this](char& key) { EkeresesKeyPress(key); };
}

// "Keresés", "Részletes keresés", "Keresés és csere", the search box's "Ok"; Enter in the
// search box `Ekereses` searches.
void TFelirat::BMKeresClick() {
  Ekereses.SetFocus();
}

void TFelirat::BKreszletesClick() {
  program_.ReszletesK->Show();
}

// The replace window opens modally with both text boxes emptied and its replace button disabled.
void TFelirat::MkercsereClick() {
  TKeresesCsere& window = *program_.KeresesCsere;
  window.Bcsere.SetEnabled(false);
  window.Emit.SetText("");
  window.Emire.SetText("");
  window.ShowModal();
}

void TFelirat::EkeresesKeyPress(char& key) {
  if (key != kEnterKey)
    return;
  // Zeroing the key swallows the Enter, so the search box never receives it as a character.
  key = 0;
  BkeresokClick();
}

// Searches forward only, from the row after the current one to the end, with no wrap-around: with
// 10 rows and row 5 current, rows 6 to 10 are checked.
void TFelirat::BkeresokClick() {
  const std::string search = Ekereses.Text();
  if (search.empty())
    return;
  const bool ignore_breaks = CBsortores.Checked();
  // With line breaks ignored, a "|" in the search text is refused with a warning and nothing is
  // searched.
  if (ignore_breaks && search.find('|') != std::string::npos) {
    shell::Inform(program_, "Figyelmeztetés",
                  "Ha be van kapcsolva a \"Sortörés figyelmen kívül hagyása\"",
                  "akkor nem használhatja ezt a jelet: \"|\"");
    return;
  }
  bool found = false;
  {
    // Held in an optional so the controls come back on before the not-found message, through the
    // reset below.
    std::optional<shell::ControlsOffScope> controls_off(cds);
    CommandUpdateScope update(*this);
    const int start = cds.RecNo();
    // On the last row, or with no current row, the loop is skipped and the not-found message
    // shows.
    if (start >= 1 && start < cds.RecordCount()) {
      cds.Next();
      for (; !cds.Eof(); cds.Next()) {
        if (EditorSearchPos(cds.Value(field::kSzoveg), search, ignore_breaks) > 0) {
          found = true;
          break;
        }
      }
    }
    if (!found) {
      // The loop leaves the cursor at Eof; this returns it to the starting row.
      if (start >= 1)
        cds.SetRecNo(start);
      controls_off.reset();
      shell::Inform(program_, "Információ", "Nincs (több) ilyen: ", search);
    }
  }
  LoadRowIntoEditor();
  // With CBugras ticked, the match is also selected in the text box.
  if (found && CBugras.Checked()) {
    const MemoSelection selection =
        EditorSearchSelection(cds.Value(field::kSzoveg), search, ignore_breaks);
    szoveg.SetFocus();
    szoveg.SetSelStart(selection.start);
    szoveg.SetSelLength(selection.length);
  }
}

}  // namespace editor
