/*
 * Tests for the message window TKiszoveg, shown through ShowBox and its wrappers: how the pressed
 * button and the mode word in DialogReply become the reply word, how the window sizes and places
 * its lines, buttons and icons, what the "message: " log receives, and how Escape and the save on
 * exit behave. Nearly every test builds a fresh Rig, queues OnModal handlers that press buttons or
 * keys in the order the windows open, then calls ShowBox or a wrapper and checks the state
 * afterwards. The save on exit runs through the program's SaveMainSubtitleOnExit hook, and
 * ExitSaveInProgress is expected to be false again once the question is over.
 */
#include "shell/message_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/fileneve.h"
#include "shell/kiszoveg.h"
#include "shell/rig.h"
#include "shell/state_words_testing.h"

namespace shell {
namespace {

using testing::Rig;

// Maps a BoxButton to the control a test clicks; kOk and kNone both fall through to Bok.
ui::BitBtn& ButtonOf(TKiszoveg& box, BoxButton button) {
  switch (button) {
    case BoxButton::kIgen:
      return box.Bigen;
    case BoxButton::kNem:
      return box.Bnem;
    case BoxButton::kMegsem:
      return box.Bmegsem;
    case BoxButton::kOk:
    case BoxButton::kNone:
      break;
  }
  return box.Bok;
}

// Asks a yes/no question with `mode` in DialogReply and answers it with `button`.
std::string Ask(Rig& rig, std::string_view mode, BoxButton button) {
  // WordOf turns the mode string into the DialogReplyWord the box starts from.
  rig.program.state.DialogReply = testing::WordOf<DialogReplyWord>(mode);
  rig.driver.OnModal(
      "Kiszoveg", [&] { EXPECT_TRUE(rig.driver.Click(ButtonOf(*rig.program.Kiszoveg, button))); });
  ShowBox(rig.program, "Kérdés", kIconQuestion, "Biztos?", "", kIgenNemButtons);
  return std::string(Word(rig.program.state.DialogReply));
}

// Rows for the plain mode words give "igen" for Igen and "nem" for both Nem and Megsem; mentes2
// with Igen runs the save and yields mentes3 or nemlepki by its result, Nem keeps mentes2 and
// Megsem gives nemlepki; any other word is left as it stands.
TEST(DialogReplyTest, EveryModeWordAndButton) {
  struct Case {
    std::string mode;
    BoxButton button;
    bool save_succeeds;
    std::string reply;
  };
  const std::vector<Case> cases = {
      {"semmit", BoxButton::kIgen, false, "igen"},
      {"semmit", BoxButton::kNem, false, "nem"},
      {"semmit", BoxButton::kMegsem, false, "nem"},
      {"felulir", BoxButton::kIgen, false, "igen"},
      {"felulir", BoxButton::kNem, false, "nem"},
      {"felulir", BoxButton::kMegsem, false, "nem"},
      {"felbontas", BoxButton::kIgen, false, "igen"},
      {"felbontas", BoxButton::kNem, false, "nem"},
      {"felbontas", BoxButton::kMegsem, false, "nem"},
      {"torol", BoxButton::kIgen, false, "igen"},
      {"torol", BoxButton::kNem, false, "nem"},
      {"torol", BoxButton::kMegsem, false, "nem"},
      {"hozzarendeles", BoxButton::kIgen, false, "igen"},
      {"hozzarendeles", BoxButton::kNem, false, "nem"},
      {"hozzarendeles", BoxButton::kMegsem, false, "nem"},
      // The exit question: Igen saves, and the answer says whether the save succeeded.
      {"mentes2", BoxButton::kIgen, true, "mentes3"},
      {"mentes2", BoxButton::kIgen, false, "nemlepki"},
      {"mentes2", BoxButton::kNem, true, "mentes2"},
      {"mentes2", BoxButton::kMegsem, true, "nemlepki"},
      // Any other word (an answer, the empty word) stays, whatever the answer.
      {"igen", BoxButton::kIgen, true, "igen"},
      {"nem", BoxButton::kNem, true, "nem"},
      {"mentes3", BoxButton::kMegsem, true, "mentes3"},
      {"nemlepki", BoxButton::kIgen, true, "nemlepki"},
      {"", BoxButton::kNem, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode + " / " + std::to_string(static_cast<int>(c.button)));
    Rig rig;
    int saves = 0;
    // Counts calls of the save hook: only mentes2 answered with Igen may call it, exactly once.
    rig.program.SaveMainSubtitleOnExit = [&] {
      ++saves;
      return c.save_succeeds;
    };
    EXPECT_EQ(Ask(rig, c.mode, c.button), c.reply);
    // DialogAnswer gives mentes3 for mentes2 and Igen whatever the save returns, so the save's
    // result is applied afterwards: for mentes2, Igen and a failing save, Ask returns nemlepki
    // while DialogAnswer still gives mentes3.
    EXPECT_EQ(Word(DialogAnswer(testing::WordOf<DialogReplyWord>(c.mode), c.button)),
              c.mode == "mentes2" && c.button == BoxButton::kIgen ? "mentes3" : c.reply);
    EXPECT_EQ(saves, c.mode == "mentes2" && c.button == BoxButton::kIgen ? 1 : 0);
    // The exit-save flag must be cleared after every question, whether or not a save ran and
    // whether or not it succeeded.
    EXPECT_FALSE(rig.program.state.ExitSaveInProgress);
  }
}

// Clicking OK leaves any starting word unchanged, the empty word and the mode words included.
TEST(DialogReplyTest, OkNeverChangesTheReply) {
  for (std::string word : {"semmit", "felulir", "mentes2", "mentes3", "igen", ""}) {
    Rig rig;
    rig.program.state.DialogReply = testing::WordOf<DialogReplyWord>(word);
    rig.driver.OnModal("Kiszoveg",
                       [&] { EXPECT_TRUE(rig.driver.Click(rig.program.Kiszoveg->Bok)); });
    ShowBox(rig.program, "Mentés", kIconInfo, "A file-t elmentettem!", "", kOkButton);
    EXPECT_EQ(shell::Word(rig.program.state.DialogReply), word);
  }
}

// The question is asked while Fileneve is modal; Igen to a felulir question also closes Fileneve,
// so its ShowModal returns and the window is hidden.
TEST(DialogReplyTest, IgenToOverwriteClosesTheFileNameWindow) {
  Rig rig;
  files::TFileneve& fileneve = *rig.program.Fileneve;
  rig.driver.OnModal("Fileneve", [&] { EXPECT_EQ(Ask(rig, "felulir", BoxButton::kIgen), "igen"); });
  fileneve.ShowModal();
  EXPECT_FALSE(fileneve.Visible());
  EXPECT_EQ(rig.driver.Verify(), "");
}

// With no save hook at all, Igen to the exit question ends as nemlepki, the same as a failed save.
TEST(DialogReplyTest, WithoutASaveTheExitQuestionKeepsTheEditorOpen) {
  Rig rig;
  rig.program.SaveMainSubtitleOnExit = nullptr;  // no save at all
  EXPECT_EQ(Ask(rig, "mentes2", BoxButton::kIgen), "nemlepki");
}

// The default save hook runs here; with the name box empty it opens Fileneve, and leaving that
// with Button1 counts as a failed save.
TEST(DialogReplyTest, AnExitSaveLeftWithoutANameKeepsTheEditorOpen) {
  Rig rig;  // the editor's name box is empty, so the save asks for a name: "<<< Vissza"
  rig.driver.OnModal("Fileneve", [&] { rig.driver.Click(rig.program.Fileneve->Button1); });
  EXPECT_EQ(Ask(rig, "mentes2", BoxButton::kIgen), "nemlepki");
}

// ---- Looks --------------------------------------------------------------------------------

// The headless backend draws a 13-pixel character 7 pixels wide.
TEST(MessageLooksTest, WidthAndOkCentring) {
  // The rows fit a width of seven pixels per character plus 100 for the first line, or plus 130
  // for the second when it is at least as long; a result below 330 keeps the usual 380, and Bok's
  // left equals (width - 75) / 2, for example (331 - 75) / 2 = 128.
  struct Case {
    std::string line1;
    std::string line2;
    int width;
    int ok_left;
  };
  const std::vector<Case> cases = {
      {"Rövid", "", 380, 152},
      {std::string(32, 'a'), "", 380, 152},  // 224 + 100 is below 330
      {std::string(33, 'a'), "", 331, 128},  // 231 + 100
      {std::string(50, 'a'), "rövid", 450, 187},
      {"rövid", std::string(40, 'b'), 410, 167},
      {std::string(40, 'a'), std::string(40, 'b'), 410, 167},  // equal: the second line counts
      {std::string(29, 'a'), std::string(28, 'b'), 380, 152},  // 203 + 100, below 330
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line1 + " / " + c.line2);
    Rig rig;
    TKiszoveg& box = *rig.program.Kiszoveg;
    rig.driver.OnModal("Kiszoveg", [&] {
      EXPECT_EQ(box.Width(), c.width);
      // One line on each side of the text never changes the height.
      EXPECT_EQ(box.Height(), 135);
      EXPECT_EQ(box.Bok.Left(), c.ok_left);
      rig.driver.Click(box.Bok);
    });
    ShowBox(rig.program, "Üzenet", kIconInfo, c.line1, c.line2, kOkButton);
  }
}

// One line stands at 20; a second line moves the first up to 18 and itself stands at 36.
TEST(MessageLooksTest, LinePlaces) {
  Rig rig;
  TKiszoveg& box = *rig.program.Kiszoveg;
  box.Prepare("a", kIconInfo, "Első", "", kOkButton);
  EXPECT_EQ(box.szoveg.Top(), 20);
  box.Prepare("a", kIconInfo, "Első", "Második", kOkButton);
  EXPECT_EQ(box.szoveg.Top(), 18);
  EXPECT_EQ(box.szoveg2.Top(), 36);
  EXPECT_EQ(box.szoveg2.Caption(), "Második");
}

// A line holding line breaks shows every one of its lines; the window grows to hold them
// and its buttons move below them.
TEST(MessageLooksTest, EveryLineOfAMessageIsShown) {
  // caption1 shows line breaks turned into "\r\n" and a trailing break dropped: "Egy\nKettő"
  // becomes "Egy\r\nKettő", and three "\r\n"-ended parts give three lines.
  struct Case {
    std::string line1;
    std::string line2;
    std::string caption1;
    int lines1;
    int lines2;
  };
  const std::vector<Case> cases = {
      {"Egy", "", "Egy", 1, 1},
      {"Egy\r\nKettő\r\nHárom\r\n", "", "Egy\r\nKettő\r\nHárom", 3, 1},
      {"Egy\nKettő", "Más", "Egy\r\nKettő", 2, 1},
      {"Egy", "a\r\n  b", "Egy", 1, 2},
      {"Név: a\r\nFelbontás: 1x1\r\nMéret: 0 MB\r\nFPS: 25\r\nTeljes hossz: x\r\n"
       "Teljes Frame: 5\r\n",
       "",
       "Név: a\r\nFelbontás: 1x1\r\nMéret: 0 MB\r\nFPS: 25\r\nTeljes hossz: x\r\nTeljes Frame: 5",
       6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line1 + " / " + c.line2);
    Rig rig;
    TKiszoveg& box = *rig.program.Kiszoveg;
    // All three button flags are set so the tops of both Bok and Bigen can be checked.
    box.Prepare("a", kIconInfo, c.line1, c.line2, {.ok = true, .igen = true, .nem = true});
    // One line is the font's height; more lines stand 2 pixels further apart.
    const int font_height = rig.driver.App().TextHeight(box.szoveg.GetFont());
    // A 13-pixel font gives 13 for one line and 3 * 15 = 45 for three, so extra1 is 32, the window
    // 167 high and Bok's top at 106.
    auto height_of = [&](int lines) {
      return lines == 1 ? font_height : lines * (font_height + 2);
    };
    // Extra height in the first line alone moves the second line down; the sum of both moves the
    // buttons and grows the window.
    const int extra1 = height_of(c.lines1) - font_height;
    const int extra = extra1 + height_of(c.lines2) - font_height;
    EXPECT_EQ(box.szoveg.Caption(), c.caption1);
    EXPECT_EQ(box.szoveg.Height(), height_of(c.lines1));
    EXPECT_EQ(box.szoveg2.Height(), height_of(c.lines2));
    EXPECT_EQ(box.Height(), 135 + extra);
    EXPECT_EQ(box.Bok.Top(), 74 + extra);
    EXPECT_EQ(box.Bigen.Top(), 66 + extra);
    EXPECT_EQ(box.Bmegsem.Top(), 66 + extra);
    if (!c.line2.empty()) {
      EXPECT_EQ(box.szoveg2.Top(), 36 + extra1);
    }
    // The lines stand above the buttons, inside the window.
    EXPECT_LE(box.szoveg.Top() + box.szoveg.Height(), box.Bigen.Top());
    EXPECT_LE(box.szoveg2.Top() + box.szoveg2.Height(), box.Bigen.Top());
    // The widest line sets the width.
    EXPECT_GE(box.Width(), box.szoveg.Left() + box.szoveg.Width());
  }
  // The next one-line message is the usual window again.
  Rig rig;
  TKiszoveg& box = *rig.program.Kiszoveg;
  box.Prepare("a", kIconInfo, "Egy\r\nKettő", "", kOkButton);
  box.Prepare("a", kIconInfo, "Rövid", "", kOkButton);
  EXPECT_EQ(box.Height(), 135);
  EXPECT_EQ(box.Width(), 380);
  EXPECT_EQ(box.Bok.Top(), 74);
  EXPECT_EQ(box.szoveg.Width(), rig.driver.App().TextWidth(box.szoveg.GetFont(), "Rövid"));
}

// Megsem shows only when both Igen and Nem are asked for; the three answer buttons keep fixed
// lefts whatever shows, and asking for none still brings OK.
TEST(MessageLooksTest, Buttons) {
  struct Case {
    bool ok, yes, no;
    bool shows_ok, shows_igen, shows_nem, shows_megsem;
  };
  const std::vector<Case> cases = {
      {true, false, false, true, false, false, false},
      {false, true, true, false, true, true, true},
      {false, true, false, false, true, false, false},
      {false, false, true, false, false, true, false},
      {true, true, true, true, true, true, true},
      // No button at all would leave no way out: OK comes.
      {false, false, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ok) + std::to_string(c.yes) + std::to_string(c.no));
    Rig rig;
    TKiszoveg& box = *rig.program.Kiszoveg;
    box.Prepare("Kérdés", kIconQuestion, "Biztos?", "", {.ok = c.ok, .igen = c.yes, .nem = c.no});
    EXPECT_EQ(box.Bok.Visible(), c.shows_ok);
    EXPECT_EQ(box.Bigen.Visible(), c.shows_igen);
    EXPECT_EQ(box.Bnem.Visible(), c.shows_nem);
    EXPECT_EQ(box.Bmegsem.Visible(), c.shows_megsem);
    EXPECT_EQ(box.Bigen.Left(), 68);
    EXPECT_EQ(box.Bnem.Left(), 160);
    EXPECT_EQ(box.Bmegsem.Left(), 250);
  }
}

