/*
 * Shows a data grid model (DbGrid) on a QTableView that holds no cell data of its own. GridAdapter
 * carries only the row and column counts and the titles. CellDelegate, IndicatorHeader and
 * TitleHeader paint from what the grid model has already painted or holds. GridPeer builds the
 * view, its headers and a separate vertical scroll bar inside a plain container widget. Its Sync
 * brings size, colours, column widths, the first shown row and that bar to the model after Apply
 * reports a change to bounds, options, font, colour, contents or focus. The view takes no focus
 * and selects nothing; actions on the bar move the table's cursor rather than the view.
 */
#include "platform/ui/qt/grid_peer.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/focus_marks.h"

namespace ui::qt {

// Keeps the base font if the text fits; otherwise it condenses the font, then takes one pixel off
// at a time until the text fits or the size reaches 7. For example, with width 40 and a 52 px text
// at 12 px, the size goes 11, 10, … A font set in points has pixelSize() −1, so only the
// condensing applies.
QFont TitleFontFor(const QFont& base, const QString& text, int width) {
  QFont font = base;
  if (QFontMetrics(font).horizontalAdvance(text) <= width)
    return font;
  font.setStretch(QFont::Condensed);
  while (QFontMetrics(font).horizontalAdvance(text) > width && font.pixelSize() > 7)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

namespace {

int ShownRows(const DbGrid& grid) {
  const dataset::RowTable* t = grid.Table();
  // No table, or an inactive one, gives zero rows, so the view stays empty.
  return t != nullptr && t->Active() ? t->ShownRowCount() : 0;
}

// Row and column counts and the titles; the cells come from the delegate.
class GridAdapter : public QAbstractTableModel {
 public:
  explicit GridAdapter(DbGrid& grid) : grid_(grid) {}

  // Answers from rows_, the count Qt was last told, not from the grid; Qt learns of changes only
  // through Sync's begin/end calls.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
  }
  // Cells carry no data; CellDelegate paints them from the grid.
  QVariant data(const QModelIndex&, int) const override { return {}; }
  // Enabled only, neither selectable nor editable.
  Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(titles_.size())) {
      return {};
    }
    const GridColumn& col = grid_.Column(section);
    switch (role) {
      case Qt::DisplayRole:
        // Uses the cached title so it matches the column count Qt knows.
        return ToQString(titles_[section]);
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(ToQtAlignment(col.title_alignment) | Qt::AlignVCenter);
      default:
        return {};
    }
  }

  // Brings the counts and titles to the grid's; only rows added or removed at the end are
  // announced, never a reset.
  void Sync() {
    const int rows = ShownRows(grid_);
    // rows_ changes between begin and end, as Qt's model protocol requires: 10 rows growing to 13
    // announces rows 10–12 as inserted.
    if (rows > rows_) {
      beginInsertRows(QModelIndex(), rows_, rows - 1);
      rows_ = rows;
      endInsertRows();
    } else if (rows < rows_) {
      beginRemoveRows(QModelIndex(), rows, rows_ - 1);
      rows_ = rows;
      endRemoveRows();
    }
    const int columns = static_cast<int>(grid_.Columns().size());
    const int old_columns = static_cast<int>(titles_.size());
    // Same pattern for columns; resize gives new columns empty titles, which the loop below fills.
    if (columns > old_columns) {
      beginInsertColumns(QModelIndex(), old_columns, columns - 1);
      titles_.resize(columns);
      endInsertColumns();
    } else if (columns < old_columns) {
      beginRemoveColumns(QModelIndex(), columns, old_columns - 1);
      titles_.resize(columns);
      endRemoveColumns();
    }
    // A single headerDataChanged covers every title. With zero columns nothing can change, so it
    // is never called with last −1.
    bool titles_changed = false;
    for (int i = 0; i < columns; ++i) {
      if (titles_[i] != grid_.Column(i).title) {
        titles_[i] = grid_.Column(i).title;
        titles_changed = true;
      }
    }
    if (titles_changed)
      headerDataChanged(Qt::Horizontal, 0, columns - 1);
  }

 private:
  DbGrid& grid_;
  int rows_ = 0;
  std::vector<std::string> titles_;
};

