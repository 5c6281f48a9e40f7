// The translation window's state as the start window leaves it before showing the window.
#include "platform/ui/enable.h"
#include "shell/start.h"
#include "translation/forditas.h"

namespace translation {

using ui::Disable;

// Disables the save, insert, delete and search controls of both sides, clears both path boxes, and
// leaves both tables created and empty. The translated side's line editors stay hidden until a
// loader shows them.
void TForditas::ResetForNewTranslation() {
  Disable(Esave, Fsave, Esorbe, Fsorbe, EsorDel, FsorDel, EkerE, EkerF, BkerE, BkerF);
  EkerE.SetText("");
  EkerF.SetText("");
  Efe.SetText("");
  Eff.SetText("");
  cdsE.CreateDataSet();
  cdsE.EmptyDataSet();
  cdsF.CreateDataSet();
  cdsF.EmptyDataSet();
  Edit4.Hide();
  Edit5.Hide();
  Edit6.Hide();
  Disable(Pem, Pfm, Pmm, Kef, kff);
}

// felbonts11 switches to the 800x600 layout and felbonts22 to the 1024x768 one, so each takes the
// start window's flag for that layout.
void TForditas::EnableLayoutMenus(const shell::LayoutMenuStates& menus) {
  felbonts11.SetEnabled(menus.forditas800);
  felbonts22.SetEnabled(menus.forditas1024);
}

std::string TForditas::SourceFileShown() const {
  return Efe.Text();
}

std::string TForditas::TranslationFileShown() const {
  return Eff.Text();
}

std::string TForditas::TranslationTimeBase() const {
  return EFfm.Text();
}

}  // namespace translation
