// The command words of `translate`: the translation window's line editors and row and text
// commands, run one after the other on the loaded sides, each as its control runs it.
#include <filesystem>
#include <memory>
#include <string>

#include "files/kereses.h"
#include "formats/document_path.h"
#include "platform/text/text.h"
#include "platform/ui/headless/driver.h"
#include "probe/probe.h"
#include "shell/program.h"
#include "translation/forditas.h"

namespace probe {

namespace {

using translation::TForditas;
using Handler = void (TForditas::*)();

// A handler per side: the source side's first, the translated side's second.
struct SideWord {
  // The command word, compared whole with the current word; a table entry matches only when
  // spelled exactly the same.
  std::string_view word;
  // Run when the side word after the command is "E"; `translation` is run for "F".
  Handler source;
  Handler translation;
};

// Searched from the top for the current word. Every word here takes one side argument, E or F, and
// runs exactly one handler.
constexpr SideWord kSideWords[] = {
    {"insert-after", &TForditas::EpmuClick, &TForditas::FpmuClick},
    {"insert-above", &TForditas::EpmeClick, &TForditas::FpmeClick},
    {"insert-before", &TForditas::eleEClick, &TForditas::EleFClick},
    {"insert-behind", &TForditas::MogeEClick, &TForditas::MogeFClick},
    {"delete", &TForditas::EsorDelClick, &TForditas::FsorDelClick},
    {"italic", &TForditas::DoltEClick, &TForditas::DoltFClick},
    {"bold", &TForditas::VastagitottEClick, &TForditas::VastagitottFClick},
    {"underline", &TForditas::AlahuzottEClick, &TForditas::AlahuzottFClick},
    {"plain", &TForditas::MindenEClick, &TForditas::MindenFClick},
    {"cut", &TForditas::KivagasEClick, &TForditas::KivagasFClick},
    {"copy", &TForditas::MasolasEClick, &TForditas::MasolasFClick},
    {"paste", &TForditas::BeillesztesEClick, &TForditas::BeillesztesFClick},
    {"bar", &TForditas::Button8Click, &TForditas::Button9Click},
    {"first", &TForditas::Button1Click, &TForditas::Button4Click},
    {"last", &TForditas::Button2Click, &TForditas::Button5Click},
};

// Finds a line editor by its control name among the six listed here. Gives nullptr for any other
// name, and the caller then reports no shown line editor.
ui::Edit* LineEditor(TForditas& f, std::string_view name) {
  for (ui::Edit* editor : {&f.Edit0, &f.Edit1, &f.Edit2, &f.Edit4, &f.Edit5, &f.Edit6}) {
    if (editor->Name() == name)
      return editor;
  }
  return nullptr;
}

// Takes the next word only when it is E or F, and advances `i` past it. For words {"delete", "F"}
// with i at 0, `i` becomes 1 and `source` false. Otherwise `i` stays put and the error names the
// command word.
bool TakeSide(std::span<const std::string> words, std::size_t& i, bool& source,
              std::string& error) {
  if (i + 1 >= words.size() || (words[i + 1] != "E" && words[i + 1] != "F")) {
    error = words[i] + " needs the side E or F";
    return false;
  }
  source = words[++i] == "E";
  return true;
}

// Takes the next word as it stands, even one that is itself a command word. The only failure is
// reaching the end of the list.
bool TakeArgument(std::span<const std::string> words, std::size_t& i, std::string& value,
                  std::string& error) {
  if (i + 1 >= words.size()) {
    error = words[i] + " needs one more argument";
    return false;
  }
  value = words[++i];
  return true;
}

// The side's current row and its row count. With row 3 of 10 current it gives "3/10".
std::string RowsOf(const TForditas& f, bool source) {
  const dataset::RowTable& table = source ? f.cdsE : f.cdsF;
  return text::IntToStr(table.RecNo()) + "/" + text::IntToStr(table.RecordCount());
}

// "Eredeti felirat megnyitása" or "Fordított felirat megnyitása": `file` picked in the open
// window, then "Megnyitás"; a refused file leaves the window by its close.
void OpenIntoSide(shell::Program& program, ui::headless::Driver& driver,
                  const std::filesystem::path& file, bool source) {
  files::TKereses& open = *program.Kereses;
  // Registered before the button is clicked, so it is waiting when the open window is shown by the
  // side's open button.
  driver.OnModal("Kereses", [&open, file] {
    open.PendingDirectory = formats::ShownPath(file.parent_path());
    open.PendingFilePath = formats::ShownPath(file);
    open.PendingFileName = open.PendingFilePath.NameText();
    open.e1.SetText(open.PendingFileName);
    open.megnyitasClick();
    // The window is still open after "Megnyitás" only when the file was refused. Closing it
    // returns control to the translation window.
    if (open.Visible())
      open.Close();
  });
  TForditas& f = *program.Forditas;
  if (source)
    f.BitBtn2Click();
  else
    f.BitBtn4Click();
}

}  // namespace

// Walks the words in order, each command and its helpers moving `i` past the arguments they use.
// Stops at the first bad or unknown word with `error` set. "answer" words are queued for later
// message boxes.
bool RunTranslateCommands(shell::Program& program, ui::headless::Driver& driver,
                          std::span<const std::string> words,
                          const std::shared_ptr<Answers>& answers, std::string& error) {
  TForditas& f = *program.Forditas;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Only read after TakeSide has set it from the word's E or F.
    bool source = true;
    bool known = false;
    for (const SideWord& side_word : kSideWords) {
      if (side_word.word != word)
        continue;
      if (!TakeSide(words, i, source, error))
        return false;
      (f.*(source ? side_word.source : side_word.translation))();
      known = true;
      break;
    }
    // A side word has been run, along with its side argument, so the next word is taken.
    if (known)
      continue;
    // These words name a line editor first. The editor must take focus, since the keys go to
    // whatever has focus.
    if (word == "type" || word == "enter" || word == "escape" || word == "up" || word == "down") {
      std::string name;
      if (!TakeArgument(words, i, name, error))
        return false;
      ui::Edit* editor = LineEditor(f, name);
      if (editor == nullptr || !driver.Focus(*editor)) {
        error = word + ": no shown line editor " + name;
        return false;
      }
      if (word == "type") {
        std::string typed;
        if (!TakeArgument(words, i, typed, error))
          return false;
        // Selecting all first makes the typed text replace the editor's contents rather than add
        // to them.
        editor->SelectAll();
        driver.Type(typed);
      } else {
        driver.Press(word == "enter"    ? ui::keys::kReturn
                     : word == "escape" ? ui::keys::kEscape
                     : word == "up"     ? ui::keys::kUp
                                        : ui::keys::kDown);
      }
    } else if (word == "grid-type") {
      std::string column;
      std::string typed;
      if (!TakeSide(words, i, source, error) || !TakeArgument(words, i, column, error) ||
          !TakeArgument(words, i, typed, error))
        return false;
      ui::DbGrid& grid = source ? f.Racsef : f.Racsff;
      // A column that is not a number selects column 0.
      grid.SetSelectedIndex(text::StrToIntDef(column, 0));
      if (!driver.Focus(grid)) {
        error = "grid-type: the grid takes no focus";
        return false;
      }
      driver.Type(typed);
    } else if (word == "delete-key" || word == "ctrl-delete-key") {
      if (!TakeSide(words, i, source, error))
        return false;
      driver.Focus(source ? f.Racsef : f.Racsff);
      driver.Press(ui::keys::kDelete,
                   word == "delete-key" ? ui::ShiftState() : ui::ShiftState::kCtrl);
    } else if (word == "search") {
      std::string needle;
      if (!TakeSide(words, i, source, error) || !TakeArgument(words, i, needle, error))
        return false;
      (source ? f.EkerE : f.EkerF).SetText(needle);
      (source ? f.BkerE : f.BkerF).Click();
    } else if (word == "goto") {
      std::string row;
      if (!TakeSide(words, i, source, error) || !TakeArgument(words, i, row, error))
        return false;
      (source ? f.cdsE : f.cdsF).SetRecNo(text::StrToIntDef(row, 1));
    } else if (word == "answer") {
      std::string answer;
      if (!TakeArgument(words, i, answer, error))
        return false;
      // Only these three answers are accepted. They are stored in the shared queue in the order
      // given.
      if (answer != "Igen" && answer != "Nem" && answer != "Mégsem") {
        error = "answer takes Igen, Nem or Mégsem";
        return false;
      }
      answers->push_back(answer);
    } else if (word == "open-source" || word == "open-translation") {
      std::string path;
      if (!TakeArgument(words, i, path, error))
        return false;
      OpenIntoSide(program, driver, std::filesystem::absolute(path), word == "open-source");
    } else if (word == "sync") {
      std::string on;
      if (!TakeArgument(words, i, on, error))
        return false;
      // Any word other than "on" unticks the box.
      f.cb1.SetChecked(on == "on");
    } else {
      // The check and save words (tests/probe/translate_save_words.cpp).
      if (!RunTranslateSaveWord(program, driver, words, i, answers, known, error))
        return false;
      // The save words set `known` to false for a word they do not have, which makes it unknown
      // here as well.
      if (!known) {
        error = "unknown translate command: " + word;
        return false;
      }
    }
  }
  return true;
}

// Adds three lines: each side's row and count, the three editors of each side joined by tabs, and
// the program's text clipboard.
void AppendTranslateCursor(const shell::Program& program, Output& output) {
  const TForditas& f = *program.Forditas;
  output.push_back("cursor: E=" + RowsOf(f, true) + " F=" + RowsOf(f, false));
  output.push_back("editors: E=" + f.Edit0.Text() + "\t" + f.Edit1.Text() + "\t" + f.Edit2.Text() +
                   " F=" + f.Edit4.Text() + "\t" + f.Edit5.Text() + "\t" + f.Edit6.Text());
  output.push_back("clipboard: " + program.state.TextClipboard);
}

}  // namespace probe