// Runs on a single box, so the order matters: "figyelem" and the empty word are not icon words and
// keep the question icon from the step before.
TEST(MessageLooksTest, IconFollowsTheKindAndAnotherWordKeepsThePreviousOne) {
  struct Step {
    std::string icon;
    bool info, kerdes, hiba;
  };
  const std::vector<Step> steps = {
      {"hiba", false, false, true},   {"info", true, false, false},
      {"kerdes", false, true, false}, {"figyelem", false, true, false},
      {"", false, true, false},       {"hiba", false, false, true},
  };
  Rig rig;
  TKiszoveg& box = *rig.program.Kiszoveg;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.icon);
    box.Prepare("a", s.icon, "b", "", kOkButton);
    EXPECT_EQ(box.InfoI.Visible(), s.info);
    EXPECT_EQ(box.KerdesI.Visible(), s.kerdes);
    EXPECT_EQ(box.HibaI.Visible(), s.hiba);
  }
}

// Each of the three icons holds a 65 by 65 picture.
TEST(MessageLooksTest, IconsArePictures) {
  Rig rig;
  TKiszoveg& box = *rig.program.Kiszoveg;
  for (ui::Image* icon : {&box.InfoI, &box.KerdesI, &box.HibaI}) {
    EXPECT_EQ(icon->GetPicture().width, 65) << icon->Name();
    EXPECT_EQ(icon->GetPicture().height, 65) << icon->Name();
  }
}

