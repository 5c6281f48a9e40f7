// The second-text column: its cells removed, inserted and merged, italics, cutting into a new
// cell, the second text box, and dragging a cell onto the main text column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/felirat.h"
#include "editor/row_command_rig.h"
#include "editor/rules/second_text.h"
#include "files/editor_rig.h"
#include "files/kereses.h"
#include "formats/document_path.h"
#include "shell/kiszoveg.h"

namespace editor {

using rules::DropLoneClosingItalic;
using rules::MergedSecondTextCell;
using rules::SelectionToRowText;
using rules::TextAfterCut;
using rules::ToggleSecondTextItalics;
namespace {

using testing::Row;
using testing::RowCommandRig;
using Texts = std::vector<std::string>;

// ---- Text rules -------------------------------------------------------------------------------

TEST(SecondTextRules, ItalicsCutAndMerge) {
  // ToggleSecondTextItalics wraps the text in "<i>…</i>" when the menu item is not ticked. When it
  // is ticked, the tags are removed. In "<i>a|<i>b</i>" only the leading "<i>" and the trailing
  // "</i>" go and the inner "<i>" stays. A plain text such as "abc" comes back unchanged when
  // ticked.
  struct ItalicCase {
    std::string text;
    bool ticked;
    std::string result;
  };
  for (const ItalicCase& c : std::vector<ItalicCase>{
           {"abc", false, "<i>abc</i>"},
           {"<i>abc</i>", true, "abc"},
           {"</i>", true, ""},
           {"<i>a|<i>b</i>", true, "a|<i>b"},
           {"abc", true, "abc"},
       }) {
    EXPECT_EQ(ToggleSecondTextItalics(c.text, c.ticked), c.result) << c.text;
  }
  // TextAfterCut removes the first match of the part. A line break that is left at the end goes
  // with it, so "ab|cd" cut by "cd" gives "ab". In "ab|cd|ab" the leading "ab" goes but the
  // following break stays, giving "|cd|ab". An empty or missing part leaves the text as it is.
  struct CutCase {
    std::string text;
    std::string part;
    std::string rest;
  };
  for (const CutCase& c : std::vector<CutCase>{
           {"ab|cd", "cd", "ab"},
           {"ab|cd|ab", "ab", "|cd|ab"},
           {"<i>ab|cd</i>", "ab|", "<i>cd</i>"},
           {"<i>ab|cd</i>", "<i>ab|", "cd"},
           {"abc", "", "abc"},
           {"abc", "x", "abc"},
       }) {
    EXPECT_EQ(TextAfterCut(c.text, c.part), c.rest) << c.text << " - " << c.part;
  }
  // The length argument keeps the embedded NUL in the seven-byte string. The result shows that CR
  // LF becomes "|" and that the NUL is dropped.
  EXPECT_EQ(SelectionToRowText(std::string("a\r\nb\0c", 7)), "a|bc");
  EXPECT_EQ(DropLoneClosingItalic("cd</i>"), "cd");
  EXPECT_EQ(DropLoneClosingItalic("<i>cd</i>"), "<i>cd</i>");
  // MergedSecondTextCell joins the upper and lower cell with "|". With the dialogue flag each part
  // gets a "- " prefix, even one that already starts with a dash, so "- B" becomes "- - B".
  EXPECT_EQ(MergedSecondTextCell("B", "C", false), "B|C");
  EXPECT_EQ(MergedSecondTextCell("- B", "C", true), "- - B|- C");
}

// ---- The window -------------------------------------------------------------------------------

// Four rows with the second texts A to D, all read, the column shown.
struct SecondTextRig : RowCommandRig {
  // Each row's start and end are the same time, "00:00:0N,000", where N is the row number.
  // SecondTextRowCount marks how many rows were read. The column is shown, RB1 is ticked, and the
  // log is cleared so that a test sees only the messages its own actions cause.
  explicit SecondTextRig(Texts second = {"A", "B", "C", "D"})
      : RowCommandRig("Time", RowsWith(second)) {
    program.state.SecondTextRowCount = static_cast<int>(second.size());
    editor().resmsikfelirat1Click();
    editor().RB1.SetChecked(true);
    driver.ClearLog();
  }
  static std::vector<Row> RowsWith(const Texts& second) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < second.size(); ++i) {
      // The times are built from a single digit, so they are well formed only up to nine rows.
      const std::string at = "00:00:0" + std::to_string(i + 1) + ",000";
      rows.push_back({at, at, "t" + std::to_string(i + 1), second[i]});
    }
    return rows;
  }
  // The Second and Main helpers return whole table columns, one string per row in table order.
  Texts Second() { return Column(testing::field::kSzoveg2); }
  Texts Main() { return Column(testing::field::kSzoveg); }
  int Count() const { return program.state.SecondTextRowCount; }
  void GoTo(int row) { table().SetRecNo(row); }
};