// Paints a cell as the grid's last paint left it; lines outside the grid's visible lines
// (a partly visible last line) stay empty, as in the classic grid.
class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(DbGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int line = index.row() + 2 - grid_.TopRow();
    const CellCanvas& cell = grid_.PaintedCell(line, index.column());
    // A line outside 1..VisibleRowCount, or a cell the grid painted with no width, is filled with
    // the grid's colour and left without text.
    if (line < 1 || line > grid_.VisibleRowCount() || cell.rect.width == 0) {
      painter->fillRect(option.rect, ToQColor(grid_.GetColor()));
      return;
    }
    painter->save();
    painter->fillRect(option.rect, ToQColor(cell.brush));
    painter->setClipRect(option.rect);
    painter->setFont(ToQFont(cell.font));
    painter->setPen(ToQColor(cell.font.color));
    // Text is inset 2 px on each side, on one line, clipped to the cell.
    painter->drawText(option.rect.adjusted(2, 0, -2, 0),
                      ToQtAlignment(cell.alignment) | Qt::AlignVCenter | Qt::TextSingleLine,
                      ToQString(cell.text));
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    // Column widths come from Sync under Fixed resize mode; this hint gives the row height.
    return {grid_.Width(), grid_.DefaultRowHeight()};
  }

 private:
  DbGrid& grid_;
};

// The indicator column: a triangle at the current row.
class IndicatorHeader : public QHeaderView {
 public:
  IndicatorHeader(DbGrid& grid, QWidget* parent) : QHeaderView(Qt::Vertical, parent), grid_(grid) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override {
    painter->save();
    // Every section gets the grey face and grid lines; only the current record's section gets the
    // triangle.
    painter->fillRect(rect, QColor(240, 240, 240));
    painter->setPen(QColor(160, 160, 160));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    const dataset::RowTable* t = grid_.Table();
    const int line = logical_index + 2 - grid_.TopRow();
    // RecNo is one-based, like logical_index + 1, and the row must also be among the grid's
    // visible lines.
    if (t != nullptr && logical_index + 1 == t->RecNo() && line >= 1 &&
        line <= grid_.VisibleRowCount()) {
      const int cy = rect.center().y();
      const int left = rect.left() + 3;
      QPolygon triangle;
      // A triangle pointing right, 4 px to each side of the centre, 3 px from the left edge.
      triangle << QPoint(left, cy - 4) << QPoint(left + 4, cy) << QPoint(left, cy + 4);
      painter->setPen(Qt::NoPen);
      painter->setBrush(Qt::black);
      painter->drawPolygon(triangle);
    }
    painter->restore();
  }

 private:
  DbGrid& grid_;
};

// The titles: each inside its column's width, with a narrower face or a smaller size when
// the grid's font would not fit it.
class TitleHeader : public QHeaderView {
 public:
  static constexpr int kPadding = 2;
  TitleHeader(DbGrid& grid, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), grid_(grid) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override {
    // Sections beyond the grid's columns paint nothing.
    if (logical_index < 0 || logical_index >= static_cast<int>(grid_.Columns().size()))
      return;
    const GridColumn& col = grid_.Column(logical_index);
    painter->save();
    painter->fillRect(rect, QColor(240, 240, 240));
    painter->setPen(QColor(160, 160, 160));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    const QString text = ToQString(col.title);
    // Padding on both sides, plus one more pixel on the right for the grid line drawn there.
    const QRect inner = rect.adjusted(kPadding, 0, -kPadding - 1, 0);
    painter->setFont(TitleFontFor(font(), text, inner.width()));
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->setClipRect(rect);
    painter->drawText(
        inner, ToQtAlignment(col.title_alignment) | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
  }

 private:
  DbGrid& grid_;
};

// The table view; a focused grid shows the focus frame around its cells and around the
// current row (or, without whole-row selection, the current cell).
class GridView : public QTableView {
 public:
  GridView(DbGrid& grid, QWidget* parent) : QTableView(parent), grid_(grid) {}
  // Exposes the protected updateGeometries so Sync can lay out headers and viewport immediately.
  void Relayout() { updateGeometries(); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Cells are painted first; the frames go on top of them.
    QTableView::paintEvent(event);
    if (!grid_.Focused())
      return;
    QPainter painter(viewport());
    // Frames the whole viewport in the contrasting colour for the grid's background.
    DrawFocusFrame(painter, viewport()->rect(), ToQColor(grid_.GetColor()));
    const QRect current = CurrentRect();
    if (!current.isEmpty()) {
      const int line = CurrentLine();
      const int column = grid_.RowSelect() ? FirstVisibleColumn() : grid_.SelectedIndex();
      // The colour under the row frame is the brush the grid painted in the first visible column
      // (whole-row selection) or the selected column.
      const QColor under = ToQColor(grid_.PaintedCell(line, column).brush);
      DrawFocusFrame(painter, current, under, 1);
    }
  }

