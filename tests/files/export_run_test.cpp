// The export run: the export window opened from the editor, an entry double-clicked, the
// file-name window answered, and what is on disk and in the editor afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/editor_rig.h"
#include "files/mentes_maskent.h"
#include "formats/export_formats.h"
#include "support/file_size_cap.h"

namespace files {

using formats::ExportRow;
using formats::TextOfPath;
namespace {

using test_support::FileSizeCap;
using testing::EditorRig;
using testing::ReadBytes;
using testing::RowValues;
using testing::TempFolder;
using testing::WriteBytes;

// One line per row, no header: "start end line1//line2" with HH:MM:SS:cc times.
constexpr std::string_view kOneLineLayout = "DVD Subtitle System";
// The whole log line that each entry without a layout must leave, compared exactly, with no other
// message beside it.
constexpr std::string_view kNotProgrammed =
    "message: Hiányosság | Ez az opció még nincs leprogramozva! |";
// The only message a SubRip export leaves when it succeeds; the tests close that window with Bok.
constexpr std::string_view kSaved = "message: Mentés | A file-t elmentettem! |";

// Each test builds its own ExportRig, so the export window, the table and the shared state always
// start fresh.
struct ExportRig : EditorRig {
  TMentesMaskent& window() { return *program.MentesMaskent; }

  // Double-clicks the entry's icon in the list, as the user does.
  void DoubleClickEntry(std::string_view caption) {
    ui::ListView& list = window().Lista;
    // Icons fill the list row by row, so the i-th entry is in column i % columns and row i /
    // columns; with 4 columns, entry 6 is clicked at x = 2 * kCellWidth + 10, y = kCellHeight +
    // 10, and the +10 keeps the click inside the icon's cell.
    const int columns = list.ClientWidth() / ui::ListView::kCellWidth;
    for (size_t i = 0; i < list.Items().size(); ++i) {
      // The first entry with this caption is the one clicked.
      if (list.Items()[i].caption != caption)
        continue;
      const int index = static_cast<int>(i);
      driver.DoubleClickAt(list, (index % columns) * ui::ListView::kCellWidth + 10,
                           (index / columns) * ui::ListView::kCellHeight + 10);
      return;
    }
    // The test is marked failed but goes on, and nothing is clicked, so the window stays open and
    // InExportWindow closes it with Button1.
    ADD_FAILURE() << "no entry " << caption;
  }

  // Opens the export window with Ctrl+Shift+S and runs `inside` in it. True when the window
  // was closing afterwards; a window still open is left with "<<< Vissza".
  bool InExportWindow(const std::function<void()>& inside) {
    // OnModal scripts only the next showing of the window, so the handler must be set up before
    // the key press that opens it.
    bool closing = false;
    driver.OnModal("MentesMaskent", [&] {
      inside();
      // Read before Button1 is clicked, so the result tells what `inside` did and not what the
      // cleanup click did.
      closing = window().GetModalResult() != ui::modal::kNone;
      // A window left open would keep the modal loop, and Press with it, from returning.
      if (!closing)
        driver.Click(window().Button1);
    });
    driver.Press('S', ui::ShiftState::kCtrl | ui::ShiftState::kShift);
    EXPECT_EQ(driver.Verify(), "");
    return closing;
  }

  // Runs the export of one entry; the file-name window must have been scripted.
  bool Export(std::string_view caption) {
    // The return value is the window's closing state after the double-click alone.
    return InExportWindow([&] { DoubleClickEntry(caption); });
  }

  // The next file-name window: the folder chosen, the name box emptied, the name typed, Ok.
  void AnswerNewName(const std::filesystem::path& folder, std::string_view name) {
    // Unlike AnswerName, the box is emptied first, because the export's name window comes already
    // filled with the document's name and the typed name must be the whole box.
    driver.OnModal("Fileneve", [this, folder, name = std::string(name)] {
      name_window().dlb.SetDirectory(folder);
      name_window().e1.SetText("");
      driver.Focus(name_window().e1);
      driver.Type(name);
      driver.Click(name_window().Bok);
    });
  }

