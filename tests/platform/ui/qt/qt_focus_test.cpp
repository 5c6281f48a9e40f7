// The keyboard focus in real windows: a frame that reads on the blue windows on every kind of
// control, a focused grid marked and left with Tab, and a double click that selects a word.
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/dataset/row_table.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/ui.h"
#include "qt_env.h"

namespace {

using qt_test::PeerOf;

// The translation window's steel blue, and a control of every kind that takes the focus.
class BlueForm : public ui::Form {
 public:
  explicit BlueForm(ui::Application& app) : Form(app, "BlueForm") {
    SetCaption("Forditás");
    SetBounds(20, 20, 700, 520);
    SetColor(ui::Bgr(31, 106, 152));
    ui::Font lime = GetFont();
    lime.color = ui::Bgr(0, 255, 0);
    Egyido.SetCaption("Egyidejűség");
    Egyido.SetFont(lime);
    Ferb1.SetCaption("Fordított felirat:");
    Ferb1.SetFont(lime);
    Vissza.SetCaption("<<< Vissza");
    Kereses.SetText("szöveg keresése");
    Szoveg.SetLines({"Kérem, várjon!", "Mindjárt jövök."});
    Betu.SetMinValue(10);
    Betu.SetMaxValue(99);
    Betu.SetValue(37);
    Lista.SetItems({"Frame", "Time"});
    Lista.SetStyle(ui::ComboStyle::kDropDownList);
    Lista.SetItemIndex(0);
    Sorok.SetItems({"Hiba oka:", "A/Az 1. sor"});
    Ikonok.AddItem("SubRip", 0);
    table.CreateDataSet();
    for (const char* text : {"Első sor", "Rövid sor", "Harmadik sor"}) {
      table.Append();
      table.SetValue(dataset::subtitle_field::kKezdes, "00:00:01,000");
      table.SetValue(dataset::subtitle_field::kSzoveg, text);
      table.Post();
    }
    table.First();
    source.SetDataSet(&table);
    Racs.SetDataSource(&source);
    Racs.AddColumn({.field = "Kezdes", .title = "Kezdés", .width = 80});
    Racs.AddColumn({.field = "Szoveg", .title = "Szöveg", .width = 200});
    Racs.SetTabsBetweenCells(true);
    Ures.AddColumn({.field = "Szoveg", .title = "Szöveg", .width = 200});
    Created();
  }

  ui::CheckBox Egyido{*this, "Egyido", {8, 8, 150, 17}};
  ui::RadioButton Ferb1{*this, "Ferb1", {8, 32, 150, 17}};
  ui::Button Vissza{*this, "Vissza", {8, 56, 120, 31}};
  ui::Edit Kereses{*this, "Kereses", {8, 96, 150, 21}};
  ui::Memo Szoveg{*this, "Szoveg", {8, 126, 200, 60}};
  ui::SpinEdit Betu{*this, "Betu", {8, 196, 60, 21}};
  ui::ComboBox Lista{*this, "Lista", {8, 226, 120, 21}};
  ui::ListBox Sorok{*this, "Sorok", {8, 256, 200, 80}};
  ui::FileListBox Fajlok{*this, "Fajlok", {8, 346, 200, 80}};
  ui::ListView Ikonok{*this, "Ikonok", {220, 8, 200, 100}};
  dataset::RowTable table{dataset::SubtitleRowFields()};
  ui::DataSource source{*this, "source"};
  ui::DbGrid Racs{*this, "Racs", {220, 120, 320, 120}};
  ui::DbGrid Ures{*this, "Ures", {220, 250, 320, 120}};
  ui::Button Utolso{*this, "Utolso", {220, 380, 120, 31}};
};

class QtFocusTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(qt_test::ShowAndWait(form));
    form.Utolso.SetFocus();
    qt_test::Settle();
  }
  void TearDown() override {
    form.Hide();
    qt_test::Settle();
  }

  ui::Application app{qt_test::Backend()};
  BlueForm form{app};
};

ui::Color ModelColor(const QColor& c) {
  return ui::Bgr(c.red(), c.green(), c.blue());
}

// The control as the window shows it, on the window's colour.
QImage OnTheWindow(const ui::Control& control) {
  QWidget* peer = PeerOf(control);
  QWidget* window = qt_test::WindowOf(control.OwnerForm());
  return window->grab(QRect(peer->mapTo(window, QPoint(0, 0)), peer->size())).toImage();
}

// The pixels of the control that the focus turned into a colour of at least 3:1 contrast
// with what was there before (the least contrast asked of a focus mark).
int PixelsMarkedByTheFocus(ui::Control& control, ui::Control& elsewhere) {
  elsewhere.SetFocus();
  qt_test::Settle();
  const QImage before = OnTheWindow(control);
  control.SetFocus();
  qt_test::Settle();
  const QImage after = OnTheWindow(control);
  int marked = 0;
  for (int y = 0; y < after.height() && y < before.height(); ++y) {
    for (int x = 0; x < after.width() && x < before.width(); ++x) {
      if (ui::ContrastRatio(ModelColor(before.pixelColor(x, y)),
                            ModelColor(after.pixelColor(x, y))) >= 3.0) {
        ++marked;
      }
    }
  }
  return marked;
}

// A frame two pixels wide around the whole control (a box, a list, a grid) marks at least
// this many pixels, with room for scroll bars and arrows the frame runs under.
int FrameAround(int width, int height) {
  return (2 * (width + height)) * 2 * 6 / 10;
}