// With no second text read, showing the column keeps SecondTextRowCount at 0. The column is shown
// beside the main text, each 254 wide, and the cursor goes back to row 1 even though it was on the
// last row.
TEST(SecondTextColumn, EmptySecondSubtitleShowsTheColumn) {
  RowCommandRig rig("Time", {{"00:00:01,000", "00:00:02,000", "a"}});
  rig.table().Last();
  rig.editor().resmsikfelirat1Click();
  TFelirat& f = rig.editor();
  const int second = f.racs.ColumnOfField("Szoveg2");
  EXPECT_TRUE(f.racs.Column(second).visible);
  EXPECT_EQ(f.racs.Column(second).width, 254);
  EXPECT_EQ(f.racs.Column(f.racs.ColumnOfField("Szoveg")).width, 254);
  EXPECT_FALSE(f.racs.RowSelect());
  EXPECT_TRUE(f.MentesMF.Enabled());
  EXPECT_TRUE(f.Mov.Visible());
  EXPECT_TRUE(f.movm.Visible());
  EXPECT_TRUE(f.szoveg2.Visible());
  EXPECT_EQ(rig.table().RecNo(), 1);
  EXPECT_EQ(rig.program.state.SecondTextRowCount, 0);
}

// RemoveSecondTextCell moves the later cells up only as far as SecondTextRowCount, then empties
// the last read cell and decreases the count. With row 1 and count 3, "B" and "C" move up, cell 3
// empties and "D" below stays, leaving a count of 2. On the last read row the cell is only
// emptied. Below the last read row, every cell to the table's end moves up and the count is kept.
// Count 9 on a four-row table ends with count 3, the same as count 4 would.
TEST(SecondTextColumn, RemovingCells) {
  struct Case {
    const char* name;
    int row;
    int count;
    Texts second;
    int count_after;
  };
  const std::vector<Case> cases = {
      {"middle", 2, 4, {"A", "C", "D", ""}, 3},
      {"first", 1, 4, {"B", "C", "D", ""}, 3},
      {"last second-text row only empties it", 2, 2, {"A", "", "C", "D"}, 1},
      {"cells below the last read row stay", 1, 3, {"B", "C", "", "D"}, 2},
      // Below the last row read (a typed cell): every cell to the end moves up.
      {"below the last read row", 3, 1, {"A", "B", "D", ""}, 1},
      {"count beyond the table", 3, 9, {"A", "B", "D", ""}, 3},
  };
  for (const Case& c : cases) {
    SecondTextRig rig;
    rig.program.state.SecondTextRowCount = c.count;
    rig.GoTo(c.row);
    rig.editor().RemoveSecondTextCell();
    EXPECT_EQ(rig.Second(), c.second) << c.name;
    EXPECT_EQ(rig.Count(), c.count_after) << c.name;
    // Whatever the case, the main text, the current record, the text box contents and the
    // InternalUpdate flag must come out as before the removal.
    EXPECT_EQ(rig.Main(), (Texts{"t1", "t2", "t3", "t4"})) << c.name;
    EXPECT_EQ(rig.table().RecNo(), c.row) << c.name;
    EXPECT_EQ(rig.editor().szoveg2.Text(), rig.Second()[c.row - 1]) << c.name;
    EXPECT_FALSE(rig.program.state.InternalUpdate) << c.name;
    EXPECT_FALSE(rig.editor().Fszazalek.Visible()) << c.name;
  }
}

