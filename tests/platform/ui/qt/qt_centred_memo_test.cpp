// Texts shown where they belong: a centred text box's lines in its middle. (The grid's column
// titles are checked on the editor's own grid, tests/editor/qt.)
#include <gtest/gtest.h>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/ui/ui.h"
#include "qt_env.h"

namespace {

using qt_test::InkColumns;
using qt_test::PeerOf;

// A centred text box of two lines, the short one last, as a subtitle's text shows.
class CentredMemoForm : public ui::Form {
 public:
  explicit CentredMemoForm(ui::Application& app) : Form(app, "CentredMemoForm") {
    SetCaption("Felirat");
    SetBounds(20, 20, 400, 120);
    szoveg.SetAlignment(ui::Alignment::kCenter);
    szoveg.SetText("ab\r\nc");
    Created();
  }

  ui::Memo szoveg{*this, "szoveg", {8, 8, 344, 72}};
};

class QtCentredMemoTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(qt_test::ShowAndWait(form)); }
  void TearDown() override { qt_test::Settle(); }

  ui::Application app{qt_test::Backend()};
  CentredMemoForm form{app};
};

TEST_F(QtCentredMemoTest, ACentredTextBoxShowsItsLinesInItsMiddle) {
  auto* memo = PeerOf<QPlainTextEdit>(form.szoveg);
  ASSERT_NE(memo, nullptr);
  QWidget* viewport = memo->viewport();
  const QImage image = viewport->grab().toImage();
  const auto [first, last] = InkColumns(image, QRect(0, 0, viewport->width(), viewport->height()));
  ASSERT_GE(first, 0);
  const int middle = viewport->width() / 2;
  EXPECT_LE(std::abs((first + last) / 2 - middle), 4) << first << ".." << last;
  // Each line on its own: the short second line "c" is centred too.
  const QRect caret = memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(1)));
  EXPECT_GT(caret.left(), middle - 8);
}

}  // namespace