TEST_F(QtFocusTest, TheFocusIsPlainlyVisibleOnEveryControl) {
  const QFontMetrics metrics(ui::qt::ToQFont(form.Egyido.GetFont()));
  const int label_height = metrics.height();
  // A one-pixel line around the label of a check box or a radio button.
  auto around_label = [&](const ui::Control& c) {
    return (2 * (metrics.horizontalAdvance(ui::qt::ToQString(c.Caption())) + label_height)) * 8 /
           10;
  };
  struct Case {
    ui::Control* control;
    int at_least;
  };
  const std::vector<Case> cases = {
      {&form.Egyido, around_label(form.Egyido)},
      {&form.Ferb1, around_label(form.Ferb1)},
      {&form.Vissza, FrameAround(120, 31)},
      {&form.Kereses, FrameAround(150, 21)},
      {&form.Szoveg, FrameAround(200, 60)},
      {&form.Betu, FrameAround(60 - 16, 21)},
      {&form.Lista, FrameAround(120, 21)},
      {&form.Sorok, FrameAround(200, 80)},
      // An empty list shows the focus too.
      {&form.Fajlok, FrameAround(200, 80)},
      {&form.Ikonok, FrameAround(200, 100)},
      {&form.Racs, FrameAround(320 - 12 - 16, 120 - 16)},
      {&form.Ures, FrameAround(320 - 12 - 16, 120 - 16)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name());
    EXPECT_GE(PixelsMarkedByTheFocus(*c.control, form.Utolso), c.at_least);
  }
  form.Egyido.SetFocus();
  EXPECT_TRUE(qt_test::GrabToPng(form, "focus"));
}

// The focused grid frames its current row (whole-row selection) or its current cell, also
// on a row painted silver.
TEST_F(QtFocusTest, AFocusedGridFramesItsCurrentRow) {
  form.Racs.OnDrawColumnCell = [](const ui::Rect&, int, const ui::GridColumn&,
                                  ui::GridCellState state, ui::CellCanvas& canvas) {
    if (canvas.text == "Rövid sor" || state.selected) {
      canvas.brush = 12632256;  // silver, a short row
      canvas.font.color = ui::colors::kBlack;
    }
  };
  form.Racs.SetRowSelect(true);
  form.table.SetRecNo(2);
  form.Racs.Paint();
  form.Racs.SetFocus();
  qt_test::Settle();
  auto* view = PeerOf(form.Racs)->findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  const QImage image = view->viewport()->grab().toImage();
  const int rh = form.Racs.DefaultRowHeight();
  // The second line: its top edge is black above the silver, in both columns.
  const int top = rh;  // the viewport starts under the titles
  int black = 0;
  for (int x = 10; x < 280; ++x) {
    if (image.pixelColor(x, top) == QColor(0, 0, 0))
      ++black;
  }
  EXPECT_GT(black, 250);
  // The first line, not current, has no such line.
  int black_above = 0;
  for (int x = 10; x < 280; ++x) {
    if (image.pixelColor(x, rh / 2) == QColor(0, 0, 0))
      ++black_above;
  }
  EXPECT_LT(black_above, 50);
}

// Tab and Shift+Tab move between a grid's cells and then leave it, in the real window.
TEST_F(QtFocusTest, TabLeavesAGridAfterItsLastCell) {
  form.Racs.SetSelectedIndex(0);
  form.Racs.SetFocus();
  qt_test::Settle();
  auto* view = PeerOf(form.Racs)->findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_TRUE(form.Racs.Focused());
  EXPECT_EQ(form.Racs.SelectedIndex(), 1);
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_TRUE(form.Ures.Focused());
  QTest::keyClick(PeerOf(form.Ures)->findChild<QTableView*>(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(form.Racs.Focused());
  QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.Racs.SelectedIndex(), 0);
  QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(form.Ikonok.Focused());
  EXPECT_TRUE(PeerOf(form.Ikonok)->hasFocus());
}

// A double click on a word selects it, in an edit and in a memo, as the model's selection.
TEST_F(QtFocusTest, ADoubleClickSelectsTheWord) {
  struct Case {
    ui::TextBox* box;
    QWidget* widget;
    // Where the word is: the widget's own point of a character inside it.
    std::function<QPoint()> point;
    const char* word;
  };
  auto* edit = PeerOf<QLineEdit>(form.Kereses);
  auto* memo = PeerOf<QPlainTextEdit>(form.Szoveg);
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(memo, nullptr);
  const std::vector<Case> cases = {
      {&form.Kereses, edit,
       [&] {
         // Where a click puts the caret between the "ö" and the "v" of "szöveg".
         for (int x = 0; x < edit->width(); ++x) {
           if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) == 3)
             return QPoint(x, edit->height() / 2);
         }
         return QPoint();
       },
       "szöveg"},
      {&form.Szoveg, memo->viewport(),
       [&] {
         QTextCursor cursor(memo->document());
         cursor.setPosition(15 + 4);  // inside "Mindjárt" on the second line
         return memo->cursorRect(cursor).center();
       },
       "Mindjárt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->Name());
    const QPoint p = c.point();
    c.box->SetSelStart(0);
    qt_test::Settle();
    // Press, release, the second press (a double click) and its release.
    QTest::mouseClick(c.widget, Qt::LeftButton, {}, p);
    QTest::mouseDClick(c.widget, Qt::LeftButton, {}, p);
    QTest::mouseRelease(c.widget, Qt::LeftButton, {}, p);
    qt_test::Settle();
    EXPECT_TRUE(c.box->Focused());
    EXPECT_EQ(c.box->SelText(), c.word);
  }
}

}  // namespace