// Inserting at row 2 pushes the later cells down one row, and the table's last second text ("D")
// falls off the end. The row count does not grow past the table.
TEST(SecondTextColumn, InsertingACellDropsTheLastText) {
  SecondTextRig rig;
  rig.GoTo(2);
  rig.AnswerOk();
  rig.editor().BeszurPMB.Click();
  EXPECT_EQ(rig.Second(), (Texts{"A", "", "B", "C"}));
  EXPECT_EQ(rig.Main(), (Texts{"t1", "t2", "t3", "t4"}));
  // The last second-text row was the table's last one: it stays there.
  EXPECT_EQ(rig.Count(), 4);
  EXPECT_EQ(rig.table().RecNo(), 2);
  EXPECT_EQ(rig.Messages(), Texts{"message: Információ | Beszúrtam a sort! |"});
}

// With only two rows read, the inserted empty cell pushes "A" and "B" down, and the count grows
// from 2 to 3. With the false argument no message is shown.
TEST(SecondTextColumn, InsertingMovesTheLastSecondTextRow) {
  SecondTextRig rig({"A", "B", "", ""});
  rig.program.state.SecondTextRowCount = 2;
  rig.GoTo(1);
  rig.editor().InsertSecondTextCell(false);
  EXPECT_EQ(rig.Second(), (Texts{"", "A", "B", ""}));
  EXPECT_EQ(rig.Count(), 3);
  EXPECT_TRUE(rig.Messages().empty());
}

// The delete question is asked each time, and only the Bigen answer removes the cell. Bnem and
// Bmegsem both leave the column as it was.
TEST(SecondTextColumn, DeleteQuestion) {
  struct Case {
    ui::BitBtn shell::TKiszoveg::*answer;
    Texts second;
  };
  for (const Case& c : std::vector<Case>{{&shell::TKiszoveg::Bigen, {"B", "C", "D", ""}},
                                         {&shell::TKiszoveg::Bnem, {"A", "B", "C", "D"}},
                                         {&shell::TKiszoveg::Bmegsem, {"A", "B", "C", "D"}}}) {
    SecondTextRig rig;
    rig.Answer(c.answer);
    rig.editor().TorlesPMBClick();
    EXPECT_EQ(rig.Messages(), Texts{"message: Törlés! | Tényleg törölni akarja a sort? |"});
    EXPECT_EQ(rig.Second(), c.second);
  }
}

// Clicking on row 3 folds "C" into row 2 as "B|C", or with the movm button as the dialogue form "-
// B|- C". "D" moves up, the count drops from 4 to 3, and the cursor lands on the merged row. The
// save menu item is enabled again, while the main subtitle's save button stays off.
TEST(SecondTextColumn, MergingIntoTheCellAbove) {
  struct Case {
    bool dialogue;
    Texts second;
  };
  for (const Case& c :
       std::vector<Case>{{false, {"A", "B|C", "D", ""}}, {true, {"A", "- B|- C", "D", ""}}}) {
    SecondTextRig rig;
    rig.editor().MentesMF.SetEnabled(false);
    rig.GoTo(3);
    rig.driver.Click(c.dialogue ? rig.editor().movm : rig.editor().Mov);
    EXPECT_EQ(rig.Second(), c.second);
    EXPECT_EQ(rig.Count(), 3);
    EXPECT_EQ(rig.table().RecNo(), 2);
    EXPECT_TRUE(rig.editor().MentesMF.Enabled());
    EXPECT_TRUE(rig.editor().racs.Focused());
    EXPECT_FALSE(rig.editor().Bmentes.Enabled());  // the main text is untouched
  }
}

// Row 1 has no cell above it, so the merge stops at the warning and every cell stays in place.
TEST(SecondTextColumn, MergingOnTheFirstRowOnlyWarns) {
  SecondTextRig rig;
  rig.AnswerOk();
  rig.driver.Click(rig.editor().Mov);
  EXPECT_EQ(rig.Messages(),
            Texts{"message: Figyelmeztetés | Csak a 2. sortól lehet ilyen műveletet "
                  "végrehajtani! |"});
  EXPECT_EQ(rig.Second(), (Texts{"A", "B", "C", "D"}));
}