 private:
  // The current row's line among the grid's visible lines; 0 when it is not shown.
  int CurrentLine() const {
    const dataset::RowTable* t = grid_.Table();
    if (t == nullptr || !t->Active() || t->RecNo() < 1)
      return 0;
    const int line = t->RecNo() - grid_.TopRow() + 1;
    return line >= 1 && line <= grid_.VisibleRowCount() ? line : 0;
  }
  int FirstVisibleColumn() const {
    for (int i = 0; i < static_cast<int>(grid_.Columns().size()); ++i) {
      if (grid_.Column(i).visible)
        return i;
    }
    return -1;
  }
  // The current row, or cell, in the viewport.
  QRect CurrentRect() const {
    const int line = CurrentLine();
    if (line == 0 || model() == nullptr)
      return {};
    // Turns the line back into the view's zero-based row, that is RecNo − 1.
    const int row = grid_.TopRow() + line - 2;
    QRect rect;
    for (int i = 0; i < static_cast<int>(grid_.Columns().size()); ++i) {
      // Hidden columns are skipped; without whole-row selection only the selected column counts.
      if (!grid_.Column(i).visible || (!grid_.RowSelect() && i != grid_.SelectedIndex()))
        continue;
      rect = rect.united(visualRect(model()->index(row, i)));
    }
    // Clipped to the viewport so a row scrolled partly out still gets a complete frame inside.
    return rect.intersected(viewport()->rect());
  }

  DbGrid& grid_;
};

class GridPeer : public Peer {
 public:
  // The container holds the view and bar_ side by side, so the bar can replace the view's own
  // hidden vertical bar.
  GridPeer(DbGrid& grid, QWidget* parent)
      : Peer(grid, new QWidget(parent)),
        grid_(grid),
        view_(new GridView(grid, Widget())),
        adapter_(new GridAdapter(grid)),
        bar_(new QScrollBar(Qt::Vertical, Widget())) {
    // Parented to the view, the adapter is deleted with it.
    adapter_->setParent(view_);
    view_->setModel(adapter_);
    view_->setItemDelegate(new CellDelegate(grid, view_));
    auto* indicator = new IndicatorHeader(grid, view_);
    view_->setVerticalHeader(indicator);
    view_->setHorizontalHeader(new TitleHeader(grid, view_));
    // No part takes the focus or opens a context menu; the container got the same settings in
    // Peer's constructor.
    for (QWidget* w :
         {static_cast<QWidget*>(view_), view_->viewport(),
          static_cast<QWidget*>(view_->horizontalHeader()), static_cast<QWidget*>(indicator)}) {
      w->setFocusPolicy(Qt::NoFocus);
      w->setContextMenuPolicy(Qt::PreventContextMenu);
    }
    // The view only displays: no selection, editing, tab moves or auto-scroll.
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setTabKeyNavigation(false);
    view_->setAutoScroll(false);
    view_->setWordWrap(false);
    view_->setCornerButtonEnabled(false);
    view_->setFrameShape(QFrame::NoFrame);
    // Per-item vertical scrolling keeps a whole row at the top, matching the grid's TopRow.
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    indicator->setMinimumSectionSize(1);
    indicator->setFixedWidth(DbGrid::kIndicatorWidth + 1);
    QHeaderView* titles = view_->horizontalHeader();
    titles->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 0 lets the grid give a column any width.
    titles->setMinimumSectionSize(0);
    titles->setHighlightSections(false);
    titles->setSectionsClickable(false);
    titles->setStretchLastSection(false);
    bar_->setFocusPolicy(Qt::NoFocus);
    // Scrolled turns the bar's actions into cursor moves; bar_ as context ends the connections
    // with the bar.
    QObject::connect(bar_, &QScrollBar::actionTriggered, bar_,
                     [this](int action) { Scrolled(action); });
    // Sync leaves the bar alone while its slider is down, so the release brings it back to the
    // record number.
    QObject::connect(bar_, &QScrollBar::sliderReleased, bar_, [this] { Sync(); });
  }

  QWidget* FocusWidget() const override { return view_; }

  void Apply(Prop what) override {
    ApplyCommon(what);
    switch (what) {
      case Prop::kBounds:
      case Prop::kOptions:
      case Prop::kFont:
      case Prop::kColor:
      case Prop::kContents:
      case Prop::kFocus:
        // These properties can change the layout, rows, looks or focus frame, so each one triggers
        // a full Sync.
        Sync();
        break;
      default:
        break;
    }
  }
  void Repaint() override {
    // The title header is not included; only cells and the indicator depend on the current row.
    view_->viewport()->update();
    view_->verticalHeader()->viewport()->update();
  }

