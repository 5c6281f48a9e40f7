// A subtitle read from a UTF-8 file whose letters had to be replaced is written over that file
// only after the user said "Igen": the file still holds the letters the rows lost. Under another
// name nothing is asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/editor_rig.h"
#include "files/read_into_editor.h"
#include "files/saving.h"
#include "shell/hibaki.h"

namespace files {

using formats::TextOfPath;
namespace {

using testing::EditorRig;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A Spanish frame-based subtitle written as UTF-8 by another program: "ñ" becomes "n".
const std::string kSpanishUtf8 = "{1}{2}Se\xC3\xB1or\n{3}{4}b\n";
constexpr std::string_view kWritten = "{1}{2}Senor\r\n{3}{4}b";
constexpr std::string_view kQuestion =
    "message: Mentés | A felirat néhány betűje betöltéskor ki lett cserélve! | Elmenti?";

// Reads `file` into the editor as "Megnyitás" does; the result list it shows is closed.
void OpenLossy(EditorRig& rig, const std::filesystem::path& file) {
  WriteBytes(file, kSpanishUtf8);
  rig.driver.OnModal("Hibaki", [&rig] { rig.driver.Click(rig.program.Hibaki->Button1); });
  rig.state().TextSlot = shell::text_slot::kMain;
  ASSERT_EQ(ReadIntoEditor(rig.program, file), "1");
  rig.SetDocument(file);
  rig.editor().Efilenev.SetText(TextOfPath(file.filename()));
  rig.SetModified(true);
  // The open driver enables "Mentés Más Néven" after a load.
  rig.editor().BMMN.SetEnabled(true);
  rig.driver.ClearLog();
}

TEST(SaveReplacedLetters, SavingOverTheFileItCameFromAsksFirst) {
  struct Case {
    const char* name;
    ui::BitBtn shell::TKiszoveg::*answer;
    bool written;
  };
  const std::vector<Case> cases = {
      {"Igen writes", &shell::TKiszoveg::Bigen, true},
      {"Nem keeps the file", &shell::TKiszoveg::Bnem, false},
      {"Mégsem keeps the file", &shell::TKiszoveg::Bmegsem, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    TempFolder folder;
    OpenLossy(rig, folder / "film.sub");
    rig.AnswerMessage(c.answer);

    rig.driver.ChooseMenuItem(rig.editor().Mentes1);

    EXPECT_EQ(rig.driver.Verify(), "");
    EXPECT_EQ(rig.Messages(), std::vector<std::string>{std::string(kQuestion)});
    EXPECT_EQ(ReadBytes(folder / "film.sub"), c.written ? std::string(kWritten) : kSpanishUtf8);
    EXPECT_EQ(rig.Modified(), !c.written);
    // Once written, the file holds what the rows hold: the next save asks nothing.
    EXPECT_EQ(rig.editor().MainTextReplacedFiles.empty(), c.written);
  }
}

TEST(SaveReplacedLetters, UnderAnotherNameNothingIsAskedUnderTheSameNameItIs) {
  struct Case {
    const char* name;
    const char* typed;
    bool asked;
  };
  const std::vector<Case> cases = {
      {"another name", "copy", false},
      {"the same name typed again", "film", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    TempFolder folder;
    OpenLossy(rig, folder / "film.sub");
    rig.AnswerName(folder.path(), c.typed);
    if (c.asked) {
      rig.AnswerMessage(&shell::TKiszoveg::Bigen);  // "Már létezik a file!" / "Felülírjam?"
      rig.AnswerMessage(&shell::TKiszoveg::Bnem);
    } else {
      rig.AnswerMessage(&shell::TKiszoveg::Bok);  // "A file-t elmentettem!"
    }

    rig.driver.Click(rig.editor().BMMN);

    EXPECT_EQ(rig.driver.Verify(), "");
    const std::vector<std::string> messages = rig.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), kQuestion), c.asked ? 1 : 0);
    EXPECT_EQ(ReadBytes(folder / "film.sub"), kSpanishUtf8);
    if (!c.asked) {
      EXPECT_EQ(ReadBytes(folder / "copy.sub"), kWritten);
    }
  }
}

// "Igen" to the exit question saves; the question about the file comes too, and "Nem" to it
// keeps the editor open with the rows.
TEST(SaveReplacedLetters, TheSaveOnExitAsksToo) {
  EditorRig rig;
  TempFolder folder;
  OpenLossy(rig, folder / "film.sub");
  rig.AnswerMessage(&shell::TKiszoveg::Bigen);
  rig.AnswerMessage(&shell::TKiszoveg::Bnem);

  EXPECT_FALSE(rig.editor().AskSaveBeforeDiscard(editor::TFelirat::Discard::kLeaving));

  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_EQ(rig.Messages().back(), kQuestion);
  EXPECT_EQ(ReadBytes(folder / "film.sub"), kSpanishUtf8);
  EXPECT_TRUE(rig.Modified());
}

TEST(SaveReplacedLetters, ASecondTextOverItsOwnFileAsks) {
  EditorRig rig;
  TempFolder folder;
  rig.SetTimeBase("Frame");
  rig.AddRows({{"1", "2", "a"}, {"3", "4", "b"}});
  rig.SetModified(false);
  WriteBytes(folder / "second.sub", kSpanishUtf8);
  rig.driver.OnModal("Hibaki", [&rig] { rig.driver.Click(rig.program.Hibaki->Button1); });
  rig.state().TextSlot = shell::text_slot::kSecond;
  ASSERT_EQ(ReadIntoEditor(rig.program, folder / "second.sub"), "1");
  ASSERT_EQ(rig.editor().SecondTextReplacedFile, folder / "second.sub");
  rig.driver.ClearLog();
  rig.AnswerName(folder.path(), "second");
  rig.AnswerMessage(&shell::TKiszoveg::Bigen);  // "Már létezik a file!" / "Felülírjam?"
  rig.AnswerMessage(&shell::TKiszoveg::Bnem);

  EXPECT_FALSE(SaveSecondSubtitle(rig.program));

  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_EQ(rig.Messages().back(), kQuestion);
  EXPECT_EQ(ReadBytes(folder / "second.sub"), kSpanishUtf8);
}

}  // namespace
}  // namespace files