// Opening the popup sets the tick from the current cell: "abc" has no italics, so it is unticked,
// and the click wraps the text. On row 2 the tick is forced by hand, and the click still strips
// the lone "</i>", leaving "".
TEST(SecondTextColumn, ItalicsFromThePopup) {
  SecondTextRig rig({"abc", "</i>", "", ""});
  TFelirat& f = rig.editor();
  f.BeTorlesPM.OnPopup();
  EXPECT_FALSE(f.doltSz2.Checked());
  f.doltSz2.Click();
  EXPECT_EQ(rig.Second()[0], "<i>abc</i>");
  EXPECT_TRUE(f.doltSz2.Checked());
  EXPECT_TRUE(f.MentM1.Enabled());
  EXPECT_EQ(f.szoveg2.Text(), "<i>abc</i>");
  rig.GoTo(2);
  f.BeTorlesPM.OnPopup();
  f.doltSz2.SetChecked(true);  // the item is ticked by hand: the tag goes all the same
  f.doltSz2.Click();
  EXPECT_EQ(rig.Second()[1], "");
  EXPECT_FALSE(f.doltSz2.Checked());
  EXPECT_FALSE(rig.program.state.InternalUpdate);
}

// The box shows "<i>ab", CR LF, "cd</i>", so a selection starting at 7 (3 + 2 + 2) with length 6
// covers "cd</i>". Row 1 keeps "<i>ab" with its trailing break dropped. The new cell below
// receives "cd" with its lone closing tag dropped, and the later cells shift down into the empty
// row 4, making the count 4.
TEST(SecondTextColumn, CuttingIntoANewCell) {
  SecondTextRig rig({"<i>ab|cd</i>", "E", "F", ""});
  rig.program.state.SecondTextRowCount = 3;
  TFelirat& f = rig.editor();
  rig.GoTo(1);
  f.LoadRowIntoEditor();
  ASSERT_EQ(f.szoveg2.Text(), "<i>ab\r\ncd</i>");
  f.szoveg2.SetSelStart(7);
  f.szoveg2.SetSelLength(6);  // "cd</i>"
  f.Kivgs1.Click();
  EXPECT_EQ(rig.Second(), (Texts{"<i>ab", "cd", "E", "F"}));
  EXPECT_EQ(rig.Count(), 4);
  EXPECT_EQ(rig.table().RecNo(), 2);
  EXPECT_TRUE(f.racs.Focused());
  // On the last row there is no row to take the part: nothing changes.
  rig.GoTo(4);
  f.LoadRowIntoEditor();
  f.szoveg2.SelectAll();
  f.Kivgs1.Click();
  EXPECT_EQ(rig.Second(), (Texts{"<i>ab", "cd", "E", "F"}));
}

// Typing into the box writes straight into the current row's second text, and a Return is stored
// as "|". The caption counts letters line by line, 3+2=5.
TEST(SecondTextColumn, TheSecondTextBox) {
  SecondTextRig rig({"", "", "", ""});
  TFelirat& f = rig.editor();
  rig.driver.Focus(f.szoveg2);
  rig.driver.Type("abc");
  rig.driver.Press(ui::keys::kReturn);
  rig.driver.Type("de");
  EXPECT_EQ(rig.Second()[0], "abc|de");
  EXPECT_EQ(f.sordarab2.Caption(), "3+2=5 betű");
  EXPECT_FALSE(rig.program.state.InternalUpdate);
  EXPECT_FALSE(f.Bmentes.Enabled());  // the main subtitle is not modified
  // Ctrl+Down on the last row keeps the row and gives the focus to the grid.
  rig.GoTo(4);
  rig.driver.Focus(f.szoveg2);
  // Ctrl+Down on the last row cannot move the cursor, yet it still gives the focus to the grid.
  // Ctrl+Up from row 4 moves to row 3.
  rig.driver.Press(ui::keys::kDown, ui::kCtrl);
  EXPECT_EQ(rig.table().RecNo(), 4);
  EXPECT_TRUE(f.racs.Focused());
  rig.driver.Focus(f.szoveg2);
  rig.driver.Press(ui::keys::kUp, ui::kCtrl);
  EXPECT_EQ(rig.table().RecNo(), 3);
  EXPECT_TRUE(f.racs.Focused());
}

// ---- Dragging
// ------------------------------------------------------------------------------------