  // Whichever way a run ended, written, refused or failed, the shared InternalUpdate flag must be
  // off and the table's controls enabled again.
  void ExpectTableRestored() {
    EXPECT_FALSE(state().InternalUpdate);
    EXPECT_FALSE(editor().cds.ControlsDisabled());
  }
};

TEST(ExportRun, EveryEntryWithoutALayoutAnswersAndTouchesNothing) {
  const std::vector<std::string_view> entries = {"AQtitle",
                                                 "I-Author Script",
                                                 "MacSUB",
                                                 "MicroDVD",
                                                 "MPlayer",
                                                 "MPSub",
                                                 "Phoenix Japanimation on Society",
                                                 "Softitler RTF",
                                                 "Stream SubText Player",
                                                 "SubSonic",
                                                 "TMPlayer"};
  for (std::string_view entry : entries) {
    SCOPED_TRACE(entry);
    // A new rig and folder for each entry, so one entry's message or answer cannot carry into the
    // next.
    ExportRig rig;
    TempFolder folder;
    rig.SetTimeBase("Time");
    rig.AddRows({{"00:00:01,000", "00:00:02,000", "A"}});
    rig.SetDocument(folder / "film.srt");
    // Set to a reply other than "nem", so the check below shows that the run itself writes "nem".
    rig.state().DialogReply = shell::dialog_reply::kFelulir;
    // Closes the message window that reports the missing layout.
    rig.AnswerMessage(&shell::TKiszoveg::Bok);

    // Stays empty if the double-click never ran, so the check against true also fails when the
    // entry is not in the list.
    std::optional<bool> stays_open;
    const bool closing = rig.InExportWindow([&] {
      rig.DoubleClickEntry(entry);
      stays_open = rig.window().GetModalResult() == ui::modal::kNone;
    });

    // False because the entry left the window open and the rig had to leave it with Button1.
    EXPECT_FALSE(closing);
    EXPECT_EQ(stays_open, true);
    EXPECT_EQ(rig.Messages(), std::vector<std::string>{std::string(kNotProgrammed)});
    EXPECT_EQ(shell::Word(rig.state().DialogReply), "nem");
    EXPECT_EQ(shell::Word(rig.state().FileDialogCaller), "MentesMaskent");
    // The run stops before the file-name window is ever shown.
    EXPECT_TRUE(rig.Lines("modal: Fileneve").empty());
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_EQ(rig.state().CurrentFilePath.Text(), TextOfPath(folder / "film.srt"));
  }
}

TEST(ExportRun, WritesTheLayoutUnderTheChosenNameAndKeepsTheDocument) {
  struct Case {
    const char* name;
    bool old_file;  // a file of the chosen name is there and is replaced ("Igen")
  };
  for (const Case& c : {Case{"new file", false}, Case{"replacing a file", true}}) {
    SCOPED_TRACE(c.name);
    ExportRig rig;
    TempFolder folder;
    rig.SetTimeBase("Time");
    rig.AddRows({{"00:00:01,000", "00:00:02,500", "<i>A</i>|B"},
                 {"00:00:03,000", "00:00:04,000", ""},
                 {"01:02:03,456", "01:02:04,999", "C"}});
    // The current row is moved off the first one so the check below shows where the run leaves it.
    rig.editor().cds.SetRecNo(3);
    rig.SetDocument(folder / "film.srt");
    // The name box and the modified state are set only so the checks afterwards can show the
    // export did not touch them.
    rig.editor().Efilenev.SetText("film.srt");
    rig.SetModified(true);
    if (c.old_file) {
      // An existing film.txt makes the run ask whether to replace it, which Bigen answers; that
      // question is the one message expected below.
      WriteBytes(folder / "film.txt", "old");
      rig.AnswerMessage(&shell::TKiszoveg::Bigen);
    }
    // The name box comes filled with "film"; the user takes it.
    rig.driver.OnModal("Fileneve", [&] {
      // The name is the document's name without its extension; the layout supplies ".txt".
      EXPECT_EQ(rig.name_window().e1.Text(), "film");
      rig.name_window().dlb.SetDirectory(folder.path());
      rig.driver.Click(rig.name_window().Bok);
    });

    EXPECT_TRUE(rig.Export(kOneLineLayout));

    // Traced: "00:00:02,500" gives "00:00:02:50" and "01:02:03,456" gives "01:02:03:45", so
    // milliseconds are cut to hundredths, not rounded (999 gives 99); "<i>A</i>|B" loses its tags
    // and "|" becomes "//"; the row with empty text writes no line; each line ends in CRLF.
    EXPECT_EQ(ReadBytes(folder / "film.txt"),
              "00:00:01:00 00:00:02:50 A//B\r\n01:02:03:45 01:02:04:99 C\r\n");
    // film.srt is only the document's path and was never written, so the copy is the only file.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"film.txt"});
    // A copy was written: the editor still edits film.srt, which is still not saved.
    EXPECT_EQ(rig.state().CurrentFilePath.Text(), TextOfPath(folder / "film.srt"));
    EXPECT_EQ(rig.state().CurrentFileName, "film.srt");
    EXPECT_EQ(rig.editor().Efilenev.Text(), "film.srt");
    EXPECT_TRUE(rig.Modified());
    // Row 3 was current before the run; it ends on the first row.
    EXPECT_EQ(rig.editor().cds.RecNo(), 1);
    EXPECT_EQ(rig.Messages().size(), c.old_file ? 1u : 0u);  // "Már létezik a file!"
    rig.ExpectTableRestored();
  }
}

TEST(ExportRun, ReturnInTheListExportsTheSelectedEntryFromTheEndOfTheList) {
  ExportRig rig;
  TempFolder folder;
  rig.SetTimeBase("Time");
  rig.AddRows({{"00:00:01,000", "00:00:02,500", "A"}});
  rig.SetDocument(folder / "film.srt");
  rig.driver.OnModal("Fileneve", [&] {
    rig.name_window().dlb.SetDirectory(folder.path());
    rig.driver.Click(rig.name_window().Bok);
  });

  const bool closing = rig.InExportWindow([&] {
    rig.driver.Focus(rig.window().Lista);
    // End selects the last entry, ZeroG, which the check confirms before Return exports it the
    // same way a double-click would.
    rig.driver.Press(ui::keys::kEnd);
    EXPECT_EQ(rig.window().Lista.SelectedCaption(), "ZeroG");
    rig.driver.Press(ui::keys::kReturn);
  });

  EXPECT_TRUE(closing);
  EXPECT_EQ(rig.Lines("modal: Fileneve").size(), 1u);
  // The ZeroG layout gives the document's name the ".zeg" extension.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"film.zeg"});
}

TEST(ExportRun, FrameNumbersAreWrittenAsTheTimesOfTheEditorsFrameRate) {
  struct Case {
    const char* rate;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      // 240 frames are 10,010 s at 23,976 and 9,6 s at 25; 1000 frames 41,708 s and 40 s.
      {"23,976", "00:00:10:01 00:00:41:70 A//B\r\n"},
      {"25", "00:00:09:60 00:00:40:00 A//B\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    ExportRig rig;
    TempFolder folder;
    rig.SetTimeBase("Frame");
    // Picks the rate by its caption in cbFps; the captions use a decimal comma.
    rig.editor().cbFps.SetItemIndex(rig.editor().cbFps.IndexOf(c.rate));
    // The empty second row is dropped from the output, so the file holds the first row only.
    rig.AddRows({{"240", "1000", "A|B"}, {"", "", ""}});
    rig.SetDocument(folder / "film.sub");
    // The document is film.sub, so a fresh name "x" is typed and the copy is x.txt.
    rig.AnswerNewName(folder.path(), "x");

    EXPECT_TRUE(rig.Export(kOneLineLayout));

    EXPECT_EQ(ReadBytes(folder / "x.txt"), c.bytes);
    dataset::RowTable& table = rig.editor().cds;
    // The times are converted only for writing; the table keeps its frame numbers.
    EXPECT_EQ(table.Cell(1, dataset::subtitle_field::kKezdes), "240");
    EXPECT_EQ(table.Cell(1, dataset::subtitle_field::kBefejezes), "1000");
  }
}

TEST(ExportRun, ANameNotGivenLeavesTheFileAndTheWindowAsTheyWere) {
  struct Case {
    const char* name;
    std::function<void(ExportRig&)> leave;
  };
  // Each case leaves the name window without giving a name, in a different way.
  const std::vector<Case> cases = {
      {"<<< Vissza", [](ExportRig& r) { r.driver.Click(r.name_window().Button1); }},
      {"Escape in the name box",
       [](ExportRig& r) {
         r.driver.Focus(r.name_window().e1);
         r.driver.Press(ui::keys::kEscape);
       }},
      {"the close box", [](ExportRig& r) { r.driver.RequestClose(r.name_window()); }},
      {"\"Nem\" to replacing, then <<< Vissza",
       [](ExportRig& r) {
         // The answer must be scripted before Bok is clicked, since Bok on the offered name "film"
         // finds film.ass and opens the question at once.
         r.AnswerMessage(&shell::TKiszoveg::Bnem);
         r.driver.Click(r.name_window().Bok);
         r.driver.Click(r.name_window().Button1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExportRig rig;
    TempFolder folder;
    rig.SetTimeBase("Time");
    rig.AddRows({{"00:00:01,000", "00:00:02,000", "A"}});
    rig.SetDocument(folder / "film.srt");
    // A file already bearing the layout's name, so the replace question can come up and its bytes
    // can be checked afterwards.
    WriteBytes(folder / "film.ass", "old bytes\n");
    rig.driver.OnModal("Fileneve", [&] {
      // The folder is chosen before each way of leaving, so the last case finds film.ass there.
      rig.name_window().dlb.SetDirectory(folder.path());
      c.leave(rig);
    });

    std::optional<bool> stays_open;
    EXPECT_FALSE(rig.InExportWindow([&] {
      rig.DoubleClickEntry("Advanced SubStation Alpha");
      stays_open = rig.window().GetModalResult() == ui::modal::kNone;
    }));

    // With no name given, the export window stays open for another choice and the rig closes it.
    EXPECT_EQ(stays_open, true);
    EXPECT_EQ(ReadBytes(folder / "film.ass"), "old bytes\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"film.ass"});
    EXPECT_EQ(rig.state().CurrentFilePath.Text(), TextOfPath(folder / "film.srt"));
    rig.ExpectTableRestored();
  }
}

// A frame-based subtitle exported to a layout whose extension is also ".sub" is offered its own
// name: the question whether to replace it then answers "Nem" to Enter, so Enter pressed again
// and again never replaces the subtitle being edited. Another file of the name is replaced by
// Enter as before.
TEST(ExportRun, EnterNeverReplacesTheSubtitleBeingEdited) {
  struct Case {
    const char* name;
    const char* document;  // the subtitle being edited, in the same folder
    bool replaced;         // the first Enter to the question replaces film.sub
  };
  const std::vector<Case> cases = {
      {"the edited subtitle itself", "film.sub", false},
      {"another subtitle of the name", "film.srt", true},
  };
  // The bytes of film.sub before the run; the test tells a replaced file by their change.
  constexpr std::string_view kOld = "{10}{20}Régi";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExportRig rig;
    TempFolder folder;
    rig.SetTimeBase("Frame");
    rig.AddRows({{"10", "20", "Régi"}});
    WriteBytes(folder / "film.sub", kOld);
    rig.SetDocument(folder / c.document);
    rig.editor().Efilenev.SetText(c.document);
    std::vector<std::string> first_answers;
    // Each OnModal answers one showing, so the question handler is scripted again before every Ok
    // press.
    auto answer_with_enter = [&] {
      rig.driver.OnModal("Kiszoveg", [&] {
        shell::TKiszoveg& box = *rig.program.Kiszoveg;
        // Records which button has focus when the question opens, that is the one Enter answers;
        // empty when none has.
        first_answers.push_back(box.ActiveControl() == nullptr ? "" : box.ActiveControl()->Name());
        rig.driver.Press(ui::keys::kReturn);
      });
    };
    rig.driver.OnModal("Fileneve", [&] {
      TFileneve& window = rig.name_window();
      EXPECT_EQ(window.e1.Text(), "film");
      window.dlb.SetDirectory(folder.path());
      rig.driver.Focus(window.e1);
      rig.driver.Press(ui::keys::kReturn);  // to "Ok"
      // At most two rounds, and they stop once a question was answered "Igen"; when the edited
      // subtitle is offered, Enter keeps answering "Nem" and both rounds run.
      for (int round = 0; round < 2 && rig.state().DialogReply != shell::dialog_reply::kIgen;
           ++round) {
        answer_with_enter();
        rig.driver.Press(ui::keys::kReturn);  // "Ok": the question
      }
      // Without a yes the name window is still open and must be left with Button1.
      if (rig.state().DialogReply != shell::dialog_reply::kIgen)
        rig.driver.Click(window.Button1);
    });
    // Whether the export window closes differs between the cases, so the result is not checked
    // here.
    rig.Export("SubViewer 2.0");

    if (c.replaced) {
      // One round: Enter answers Bigen and film.sub is written over.
      EXPECT_EQ(first_answers, std::vector<std::string>{"Bigen"});
      EXPECT_NE(ReadBytes(folder / "film.sub"), kOld);
    } else {
      // Two rounds, each answered by Bnem, and film.sub keeps its old bytes.
      EXPECT_EQ(first_answers, (std::vector<std::string>{"Bnem", "Bnem"}));
      EXPECT_EQ(ReadBytes(folder / "film.sub"), kOld);
    }
    // In both cases the editor still edits the document it had.
    EXPECT_EQ(rig.state().CurrentFilePath.Text(), TextOfPath(folder / c.document));
    rig.ExpectTableRestored();
  }
}

TEST(ExportRun, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  struct Case {
    const char* name;
    bool old_file;
    bool capped;             // the write stops half way, as on a full disk
    bool read_only = false;  // the old file may not be written (mode 0444)
  };
  const std::vector<Case> cases = {
      {"the folder went away", false, false},
      {"the disk fills up", true, true},
      {"the file is write-protected", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExportRig rig;
    TempFolder folder;
    // The target is a subfolder, so one case can remove it between the naming and the writing.
    const std::filesystem::path target_folder = folder / "out";
    std::filesystem::create_directory(target_folder);
    rig.SetTimeBase("Time");
    // Each row writes a 44-byte line ("00:00:01:00 00:00:02:00 a longer text line" plus CRLF), so
    // 500 rows come to 22000 bytes, far past the 1000-byte cap.
    std::vector<RowValues> rows(500, {"00:00:01,000", "00:00:02,000", "a longer text line"});
    rig.AddRows(rows);
    // Row 7 is current so the check below shows the run returns to the first row even when the
    // write fails.
    rig.editor().cds.SetRecNo(7);
    rig.SetDocument(target_folder / "film.srt");
    if (c.old_file) {
      WriteBytes(target_folder / "film.txt", "old");
      rig.AnswerMessage(&shell::TKiszoveg::Bigen);
    }
    if (c.read_only) {
      // Owner, group and others may only read the old file.
      std::filesystem::permissions(target_folder / "film.txt",
                                   std::filesystem::perms::owner_read |
                                       std::filesystem::perms::group_read |
                                       std::filesystem::perms::others_read);
    }
    rig.driver.OnModal("Fileneve", [&] {
      rig.name_window().dlb.SetDirectory(target_folder);
      rig.driver.Click(rig.name_window().Bok);
      if (!c.old_file)
        std::filesystem::remove_all(target_folder);
    });
    // Closes the window that reports the failed write.
    rig.AnswerMessage(&shell::TKiszoveg::Bok);

    {
      // The cap lives only in this block, so it is over before the checks below read and list the
      // files.
      std::optional<FileSizeCap> cap;
      if (c.capped)
        cap.emplace(1000);
      rig.Export(kOneLineLayout);
    }

    // All three failures give this same message, naming film.txt.
    EXPECT_EQ(rig.Lines("message: Írásvédett"),
              std::vector<std::string>{"message: Írásvédett file! | Írásvédett a következő file: "
                                       "film.txt | A kért mentés nem sikerült!"});
    if (c.old_file) {
      EXPECT_EQ(ReadBytes(target_folder / "film.txt"), "old");
      EXPECT_EQ(folder.Names(), std::vector<std::string>{"out"});
      std::vector<std::string> left;
      // Only film.txt is left in out; no other file of the failed write stays beside it.
      for (const auto& entry : std::filesystem::directory_iterator(target_folder))
        left.push_back(entry.path().filename().string());
      EXPECT_EQ(left, std::vector<std::string>{"film.txt"});
    } else {
      // The removed folder is not created again, so nothing at all is in the temporary folder.
      EXPECT_TRUE(folder.Names().empty());
    }
    EXPECT_EQ(rig.editor().cds.RecNo(), 1);
    rig.ExpectTableRestored();
  }
}

TEST(ExportRun, SubRipIsSavedByTheNativeSaver) {
  ExportRig rig;
  TempFolder folder;
  rig.SetTimeBase("Time");
  rig.AddRows({{"00:00:01,000", "00:00:02,000", "A"}, {"00:00:03,000", "00:00:04,000", "B"}});
  rig.editor().cds.SetRecNo(2);
  rig.SetDocument(folder / "film.sub");
  rig.editor().Efilenev.SetText("film.sub");
  rig.SetModified(true);
  // The document is film.sub; a fresh name is typed so the SubRip copy film2.srt does not meet it.
  rig.AnswerNewName(folder.path(), "film2");
  rig.AnswerMessage(&shell::TKiszoveg::Bok);

  EXPECT_TRUE(rig.Export("SubRip"));

  // Numbered blocks separated by a blank line, CRLF line ends, and no line break after the last
  // block.
  EXPECT_EQ(ReadBytes(folder / "film2.srt"),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n2\r\n00:00:03,000 --> "
            "00:00:04,000\r\nB");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"film2.srt"});
  EXPECT_EQ(rig.Messages(), std::vector<std::string>{std::string(kSaved)});
  // The saver wrote a copy: the document, its name and its modified state are as they were.
  EXPECT_EQ(rig.state().CurrentFilePath.Text(), TextOfPath(folder / "film.sub"));
  EXPECT_EQ(rig.state().CurrentFileName, "film.sub");
  EXPECT_EQ(rig.editor().Efilenev.Text(), "film.sub");
  EXPECT_TRUE(rig.Modified());
  EXPECT_TRUE(rig.editor().Mentes1.Enabled());
  // Row 2 was current before the run; the saver also leaves the first row current.
  EXPECT_EQ(rig.editor().cds.RecNo(), 1);
  rig.ExpectTableRestored();
}

// An export leaves the subtitle as modified as it was, whichever way the copy is written.
TEST(ExportRun, TheSubtitleStaysAsModifiedAsItWas) {
  struct Case {
    std::string_view entry;
    bool modified;
  };
  const std::vector<Case> cases = {
      {kOneLineLayout, true},
      {kOneLineLayout, false},
      {"SubRip", true},
      {"SubRip", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + (c.modified ? ", modified" : ", saved"));
    ExportRig rig;
    TempFolder folder;
    rig.SetTimeBase("Time");
    rig.AddRows({{"00:00:01,000", "00:00:02,000", "A"}});
    rig.SetDocument(folder / "film.srt");
    rig.SetModified(c.modified);
    rig.AnswerNewName(folder.path(), "masolat");
    // Only the SubRip saver reports its save in a message window, so only then must one be
    // answered.
    if (c.entry == "SubRip")
      rig.AnswerMessage(&shell::TKiszoveg::Bok);  // "A file-t elmentettem!"

    // The later checks mean nothing without a copy, so the test stops here if the export window
    // did not close.
    ASSERT_TRUE(rig.Export(c.entry));

    // The single file is the copy; film.srt itself is never written by the export.
    EXPECT_EQ(folder.Names().size(), 1u);
    EXPECT_EQ(rig.editor().IsModified(), c.modified);
    EXPECT_EQ(rig.editor().Bmentes.Enabled(), c.modified);
    EXPECT_EQ(rig.editor().Mentes1.Enabled(), c.modified);
  }
}

// The save after an export writes the document's own file, without "Eltérés!".
TEST(ExportRun, ASaveAfterAnExportWritesTheDocument) {
  for (std::string_view entry : {kOneLineLayout, std::string_view("SubRip")}) {
    SCOPED_TRACE(entry);
    ExportRig rig;
    TempFolder folder;
    rig.SetTimeBase("Time");
    rig.AddRows({{"00:00:01,000", "00:00:02,000", "A"}});
    rig.SetDocument(folder / "film.srt");
    rig.editor().Efilenev.SetText("film.srt");
    rig.SetModified(true);
    rig.AnswerNewName(folder.path(), "masolat");
    if (entry == "SubRip")
      rig.AnswerMessage(&shell::TKiszoveg::Bok);  // "A file-t elmentettem!"
    ASSERT_TRUE(rig.Export(entry));

    // Ctrl+S after the export saves the document itself, not the copy just written.
    ASSERT_TRUE(rig.driver.Press('S', ui::ShiftState::kCtrl));
    EXPECT_EQ(rig.driver.Verify(), "");

    EXPECT_EQ(ReadBytes(folder / "film.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\nA");
    EXPECT_TRUE(rig.Lines("message: Eltérés!").empty());
    EXPECT_FALSE(rig.Modified());
    // The copy and film.srt.
    EXPECT_EQ(folder.Names().size(), 2u);
  }
}

TEST(ExportRun, EscapeAndVisszaCloseTheWindowWithoutARun) {
  struct Case {
    const char* name;
    std::function<void(ExportRig&)> leave;
  };
  const std::vector<Case> cases = {
      {"<<< Vissza", [](ExportRig& r) { r.driver.Click(r.window().Button1); }},
      {"Escape in the list",
       [](ExportRig& r) {
         r.driver.Focus(r.window().Lista);
         r.driver.Press(ui::keys::kEscape);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExportRig rig;
    TempFolder folder;
    rig.SetTimeBase("Time");
    rig.AddRows({{"00:00:01,000", "00:00:02,000", "A"}});
    rig.SetDocument(folder / "film.srt");
    // An entry is selected before the window is shown so the test can see the selection survive
    // its closing.
    rig.window().Lista.SetItemIndex(0);

    // True because either way of leaving already closes the window, so the rig does not click
    // Button1.
    EXPECT_TRUE(rig.InExportWindow([&] { c.leave(rig); }));

    EXPECT_TRUE(folder.Names().empty());
    EXPECT_TRUE(rig.Messages().empty());
    EXPECT_EQ(rig.state().CurrentFilePath.Text(), TextOfPath(folder / "film.srt"));
    // The list keeps its entry for the next showing.
    EXPECT_EQ(rig.window().Lista.SelectedCaption(), "Adobe Encore DVD");
  }
}

TEST(ExportRun, ADoubleClickWithNoEntrySelectedDoesNothing) {
  ExportRig rig;
  // Preset to the editor, so the check below shows that no run set it to the export window.
  rig.state().FileDialogCaller = shell::file_dialog_caller::kFelirat;
  // Beside the last column of icons: no entry there.
  EXPECT_FALSE(rig.InExportWindow([&] {
    // Five pixels from the right edge lies past the last full column of icons, where no entry is
    // hit.
    rig.driver.DoubleClickAt(rig.window().Lista, rig.window().Lista.ClientWidth() - 5, 10);
  }));
  EXPECT_EQ(rig.window().Lista.ItemIndex(), -1);
  // Called straight after the window closed; with no selection, it reports kNothingSelected and
  // does nothing.
  EXPECT_EQ(rig.window().ExportSelectedEntry(), ExportOutcome::kNothingSelected);
  EXPECT_EQ(shell::Word(rig.state().FileDialogCaller), "Felirat");
  EXPECT_TRUE(rig.Messages().empty());
}

TEST(ExportRows, FrameNumbersBecomeTimeCodesAtTheRateAndTimeCodesStay) {
  dataset::RowTable table{dataset::SubtitleRowFields()};
  table.CreateDataSet();
  // The second row has empty text; here it is kept, unlike in the written file.
  for (const ExportRow& row : std::vector<ExportRow>{{"24", "", "A"}, {"0", "48", ""}}) {
    table.Append();
    table.SetValue(dataset::subtitle_field::kKezdes, row.start);
    table.SetValue(dataset::subtitle_field::kBefejezes, row.end);
    table.SetValue(dataset::subtitle_field::kSzoveg, row.text);
    table.Post();
  }
  // At 24 frames a second, 24 frames are 1 s, "00:00:01,000", 48 are 2 s and 0 is 0; an empty end
  // stays empty.
  EXPECT_EQ(
      ExportRowsOfTable(table, "Frame", "24"),
      (std::vector<ExportRow>{{"00:00:01,000", "", "A"}, {"00:00:00,000", "00:00:02,000", ""}}));
  // With the "Time" base the cells are passed on as they stand, even frame numbers.
  EXPECT_EQ(ExportRowsOfTable(table, "Time", "24"),
            (std::vector<ExportRow>{{"24", "", "A"}, {"0", "48", ""}}));
}

}  // namespace
}  // namespace files