 private:
  void Sync() {
    const int rh = grid_.DefaultRowHeight();
    const QFont font = ToQFont(grid_.GetFont());
    // The font is set only when it differs, to avoid needless relayouts.
    if (view_->font() != font)
      view_->setFont(font);
    QPalette pal = view_->palette();
    pal.setColor(QPalette::Base, ToQColor(grid_.GetColor()));
    view_->setPalette(pal);

    const bool bar = grid_.VerticalScrollBar();
    // The bar takes the style's scroll-bar width on the right. With width 300 and extent 16, the
    // view is 284 wide and the bar stands at x 284. Without a bar the extent is 0 and the bar is
    // hidden.
    const int extent = bar ? view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    view_->setGeometry(0, 0, std::max(0, grid_.Width() - extent), grid_.Height());
    bar_->setGeometry(grid_.Width() - extent, 0, extent, grid_.Height());
    bar_->setVisible(bar);

    adapter_->Sync();
    QHeaderView* indicator = view_->verticalHeader();
    // The indicator's section size sets the height of the view's rows.
    if (indicator->defaultSectionSize() != rh)
      indicator->setDefaultSectionSize(rh);
    indicator->setVisible(grid_.Indicator());
    QHeaderView* titles = view_->horizontalHeader();
    titles->setFixedHeight(rh);
    titles->setVisible(grid_.Titles());
    for (int i = 0; i < static_cast<int>(grid_.Columns().size()); ++i) {
      const GridColumn& col = grid_.Column(i);
      view_->setColumnHidden(i, !col.visible);
      // Each visible column is one pixel wider than the model's width.
      if (col.visible && view_->columnWidth(i) != col.width + 1)
        view_->setColumnWidth(i, col.width + 1);
    }
    // Lays out first, so the scroll range below reflects the new rows.
    view_->Relayout();
    // The first line is the grid's top row, also on the last page: Qt's own range would
    // put the last row at the bottom edge instead (the view's scroll bar is not shown).
    QScrollBar* lines = view_->verticalScrollBar();
    // The maximum is raised to the row count so the top row can stand on the last page. With 50
    // rows and 10 visible, Qt's maximum would be 40, yet TopRow 45 needs value 44.
    lines->setMaximum(std::max(lines->maximum(), ShownRows(grid_)));
    lines->setValue(grid_.TopRow() - 1);
    // Moves the indicator header in step with the cells.
    indicator->setOffsetToSectionPosition(grid_.TopRow() - 1);

    const dataset::RowTable* t = grid_.Table();
    const int rows = ShownRows(grid_);
    // While the user drags, the bar is left alone so the drag isn't fought.
    if (!bar_->isSliderDown()) {
      // The range is in record numbers, 1..rows; an empty table gives 0..0. The page step is the
      // visible rows, at least 1.
      bar_->setRange(rows > 0 ? 1 : 0, std::max(0, rows));
      bar_->setPageStep(std::max(1, grid_.VisibleRowCount()));
      bar_->setValue(t != nullptr ? t->RecNo() : 0);
    }
    Repaint();
  }

  // The scroll bar moves the cursor, as the classic grid's does.
  void Scrolled(int action) {
    dataset::RowTable* t = grid_.Table();
    // A missing or inactive table, a form that takes no input, or a disabled grid ignores the bar.
    if (t == nullptr || !t->Active() || !grid_.OwnerForm().AcceptsInput() ||
        !grid_.EnabledWithParents()) {
      return;
    }
    const int page = std::max(1, grid_.VisibleRowCount());
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
        t->Next();
        break;
      case QAbstractSlider::SliderSingleStepSub:
        t->Prior();
        break;
      case QAbstractSlider::SliderPageStepAdd:
        // A page moves the cursor by the visible row count; the table decides what a number past
        // either end becomes.
        t->SetRecNo(t->RecNo() + page);
        break;
      case QAbstractSlider::SliderPageStepSub:
        t->SetRecNo(t->RecNo() - page);
        break;
      case QAbstractSlider::SliderToMinimum:
        t->First();
        break;
      case QAbstractSlider::SliderToMaximum:
        t->Last();
        break;
      case QAbstractSlider::SliderMove:
        // The slider's position is a record number, since Sync gave the bar a record range.
        t->SetRecNo(bar_->sliderPosition());
        break;
      default:
        break;
    }
    // After a click, the slider snaps to the record the table actually reached.
    if (!bar_->isSliderDown())
      bar_->setSliderPosition(t->RecNo());
  }

  DbGrid& grid_;
  GridView* view_;
  GridAdapter* adapter_;
  QScrollBar* bar_;
};

}  // namespace

std::unique_ptr<Peer> MakeGridPeer(DbGrid& grid, QWidget* parent) {
  return std::make_unique<GridPeer>(grid, parent);
}

}  // namespace ui::qt