// A point of the grid's client area inside a cell (visible row 1.., column by field).
ui::Point CellPoint(const ui::DbGrid& grid, std::string_view field, int row) {
  // The client area is scanned in steps of 2 pixels down and 4 across until MouseCoord maps a
  // point to the wanted column and visible row. When no point is found, the test fails and the
  // origin is returned.
  const int column = grid.ColumnOfField(field);
  for (int y = 0; y < grid.ClientHeight(); y += 2) {
    for (int x = 0; x < grid.ClientWidth(); x += 4) {
      if (grid.MouseCoord(x, y) == ui::GridCoord{column, row})
        return {x, y};
    }
  }
  ADD_FAILURE() << "no cell " << field << " " << row;
  return {};
}

struct DragRig : SecondTextRig {
  // Three second texts are read and the fourth row has none, so a drop can land below the last
  // read row.
  DragRig() : SecondTextRig({"A", "B", "C", ""}) { program.state.SecondTextRowCount = 3; }
  // Press on a second-text cell, move with the left button held, release over `field`.
  void Drag(int from_row, std::string_view field, int to_row) {
    ui::DbGrid& grid = editor().racs;
    const ui::Point from = CellPoint(grid, "Szoveg2", from_row);
    const ui::Point to = CellPoint(grid, field, to_row);
    const ui::ShiftState left(ui::ShiftState::kLeft);
    // The first move at the press point comes before the move to the target, so the drag starts on
    // the source cell.
    program.app.MouseDown(grid, ui::MouseButton::kLeft, left, from.x, from.y);
    program.app.MouseMove(grid, left, from.x, from.y);
    program.app.MouseMove(grid, left, to.x, to.y);
    program.app.MouseUp(grid, ui::MouseButton::kLeft, {}, to.x, to.y);
  }
  // Arm releases the button over a main text cell once. The "not armed yet" case shows that
  // without this release a drag opens no popup.
  void Arm() {
    const ui::Point at = CellPoint(editor().racs, "Szoveg", 1);
    program.app.MouseUp(editor().racs, ui::MouseButton::kLeft, {}, at.x, at.y);
  }
};

// Dragging cell 2 ("B") onto the main column opens the Athuzas popup. Beszrsasorel1 inserts a new
// main row holding "B" before the target row, and Beszrsasorutn1 inserts it after. The second
// column gains an empty cell at the new row, so it has five cells. The count grows to 4 when the
// new row lies among the read rows. Inserting after row 3 puts the new row below them, so the
// count stays 3.
TEST(SecondTextDrag, DropsAsANewMainRow) {
  struct Case {
    ui::MenuItem TFelirat::*choice;
    int to_row;
    Texts main;
    Texts second;
    int count;
  };
  const std::vector<Case> cases = {
      {&TFelirat::Beszrsasorel1, 1, {"B", "t1", "t2", "t3"}, {"", "A", "B", "C", ""}, 4},
      {&TFelirat::Beszrsasorutn1, 1, {"t1", "B", "t2", "t3"}, {"A", "", "B", "C", ""}, 4},
      {&TFelirat::Beszrsasorutn1, 3, {"t1", "t2", "t3", "B"}, {"A", "B", "C", "", ""}, 3},
  };
  for (const Case& c : cases) {
    DragRig rig;
    rig.Arm();
    TFelirat& f = rig.editor();
    rig.driver.Backend().SetPopupChoice(&(f.*c.choice));
    rig.Drag(2, "Szoveg", c.to_row);
    EXPECT_EQ(rig.driver.LastPopup(), &f.Athuzas);
    Texts main = rig.Main();
    // The table now holds five rows, so only the first four main texts are compared.
    main.resize(c.main.size());
    EXPECT_EQ(main, c.main);
    EXPECT_EQ(rig.Second(), c.second);
    EXPECT_EQ(rig.Count(), c.count);
    // The new row starts and ends where the target row starts.
    const int added = c.choice == &TFelirat::Beszrsasorel1 ? c.to_row : c.to_row + 1;
    const std::string start = "00:00:0" + std::to_string(c.to_row) + ",000";
    EXPECT_EQ(rig.table().Cell(added, testing::field::kKezdes), start);
    EXPECT_EQ(rig.table().Cell(added, testing::field::kBefejezes), start);
    EXPECT_TRUE(f.Bmentes.Enabled());
    EXPECT_TRUE(f.DragSource.empty());
  }
}

