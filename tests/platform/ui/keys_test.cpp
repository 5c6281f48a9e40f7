// Key dispatch: hook, shortcuts, key handlers, characters, default behaviour, key-up.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_forms.h"

namespace ui_test {
namespace {

// A form like the editor: a menu whose "Kilépés" has the Escape shortcut, a disabled item
// with Ctrl+X, a popup item with F5, an edit, a memo, a default button and two cancel
// buttons (the first hidden).
class KeyForm : public ui::Form {
 public:
  KeyForm(ui::Application& app, Trace& trace) : Form(app, "KeyForm"), trace_(&trace) {
    SetBounds(0, 0, 400, 300);
    // Because Escape is a menu shortcut here, the cases that need Escape to reach the edit or a
    // cancel button first clear it with SetShortCut(0).
    Kilps2.SetShortCut(ui::MakeShortCut(ui::keys::kEscape));
    Utolsktsz1.SetShortCut(ui::MakeShortCut('X', ui::kCtrl));
    // The disabled item keeps its Ctrl+X shortcut, so the table can check that the key is
    // swallowed without running OnClick.
    Utolsktsz1.SetEnabled(false);
    Lista.SetShortCut(ui::MakeShortCut(ui::keys::kF5));
    Kilps2.OnClick = [this] { Note("Kilps2"); };
    Utolsktsz1.OnClick = [this] { Note("Utolsktsz1"); };
    Lista.OnClick = [this] { Note("Lista"); };
    Bok.SetDefault(true);
    Bcancel1.SetCancel(true);
    // Bcancel1 is the first cancel button but is hidden, so Escape must skip it.
    Bcancel1.Hide();
    Bcancel2.SetCancel(true);
    Bcancel3.SetCancel(true);
    for (ui::Button* b : {&Bok, &Bcancel1, &Bcancel2, &Bcancel3}) {
      // b is captured by value so that each button notes its own name.
      b->OnClick = [this, b] { Note(b->Name()); };
    }
    // Keys are noted as their numeric codes, for example 'A' as 65, Return as 13, Escape as 27 and
    // Tab as 9.
    Edit1.OnKeyDown = [this](ui::Key& key, ui::ShiftState) { Note("down " + std::to_string(key)); };
    Edit1.OnKeyUp = [this](ui::Key& key, ui::ShiftState) { Note("up " + std::to_string(key)); };
    OnKeyUp = [this](ui::Key& key, ui::ShiftState) { Note("form up " + std::to_string(key)); };
  }
  void Note(std::string s) { trace_->push_back(std::move(s)); }

  ui::MainMenu MainMenu1{*this, "MainMenu1"};
  ui::MenuItem File1{MainMenu1, "File1", "File"};
  ui::MenuItem Kilps2{File1, "Kilps2", "Kilépés"};
  ui::MenuItem Utolsktsz1{File1, "Utolsktsz1", "2. sor első szava"};
  ui::PopupMenu Pop{*this, "Pop"};
  ui::MenuItem Lista{Pop, "Lista", "Lista"};
  ui::Edit Edit1{*this, "Edit1", {8, 8, 120, 21}};
  ui::Memo Memo1{*this, "Memo1", {8, 40, 200, 80}};
  ui::Button Bok{*this, "Bok", {8, 200, 75, 25}};
  ui::Button Bcancel1{*this, "Bcancel1", {90, 200, 75, 25}};
  ui::Button Bcancel2{*this, "Bcancel2", {170, 200, 75, 25}};
  ui::Button Bcancel3{*this, "Bcancel3", {250, 200, 75, 25}};

