// The translation window's line editors in real Qt widgets: a character typed into the grid lands
// in the line editor once, Enter stores and moves on, Escape puts the stored value back.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <string>

#include "platform/desktop/temp_folder.h"
#include "qt_env.h"
#include "shell/fo_form.h"
#include "shell/program.h"
#include "translation/forditas.h"

namespace {

using qt_test::PeerOf;

class QtTranslationEditors : public testing::Test {
 protected:
  void SetUp() override {
    desktop_test::WriteBytes(folder / "source.srt",
                             "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
                             "2\r\n00:00:03,000 --> 00:00:04,000\r\nTwo\r\n");
    program.state.StartState = shell::start_state::kFor;
    program.Forditas->ResetForNewTranslation();
    ASSERT_TRUE(qt_test::ShowAndWait(f()));
    program.state.CurrentFilePath = formats::ShownPath(folder / "source.srt");
    f().LoadSourceSubtitle();
    qt_test::Settle();
  }
  void TearDown() override {
    f().Hide();
    qt_test::Settle();
  }
  translation::TForditas& f() { return *program.Forditas; }
  // The keys go where Qt's focus is, as a user's keys would.
  static void Keys(const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
  static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  desktop_test::TempFolder folder;
  ui::Application app{qt_test::Backend()};
  shell::Program program{app, shell::ProgramOptions{}};
};

TEST_F(QtTranslationEditors, TypingIntoTheGridOverwritesInTheEditorAndEnterStoresIt) {
  translation::TForditas& w = f();
  w.Racsef.SetSelectedIndex(0);
  w.Racsef.SetFocus();
  qt_test::Settle();
  ASSERT_TRUE(w.Racsef.Focused());
  Keys("0");
  qt_test::Settle();
  auto* start = PeerOf<QLineEdit>(w.Edit0);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), start);
  EXPECT_EQ(w.Edit0.Text(), "0");
  EXPECT_EQ(start->text(), qt_test::U(u"0"));
  EXPECT_EQ(start->cursorPosition(), 1);
  Keys("0:00:05,000");
  EXPECT_EQ(w.Edit0.Text(), "00:00:05,000");
  Key(Qt::Key_Return);
  qt_test::Settle();
  EXPECT_EQ(w.cdsE.Cell(1, dataset::translation_field::kKezdes), "00:00:05,000");
  EXPECT_EQ(QApplication::focusWidget(), PeerOf<QLineEdit>(w.Edit1));
  // Escape drops the typing and goes back to the grid.
  // The end editor takes 12 characters: the last one goes before another is typed.
  w.Edit1.SetSelStart(12);
  Key(Qt::Key_Backspace);
  Keys("9");
  EXPECT_EQ(w.Edit1.Text(), "00:00:02,009");
  Key(Qt::Key_Escape);
  qt_test::Settle();
  EXPECT_EQ(w.Edit1.Text(), "00:00:02,000");
  EXPECT_EQ(PeerOf<QLineEdit>(w.Edit1)->text(), qt_test::U(u"00:00:02,000"));
  EXPECT_TRUE(w.Racsef.Focused());
  EXPECT_EQ(w.cdsE.Cell(1, dataset::translation_field::kBefejezes), "00:00:02,000");
}

TEST_F(QtTranslationEditors, TheTextEditorStoresWithEnterAndGivesTheFocusBackToTheGrid) {
  translation::TForditas& w = f();
  w.Racsef.SetSelectedIndex(2);
  w.Racsef.SetFocus();
  qt_test::Settle();
  Keys("Egy");
  Key(Qt::Key_Return);
  qt_test::Settle();
  EXPECT_EQ(w.cdsE.Cell(1, dataset::translation_field::kSzoveg), "Egy");
  EXPECT_TRUE(w.Racsef.Focused());
  EXPECT_EQ(w.Racsef.SelectedIndex(), 2);
  // Down in the grid shows the next row in the editors.
  Key(Qt::Key_Down);
  qt_test::Settle();
  EXPECT_EQ(w.cdsE.RecNo(), 2);
  EXPECT_EQ(w.Edit2.Text(), "");
}

// In real widgets of both layouts: a line editor's text room (inside its frame and inner
// margins) holds a whole time code, and the room inside the frame of "Utolsó sor" holds its
// caption.
TEST_F(QtTranslationEditors, TheTimeEditorsShowAWholeTimeAndUtolsoSorHasRoom) {
  using Layout = void (translation::TForditas::*)(translation::TForditas::LayoutShow);
  for (const Layout layout : {&translation::TForditas::LayoutTranslation800,
                              &translation::TForditas::LayoutTranslation1024}) {
    (f().*layout)(translation::TForditas::LayoutShow::kIgen);
    qt_test::Settle();
    for (const ui::Edit* editor : {&f().Edit0, &f().Edit1, &f().Edit4, &f().Edit5}) {
      SCOPED_TRACE(editor->Name() + " " + std::to_string(f().Width()));
      auto* edit = PeerOf<QLineEdit>(*editor);
      ASSERT_NE(edit, nullptr);
      QStyleOptionFrame option;
      option.initFrom(edit);
      option.lineWidth =
          edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
      const QRect contents =
          edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
      constexpr int kInnerMargin = 2;  // the line editor's own, left and right of its text
      const QMargins text_margins = edit->textMargins();
      const int room =
          contents.width() - 2 * kInnerMargin - text_margins.left() - text_margins.right();
      EXPECT_LE(edit->fontMetrics().horizontalAdvance(QStringLiteral("00:00:02,000")), room);
    }
    for (const ui::Button* control : {&f().Button2, &f().Button5}) {
      SCOPED_TRACE(control->Name() + " " + std::to_string(f().Width()));
      auto* button = PeerOf<QPushButton>(*control);
      ASSERT_NE(button, nullptr);
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QRect contents =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), contents.width());
      EXPECT_LE(button->fontMetrics().height(), contents.height());
    }
  }
}

}  // namespace
