// The editor window's keys: the application-message hook (wheel, popup choice), the text box's
// keys, shortcuts of disabled items, the boxes that hand the focus on, the option items.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "editor/felirat.h"
#include "editor/rules/window_rules.h"
#include "files/editor_rig.h"
#include "files/open_flow.h"

namespace editor {

using rules::ClockText;
using rules::GridPopup;
using rules::GridPopupFor;
using rules::IsStartSubtitle;
using rules::TakeWheelNotches;
namespace {

namespace field = dataset::subtitle_field;
using files::testing::EditorRig;

// A subtitle of three rows, read and ready for editing.
struct KeysRig : EditorRig {
  // The first row's "|" marks line breaks, so the text box shows that row as three lines; the
  // wheel and Ctrl+C tests below rely on this.
  KeysRig() {
    SetTimeBase("Time");
    AddRows({{"00:00:01,000", "00:00:02,000", "Egy|ketto|harom"},
             {"00:00:03,000", "00:00:04,000", "B"},
             {"00:00:05,000", "00:00:06,000", "C"}});
    program.state.CurrentTimeBase = "Time";
    // The rows are added before the open flow runs, so it sees a read subtitle of three rows in
    // the Time base.
    files::AfterFileChosen(program, false);
    program.Felirat->EnableEditingControls();
    // This comes after the controls are enabled, so the panel holds row 1's text before any test
    // touches the keys.
    editor().LoadRowIntoEditor();
  }
  // App().Wheel takes the form the message is meant for, so the editor is handed on as a plain
  // ui::Form.
  ui::Form& form() { return editor(); }
};

// ---- Rules
// ----------------------------------------------------------------------------------------

TEST(WindowRules, StartSubtitleByExtension) {
  struct Case {
    const char* path;
    bool opened;
  };
  // IsStartSubtitle accepts only a last extension of .srt or .sub, in any letter case. A folder
  // named a.srt, a trailing .bak, a bare "srt" with no dot and an empty path are all refused.
  for (const Case& c : std::vector<Case>{{"x.SRT", true},
                                         {"/home/anna/film.sub", true},
                                         {"/home/anna/Film.Sub", true},
                                         {"notes.txt", false},
                                         {"/home/a.srt/film", false},
                                         {"film.srt.bak", false},
                                         {"srt", false},
                                         {"", false}}) {
    EXPECT_EQ(IsStartSubtitle(c.path), c.opened) << c.path;
  }
}

TEST(WindowRules, GridPopupByColumnAndRow) {
  struct Case {
    const char* field;
    int row;
    int second_rows;
    GridPopup popup;
  };
  // Szoveg2 gives BeTorlesPM only while the row is at most second_rows: rows 1 and 3 of 3 get it,
  // while row 4 of 3 and row 1 of 0 get no popup. Every other column gives RacsPM whatever the
  // row, even with second_rows at 0.
  const std::vector<Case> cases = {
      {"Szoveg", 5, 0, GridPopup::kRacsPM},      {"Kezdes", 1, 3, GridPopup::kRacsPM},
      {"Sorszam", 9, 3, GridPopup::kRacsPM},     {"Szoveg2", 3, 3, GridPopup::kBeTorlesPM},
      {"Szoveg2", 1, 3, GridPopup::kBeTorlesPM}, {"Szoveg2", 4, 3, GridPopup::kNone},
      {"Szoveg2", 1, 0, GridPopup::kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridPopupFor(c.field, c.row, c.second_rows), c.popup)
        << c.field << " " << c.row << " " << c.second_rows;
  }
}

// One arrow key per 120 units, whatever the deltas come in; a turn the other way starts over.
TEST(WindowRules, WheelNotches) {
  struct Case {
    std::vector<int> deltas;
    std::vector<int> keys;
  };
  // Traces: 100,100,100 gives 100 (no key), then 200 (one key, 80 kept), then 180 (one key, 60
  // kept). 90 then -90 drops the 90 and keeps -90, so the next -30 reaches -120 and gives one key
  // down. Plain summing would leave 0 and no key.
  const std::vector<Case> cases = {
      {{120}, {1}},
      {{-120}, {-1}},
      {{240}, {2}},
      {{40, 40, 40}, {0, 0, 1}},
      {{100, 100, 100}, {0, 1, 1}},
      {{-30, -30, -30, -30, -30}, {0, 0, 0, -1, 0}},
      {{90, -90, -30}, {0, 0, -1}},
      {{119, 1, 119}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    // The rest starts at 0 for each case and is carried by reference from one delta to the next.
    int rest = 0;
    std::vector<int> keys;
    for (int delta : c.deltas)
      keys.push_back(TakeWheelNotches(rest, delta));
    EXPECT_EQ(keys, c.keys) << ::testing::PrintToString(c.deltas);
  }
}

TEST(WindowRules, ClockText) {
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, so 4 prints as "05". Every field is zero-padded to
  // two digits, and a dot follows the day.
  local.tm_year = 2024 - 1900;
  local.tm_mon = 4;
  local.tm_mday = 7;
  local.tm_hour = 9;
  local.tm_min = 5;
  local.tm_sec = 3;
  EXPECT_EQ(ClockText(local), "2024.05.07. 09:05:03");
}

// ---- The wheel
// -------------------------------------------------------------------------------------

TEST(EditorWheel, MovesTheGridRowAndTheTextBoxCaret) {
  KeysRig rig;
  TFelirat& f = rig.editor();
  // A positive delta moves up: +120 takes row 2 to row 1, and -240 takes it two rows down to row
  // 3.
  f.cds.SetRecNo(2);
  ASSERT_TRUE(rig.driver.Focus(f.racs));
  rig.driver.Wheel(120);
  EXPECT_EQ(f.cds.RecNo(), 1);
  rig.driver.Wheel(-240);
  EXPECT_EQ(f.cds.RecNo(), 3);

  // Small deltas (a touchpad): one row per 120 units.
  for (int i = 0; i < 3; ++i)
    rig.driver.App().Wheel(rig.form(), 40, {});
  EXPECT_EQ(f.cds.RecNo(), 2);
  rig.driver.App().Wheel(rig.form(), 60, {});
  EXPECT_EQ(f.cds.RecNo(), 2);

  // With the text box focused the wheel moves the caret by lines, not the grid row. That is why
  // the row is checked to stay at 1 at the end.
  f.cds.SetRecNo(1);
  ASSERT_TRUE(rig.driver.Focus(f.szoveg));
  ASSERT_EQ(f.szoveg.LineCount(), 3);
  f.szoveg.SetSelStart(0);
  rig.driver.Wheel(-120);
  EXPECT_EQ(f.szoveg.CaretPos().y, 1);
  rig.driver.Wheel(-120);
  EXPECT_EQ(f.szoveg.CaretPos().y, 2);
  rig.driver.Wheel(120);
  EXPECT_EQ(f.szoveg.CaretPos().y, 1);
  EXPECT_EQ(f.cds.RecNo(), 1);
}

// The hook lives as long as the editor: the application never calls into a window that is gone.
TEST(EditorWheel, TheHookGoesWithTheEditor) {
  ui::headless::Driver driver;
  {
    // Building the program sets the application's OnMessage hook, and its destruction at the
    // closing brace clears it.
    shell::Program program(driver.App(), {});
    EXPECT_TRUE(static_cast<bool>(driver.App().OnMessage));
  }
  EXPECT_FALSE(static_cast<bool>(driver.App().OnMessage));
}

// ---- The grid's popup
// -------------------------------------------------------------------------------

TEST(EditorPopup, ChosenByTheGridColumnOnEveryRightRelease) {
  KeysRig rig;
  TFelirat& f = rig.editor();
  const int second = f.racs.ColumnOfField("Szoveg2");
  // The second text column is shown and row select is turned off, so SetSelectedIndex can put the
  // grid on a single column.
  f.racs.SetColumnVisible(second, true);
  f.racs.SetRowSelect(false);
  struct Case {
    const char* field;
    int row;
    int second_rows;
    const char* popup;  // nullptr: none
  };
  const std::vector<Case> cases = {
      {"Szoveg", 3, 0, "RacsPM"},
      {"Szoveg2", 2, 2, "BeTorlesPM"},
      {"Szoveg2", 3, 2, nullptr},
      {"Kezdes", 3, 2, "RacsPM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.row));
    f.cds.SetRecNo(c.row);
    f.racs.SetSelectedIndex(f.racs.ColumnOfField(c.field));
    rig.state().SecondTextRowCount = c.second_rows;
    rig.driver.ClearLog();
    ASSERT_TRUE(rig.driver.RightClick(f.Bki));  // any window's release decides
    rig.driver.ClearLog();
    // The log was cleared just before, so only the popup of this grid release is counted.
    ASSERT_TRUE(rig.driver.RightClickAt(f.racs, 200, 5));
    const std::vector<std::string> shown = rig.Lines("popup: ");
    if (c.popup == nullptr) {
      EXPECT_TRUE(shown.empty());
      // When no popup applies, the grid's popup menu is reset to null rather than left from the
      // previous case.
      EXPECT_EQ(f.racs.GetPopupMenu(), nullptr);
    } else {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0], std::string("popup: ") + c.popup);
    }
  }
}

TEST(EditorPopup, OpeningTheGridPopupTicksTheFormats) {
  KeysRig rig;
  TFelirat& f = rig.editor();
  f.cds.SetRecNo(2);
  // Row 2's text is wrapped in <i> and dolt is unticked, so the tick seen after the right click
  // can only come from reading the row's text when the popup opens.
  f.cds.SetValue(field::kSzoveg, "<i>B</i>");
  f.cds.Post();
  f.dolt.SetChecked(false);
  ASSERT_TRUE(rig.driver.RightClickAt(f.racs, 200, 5));
  EXPECT_TRUE(f.dolt.Checked());
}

TEST(EditorPopup, NarrowButtonsOpenTheirPopupsAtTheMouse) {
  KeysRig rig;
  TFelirat& f = rig.editor();
  f.BTobbCheck.SetEnabled(true);  // as the open flow leaves it in the Time base
  rig.driver.ClearLog();
  ASSERT_TRUE(rig.driver.Click(f.BTobbGomb));
  ASSERT_TRUE(rig.driver.Click(f.BTobbCheck));
  // Each click logs its own popup, in click order.
  EXPECT_EQ(rig.Lines("popup: "),
            (std::vector<std::string>{"popup: PMtobbgomb", "popup: PMTobbCheck"}));
  f.BTobbCheck.SetEnabled(false);
  // A disabled button takes no click, so the driver reports false and no popup is logged.
  EXPECT_FALSE(rig.driver.Click(f.BTobbCheck));
}

// ---- Keys in the text box
// ------------------------------------------------------------------------------

// A shortcut is looked up before the box sees the key: Ctrl+X is "2. sor első szava" and
// Ctrl+A "Agresszív sortörés", swallowed even while the item is disabled.
TEST(EditorKeys, ShortcutsOfDisabledItemsAreSwallowedInTheTextBox) {
  KeysRig rig;
  TFelirat& f = rig.editor();
  f.Utolsktsz1.SetEnabled(false);
  f.agressziv.SetEnabled(false);
  ASSERT_TRUE(rig.driver.Focus(f.szoveg));
  const std::string text = f.szoveg.Text();
  // The clipboard and a three-character selection are preset, so a cut, a select-all or a paste
  // would show up in the text, the selection or the clipboard.
  rig.driver.Backend().SetClipboardText("elotte");
  for (ui::Key key : {ui::Key('X'), ui::Key('A')}) {
    SCOPED_TRACE(key);
    f.szoveg.SetSelStart(0);
    f.szoveg.SetSelLength(3);
    rig.driver.KeyDown(key, ui::kCtrl);
    EXPECT_EQ(f.szoveg.Text(), text);
    EXPECT_EQ(f.szoveg.SelStart(), 0);
    EXPECT_EQ(f.szoveg.SelLength(), 3);
    EXPECT_EQ(rig.driver.Backend().ClipboardText(), "elotte");
    // The key is released before the next case, so Ctrl is not left held down.
    rig.driver.KeyUp(key, ui::kCtrl);
  }
}

// Key-down alone (the focus may leave before the release) marks the subtitle modified for the
// keys that edit.
TEST(EditorKeys, EditingKeysMarkTheSubtitleModified) {
  struct Case {
    ui::Key key;
    ui::ShiftState shift;
    bool modified;
  };
  // Shift+End and Ctrl+V count as edits, while Ctrl+C, Ctrl+Home, the bare navigation keys and a
  // lone Shift do not.
  const std::vector<Case> cases = {
      {'A', {}, true},
      {ui::keys::kDelete, {}, true},
      {ui::keys::kSpace, {}, true},
      {ui::keys::kBack, {}, true},
      {ui::keys::kHome, {}, false},
      {ui::keys::kEnd, {}, false},
      {ui::keys::kPrior, {}, false},
      {ui::keys::kNext, {}, false},
      {ui::keys::kLeft, {}, false},
      {ui::keys::kNumLock, {}, false},
      {ui::keys::kShift, ui::kShift, false},
      {ui::keys::kLeft, ui::kShift, false},
      {'A', ui::kShift, true},
      {ui::keys::kEnd, ui::kShift, true},
      {'V', ui::kCtrl, true},
      {'C', ui::kCtrl, false},
      {ui::keys::kHome, ui::kCtrl, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " " + std::to_string(c.shift.Bits()));
    // Each case gets a fresh rig, so one key's modified mark cannot leak into the next.
    KeysRig rig;
    TFelirat& f = rig.editor();
    ASSERT_TRUE(rig.driver.Focus(f.szoveg));
    rig.SetModified(false);
    rig.driver.KeyDown(c.key, c.shift);
    // The modified state is read through the enabled state of the two save controls.
    EXPECT_EQ(f.Bmentes.Enabled(), c.modified);
    EXPECT_EQ(f.Mentes1.Enabled(), c.modified);
  }
}

TEST(EditorKeys, CtrlUpAndDownMoveTheRowAndFocusTheGrid) {
  KeysRig rig;
  TFelirat& f = rig.editor();
  f.cds.SetRecNo(2);
  ASSERT_TRUE(rig.driver.Focus(f.szoveg));
  rig.driver.Press(ui::keys::kDown, ui::kCtrl);
  EXPECT_EQ(f.cds.RecNo(), 3);
  EXPECT_TRUE(f.racs.Focused());
  // The first Ctrl+Down left the focus on the grid, so the box is focused again before each
  // Ctrl+Up. Two of them take row 3 to row 1.
  ASSERT_TRUE(rig.driver.Focus(f.szoveg));
  rig.driver.Press(ui::keys::kUp, ui::kCtrl);
  rig.driver.Focus(f.szoveg);
  rig.driver.Press(ui::keys::kUp, ui::kCtrl);
  EXPECT_EQ(f.cds.RecNo(), 1);
}

TEST(EditorKeys, CtrlCCopiesTheSelectionAsARowText) {
  struct Case {
    ui::Key key;
    int start, length;
    std::string clipboard;
  };
  // The box shows "Egy\r\nketto\r\nharom".
  const std::vector<Case> cases = {
      {'C', 1, 8, "gy|kett"},
      {ui::keys::kInsert, 0, 3, "Egy"},
      {'C', 0, 0, "korabbi"},  // no selection: the box copies nothing, nor does the program
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clipboard);
    KeysRig rig;
    TFelirat& f = rig.editor();
    rig.state().TextClipboard = "korabbi";
    ASSERT_TRUE(rig.driver.Focus(f.szoveg));
    f.szoveg.SetSelStart(c.start);
    f.szoveg.SetSelLength(c.length);
    rig.SetModified(false);
    rig.driver.KeyDown(c.key, ui::kCtrl);
    // The copy goes to the program's TextClipboard, and copying never marks the subtitle modified.
    EXPECT_EQ(rig.state().TextClipboard, c.clipboard);
    EXPECT_FALSE(rig.Modified());
  }
}

// ---- Boxes that hand the focus on
// ---------------------------------------------------------------------

TEST(EditorKeys, BoxesHandTheFocusOn) {
  KeysRig rig;
  TFelirat& f = rig.editor();
  f.Efilenev.SetText("film.srt");
  ASSERT_TRUE(rig.driver.Focus(f.Efilenev));
  // A typed key never reaches the file-name box: it leaves the text as it was and passes the focus
  // to Btallozas.
  rig.driver.Type("x");
  EXPECT_EQ(f.Efilenev.Text(), "film.srt");
  EXPECT_TRUE(f.Btallozas.Focused());

  ASSERT_TRUE(rig.driver.Focus(f.Eugras));
  rig.driver.Press(ui::keys::kDown);
  EXPECT_TRUE(f.racs.Focused());

  f.befejezes.SelectAll();
  // Clicking kulonbseg focuses befejezes and clears the selection that SelectAll made there.
  ASSERT_TRUE(rig.driver.Click(f.kulonbseg));
  EXPECT_TRUE(f.befejezes.Focused());
  EXPECT_EQ(f.befejezes.SelLength(), 0);

  f.kezdes.SelectAll();
  ASSERT_GT(f.kezdes.SelLength(), 0);
  // Merely moving the mouse over kezdes drops its selection.
  rig.driver.MouseMove(f.kezdes, 3, 3);
  EXPECT_EQ(f.kezdes.SelLength(), 0);
}

// ---- Options and row buttons
// ------------------------------------------------------------------------

TEST(EditorOptions, PopupItemsToggleTheirTicks) {
  KeysRig rig;
  TFelirat& f = rig.editor();
  // Each item is chosen twice, so every tick ends where it began.
  for (ui::MenuItem* item : {&f.MentAt, &f.Beolvas, &f.Max2, &f.UresNe}) {
    SCOPED_TRACE(item->Name());
    const bool before = item->Checked();
    ASSERT_TRUE(rig.driver.ChooseMenuItem(*item));
    EXPECT_EQ(item->Checked(), !before);
    ASSERT_TRUE(rig.driver.ChooseMenuItem(*item));
    EXPECT_EQ(item->Checked(), before);
  }
  // MentAt therefore starts ticked.
  EXPECT_TRUE(f.MentAt.Checked());
}

TEST(EditorOptions, FirstAndLastRow) {
  KeysRig rig;
  TFelirat& f = rig.editor();
  // The flag is raised first, so the check below shows that Butolso lowers it.
  rig.state().InternalUpdate = true;
  ASSERT_TRUE(rig.driver.Click(f.Butolso));
  EXPECT_EQ(f.cds.RecNo(), 3);
  EXPECT_TRUE(f.racs.Focused());
  EXPECT_FALSE(rig.state().InternalUpdate);
  // Belso goes back to the first row.
  ASSERT_TRUE(rig.driver.Click(f.Belso));
  EXPECT_EQ(f.cds.RecNo(), 1);
}

}  // namespace
}  // namespace editor
