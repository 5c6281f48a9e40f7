// The editor's save commands: which writer runs, what is asked, what the save commands show
// afterwards, and that a failed save leaves the old file as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "files/editor_rig.h"
#include "files/saving.h"
#include "shell/hibaki.h"
#include "support/file_size_cap.h"

namespace files {

using formats::TextOfPath;
namespace {

using test_support::FileSizeCap;
using testing::EditorRig;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The exact bytes a main save of the AddTimeRows rows must produce. Each block has a number, a
// time line and a text, joined by CRLF, with an empty line between blocks and no line end after
// the last text. Only the third values (A, B) are written; the fourth values (X, Y) are not.
constexpr std::string_view kTwoTimeRowsSrt =
    "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nB";
// Read permission for owner, group and others with no write bit anywhere, i.e. mode 0444, so that
// an existing target cannot be written over.
constexpr auto kReadOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                           std::filesystem::perms::others_read;
// Message lines are compared whole, so the trailing separator belongs to the match. This line is
// expected after a save that asked for a name, not after a silent one.
constexpr std::string_view kSaved = "message: Mentés | A file-t elmentettem! |";

// Sets the time base itself, so callers need not, then adds two non-overlapping rows of four
// values each. A main save of them must give kTwoTimeRowsSrt.
void AddTimeRows(EditorRig& rig) {
  rig.SetTimeBase("Time");
  rig.AddRows(
      {{"00:00:01,000", "00:00:02,000", "A", "X"}, {"00:00:03,000", "00:00:04,000", "B", "Y"}});
}

// A target whose extension fits the time base is overwritten without any question or message,
// whatever the letter case of the extension. The name box keeps the typed name unchanged, and the
// two save commands end up disabled.
TEST(SaveCommands, AnExtensionOfTheTimeBaseInAnyCaseSavesSilently) {
  struct Case {
    const char* time_base;
    const char* file_name;
    std::string bytes;
  };
  // The two time-based cases differ only in letter case. The frame-based bytes are
  // {start}{end}text lines joined by CRLF, again with no line end after the last row.
  const std::vector<Case> cases = {
      {"Time", "FILM.SRT", std::string(kTwoTimeRowsSrt)},
      {"Time", "film.srt", std::string(kTwoTimeRowsSrt)},
      {"Frame", "film.Sub", "{1}{2}A\r\n{3}{4}B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_name);
    EditorRig rig;
    TempFolder folder;
    rig.SetTimeBase(c.time_base);
    // Frame rows carry only three values, so the frame case gets its own AddRows instead of
    // AddTimeRows.
    if (std::string_view(c.time_base) == "Time")
      AddTimeRows(rig);
    else
      rig.AddRows({{"1", "2", "A"}, {"3", "4", "B"}});
    rig.SetDocument(folder / c.file_name);
    rig.editor().Efilenev.SetText(c.file_name);
    rig.SetModified(true);

    EXPECT_TRUE(rig.driver.Click(rig.editor().Bmentes));

    // An empty string from Verify is the driver's passing result; it is checked after every
    // command in this file.
    EXPECT_EQ(rig.driver.Verify(), "");
    EXPECT_EQ(ReadBytes(folder / c.file_name), c.bytes);
    // Exactly one name in the folder means no temporary or backup file is left beside the target.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{c.file_name});
    EXPECT_TRUE(rig.Messages().empty());
    // Both save commands are expected disabled once the modified flag has been cleared by the
    // save.
    EXPECT_FALSE(rig.editor().Bmentes.Enabled());
    EXPECT_FALSE(rig.editor().Mentes1.Enabled());
    EXPECT_EQ(rig.editor().Efilenev.Text(), c.file_name);
  }
}

// A time-based document whose file is film.sub triggers one message and then a name prompt. The
// answer "film" is saved as film.srt, which becomes the current document. The old film.sub keeps
// its "old" bytes.
TEST(SaveCommands, AnExtensionOfTheOtherTimeBaseAsksForANewName) {
  EditorRig rig;
  TempFolder folder;
  AddTimeRows(rig);
  WriteBytes(folder / "film.sub", "{1}{2}old");
  rig.SetDocument(folder / "film.sub");
  rig.editor().Efilenev.SetText("film.sub");
  rig.SetModified(true);
  rig.AnswerMessage(&shell::TKiszoveg::Bok);
  // Only the base name is given; the assertions below show that the .srt extension is added from
  // the time base.
  rig.AnswerName(folder.path(), "film");

  rig.driver.ChooseMenuItem(rig.editor().Mentes1);

  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_EQ(rig.Messages(), std::vector<std::string>{
                                "message: Eltérés! | A file neve nem egyezik meg a típussal! | "
                                "Következmény: filenév bekérés"});
  EXPECT_EQ(ReadBytes(folder / "film.srt"), kTwoTimeRowsSrt);
  EXPECT_EQ(ReadBytes(folder / "film.sub"), "{1}{2}old");
  // The state's path, its file name and the name box all move to the new file, and the modified
  // flag is cleared.
  EXPECT_EQ(rig.state().CurrentFilePath.Text(), TextOfPath(folder / "film.srt"));
  EXPECT_EQ(rig.state().CurrentFileName, "film.srt");
  EXPECT_EQ(rig.editor().Efilenev.Text(), "film.srt");
  EXPECT_FALSE(rig.Modified());
}

// No document is set here, only CurrentDirectory, so the name box is empty. The save asks for a
// name ("new") and writes new.srt. Unlike a silent overwrite, it then shows the kSaved
// confirmation, which the queued Bok answers.
TEST(SaveCommands, AnEmptyNameBoxAsksTheNameAndConfirms) {
  EditorRig rig;
  TempFolder folder;
  AddTimeRows(rig);
  rig.state().CurrentDirectory = formats::ShownPath(folder.path());
  rig.SetModified(true);
  rig.AnswerName(folder.path(), "new");
  rig.AnswerMessage(&shell::TKiszoveg::Bok);

  rig.driver.Click(rig.editor().Bmentes);

  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_EQ(ReadBytes(folder / "new.srt"), kTwoTimeRowsSrt);
  EXPECT_EQ(rig.Messages(), std::vector<std::string>{std::string(kSaved)});
  EXPECT_EQ(rig.editor().Efilenev.Text(), "new.srt");
  EXPECT_TRUE(rig.editor().MentM1.Enabled());
}

// Leaving the name window aborts the command. Nothing is written, the document path stays
// film.sub, FileDialogPending stays set, and the modified flag returns to what it was before the
// click. Mentes1 follows that flag.
TEST(SaveCommands, LeavingTheNameWindowRestoresTheModifiedState) {
  struct Case {
    const char* name;
    bool modified;
    bool save_as;  // "Mentés Más Néven" instead of "Mentés" over a file of the wrong kind
  };
  const std::vector<Case> cases = {
      {"modified, wrong extension", true, false},
      {"modified, save as", true, true},
      {"not modified, save as", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    TempFolder folder;
    AddTimeRows(rig);
    rig.SetDocument(folder / "film.sub");
    rig.editor().Efilenev.SetText("film.sub");
    // BMMN is enabled by hand so that the save-as clicks can reach it.
    rig.editor().BMMN.SetEnabled(true);
    rig.SetModified(c.modified);
    // Only the plain save over a .sub file shows the mismatch message before the name window;
    // save-as goes straight to the name window.
    if (!c.save_as)
      rig.AnswerMessage(&shell::TKiszoveg::Bok);
    rig.LeaveNameWindow();
    rig.editor().cds.SetRecNo(2);

    rig.driver.Click(c.save_as ? rig.editor().BMMN : rig.editor().Bmentes);

    EXPECT_EQ(rig.driver.Verify(), "");
    EXPECT_EQ(rig.Modified(), c.modified);
    // Mentes1's enabled state is expected to equal the restored modified flag in every case.
    EXPECT_EQ(rig.editor().Mentes1.Enabled(), c.modified);
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_EQ(rig.state().CurrentFilePath.Text(), TextOfPath(folder / "film.sub"));
    EXPECT_TRUE(rig.state().FileDialogPending);
  }
}

// Every cause of failure yields the same single message naming film.srt. The save commands stay
// enabled, InternalUpdate is left false and Fszazalek hidden, and the folder listing is unchanged.
// Where an old file existed, its "old" content survives.
TEST(SaveCommands, AFailedWriteSaysSoKeepsTheOldFileAndStaysModified) {
  struct Case {
    const char* name;
    const char* target;      // under the folder
    bool old_file;           // an old file of this name with "old" in it
    bool capped;             // the write stops half way
    bool read_only = false;  // the old file may not be written (mode 0444)
  };
  // The first two cases have no old file. "The disk fills up" uses a 1000-byte FileSizeCap, and
  // the last one makes the old file mode 0444 through kReadOnly.
  const std::vector<Case> cases = {
      {"folder missing", "missing/film.srt", false, false},
      {"a folder in the file's place", "film.srt", false, false},
      {"the disk fills up", "film.srt", true, true},
      {"the file is write-protected", "film.srt", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    TempFolder folder;
    rig.SetTimeBase("Time");
    // 200 rows make the output far larger than the cap. One SubRip block is about 3 + 31 + 13 + 2
    // = 49 bytes, so about 9,800 bytes in all, and the cap stops the write after roughly 20
    // blocks.
    std::vector<testing::RowValues> rows(200, {"00:00:01,000", "00:00:02,000", "a long text"});
    rig.AddRows(rows);
    if (c.old_file)
      WriteBytes(folder / c.target, "old");
    else if (std::string_view(c.name) == "a folder in the file's place")
      std::filesystem::create_directory(folder / c.target);
    if (c.read_only)
      std::filesystem::permissions(folder / c.target, kReadOnly);
    // The listing is taken after the setup and before the save, so any file the failed save adds
    // or removes shows up as a difference.
    const auto before = folder.Names();
    rig.SetDocument(folder / c.target);
    // The name box holds film.srt even for "missing/film.srt", which is why every case expects the
    // same message text.
    rig.editor().Efilenev.SetText("film.srt");
    rig.SetModified(true);
    rig.AnswerMessage(&shell::TKiszoveg::Bok);

    {
      // The optional cap exists only inside this block. It is in force during the click and
      // destroyed before the folder and file are read below.
      std::optional<FileSizeCap> cap;
      if (c.capped)
        cap.emplace(1000);
      rig.driver.Click(rig.editor().Bmentes);
    }

    EXPECT_EQ(rig.driver.Verify(), "");
    EXPECT_EQ(rig.Messages(), std::vector<std::string>{"message: Írásvédett file! | Írásvédett a "
                                                       "következő file: film.srt | A kért mentés "
                                                       "nem sikerült!"});
    EXPECT_TRUE(rig.editor().Bmentes.Enabled());
    EXPECT_TRUE(rig.editor().Mentes1.Enabled());
    EXPECT_FALSE(rig.state().InternalUpdate);
    EXPECT_FALSE(rig.editor().Fszazalek.Visible());
    EXPECT_EQ(folder.Names(), before);
    if (c.old_file) {
      EXPECT_EQ(ReadBytes(folder / c.target), "old");
    }
  }
}

// Mentes1Click runs on an unmodified, named .srt. Row 2 starts at 00:00:02,000, before row 1 ends
// at 00:00:03,000, which counts as one overlap. Row 2's text begins with a space, which counts as
// one other error. The summary gives both counts, and the result list is rebuilt.
TEST(SaveCommands, TheSubRipChecksFillTheResultListAndSummarise) {
  EditorRig rig;
  TempFolder folder;
  rig.SetTimeBase("Time");
  rig.AddRows({{"00:00:01,000", "00:00:03,000", "A"}, {"00:00:02,000", "00:00:04,000", " B"}});
  // A line put in beforehand shows that the list is replaced, not appended to. It must be gone
  // from the nine lines checked below.
  rig.program.Hibaki->AddLine("an old line");
  rig.SetDocument(folder / "film.srt");
  rig.editor().Efilenev.SetText("film.srt");
  rig.AnswerMessage(&shell::TKiszoveg::Bok);

  rig.editor().Mentes1Click();

  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_EQ(rig.Messages(),
            std::vector<std::string>{"message: Eredmény | Ennyi átfedési hibát találtam: 1; Egyéb "
                                     "hiba: 1 | További információt a \"Lista\" gomb alatt "
                                     "találsz!"});
  const text::LineList& lines = rig.program.Hibaki->LBhiba.Items();
  // The list starts with an empty line. The overlap text is at index 3 and the leading-space text
  // at index 5.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[3], "A 2. sor kezdő értéke kisebb, mint az 1. sor befejező értéke!");
  EXPECT_EQ(lines[5], "Ebben a sorban az első karakter \"space\"!");

  // A clean save empties the list.
  rig.editor().cds.First();
  rig.editor().cds.SetValue(dataset::subtitle_field::kKezdes, "00:00:03,000");
  rig.editor().cds.SetValue(dataset::subtitle_field::kSzoveg2, "");
  rig.editor().cds.Next();
  rig.editor().cds.SetValue(dataset::subtitle_field::kKezdes, "00:00:03,500");
  rig.editor().cds.SetValue(dataset::subtitle_field::kSzoveg, "B");
  rig.editor().cds.Post();
  // The log is cleared so that Messages sees only the second save; an error-free save shows no
  // message and empties the list.
  rig.driver.ClearLog();
  rig.editor().Mentes1Click();
  EXPECT_TRUE(rig.Messages().empty());
  EXPECT_TRUE(rig.program.Hibaki->LBhiba.Items().empty());
}

// The messages and result lists shown, in order, as the session log notes them.
std::vector<std::string> ShownWindows(const EditorRig& rig) {
  // Lines that begin with "|" are the result list's body lines. Together with the message and list
  // headers, they give the order in which the windows appeared.
  std::vector<std::string> shown;
  for (const std::string& line : rig.driver.Log()) {
    if (line.starts_with("message: ") || line.starts_with("list: ") || line.starts_with("|"))
      shown.push_back(line);
  }
  return shown;
}

// The shared tail of the summary and of the confirmation of a save that lost rows.
constexpr std::string_view kSummaryEnd = " | További információt a \"Lista\" gomb alatt találsz!";

// A save writes what the format holds; every row the file will not give back (no start or
// end: left out; an empty line before more text in a SubRip text: cut on reading) is listed in
// the result list, which opens, and neither the summary nor the confirmation reads as if all
// was written. The bytes are those of the format.
TEST(SaveCommands, ASaveThatLosesRowsListsThemAndSaysSo) {
  struct Case {
    const char* name;
    const char* time_base;
    std::vector<testing::RowValues> rows;
    bool second_text;  // "Másik felirat mentése" instead of "Mentés" of the named main text
    bool empty_row;    // an empty row appended with "Üres sor" ticked and left so
    std::string bytes;
    std::vector<std::string> shown;
  };
  // In the frame case, row 2 (no start), row 4 (no end) and the appended empty row 5 are left out,
  // giving a count of 3. In the SubRip case, "||" becomes an empty line inside row 1's text, and
  // row 3 lacks an end. The second-text case writes the fourth values under row 1's times.
  const std::vector<Case> cases = {
      {"frame-based Mentés",
       "Frame",
       {{"10", "20", "A"}, {"", "80", "x"}, {"90", "99", "C"}, {"100", "", "D"}},
       false,
       true,
       "{10}{20}A\r\n{90}{99}C\r\n",
       {"message: Eredmény | Ennyi sort nem mentettem ki: 3" + std::string(kSummaryEnd),
        "list: A mentés eredménye", "|",
        "| Hiba oka: hiányzik a kezdő érték->a sor kimaradt a mentésből",
        "| Sor száma: 2      Érték: -->80", "| Szöveg: x", "|",
        "| Hiba oka: hiányzik a befejező érték->a sor kimaradt a mentésből",
        "| Sor száma: 4      Érték: 100-->", "| Szöveg: D", "|",
        "| Hiba oka: hiányzik a kezdő és a befejező érték->a sor kimaradt a mentésből",
        "| Sor száma: 5      Érték: -->", "| Szöveg: "}},
      {"SubRip Mentés with an overlap",
       "Time",
       {{"00:00:01,000", "00:00:03,000", "elso||1990"},
        {"00:00:02,000", "00:00:04,000", "B"},
        {"00:00:05,000", "", "C"}},
       false,
       false,
       "1\r\n00:00:01,000 --> 00:00:03,000\r\nelso\r\n\r\n1990\r\n\r\n"
       "2\r\n00:00:02,000 --> 00:00:04,000\r\nB\r\n",
       {"message: Eredmény | Ennyi átfedési hibát találtam: 1; Ennyi sort nem mentettem ki: 1; "
        "Ennyi sor nem olvasható vissza változatlanul: 1" +
            std::string(kSummaryEnd),
        "list: A mentés eredménye", "|",
        "| Hiba oka: üres sor a szövegben->a file visszaolvasásakor az üres sor utáni rész "
        "elvész",
        "| Sor száma: 1      Érték: 00:00:01,000-->00:00:03,000", "| Szöveg: elso||1990", "|",
        "| Hiba oka: hiányzik a befejező érték->a sor kimaradt a mentésből",
        "| Sor száma: 3      Érték: 00:00:05,000-->", "| Szöveg: C", "|",
        "| Sor száma: 1      Érték: 00:00:01,000-->00:00:03,000",
        "| Sor száma: 2      Érték: 00:00:02,000-->00:00:04,000",
        "| A 2. sor kezdő értéke kisebb, mint az 1. sor befejező értéke!"}},
      {"the second text",
       "Time",
       {{"00:00:01,000", "00:00:02,000", "A", "X||Y"}, {"", "", "", ""}},
       true,
       false,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nX\r\n\r\nY\r\n",
       {"message: Eredmény | Ennyi sort nem mentettem ki: 1; Ennyi sor nem olvasható vissza "
        "változatlanul: 1" +
            std::string(kSummaryEnd),
        "message: Mentés | A file-t elmentettem, de nem minden sor olvasható vissza belőle!" +
            std::string(kSummaryEnd),
        "list: A mentés eredménye", "|",
        "| Hiba oka: üres sor a szövegben->a file visszaolvasásakor az üres sor utáni rész "
        "elvész",
        "| Sor száma: 1      Érték: 00:00:01,000-->00:00:02,000", "| Szöveg: X||Y", "|",
        "| Hiba oka: hiányzik a kezdő és a befejező érték->a sor kimaradt a mentésből",
        "| Sor száma: 2      Érték: -->", "| Szöveg: "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    TempFolder folder;
    rig.SetTimeBase(c.time_base);
    rig.AddRows(c.rows);
    // The extension follows the time base: .srt for Time, .sub otherwise.
    const std::string extension = std::string_view(c.time_base) == "Time" ? ".srt" : ".sub";
    rig.SetDocument(folder / ("film" + extension));
    rig.editor().Efilenev.SetText("film" + extension);
    rig.SetModified(true);
    // The empty row is appended before ClearLog, so its insertion does not appear among the shown
    // windows.
    if (c.empty_row) {
      rig.editor().cburessor.SetChecked(true);
      rig.driver.Click(rig.editor().Bbeszuras);
    }
    rig.driver.ClearLog();
    // One Bok closes the summary. A second-text save also needs the name and a second Bok, for the
    // confirmation that comes after the summary.
    rig.AnswerMessage(&shell::TKiszoveg::Bok);
    if (c.second_text) {
      rig.AnswerName(folder.path(), "second");
      rig.AnswerMessage(&shell::TKiszoveg::Bok);
    }
    // The result list is modal. Clicking Button1 when it opens closes it, and its lines stay in
    // the log for ShownWindows.
    rig.driver.OnModal("Hibaki", [&rig] { rig.driver.Click(rig.program.Hibaki->Button1); });

    if (c.second_text)
      EXPECT_TRUE(SaveSecondSubtitle(rig.program));
    else
      rig.driver.Click(rig.editor().Bmentes);

    EXPECT_EQ(rig.driver.Verify(), "");
    EXPECT_EQ(ReadBytes(folder / ((c.second_text ? "second" : "film") + extension)), c.bytes);
    EXPECT_EQ(ShownWindows(rig), c.shown);
    // Saving the second text leaves the main text's state alone.
    EXPECT_EQ(rig.Modified(), c.second_text);
  }
}

// The confirmation of a save under a new name says that not every row will come back.
TEST(SaveCommands, TheConfirmationOfASaveThatLostRowsSaysSo) {
  // This is a save-as through BMMN on a frame document with no file. Row 2 has no end, so only row
  // 1 reaches new.sub. Two Bok answers cover the summary and the confirmation, and the result list
  // is shown once.
  EditorRig rig;
  TempFolder folder;
  rig.SetTimeBase("Frame");
  rig.AddRows({{"1", "2", "A"}, {"3", "", "B"}});
  rig.state().CurrentDirectory = formats::ShownPath(folder.path());
  rig.SetModified(true);
  rig.AnswerName(folder.path(), "new");
  rig.AnswerMessage(&shell::TKiszoveg::Bok);
  rig.AnswerMessage(&shell::TKiszoveg::Bok);
  rig.driver.OnModal("Hibaki", [&rig] { rig.driver.Click(rig.program.Hibaki->Button1); });
  rig.editor().BMMN.SetEnabled(true);

  EXPECT_TRUE(rig.driver.Click(rig.editor().BMMN));

  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_EQ(ReadBytes(folder / "new.sub"), "{1}{2}A\r\n");
  EXPECT_EQ(rig.Messages(),
            (std::vector<std::string>{
                "message: Eredmény | Ennyi sort nem mentettem ki: 1" + std::string(kSummaryEnd),
                "message: Mentés | A file-t elmentettem, de nem minden sor olvasható vissza "
                "belőle!" +
                    std::string(kSummaryEnd)}));
  // A single list header means the result list opened exactly once.
  EXPECT_EQ(rig.Lines("list: "), std::vector<std::string>{"list: A mentés eredménye"});
}

// MentesMF writes the fourth values (X, Y) with the main rows' times. The time base picks the
// extension (.srt or .sub), even though the main document is main.srt. The second path is
// recorded, while the main path and the modified flag stay as they were.
TEST(SaveSecondText, WritesTheSecondTextWithTheMainTimesAndLeavesTheMainStateAlone) {
  struct Case {
    const char* time_base;
    bool modified;
    std::string bytes;
    const char* file_name;
  };
  const std::vector<Case> cases = {
      {"Time", true,
       "1\r\n00:00:01,000 --> 00:00:02,000\r\nX\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nY",
       "second.srt"},
      {"Frame", false, "{1}{2}X\r\n{3}{4}Y", "second.sub"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time_base);
    EditorRig rig;
    TempFolder folder;
    rig.SetTimeBase(c.time_base);
    if (std::string_view(c.time_base) == "Time")
      AddTimeRows(rig);
    else
      rig.AddRows({{"1", "2", "A", "X"}, {"3", "4", "B", "Y"}});
    rig.SetDocument(folder / "main.srt");
    rig.SetModified(c.modified);
    // MentesMF is enabled by hand before it is chosen.
    rig.editor().MentesMF.SetEnabled(true);
    rig.AnswerName(folder.path(), "second");
    rig.AnswerMessage(&shell::TKiszoveg::Bok);

    rig.driver.ChooseMenuItem(rig.editor().MentesMF);

    EXPECT_EQ(rig.driver.Verify(), "");
    EXPECT_EQ(ReadBytes(folder / c.file_name), c.bytes);
    EXPECT_EQ(rig.Messages(), std::vector<std::string>{std::string(kSaved)});
    EXPECT_EQ(rig.Modified(), c.modified);
    EXPECT_EQ(rig.editor().Mentes1.Enabled(), c.modified);
    EXPECT_EQ(rig.state().SecondFilePath.Text(), TextOfPath(folder / c.file_name));
    EXPECT_EQ(rig.state().CurrentFilePath.Text(), TextOfPath(folder / "main.srt"));
  }
}

TEST(SaveSecondText, AFailureNamesTheSecondFileAndLeavesTheMainStateAlone) {
  for (bool modified : {false, true}) {
    SCOPED_TRACE(modified);
    EditorRig rig;
    TempFolder folder;
    rig.SetTimeBase("Time");
    rig.AddRows(std::vector<testing::RowValues>(
        200, {"00:00:01,000", "00:00:02,000", "main text", "the second text"}));
    rig.SetDocument(folder / "main.srt");
    rig.SetModified(modified);
    rig.AnswerName(folder.path(), "second");
    rig.AnswerMessage(&shell::TKiszoveg::Bok);

    // The value starts as true, so the EXPECT_FALSE below can only pass if SaveSecondSubtitle
    // really returned false.
    bool written = true;
    {
      // 200 rows with the second text exceed 1000 bytes. The cap applies only inside this block.
      FileSizeCap cap(1000);
      written = SaveSecondSubtitle(rig.program);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(rig.driver.Verify(), "");
    EXPECT_EQ(rig.Messages(), std::vector<std::string>{"message: Írásvédett file! | Írásvédett a "
                                                       "következő file: second.srt | A kért mentés "
                                                       "nem sikerült!"});
    EXPECT_EQ(rig.Modified(), modified);
    // No partial second.srt is left behind.
    EXPECT_TRUE(folder.Names().empty());
  }
}

// SaveMainSubtitleOnExit must be set before it is called. Run inside an ExitSaveScope, it writes
// the file with no confirmation message, returns true and clears the modified flag.
TEST(SaveOnExit, SavesWithoutTheConfirmation) {
  EditorRig rig;
  TempFolder folder;
  AddTimeRows(rig);
  rig.SetDocument(folder / "film.srt");
  rig.editor().Efilenev.SetText("film.srt");
  rig.SetModified(true);
  ASSERT_TRUE(rig.program.SaveMainSubtitleOnExit);
  bool saved = false;
  {
    // The scope exists only around the call and is destroyed before the assertions.
    shell::ExitSaveScope scope(rig.state());
    saved = rig.program.SaveMainSubtitleOnExit();
  }
  EXPECT_TRUE(saved);
  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_TRUE(rig.Messages().empty());
  EXPECT_EQ(ReadBytes(folder / "film.srt"), kTwoTimeRowsSrt);
  EXPECT_FALSE(rig.Modified());
}

}  // namespace
}  // namespace files