// ---- The log and the wrappers ---------------------------------------------------------------

TEST(MessageLogTest, ShownMessagesAreNoted) {
  // Two windows are queued and each ShowBox takes the next; an empty second line leaves the log
  // line ending in " |".
  Rig rig;
  rig.driver.OnModal("Kiszoveg", [&] { rig.driver.Click(rig.program.Kiszoveg->Bok); });
  rig.driver.OnModal("Kiszoveg", [&] { rig.driver.Click(rig.program.Kiszoveg->Bok); });
  ShowBox(rig.program, "Írásvédett file!", kIconError, "Írásvédett a következő file: a.srt",
          "A kért mentés nem sikerült!", kOkButton);
  ShowBox(rig.program, "Mentés", kIconInfo, "A file-t elmentettem!", "", kOkButton);
  EXPECT_EQ(rig.Lines("message: "),
            (std::vector<std::string>{"message: Írásvédett file! | Írásvédett a következő file: "
                                      "a.srt | A kért mentés nem sikerült!",
                                      "message: Mentés | A file-t elmentettem! |"}));
}

// Each kind of message shows its icon and its buttons.
TEST(MessageLogTest, TheKindsOfMessage) {
  // shows_igen stands for Igen, Nem and Megsem together, as the checks below compare all three
  // with it.
  struct Case {
    std::string name;
    std::function<void(Program&)> show;
    bool info, kerdes, hiba, shows_ok, shows_igen;
  };
  const std::vector<Case> cases = {
      {"Inform", [](Program& p) { Inform(p, "c", "a", "b"); }, true, false, false, true, false},
      {"ShowError", [](Program& p) { ShowError(p, "c", "a", "b"); }, false, false, true, true,
       false},
      {"AskYesNo", [](Program& p) { AskYesNo(p, "c", "a", "b"); }, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    TKiszoveg& box = *rig.program.Kiszoveg;
    // Clicks OK when it shows and Megsem otherwise, so one handler closes both messages and
    // questions.
    rig.driver.OnModal("Kiszoveg", [&] {
      rig.driver.Click(box.Bok.Visible() ? static_cast<ui::Control&>(box.Bok) : box.Bmegsem);
    });
    c.show(rig.program);
    EXPECT_EQ(box.InfoI.Visible(), c.info);
    EXPECT_EQ(box.KerdesI.Visible(), c.kerdes);
    EXPECT_EQ(box.HibaI.Visible(), c.hiba);
    EXPECT_EQ(box.Bok.Visible(), c.shows_ok);
    EXPECT_EQ(box.Bigen.Visible(), c.shows_igen);
    EXPECT_EQ(box.Bnem.Visible(), c.shows_igen);
    EXPECT_EQ(box.Bmegsem.Visible(), c.shows_igen);
    EXPECT_EQ(rig.Lines("message: "), std::vector<std::string>{"message: c | a | b"});
  }
}

// A passing check shows nothing and returns true, with no window queued for it; a failing one
// shows its notice, logs it and returns false.
TEST(MessageLogTest, ShowCheckShowsOnlyAFailure) {
  Rig rig;
  EXPECT_TRUE(ShowCheck(rig.program, timecode::ValidateTimeCode("01:02:03,456")));
  EXPECT_TRUE(rig.Lines("message: ").empty());

  // The assertion stops the test if this frame number passes, since the rest needs a failing
  // check.
  const timecode::Check bad = timecode::ValidateFrameNumber("012");
  ASSERT_FALSE(bad.ok);
  rig.driver.OnModal("Kiszoveg", [&] { rig.driver.Click(rig.program.Kiszoveg->Bok); });
  EXPECT_FALSE(ShowCheck(rig.program, bad));
  EXPECT_EQ(rig.Lines("message: "),
            std::vector<std::string>{
                MessageLogLine(bad.notice->caption, bad.notice->line1, bad.notice->line2)});
  EXPECT_EQ(rig.program.Kiszoveg->Caption(), bad.notice->caption);
}

// ---- The save on exit ---------------------------------------------------------------------------

// What the save on exit shows: only its success confirmation is kept back.
TEST(ExitSaveTest, OnlyTheSuccessConfirmationIsKeptBack) {
  // Inside the hook the exit save is under way; notices and questions still show and are logged,
  // and only the box with BoxRole::kSaveConfirmation is held back, which is why no window is
  // queued for it.
  Rig rig;
  Program& program = rig.program;
  TKiszoveg& box = *program.Kiszoveg;
  program.SaveMainSubtitleOnExit = [&] {
    EXPECT_TRUE(program.state.ExitSaveInProgress);
    // A notice before the file-name window, then the overwrite question: both shown.
    rig.driver.OnModal("Kiszoveg", [&] { rig.driver.Click(box.Bok); });
    ShowBox(program, "Eltérés!", kIconInfo, "A file neve nem egyezik meg a típussal!",
            "Következmény: filenév bekérés", kOkButton);
    // The overwrite question inside the save leaves "igen", yet Ask still ends with mentes3: the
    // save's result replaces whatever the inner questions left.
    program.state.DialogReply = shell::dialog_reply::kFelulir;
    rig.driver.OnModal("Kiszoveg", [&] { rig.driver.Click(box.Bigen); });
    ShowBox(program, "Felülírás", kIconQuestion, "Létezik a file!", "Felülírja?", kIgenNemButtons);
    EXPECT_EQ(shell::Word(program.state.DialogReply), "igen");
    // The confirmation: not shown, even after the question was answered.
    ShowBox(program, "Mentés", kIconInfo, "A file-t elmentettem!", "", kOkButton,
            BoxRole::kSaveConfirmation);
    return true;
  };
  EXPECT_EQ(Ask(rig, "mentes2", BoxButton::kIgen), "mentes3");
  EXPECT_FALSE(program.state.ExitSaveInProgress);
  // Three logged lines: the exit question, the notice and the overwrite question, with no
  // confirmation among them.
  EXPECT_EQ(rig.Lines("message: "),
            (std::vector<std::string>{
                "message: Kérdés | Biztos? |",
                "message: Eltérés! | A file neve nem egyezik meg a típussal! | Következmény: "
                "filenév bekérés",
                "message: Felülírás | Létezik a file! | Felülírja?"}));
  EXPECT_EQ(rig.driver.Verify(), "");
}

// A failed save shows its error message and the exit question ends as nemlepki.
TEST(ExitSaveTest, AFailedSaveIsShownAndKeepsTheEditorOpen) {
  Rig rig;
  Program& program = rig.program;
  program.SaveMainSubtitleOnExit = [&] {
    rig.driver.OnModal("Kiszoveg", [&] { rig.driver.Click(program.Kiszoveg->Bok); });
    ShowBox(program, "Írásvédett file!", kIconError, "Írásvédett a következő file: a.srt",
            "A kért mentés nem sikerült!", kOkButton);
    return false;
  };
  EXPECT_EQ(Ask(rig, "mentes2", BoxButton::kIgen), "nemlepki");
  EXPECT_EQ(rig.Lines("message: Írásvédett").size(), 1u);
  EXPECT_EQ(rig.driver.Verify(), "");
}

// Outside the exit save the confirmation shows and is logged even with mentes3 left over in
// DialogReply.
TEST(ExitSaveTest, OutsideTheExitSaveTheConfirmationIsShown) {
  Rig rig;
  rig.program.state.DialogReply =
      shell::dialog_reply::kMentes3;  // left over from an earlier question
  rig.driver.OnModal("Kiszoveg", [&] { rig.driver.Click(rig.program.Kiszoveg->Bok); });
  ShowBox(rig.program, "Mentés", kIconInfo, "A file-t elmentettem!", "", kOkButton,
          BoxRole::kSaveConfirmation);
  EXPECT_EQ(rig.Lines("message: ").size(), 1u);
  EXPECT_EQ(rig.driver.Verify(), "");
}

// ---- Escape -----------------------------------------------------------------------------------

TEST(MessageEscapeTest, InsideTheMessageWindow) {
  // mode defaults to "torol". Escape closes only when a cancel button shows, either OK alone or
  // Nem; the reply stays "torol" after OK, becomes "nem" with Nem, and for the exit question
  // becomes nemlepki with Megsem or stays mentes2 with Nem only.
  struct Case {
    std::string name;
    bool ok, yes, no;
    bool closes;
    std::string reply;  // DialogReply after Escape, starting from the mode word
    std::string mode = "torol";
  };
  const std::vector<Case> cases = {
      {"OK only", true, false, false, true, "torol"},
      {"Igen, Nem, Mégsem", false, true, true, true, "nem"},
      {"Nem only", false, false, true, true, "nem"},
      // Without a cancel button Escape does nothing; its key-up does not close a question.
      {"Igen only", false, true, false, false, "torol"},
      {"OK and Igen", true, true, false, false, "torol"},
      // Escape in the exit question is "Mégsem": the editor stays, nothing is thrown away.
      {"exit question", false, true, true, true, "nemlepki", "mentes2"},
      {"exit question with Nem only", false, false, true, true, "mentes2", "mentes2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    TKiszoveg& box = *rig.program.Kiszoveg;
    rig.program.state.DialogReply = testing::WordOf<DialogReplyWord>(c.mode);
    bool closed = false;
    // closed is read right after Escape; a box still open is answered with Bigen so the modal call
    // returns.
    rig.driver.OnModal("Kiszoveg", [&] {
      rig.driver.Press(ui::keys::kEscape);
      closed = box.GetModalResult() != ui::modal::kNone;
      if (!closed)
        rig.driver.Click(box.Bigen);
    });
    ShowBox(rig.program, "Törlés", kIconQuestion, "Tényleg törli?", "",
            {.ok = c.ok, .igen = c.yes, .nem = c.no});
    EXPECT_EQ(closed, c.closes);
    if (c.closes) {
      EXPECT_EQ(shell::Word(rig.program.state.DialogReply), c.reply);
    }
  }
}

// The Escape pressed in another window opens a message; its key-up reaches the message window,
// which never saw the key-down, and must not close it.
TEST(MessageEscapeTest, TheKeyUpOfTheEscapeThatAskedDoesNotClose) {
  // A window with key preview opens the question from its key-down handler, and the modal handler
  // sends only the key-up that follows; the box must stay open until OK leaves mentes2 or Megsem
  // gives nemlepki.
  struct Case {
    std::string name;
    bool ok, yes, no;
  };
  const std::vector<Case> cases = {
      {"exit question", false, true, true},
      {"message", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    Program& program = rig.program;
    TKiszoveg& box = *program.Kiszoveg;
    ui::Form window(program.app, "Ablak");
    window.SetKeyPreview(true);
    window.OnKeyDown = [&](ui::Key& key, ui::ShiftState) {
      if (key != ui::keys::kEscape)
        return;
      program.state.DialogReply = shell::dialog_reply::kMentes2;
      ShowBox(program, "A felirat mentése!", kIconQuestion, "A felirat módosítva lett!", "Elmenti?",
              {.ok = c.ok, .igen = c.yes, .nem = c.no});
    };
    window.Show();
    bool still_open = false;
    rig.driver.OnModal("Kiszoveg", [&] {
      rig.driver.KeyUp(ui::keys::kEscape);
      still_open = box.GetModalResult() == ui::modal::kNone;
      rig.driver.Click(c.ok ? static_cast<ui::Control&>(box.Bok) : box.Bmegsem);
    });
    // The key-down runs the whole sequence: the question and its modal handler both run inside
    // this call.
    ASSERT_TRUE(rig.driver.KeyDown(ui::keys::kEscape));
    EXPECT_TRUE(still_open);
    EXPECT_EQ(shell::Word(program.state.DialogReply), c.ok ? "mentes2" : "nemlepki");
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

// The first question is answered with Nem; the second must open on Igen again, so Enter answers
// Igen.
TEST(MessageEscapeTest, EachMessageStartsOnItsFirstButton) {
  Rig rig;
  TKiszoveg& box = *rig.program.Kiszoveg;
  rig.driver.OnModal("Kiszoveg", [&] { rig.driver.Click(box.Bnem); });
  rig.program.state.DialogReply = shell::dialog_reply::kTorol;
  ShowBox(rig.program, "Törlés", kIconQuestion, "Tényleg törli?", "", kIgenNemButtons);
  // Enter on the next question answers Igen, not the Nem of the last one.
  rig.driver.OnModal("Kiszoveg", [&] { rig.driver.Press(ui::keys::kReturn); });
  rig.program.state.DialogReply = shell::dialog_reply::kTorol;
  ShowBox(rig.program, "Törlés", kIconQuestion, "Tényleg törli?", "", kIgenNemButtons);
  EXPECT_EQ(shell::Word(rig.program.state.DialogReply), "igen");
}

// A question asked to open on "Nem" answers Enter with "Nem" (its default button is "Nem"); the
// question after it opens on "Igen" again.
TEST(MessageEscapeTest, AQuestionCanOpenOnNem) {
  // Runs on one Rig so the second row checks that a question after one opened on Nem starts on
  // Igen again, both as the active control and as the default button.
  struct Case {
    const char* name;
    FirstAnswer first;
    const char* reply;
  };
  const std::vector<Case> cases = {
      {"on Nem", FirstAnswer::kNem, "nem"},
      {"on Igen again", FirstAnswer::kIgen, "igen"},
  };
  Rig rig;
  TKiszoveg& box = *rig.program.Kiszoveg;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.driver.OnModal("Kiszoveg", [&] {
      const bool on_nem = c.first == FirstAnswer::kNem;
      EXPECT_EQ(box.ActiveControl(), on_nem ? &box.Bnem : &box.Bigen);
      EXPECT_EQ(box.Bnem.Default(), on_nem);
      EXPECT_EQ(box.Bigen.Default(), !on_nem);
      rig.driver.Press(ui::keys::kReturn);
    });
    rig.program.state.DialogReply = shell::dialog_reply::kFelulir;
    AskYesNo(rig.program, "Létező file", "Már létezik a file!", "Felülírjam?", c.first);
    EXPECT_EQ(shell::Word(rig.program.state.DialogReply), c.reply);
  }
  EXPECT_EQ(rig.driver.Verify(), "");
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

// A question gives the button it was answered with, and leaves the answer in DialogReply as
// well; a message gives OK, or no button when Escape closed it.
TEST(MessageAnswerTest, TheButtonPressedComesBack) {
  // ShowBox returns the pressed button; Escape on a question counts as kMegsem and gives "nem",
  // while Escape on an OK message gives kNone and leaves "torol" alone.
  struct Case {
    BoxButtons buttons;
    std::string_view pressed;  // a button's name, or "Escape"
    BoxButton answer;
    std::string_view reply;  // DialogReply after a question asked with "torol"
  };
  const std::vector<Case> cases = {
      {kIgenNemButtons, "Bigen", BoxButton::kIgen, "igen"},
      {kIgenNemButtons, "Bnem", BoxButton::kNem, "nem"},
      {kIgenNemButtons, "Bmegsem", BoxButton::kMegsem, "nem"},
      {kIgenNemButtons, "Escape", BoxButton::kMegsem, "nem"},
      {kOkButton, "Bok", BoxButton::kOk, "torol"},
      {kOkButton, "Escape", BoxButton::kNone, "torol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pressed));
    Rig rig;
    TKiszoveg& box = *rig.program.Kiszoveg;
    rig.program.state.DialogReply = dialog_reply::kTorol;
    rig.driver.OnModal("Kiszoveg", [&] {
      if (c.pressed == "Escape") {
        rig.driver.Press(ui::keys::kEscape);
        return;
      }
      // Finds the button to click by matching its Name against the row's text.
      ui::BitBtn* buttons[] = {&box.Bok, &box.Bigen, &box.Bnem, &box.Bmegsem};
      for (ui::BitBtn* button : buttons) {
        if (button->Name() == c.pressed) {
          EXPECT_TRUE(rig.driver.Click(*button));
        }
      }
    });
    EXPECT_EQ(ShowBox(rig.program, "Törlés", kIconQuestion, "Tényleg törli?", "", c.buttons),
              c.answer);
    EXPECT_EQ(Word(rig.program.state.DialogReply), c.reply);
  }
  // AskYesNo is such a question.
  Rig rig;
  rig.driver.OnModal("Kiszoveg", [&] { rig.driver.Click(rig.program.Kiszoveg->Bnem); });
  // AskYesNo returns the pressed button as well.
  EXPECT_EQ(AskYesNo(rig.program, "Törlés", "Tényleg törli?"), BoxButton::kNem);
  // A confirmation kept back during the save on exit is answered by no button.
  ExitSaveScope scope(rig.program.state);
  // With the exit save under way through the scope, the confirmation is held back and never shown,
  // so no window is queued and kNone comes back.
  EXPECT_EQ(ShowBox(rig.program, "Mentés", kIconInfo, "A file-t elmentettem!", "", kOkButton,
                    BoxRole::kSaveConfirmation),
            BoxButton::kNone);
}

}  // namespace
}  // namespace shell