 private:
  Trace* trace_;
};

// The members are built in declaration order, so the driver and trace exist before the form that
// uses them; every case starts with the form shown and Edit1 focused.
struct KeyWorld {
  ui::headless::Driver drv;
  Trace trace;
  KeyForm form{drv.App(), trace};
  KeyWorld() {
    form.Show();
    drv.Focus(form.Edit1);
  }
};

// trace is the expected list of notes joined with spaces, and edit_text is the text Edit1 must
// hold afterwards.
struct KeyCase {
  const char* name;
  std::function<void(KeyWorld&)> run;
  const char* trace;
  const char* edit_text;
};

TEST(KeyDispatch, Table) {
  const std::vector<KeyCase> cases = {
      {"a disabled item's shortcut is swallowed and runs nothing",
       [](KeyWorld& w) { w.drv.KeyDown('X', ui::kCtrl); }, "", ""},
      {"Escape is the menu command, never the control's key or a cancel button",
       [](KeyWorld& w) { w.drv.KeyDown(ui::keys::kEscape); }, "Kilps2", ""},
      {"a popup menu's shortcut runs its item", [](KeyWorld& w) { w.drv.KeyDown(ui::keys::kF5); },
       "Lista", ""},
      {"a character changed to Escape is dropped",
       [](KeyWorld& w) {
         w.form.Kilps2.SetShortCut(0);
         // KeyDown alone sends no release, which is why the trace holds only "down 65" and no
         // "up".
         w.form.Edit1.OnKeyPress = [](char& ch) { ch = 27; };
         w.drv.KeyDown('A');
       },
       "down 65", ""},
      {"a character changed to 0 is dropped",
       [](KeyWorld& w) {
         w.form.Edit1.OnKeyPress = [](char& ch) { ch = 0; };
         w.drv.KeyDown('A');
       },
       "down 65", ""},
      {"a handler may change the character",
       [](KeyWorld& w) {
         w.form.Edit1.OnKeyPress = [](char& ch) {
           if (ch == 'a')
             ch = 'b';
         };
         // Type presses and releases each character, giving a down/up pair per letter. The key
         // code of 'a' is 65, and the character handler turns each 'a' into 'b'.
         w.drv.Type("aa");
       },
       "down 65 up 65 down 65 up 65", "bb"},
      {"a key cancelled in OnKeyDown types nothing",
       [](KeyWorld& w) {
         // This handler replaces the noting one, and setting the key to 0 stops all further
         // handling, so nothing is noted or typed.
         w.form.Edit1.OnKeyDown = [](ui::Key& key, ui::ShiftState) { key = 0; };
         w.drv.KeyDown('A');
       },
       "", ""},
      {"the form sees the key first with KeyPreview and may cancel it",
       [](KeyWorld& w) {
         // With KeyPreview on, the form's handler runs before Edit1's; cancelling there means
         // Edit1 never notes the key.
         w.form.SetKeyPreview(true);
         w.form.OnKeyDown = [&w](ui::Key& key, ui::ShiftState) {
           w.trace.push_back("form down");
           key = 0;
         };
         w.drv.KeyDown('A');
       },
       "form down", ""},
      {"Enter clicks the default button", [](KeyWorld& w) { w.drv.KeyDown(ui::keys::kReturn); },
       "down 13 Bok", ""},
      {"Enter clicks the focused button",
       [](KeyWorld& w) {
         // The focused button takes Enter itself, and Edit1's handler never sees it.
         w.drv.Focus(w.form.Bcancel3);
         w.drv.KeyDown(ui::keys::kReturn);
       },
       "Bcancel3", ""},
      {"Enter in a memo breaks the line instead",
       [](KeyWorld& w) {
         // The memo keeps Enter as a CR-LF line break, so neither the edit nor the default button
         // sees it.
         w.drv.Focus(w.form.Memo1);
         w.drv.KeyDown(ui::keys::kReturn);
         EXPECT_EQ(w.form.Memo1.Text(), "\r\n");
       },
       "", ""},
      {"Escape clicks the first visible cancel button",
       [](KeyWorld& w) {
         // With the shortcut cleared, Edit1 sees Escape first and then the first cancel button
         // that is visible and enabled is clicked: Bcancel1 is hidden, so Bcancel2.
         w.form.Kilps2.SetShortCut(0);
         w.drv.KeyDown(ui::keys::kEscape);
       },
       "down 27 Bcancel2", ""},
      {"Escape skips a cancel button that is not showing or is disabled",
       [](KeyWorld& w) {
         w.form.Kilps2.SetShortCut(0);
         w.form.Bcancel2.SetEnabled(false);
         w.drv.KeyDown(ui::keys::kEscape);
       },
       "down 27 Bcancel3", ""},
      {"the hook sees the key first and may swallow it",
       [](KeyWorld& w) {
         // The application hook gets the message before any dispatch, and setting handled stops it
         // before the menu shortcut.
         w.drv.App().OnMessage = [&w](ui::Message& m, bool& handled) {
           if (m.kind == ui::MessageKind::kKeyDown) {
             w.trace.push_back("hook");
             handled = true;
           }
         };
         w.drv.KeyDown(ui::keys::kEscape);
       },
       "hook", ""},
      {"Tab moves the focus in tab order",
       [](KeyWorld& w) {
         // Tab moves focus from Edit1 to Memo1 and Shift+Tab moves it back; Edit1's key handler
         // never notes Tab.
         w.drv.KeyDown(ui::keys::kTab);
         EXPECT_TRUE(w.form.Memo1.Focused());
         w.drv.KeyDown(ui::keys::kTab, ui::kShift);
         EXPECT_TRUE(w.form.Edit1.Focused());
       },
       "", ""},
      {"Tab leaves a box whose key filter drops every character it does not want",
       [](KeyWorld& w) {
         w.form.Edit1.OnKeyPress = [](char& ch) {
           if (ch < '0' || ch > '9')
             ch = 0;
         };
         // A character filter that would drop Tab does not stop the focus from moving.
         w.drv.KeyDown(ui::keys::kTab);
         EXPECT_TRUE(w.form.Memo1.Focused());
       },
       "", ""},
      {"Tab leaves a box whose key-down handler cancels the key",
       [](KeyWorld& w) {
         // The trace stays empty, which shows this handler never runs for Tab.
         w.form.Edit1.OnKeyDown = [&w](ui::Key& key, ui::ShiftState) {
           w.trace.push_back("down " + std::to_string(key));
           key = 0;
         };
         w.drv.KeyDown(ui::keys::kTab);
         EXPECT_TRUE(w.form.Memo1.Focused());
       },
       "", ""},
      {"the form's key preview does not see Tab either",
       [](KeyWorld& w) {
         w.form.SetKeyPreview(true);
         w.form.OnKeyDown = [&w](ui::Key& key, ui::ShiftState) {
           w.trace.push_back("form down");
           key = 0;
         };
         // Neither the form's key-down handler nor its key-press handler is called for Tab.
         w.form.OnKeyPress = [&w](char&) { w.trace.push_back("form press"); };
         w.drv.KeyDown(ui::keys::kTab);
         EXPECT_TRUE(w.form.Memo1.Focused());
       },
       "", ""},
      {"the hook still sees Tab first",
       [](KeyWorld& w) {
         // Swallowing Tab in the hook keeps the focus on Edit1.
         w.drv.App().OnMessage = [&w](ui::Message& m, bool& handled) {
           if (m.kind == ui::MessageKind::kKeyDown && m.key == ui::keys::kTab) {
             w.trace.push_back("hook");
             handled = true;
           }
         };
         w.drv.KeyDown(ui::keys::kTab);
         EXPECT_TRUE(w.form.Edit1.Focused());
       },
       "hook", ""},
      {"a shortcut on Tab is looked up before the focus moves",
       [](KeyWorld& w) {
         // Putting Lista's shortcut on Tab makes Tab run the item and leaves the focus where it
         // was.
         w.form.Lista.SetShortCut(ui::MakeShortCut(ui::keys::kTab));
         w.drv.KeyDown(ui::keys::kTab);
         EXPECT_TRUE(w.form.Edit1.Focused());
       },
       "Lista", ""},
      {"Ctrl+Tab is the control's key and moves nothing",
       [](KeyWorld& w) {
         // Ctrl+Tab is passed to Edit1 as key 9.
         w.drv.KeyDown(ui::keys::kTab, ui::kCtrl);
         EXPECT_TRUE(w.form.Edit1.Focused());
       },
       "down 9", ""},
      {"the key release goes to the control Tab moved to",
       [](KeyWorld& w) {
         // Press is a key-down then a key-up. The down on Memo1 moves the focus to Edit1, so Edit1
         // notes the release as "up 9".
         w.drv.Focus(w.form.Memo1);
         w.drv.Press(ui::keys::kTab, ui::kShift);
         EXPECT_TRUE(w.form.Edit1.Focused());
       },
       "up 9", ""},
      {"MaxLength limits typing, not code",
       [](KeyWorld& w) {
         // Clearing both handlers keeps the trace empty. Typing stops after "abc", but SetText
         // stores all five characters.
         w.form.Edit1.SetMaxLength(3);
         w.form.Edit1.OnKeyDown = nullptr;
         w.form.Edit1.OnKeyUp = nullptr;
         w.drv.Type("abcdef");
         w.form.Edit1.SetText("abcxy");
       },
       "", "abcxy"},
      {"pasting goes through OnKeyPress character by character",
       [](KeyWorld& w) {
         w.form.Edit1.OnKeyPress = [](char& ch) {
           if (ch == '.')
             ch = 0;
         };
         // Each pasted character goes through OnKeyPress, so the two dots are dropped.
         w.drv.Paste("a.b.c");
       },
       "", "abc"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case keeps handlers and text from leaking into the next case.
    KeyWorld w;
    c.run(w);
    EXPECT_EQ(Join(w.trace), c.trace);
    EXPECT_EQ(w.form.Edit1.Text(), c.edit_text);
    // Each case also expects the driver's Verify to return an empty string.
    EXPECT_EQ(w.drv.Verify(), "");
  }
}

TEST(KeyDispatch, KeyUpReachesOnlyTheWindowThatSawTheKeyDown) {
  KeyWorld w;
  Trace& t = w.trace;
  TraceForm msg{w.drv.App(), "Msg", t};
  msg.SetKeyPreview(true);
  msg.OnKeyUp = [&](ui::Key& key, ui::ShiftState) { t.push_back("msg up " + std::to_string(key)); };
  // Escape in the editor-like form asks through a modal message; the release of Escape
  // lands in the message window, which never saw it go down.
  w.form.Kilps2.OnClick = [&] { msg.ShowModal(); };
  // Inside the modal: releasing Escape leaves no "msg up 27", since this window never saw Escape
  // go down. 'Y' is noted as "msg up 89", then Bok closes the window.
  w.drv.OnModal("Msg", [&] {
    w.drv.KeyUp(ui::keys::kEscape);
    w.drv.Press('Y');
    w.drv.Click(msg.Bok);
  });
  w.drv.KeyDown(ui::keys::kEscape);
  // Escape is already released, so the editor form notes no "form up 27"; 'Z' then reaches Edit1
  // as a down/up pair.
  w.drv.KeyUp(ui::keys::kEscape);  // back in the form: already released
  w.drv.Press('Z');
  EXPECT_EQ(Join(t), "Msg+ msg up 89 Msg.close down 90 up 90");
  EXPECT_EQ(w.drv.Verify(), "");
}

// A grid that takes tabs keeps them while it has a cell to move to in the current row, and
// the focus leaves it past the last cell (Shift+Tab: before the first) to the neighbours in
// tab order, as it leaves any other control: a grid never traps the focus. The grid stands
// last in the form's tab order, so Tab goes round to the edit and Shift+Tab to the last
// button; its columns are the editor's, the start column hidden.
TEST(KeyDispatch, TabMovesThroughAGridsCellsAndLeavesItPastTheLast) {
  struct Case {
    const char* name;
    bool tabs;
    bool row_select;
    bool columns;
    int start_column;
    // forward picks Tab (true) or Shift+Tab (false).
    bool forward;
    // After each key: the focused control and, while it is the grid, its column.
    std::vector<std::string> steps;
  };
  // Column 1 is hidden, so Tab from column 0 goes to 2 and then 3, and Shift+Tab from 3 goes to 2
  // and then 0; the next key leaves the grid.
  const std::vector<Case> cases = {
      {"Tab to the last cell, then out", true, false, true, 0, true, {"racs 2", "racs 3", "Edit1"}},
      {"Shift+Tab to the first cell, then out",
       true,
       false,
       true,
       3,
       false,
       {"racs 2", "racs 0", "Bcancel3"}},
      {"Tab on the last cell leaves at once", true, false, true, 3, true, {"Edit1"}},
      {"Shift+Tab on the first cell leaves at once", true, false, true, 0, false, {"Bcancel3"}},
      {"whole-row selection has no cells to move between", true, true, true, 0, true, {"Edit1"}},
      {"whole-row selection, Shift+Tab", true, true, true, 0, false, {"Bcancel3"}},
      {"a grid that takes no tabs", false, false, true, 0, true, {"Edit1"}},
      {"a grid without columns", true, false, false, 0, true, {"Edit1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::headless::Driver drv;
    Trace trace;
    KeyForm form{drv.App(), trace};
    // Created after all of KeyForm's controls, the grid stands last in tab order.
    ui::DbGrid racs{form, "racs", {220, 8, 150, 100}};
    if (c.columns) {
      for (const char* field : {"Sorszam", "Kezdes", "Befejezes", "Szoveg"})
        racs.AddColumn({.field = field, .title = field});
      // This hides column 1, "Kezdes".
      racs.SetColumnVisible(1, false);
    }
    racs.SetTabsBetweenCells(c.tabs);
    racs.SetRowSelect(c.row_select);
    racs.SetSelectedIndex(c.start_column);
    std::vector<std::string> keys_seen;
    racs.OnKeyDown = [&](ui::Key& key, ui::ShiftState) {
      keys_seen.push_back(std::to_string(key));
    };
    form.Show();
    ASSERT_TRUE(drv.Focus(racs));
    std::vector<std::string> steps;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      // An empty ShiftState means Tab with no modifiers.
      drv.Press(ui::keys::kTab, c.forward ? ui::ShiftState{} : ui::kShift);
      const ui::Control* focus = form.ActiveControl();
      // "(form)" stands for the case where no control holds the focus.
      std::string step = focus != nullptr ? focus->Name() : "(form)";
      if (focus == &racs)
        step += " " + std::to_string(racs.SelectedIndex());
      steps.push_back(step);
    }
    EXPECT_EQ(steps, c.steps);
    // The grid's own key handler sees only the tabs it keeps.
    EXPECT_EQ(keys_seen.size(), c.steps.size() - 1);
  }
}

TEST(KeyDispatch, TheHookTurnsTheWheelIntoArrowKeys) {
  ui::headless::Driver drv;
  Trace trace;
  KeyForm form{drv.App(), trace};
  ui::ListBox list{form, "List", {220, 8, 100, 100}};
  list.SetItems({"a", "", "c", "d"});
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };
  // The hook rewrites the wheel message in place without setting handled, so the list receives an
  // arrow key instead. A positive delta gives Up and a negative one gives Down.
  drv.App().OnMessage = [](ui::Message& m, bool&) {
    if (m.kind != ui::MessageKind::kMouseWheel)
      return;
    m.kind = ui::MessageKind::kKeyDown;
    m.key = m.wheel_delta > 0 ? ui::keys::kUp : ui::keys::kDown;
  };
  form.Show();
  drv.Focus(list);
  // -360 is three notches of 120, so three Down keys; from no selection the first selects item 0,
  // leaving item 2.
  drv.Wheel(-360);  // three notches towards the user
  EXPECT_EQ(list.ItemIndex(), 2);
  drv.Wheel(120);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(list.Items()[1], "");  // empty lines are kept
  // The three Down moves and the one Up move each count as a click.
  EXPECT_EQ(clicks, 4);
}

TEST(Menus, ChoosingNeedsAnEnabledVisibleItemAndCheckedRunsNothing) {
  ui::headless::Driver drv;
  Trace trace;
  KeyForm form{drv.App(), trace};
  form.Show();
  // Utolsktsz1 is disabled, so choosing it is refused.
  EXPECT_FALSE(drv.ChooseMenuItem(form.Utolsktsz1));
  EXPECT_TRUE(drv.ChooseMenuItem(form.Kilps2));
  form.File1.SetVisible(false);
  // Hiding the parent File1 makes its child item unchoosable too.
  EXPECT_FALSE(drv.ChooseMenuItem(form.Kilps2));
  form.Kilps2.SetChecked(true);
  // SetChecked does not run OnClick, so the trace holds only the one successful choice.
  EXPECT_EQ(Join(trace), "Kilps2");
}

TEST(Menus, RightClickPopsUpTheControlsMenuAtTheScreenPoint) {
  ui::headless::Driver drv;
  Trace trace;
  KeyForm form{drv.App(), trace};
  form.Edit1.SetPopupMenu(&form.Pop);
  form.Pop.OnPopup = [&] { trace.push_back("OnPopup"); };
  form.SetBounds(100, 50, 400, 300);
  form.Show();
  drv.RightClickAt(form.Edit1, 5, 6);
  EXPECT_EQ(drv.LastPopup(), &form.Pop);
  EXPECT_EQ(form.Pop.PopupComponent(), &form.Edit1);
  // client origin: frame 4 left, 26 top and 20 for the menu bar
  EXPECT_EQ(drv.Backend().LastPopupPoint(), (ui::Point{100 + 4 + 8 + 5, 50 + 46 + 8 + 6}));
  EXPECT_TRUE(drv.ChooseMenuItem(form.Lista));
  // OnPopup ran when the menu opened, before Lista was chosen.
  EXPECT_EQ(Join(trace), "OnPopup Lista");
}

}  // namespace
}  // namespace ui_test
