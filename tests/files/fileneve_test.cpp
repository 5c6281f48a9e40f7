// The file-name window: what it composes for each caller, when it asks before overwriting, and
// how it is left without a name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/editor_rig.h"
#include "files/ertek2cd.h"
#include "files/kereses.h"
#include "files/mentes_maskent.h"
#include "platform/desktop/file_probes.h"
#include "platform/ui/headless/driver.h"
#include "shell/state_words_testing.h"
#include "support/working_folder.h"
#include "translation/forditas.h"

namespace files {

using formats::ShownPath;
using formats::TextOfPath;
namespace {

using testing::EditorRig;
using testing::TempFolder;
using testing::WriteBytes;

// Shows the window for a caller and runs `step` inside it.
void ShowFor(EditorRig& rig, std::string_view caller, std::string_view slot,
             std::function<void()> step) {
  // The caller and slot words go on the shared state before the window is shown, because they
  // decide the filter it offers and where it writes its result. For example, "Felirat" with slot
  // "2" fills SecondFilePath instead of CurrentFilePath. FileDialogPending starts false, so the
  // later checks see only what the window leaves there.
  rig.state().FileDialogCaller = shell::testing::WordOf<shell::FileDialogCallerWord>(caller);
  rig.state().TextSlot = shell::testing::WordOf<shell::TextSlotWord>(slot);
  rig.state().FileDialogPending = false;
  // The step is registered before ShowModal so the driver can run it while the window named
  // "Fileneve" is up. Everything after ShowModal checks what the window left behind once it
  // closed.
  rig.driver.OnModal("Fileneve", std::move(step));
  rig.name_window().ShowModal();
}

void TypeName(EditorRig& rig, std::string_view name) {
  // Focus goes to the name box e1 first so the typed keys pass through its key filter, which drops
  // dots, slashes and the refused control characters.
  rig.driver.Focus(rig.name_window().e1);
  rig.driver.Type(name);
}

void SelectExport(EditorRig& rig, std::string_view caption) {
  // The loop looks through every caption of the export list and selects a matching one. The assert
  // stops the test if no item has that caption, so the window is never shown with a format left
  // over from before.
  ui::ListView& list = rig.program.MentesMaskent->Lista;
  for (size_t i = 0; i < list.Items().size(); ++i) {
    if (list.Items()[i].caption == caption)
      list.SetItemIndex(static_cast<int>(i));
  }
  ASSERT_EQ(list.SelectedCaption(), caption);
}

TEST(FileNameWindow, ComposesTheResultOfEachCaller) {
  TempFolder temp;
  struct Case {
    const char* name;
    std::string caller;
    std::string slot;
    std::filesystem::path folder;
    std::function<void(EditorRig&)> prepare;
    std::function<std::string(EditorRig&)> result;
    std::string path;
    std::string file_name;  // "" where the caller gets only a path
    std::string filter;
  };
  auto current = [](EditorRig& r) { return r.state().CurrentFilePath.Text(); };
  auto current_name = [](EditorRig& r) { return r.state().CurrentFileName; };
  const std::string folder = TextOfPath(temp.path());
  // Each case gives the caller, the slot, the folder set in the directory list, a prepare step
  // that fixes the extension, and the place to read the result from. Time gives ".srt" and Frame
  // gives ".sub". The drive root "/" composes "/film.sub", with one slash.
  const std::vector<Case> cases = {
      {"editor, main text, Time", "Felirat", "1", temp.path(),
       [](EditorRig& r) { r.SetTimeBase("Time"); }, current, folder + "/film.srt", "film.srt",
       "Feliratok (*.srt)|*.srt"},
      {"editor, main text, drive root", "Felirat", "1", "/",
       [](EditorRig& r) { r.SetTimeBase("Frame"); }, current, "/film.sub", "film.sub",
       "Feliratok (*.sub)|*.sub"},
      {"editor, second text, Frame", "Felirat", "2", temp.path(),
       [](EditorRig& r) { r.SetTimeBase("Frame"); },
       [](EditorRig& r) { return r.state().SecondFilePath.Text(); }, folder + "/film.sub",
       "film.sub", "Feliratok (*.sub)|*.sub"},
      {"translation, Time", "Forditas", "1", temp.path(),
       [](EditorRig& r) {
         // The editor is in Frame but the translation window's EFfm says Time. The expected ".srt"
         // shows that this caller's own field chooses the extension, not the editor's time base.
         r.SetTimeBase("Frame");
         r.program.Forditas->EFfm.SetText("Time");
       },
       current, folder + "/film.srt", "film.srt", "Feliratok (*.srt)|*.srt"},
      {"join, Frame", "dupla", "1", temp.path(),
       [](EditorRig& r) {
         r.SetTimeBase("Time");
         // The reverse of the translation case: the editor is in Time, but Edit4 of the
         // start-value window says Frame, and the result is "film.sub" in E2cdfilenev.
         r.program.Ertek2cd->Edit4.SetText("Frame");
       },
       [](EditorRig& r) { return r.program.Ertek2cd->E2cdfilenev.Text(); }, folder + "/film.sub",
       "", "Feliratok (*.sub)|*.sub"},
      {"export, Cheetah", "MentesMaskent", "1", temp.path(),
       [](EditorRig& r) { SelectExport(r, "Cheetah"); }, current, folder + "/film.asc", "film.asc",
       "Cheetah (*.asc)|*.asc"},
      {"export, drive root", "MentesMaskent", "1", "/",
       [](EditorRig& r) { SelectExport(r, "Stream SubText Script"); }, current, "/film.ssts",
       "film.ssts", "Stream SubText Script (*.ssts)|*.ssts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh rig for each case keeps one caller's state from reaching the next.
    EditorRig rig;
    c.prepare(rig);
    ShowFor(rig, c.caller, c.slot, [&] {
      TFileneve& window = rig.name_window();
      // The filter is checked before anything is typed, so it comes only from the caller and the
      // prepared state.
      EXPECT_EQ(window.fcb.Filter(), c.filter);
      window.dlb.SetDirectory(c.folder);
      TypeName(rig, "film");
      rig.driver.Click(window.Bok);
    });
    EXPECT_EQ(rig.driver.Verify(), "");
    EXPECT_FALSE(rig.state().FileDialogPending);
    EXPECT_EQ(c.result(rig), c.path);
    // The join caller gets only a path, so it has no name to check. Slot "2" of the editor stores
    // its name in SecondFileName.
    if (!c.file_name.empty()) {
      EXPECT_EQ(
          c.caller == "Felirat" && c.slot == "2" ? rig.state().SecondFileName : current_name(rig),
          c.file_name);
    }
    EXPECT_TRUE(rig.editor().MentM1.Enabled());
  }
}

TEST(FileNameWindow, TheExportStartsFromTheDocumentNameCutAtItsLastDot) {
  struct Case {
    const char* document;
    const char* box;
  };
  const std::vector<Case> cases = {
      {"film.srt", "film"}, {"x.js", "x"}, {"a.rt", "a"}, {"a.b.ssts", "a.b"}, {"plain", "plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    // Only the last dot cuts: "a.b.ssts" gives "a.b", and a name with no dot, such as "plain",
    // stays whole.
    EXPECT_EQ(WithoutExtension(c.document), c.box);
  }
  EditorRig rig;
  TempFolder temp;
  SelectExport(rig, "JACOSub 2.7+");
  // The document is "movie.ssts" while JACOSub is selected. The box starts as "movie", and the
  // composed path takes the format's ".js", which SaveExtension also keeps.
  rig.state().CurrentFileName = "movie.ssts";
  ShowFor(rig, "MentesMaskent", "1", [&] {
    TFileneve& window = rig.name_window();
    EXPECT_EQ(window.e1.Text(), "movie");
    EXPECT_TRUE(window.Bok.Enabled());
    window.dlb.SetDirectory(temp.path());
    rig.driver.Click(window.Bok);
  });
  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_EQ(rig.state().CurrentFilePath.Text(), TextOfPath(temp / "movie.js"));
  EXPECT_EQ(rig.name_window().SaveExtension, ".js");
}

TEST(FileNameWindow, AsksBeforeOverwritingWhatIsOnDisk) {
  struct Case {
    const char* name;
    std::vector<const char*> files;  // made before the window is shown
    // This case writes the file after the window has read its folder list. The expected question
    // shows the disk is checked again when OK is pressed.
    const char* made_while_shown;    // made after the list was read ("" for none)
    bool asked;
  };
  const std::vector<Case> cases = {
      {"same name and extension", {"film.srt"}, "", true},
      {"only the other extension", {"film.sub"}, "", false},
      {"made after the list was read", {}, "film.srt", true},
      {"nothing there", {}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    TempFolder temp;
    rig.SetTimeBase("Time");
    for (const char* file : c.files)
      WriteBytes(temp / file, "x");
    rig.state().CurrentDirectory = ShownPath(temp.path());
    // The answers are used in order: No to the first question, then Yes. After the first OK the
    // window stays up with "film" in the box and the dialog still pending. The second OK is
    // answered Yes and the path is kept, so the message appears twice.
    if (c.asked) {
      rig.AnswerMessage(&shell::TKiszoveg::Bnem);
      rig.AnswerMessage(&shell::TKiszoveg::Bigen);
    }
    ShowFor(rig, "Felirat", "1", [&] {
      TFileneve& window = rig.name_window();
      if (*c.made_while_shown != '\0')
        WriteBytes(temp / c.made_while_shown, "x");
      TypeName(rig, "film");
      rig.driver.Click(window.Bok);
      if (c.asked) {
        EXPECT_TRUE(window.Visible());
        EXPECT_EQ(window.e1.Text(), "film");
        EXPECT_TRUE(rig.state().FileDialogPending);
        rig.driver.Click(window.Bok);
      }
    });
    EXPECT_EQ(rig.driver.Verify(), "");
    const std::vector<std::string> asked(
        c.asked ? 2 : 0, "message: Létező file | Már létezik a file! | Felülírjam?");
    EXPECT_EQ(rig.Messages(), asked);
    EXPECT_FALSE(rig.state().FileDialogPending);
    // Every case ends with the same path, whether or not a question was asked.
    EXPECT_EQ(rig.state().CurrentFilePath.Text(), TextOfPath(temp / "film.srt"));
  }
}

TEST(FileNameWindow, RefusesAFolderOfTheName) {
  EditorRig rig;
  TempFolder temp;
  rig.SetTimeBase("Time");
  std::filesystem::create_directory(temp / "film.srt");
  rig.state().CurrentDirectory = ShownPath(temp.path());
  // A folder of that name allows only OK. The window stays open, and Button1 then leaves it, so
  // the dialog stays pending and no path is set.
  rig.AnswerMessage(&shell::TKiszoveg::Bok);
  ShowFor(rig, "Felirat", "1", [&] {
    TypeName(rig, "film");
    rig.driver.Click(rig.name_window().Bok);
    EXPECT_TRUE(rig.name_window().Visible());
    rig.driver.Click(rig.name_window().Button1);
  });
  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_EQ(rig.Messages(), std::vector<std::string>{"message: Létező file | Már létezik ilyen "
                                                     "nevű mappa! | Adjon meg másik nevet!"});
  EXPECT_TRUE(rig.state().FileDialogPending);
  EXPECT_TRUE(rig.state().CurrentFilePath.empty());
}

TEST(FileNameWindow, TheNameBoxTakesNoDotSlashOrControlCharacter) {
  struct Case {
    char ch;
    bool taken;
  };
  // Printable characters, the space and the high byte 0xF5 are taken. '.', '/', '\t', '\n', '\x7F'
  // and '\x01' are refused, while '\b', '\x16' and '\x03' are taken, so the filter does not refuse
  // every control code.
  const std::vector<Case> cases = {
      {'a', true},  {'\xF5', true}, {' ', true},    {'-', true},     {'.', false},
      {'/', false}, {'\t', false},  {'\n', false},  {'\x7F', false}, {'\x01', false},
      {'\b', true}, {'\x16', true}, {'\x03', true},
  };
  for (const Case& c : cases) {
    // The character is traced as an unsigned number so that '\xF5' shows as 245, not as a negative
    // value.
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.ch)));
    EXPECT_EQ(NameBoxTakes(c.ch), c.taken);
  }
  EditorRig rig;
  TempFolder temp;
  rig.SetTimeBase("Frame");
  rig.state().CurrentDirectory = ShownPath(temp.path());
  ShowFor(rig, "Felirat", "1", [&] {
    TypeName(rig, "a.b/c");
    EXPECT_EQ(rig.name_window().e1.Text(), "abc");
    // Pasted text goes through the same filter: "d.e\tf" adds only "def".
    rig.driver.Paste("d.e\tf");
    EXPECT_EQ(rig.name_window().e1.Text(), "abcdef");
    rig.driver.Click(rig.name_window().Bok);
  });
  EXPECT_EQ(rig.driver.Verify(), "");
  // The Frame base adds ".sub" to the filtered name.
  EXPECT_EQ(rig.state().CurrentFileName, "abcdef.sub");
}

TEST(FileNameWindow, AClickedFileGivesItsNameWithoutExtension) {
  EditorRig rig;
  TempFolder temp;
  WriteBytes(temp / "abc.asc", "x");
  WriteBytes(temp / "x.js", "x");
  SelectExport(rig, "Cheetah");
  rig.state().CurrentDirectory = ShownPath(temp.path());
  ShowFor(rig, "MentesMaskent", "1", [&] {
    TFileneve& window = rig.name_window();
    // Only "abc.asc" is listed, because the Cheetah filter "*.asc" hides "x.js".
    ASSERT_EQ(window.flb.Items(), std::vector<std::string>{"abc.asc"});
    rig.driver.ClickItem(window.flb, 0);
    EXPECT_EQ(window.e1.Text(), "abc");
    EXPECT_TRUE(window.Bok.Enabled());
    // Double-clicking the folder's own item in dlb empties the box, and an empty box disables Bok.
    rig.driver.DoubleClickItem(window.dlb, window.dlb.ItemIndex());
    EXPECT_EQ(window.e1.Text(), "");
    EXPECT_FALSE(window.Bok.Enabled());
    rig.driver.Click(window.Button1);
  });
  EXPECT_EQ(rig.driver.Verify(), "");
}

TEST(FileNameWindow, LeavingWithoutANameKeepsItPending) {
  struct Case {
    const char* name;
    std::function<void(EditorRig&)> leave;
    std::string reply;
  };
  const std::vector<Case> cases = {
      {"<<< Vissza", [](EditorRig& r) { r.driver.Click(r.name_window().Button1); }, "nem"},
      {"Esc in the name box",
       [](EditorRig& r) {
         r.driver.Focus(r.name_window().e1);
         r.driver.Press(ui::keys::kEscape);
       },
       "semmit"},
      {"Esc in the file list",
       [](EditorRig& r) {
         r.driver.Focus(r.name_window().flb);
         r.driver.Press(ui::keys::kEscape);
       },
       "semmit"},
      {"the close box", [](EditorRig& r) { r.driver.RequestClose(r.name_window()); }, "semmit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    TempFolder temp;
    rig.state().CurrentDirectory = ShownPath(temp.path());
    rig.state().DialogReply = shell::dialog_reply::kSemmit;
    ShowFor(rig, "Felirat", "1", [&] {
      TypeName(rig, "film");
      c.leave(rig);
    });
    EXPECT_EQ(rig.driver.Verify(), "");
    // Although "film" was typed, every way out hides the window, leaves the dialog pending and
    // sets no path.
    EXPECT_FALSE(rig.name_window().Visible());
    EXPECT_TRUE(rig.state().FileDialogPending);
    EXPECT_EQ(shell::Word(rig.state().DialogReply), c.reply);
    EXPECT_TRUE(rig.state().CurrentFilePath.empty());
  }
}

// Before any subtitle the window starts in the folder the program was started from.
TEST(FileNameWindow, StartsInTheNearestFolderThatIsThere) {
  TempFolder temp;
  std::filesystem::create_directory(temp / "sub");
  std::filesystem::create_directory(temp / "work");
  struct Case {
    const char* name;
    std::filesystem::path current_directory;
    std::filesystem::path shown;
  };
  const std::vector<Case> cases = {
      {"the folder", temp / "sub", temp / "sub"},
      {"a folder that is gone", temp / "sub" / "gone" / "deeper", temp / "sub"},
      {"none yet", "", temp / "work"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scope is made inside the loop, so each case starts with "work" as the working folder.
    test_support::WorkingFolderScope started_in(temp / "work");
    EditorRig rig;
    rig.state().CurrentDirectory = ShownPath(c.current_directory);
    ShowFor(rig, "Felirat", "1", [&] {
      EXPECT_EQ(rig.name_window().flb.Directory(), c.shown);
      rig.driver.Click(rig.name_window().Button1);
    });
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

TEST(FileWindows, LeaveOutTheDrivesTheyDoNotOffer) {
  ui::headless::Driver driver;
  // Each place type appears once. The name window is expected to list the fixed and network
  // places, and the open window to add the optical one; neither lists the removable one.
  const std::vector<desktop::Place> places = {
      {"/", "/", desktop::PlaceType::kFixed},
      {"usb", "/media/usb", desktop::PlaceType::kRemovable},
      {"cd", "/media/cd", desktop::PlaceType::kOptical},
      {"net", "/mnt/net", desktop::PlaceType::kNetwork},
  };
  driver.SetPlaces(places);
  shell::Program program(driver.App(), {});
  auto names = [](const ui::DriveComboBox& box) {
    std::vector<std::string> shown;
    for (const desktop::Place& place : box.Places())
      shown.push_back(place.name);
    return shown;
  };
  EXPECT_EQ(names(program.Fileneve->DriveComboBox1), (std::vector<std::string>{"/", "net"}));
  // The open window is shown with "/" as its folder and closed again when the check is done.
  program.state.CurrentDirectory = ShownPath("/");
  program.Kereses->Show();
  EXPECT_EQ(names(program.Kereses->DriveComboBox1), (std::vector<std::string>{"/", "cd", "net"}));
  program.Kereses->Close();
}

}  // namespace
}  // namespace files
