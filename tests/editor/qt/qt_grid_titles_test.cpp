// The editor's grid in real Qt widgets: every column title of the window as the program makes it
// ("Sorszám" in its narrow column, the centred time titles, "Szöveg") is shown whole inside its
// column, the centred ones in the middle.
#include <gtest/gtest.h>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <cstdlib>
#include <utility>

#include "editor/felirat.h"
#include "qt_env.h"
#include "shell/program.h"

namespace {

using qt_test::InkColumns;
using qt_test::PeerOf;

class QtEditorTitles : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(qt_test::ShowAndWait(editor())); }
  void TearDown() override {
    editor().Hide();
    qt_test::Settle();
  }
  editor::TFelirat& editor() { return *program.Felirat; }

  ui::Application app{qt_test::Backend()};
  shell::Program program{app, shell::ProgramOptions{}};
};

TEST_F(QtEditorTitles, EveryShownTitleIsWholeInsideItsColumn) {
  const ui::DbGrid& racs = editor().racs;
  auto* view = PeerOf(racs)->findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  QHeaderView* titles = view->horizontalHeader();
  const QImage image = titles->grab().toImage();
  int shown = 0;
  for (int i = 0; i < static_cast<int>(racs.Columns().size()); ++i) {
    if (!racs.Column(i).visible)
      continue;
    ++shown;
    SCOPED_TRACE(racs.Column(i).title);
    // The section without its separator line at the right and the line below; the text's
    // column reaches past the grid's right edge, where the titles end.
    const QRect section = QRect(titles->sectionViewportPosition(i), 0, titles->sectionSize(i) - 1,
                                titles->height() - 1)
                              .intersected(image.rect());
    const auto [first, last] = InkColumns(image, section);
    ASSERT_GE(first, 0) << "no title text";
    // Clear background on both sides: nothing of the text is cut off at an edge.
    EXPECT_GT(first, section.left() + 1);
    EXPECT_LT(last, section.right() - 1);
    if (racs.Column(i).title_alignment == ui::Alignment::kCenter) {
      EXPECT_LE(std::abs((first - section.left()) - (section.right() - last)), 3);
    }
  }
  // "Sorszám", "Kezdés", "Befejezés" and "Szöveg"; the second text's column is hidden.
  EXPECT_EQ(shown, 4);
  EXPECT_TRUE(qt_test::GrabToPng(editor(), "editor_titles"));
}

}  // namespace