// Dropping over the start or end column, or dragging before the grid was armed, opens no popup and
// adds no row. DragArmed is true afterwards in all three cases.
TEST(SecondTextDrag, NoPopupWithoutADrag) {
  struct Case {
    const char* name;
    bool arm;
    std::string to_field;
  };
  for (const Case& c : std::vector<Case>{{"over the start column", true, "Kezdes"},
                                         {"over the end column", true, "Befejezes"},
                                         {"not armed yet", false, "Szoveg"}}) {
    DragRig rig;
    if (c.arm)
      rig.Arm();
    rig.Drag(2, c.to_field, 1);
    EXPECT_EQ(rig.driver.LastPopup(), nullptr) << c.name;
    EXPECT_EQ(rig.table().RecordCount(), 4) << c.name;
    EXPECT_TRUE(rig.editor().DragArmed) << c.name;
  }
}

// ---- Reading a second subtitle ------------------------------------------------------------------

// Picks `file` in the open window and opens it, as the user's click and "Megnyitás" do.
void OpenInEditor(files::testing::EditorRig& rig, const std::filesystem::path& file,
                  bool second_text) {
  TFelirat& f = rig.editor();
  files::TKereses& window = *rig.program.Kereses;
  // The current directory is set before the window opens. Then the pending folder, path and name
  // are filled in, as a click on the file would fill them, so that megnyitasClick opens that exact
  // file.
  rig.state().CurrentDirectory = formats::ShownPath(file.parent_path());
  if (second_text)
    f.MasikfeliratClick();
  else
    f.BtallozasClick();
  window.PendingDirectory = formats::ShownPath(file.parent_path());
  window.PendingFilePath = formats::ShownPath(file);
  window.PendingFileName = window.PendingFilePath.NameText();
  window.e1.SetText(window.PendingFileName);
  window.megnyitasClick();
}

// Right after "Másik felirat beolvasása" the second text box shows the current row's second
// text, the one its letter count counts, and typing into it edits that text.
TEST(SecondTextRead, TheBoxShowsTheCurrentRowsSecondText) {
  // The second file's first entry has two text lines, which are stored in the row as "One|line".
  // The box shows them as separate lines, and the caption counts them as 3+4=7.
  files::testing::TempFolder folder;
  files::testing::WriteBytes(folder / "main.srt",
                             "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                             "2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő\r\n");
  files::testing::WriteBytes(folder / "second.srt",
                             "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\nline\r\n\r\n"
                             "2\r\n00:00:03,000 --> 00:00:04,000\r\nTwo\r\n");
  files::testing::EditorRig rig;
  TFelirat& f = rig.editor();
  f.Beolvas.SetChecked(true);
  OpenInEditor(rig, folder / "main.srt", false);
  ASSERT_EQ(f.cds.RecordCount(), 2);
  OpenInEditor(rig, folder / "second.srt", true);
  EXPECT_EQ(rig.driver.Verify(), "");
  ASSERT_EQ(f.cds.RecNo(), 1);
  ASSERT_EQ(f.cds.Value(::dataset::subtitle_field::kSzoveg2), "One|line");
  EXPECT_TRUE(f.szoveg2.Visible());
  EXPECT_EQ(f.szoveg2.Lines(), (Texts{"One", "line"}));
  EXPECT_EQ(f.sordarab2.Caption(), "3+4=7 betű");

  ASSERT_TRUE(rig.driver.Focus(f.szoveg2));
  // Ctrl+End puts the caret after "line", so the "!" lands at the end of row 1's second text. Row
  // 2 stays unchanged.
  rig.driver.Press(ui::keys::kEnd, ui::kCtrl);
  rig.driver.Type("!");
  EXPECT_EQ(f.cds.Cell(1, ::dataset::subtitle_field::kSzoveg2), "One|line!");
  EXPECT_EQ(f.cds.Cell(2, ::dataset::subtitle_field::kSzoveg2), "Two");
}

}  // namespace
}  // namespace editor
