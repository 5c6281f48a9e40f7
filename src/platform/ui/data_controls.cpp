/*
 * Connects a dataset::RowTable to the grid and the data-aware edit. The DataSource subscribes to
 * the table and passes each notification to its listeners in id order, then to the form's
 * OnDataChange, OnUpdateData or OnStateChange handler. Controls register through AddListener with
 * a gone callback that clears their source pointer if the source dies first, and they unregister
 * in SetDataSource and in their destructors. DbGrid keeps top_row_ so the table cursor stays in
 * view, marks its cells stale on Paint and builds them lazily when PaintedCell reads them. Keys,
 * clicks and wheel steps move the table cursor, and the cursor move returns as a notification that
 * repaints the grid.
 */
#include "platform/ui/data_controls.h"

#include <algorithm>

#include "platform/text/text.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace ui {

using dataset::TableEvent;
using dataset::TableNotification;

// ---- Data source ------------------------------------------------------------------------------

DataSource::DataSource(Form&, std::string name) : name_(std::move(name)) {}

// The subscription is dropped first so no table notification reaches a source being destroyed.
// Listeners are then moved out before each gone callback runs; the controls' callbacks null their
// source pointer, so their own destructors later skip RemoveListener on this dead object.
DataSource::~DataSource() {
  subscription_.reset();
  std::vector<Entry> entries = std::move(listeners_);
  for (Entry& e : entries) {
    if (e.gone)
      e.gone();
  }
}

void DataSource::SetDataSet(dataset::RowTable* table) {
  // The old table must stop notifying before table_ changes, or its events would reach a source
  // bound elsewhere.
  subscription_.reset();
  table_ = table;
  if (table_ != nullptr) {
    // The callback captures this; owning the subscription in subscription_ ends it no later than
    // the source itself.
    subscription_ = std::make_unique<dataset::ScopedSubscription>(
        *table_, [this](const TableNotification& n) { Notify(n); });
  }
  // The bound controls show the new table at once.
  TableNotification refresh{TableEvent::kDataChange, dataset::kWholeRow};
  // Ids are copied and each is looked up again because a listener may remove entries while it
  // runs; a removed id is skipped. Only the listeners get this refresh, not the form's handlers.
  std::vector<int> ids;
  for (const Entry& e : listeners_)
    ids.push_back(e.id);
  for (int id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [id](const Entry& e) { return e.id == id; });
    if (it != listeners_.end())
      it->listener(refresh);
  }
}

// Ids start at 1 and only grow, so 0 never names a listener (the controls use it for "none") and
// listeners_ stays sorted by id.
int DataSource::AddListener(Listener listener, std::function<void()> gone) {
  int id = next_id_++;
  listeners_.push_back({id, std::move(listener), std::move(gone)});
  return id;
}

// An unknown id, such as 0, removes nothing.
void DataSource::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void DataSource::Notify(const TableNotification& n) {
  // Listeners are kept in the order of their ids; one added during the delivery is not told,
  // one removed during it is skipped. No allocation: this runs for every row a load appends.
  const int last_id = next_id_;
  // done is the last delivered id, and each pass takes the first entry above it. Example: ids 1,
  // 2, 3 give last_id 4; if listener 2 removes itself and adds id 4, delivery goes on to 3, then
  // stops at 4.
  for (int done = -1;;) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [done](const Entry& e) { return e.id > done; });
    if (it == listeners_.end() || it->id >= last_id)
      break;
    done = it->id;
    // The copy keeps the callable alive if its entry is erased, or listeners_ reallocates, during
    // the call.
    Listener listener = it->listener;  // the listener may remove itself
    listener(n);
  }
  // The form's handlers run only after every bound control has been told.
  switch (n.event) {
    case TableEvent::kDataChange:
      if (OnDataChange)
        OnDataChange(n.field);
      break;
    case TableEvent::kUpdateData:
      if (OnUpdateData)
        OnUpdateData();
      break;
    case TableEvent::kStateChange:
      if (OnStateChange)
        OnStateChange();
      break;
    default:
      break;
  }
}

// ---- Grid ---------------------------------------------------------------------------------------

DbGrid::DbGrid(Control& parent, std::string name, Rect bounds)
    : Control(parent, std::move(name), bounds) {
  SetColor(colors::kWindow);
}

DbGrid::~DbGrid() {
  if (source_ != nullptr)
    source_->RemoveListener(listener_);
}

// The old listener is removed before rebinding, and listener_ falls back to 0 when there is no
// source. The gone callback clears source_ so the destructor never touches a destroyed source.
void DbGrid::SetDataSource(DataSource* source) {
  if (source_ != nullptr)
    source_->RemoveListener(listener_);
  source_ = source;
  listener_ = 0;
  if (source_ != nullptr) {
    listener_ = source_->AddListener([this](const TableNotification& n) { DataEvent(n); },
                                     [this] { source_ = nullptr; });
  }
  KeepCurrentVisible();
  Paint();
}

dataset::RowTable* DbGrid::Table() const {
  return source_ != nullptr ? source_->DataSet() : nullptr;
}

// Only data and state changes can move the cursor or the cells; kUpdateData and other events are
// ignored.
void DbGrid::DataEvent(const TableNotification& n) {
  if (n.event != TableEvent::kDataChange && n.event != TableEvent::kStateChange)
    return;
  KeepCurrentVisible();
  Paint();
}

int DbGrid::AddColumn(GridColumn column) {
  columns_.push_back(std::move(column));
  Paint();
  // Returns the index of the column just appended.
  return static_cast<int>(columns_.size()) - 1;
}

void DbGrid::SetColumnVisible(int index, bool visible) {
  columns_.at(index).visible = visible;
  Paint();
}

void DbGrid::SetColumnWidth(int index, int width) {
  // A negative width is stored as 0.
  columns_.at(index).width = std::max(0, width);
  Paint();
}

// Both sides are lowercased, so "sorszam" finds a column bound to "Sorszam"; the first match wins.
int DbGrid::ColumnOfField(std::string_view field) const {
  std::string wanted = text::LowerCase(field);
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (text::LowerCase(columns_[i].field) == wanted)
      return static_cast<int>(i);
  }
  return -1;
}

void DbGrid::SetSelectedIndex(int index) {
  // An out-of-range index or the current one is ignored, so OnColEnter fires only on a real
  // change.
  if (index < 0 || index >= static_cast<int>(columns_.size()) || index == selected_index_)
    return;
  selected_index_ = index;
  if (OnColEnter)
    OnColEnter();
  Paint();
}

std::string DbGrid::SelectedField() const {
  if (selected_index_ < 0 || selected_index_ >= static_cast<int>(columns_.size()))
    return "";
  return columns_[selected_index_].field;
}

void DbGrid::SetRowSelect(bool on) {
  row_select_ = on;
  Changed(Prop::kOptions);
  Paint();
}

void DbGrid::SetTitles(bool on) {
  titles_ = on;
  Changed(Prop::kOptions);
  // The title row takes one row's height, so the visible row count changes and the top row must be
  // checked again.
  KeepCurrentVisible();
  Paint();
}

void DbGrid::SetIndicator(bool on) {
  indicator_ = on;
  Changed(Prop::kOptions);
  Paint();
}

void DbGrid::ShowVerticalScrollBar(bool show) {
  vertical_scroll_bar_ = show;
  // Unlike the other options, this one does not repaint the cells.
  Changed(Prop::kOptions);
}

int DbGrid::DefaultRowHeight() const {
  return App().TextHeight(GetFont()) + 3;
}

int DbGrid::VisibleRowCount() const {
  // Example: ClientHeight 400 and row height 19 with titles give 381 / 19 = 20 visible rows.
  int height = ClientHeight() - (titles_ ? DefaultRowHeight() : 0);
  return std::max(0, height / DefaultRowHeight());
}

void DbGrid::KeepCurrentVisible() {
  dataset::RowTable* t = Table();
  // Without an active table with rows, the view resets to the first row.
  if (t == nullptr || !t->Active() || t->ShownRowCount() == 0) {
    top_row_ = 1;
    return;
  }
  int visible = std::max(1, VisibleRowCount());
  // A RecNo of 0 or less counts as row 1.
  int rec = std::max(1, t->RecNo());
  if (rec < top_row_)
    top_row_ = rec;
  // Example: 20 visible rows with top 1 and RecNo 25 give top 25 - 20 + 1 = 6.
  if (rec >= top_row_ + visible)
    top_row_ = rec - visible + 1;
  // The upper bound keeps the last page full: 30 rows and 20 visible cap the top at 11.
  top_row_ = std::clamp(top_row_, 1, std::max(1, t->ShownRowCount() - visible + 1));
}

int DbGrid::ColumnLeft(int index) const {
  // Each visible column adds its width plus a one-pixel gridline. Example: with the indicator and
  // widths 44 and 64, column 2 starts at 12 + 45 + 65 = 122.
  int x = indicator_ ? kIndicatorWidth + 1 : 0;
  for (int i = 0; i < index; ++i) {
    if (columns_[i].visible)
      x += columns_[i].width + 1;
  }
  return x;
}

GridCoord DbGrid::MouseCoord(int x, int y) const {
  GridCoord coord;
  if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight())
    return coord;
  // The loop does not break, but visible columns do not overlap, so at most one matches. Points
  // over the indicator keep column -1.
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (!columns_[i].visible)
      continue;
    int left = ColumnLeft(static_cast<int>(i));
    if (x >= left && x < left + columns_[i].width + 1)
      coord.column = static_cast<int>(i);
  }
  const int row_height = DefaultRowHeight();
  int row = 0;
  if (titles_) {
    if (y < row_height) {
      coord.row = 0;
      return coord;
    }
    // Example: row height 19 with titles, y 40 gives (40 - 19) / 19 + 1 = visible row 2.
    row = (y - row_height) / row_height + 1;
  } else {
    row = y / row_height + 1;
  }
  dataset::RowTable* t = Table();
  int shown = (t != nullptr && t->Active()) ? t->ShownRowCount() - top_row_ + 1 : 0;
  // Below the last painted line the row is -1, but the column is kept.
  if (row > std::min(VisibleRowCount(), shown))
    return {coord.column, -1};
  coord.row = row;
  return coord;
}

const CellCanvas& DbGrid::PaintedCell(int visible_row, int column) const {
  // Reads outside the painted area get this shared empty canvas. Returned references into painted_
  // stay valid only until the next PaintCells.
  static const CellCanvas kEmpty;
  if (paint_pending_)
    PaintCells();
  if (visible_row < 1 || visible_row > static_cast<int>(painted_.size()))
    return kEmpty;
  const std::vector<CellCanvas>& row = painted_[visible_row - 1];
  if (column < 0 || column >= static_cast<int>(row.size()))
    return kEmpty;
  return row[column];
}

// Paint only counts and marks the cells stale; the layout is built on the next PaintedCell read.
void DbGrid::Paint() {
  ++paint_count_;
  paint_pending_ = true;
  Changed(Prop::kContents);
  Repaint();
}

void DbGrid::PaintCells() const {
  paint_pending_ = false;
  painted_.clear();
  dataset::RowTable* t = Table();
  if (t != nullptr && t->Active()) {
    const int row_height = DefaultRowHeight();
    // Lines are the visible rows, cut short by the table rows left from top_row_.
    const int lines = std::min(VisibleRowCount(), std::max(0, t->ShownRowCount() - top_row_ + 1));
    const int current = t->RecNo();
    // Field names are resolved once per paint; an unknown field gives -1 and leaves the cell text
    // empty.
    std::vector<int> field_index;
    for (const GridColumn& c : columns_)
      field_index.push_back(t->FindField(c.field));
    for (int line = 1; line <= lines; ++line) {
      const int row = top_row_ + line - 1;
      std::vector<CellCanvas> cells(columns_.size());
      for (size_t i = 0; i < columns_.size(); ++i) {
        const GridColumn& col = columns_[i];
        // Hidden columns keep a default canvas at their index, so cell indexes still match
        // columns_.
        if (!col.visible)
          continue;
        CellCanvas& cell = cells[i];
        cell.rect = {ColumnLeft(static_cast<int>(i)),
                     (titles_ ? row_height : 0) + (line - 1) * row_height, col.width, row_height};
        cell.font = GetFont();
        cell.brush = GetColor();
        cell.alignment = col.alignment;
        if (field_index[i] >= 0)
          cell.text = t->CellText(row, field_index[i]);
        GridCellState state;
        // The cursor row is selected whole with row select, or else only in the current column.
        state.selected = row == current && (row_select_ || static_cast<int>(i) == selected_index_);
        state.focused = state.selected && Focused();
        if (state.selected) {
          cell.brush = colors::kNavy;
          cell.font.color = colors::kWhite;
        }
        // The handler sees the defaults and may rewrite any of them in the canvas.
        if (OnDrawColumnCell)
          OnDrawColumnCell(cell.rect, static_cast<int>(i), col, state, cell);
      }
      painted_.push_back(std::move(cells));
    }
  }
}

int DbGrid::NextVisibleColumn(int direction) const {
  const int n = static_cast<int>(columns_.size());
  // The search starts next to selected_index_, skips hidden columns and stops at either end.
  for (int i = selected_index_ + direction; i >= 0 && i < n; i += direction) {
    if (columns_[i].visible)
      return i;
  }
  return -1;
}

void DbGrid::MoveColumn(int direction) {
  const int next = NextVisibleColumn(direction);
  if (next >= 0)
    SetSelectedIndex(next);
}

// Tab moves between the cells of the current row while there is one to move to; past the
// last cell (Shift+Tab: before the first) it is the form's, and the focus leaves the grid. A
// grid that selects whole rows has no cells to move between.
bool DbGrid::WantsKey(Key key, ShiftState shift) const {
  // With no cell left in that direction this returns false, so the form's Tab handling moves the
  // focus out of the grid.
  if (key != keys::kTab || !tabs_ || row_select_)
    return false;
  return NextVisibleColumn(shift.Has(ShiftState::kShift) ? -1 : +1) >= 0;
}

void DbGrid::DefaultTab(ShiftState shift) {
  MoveColumn(shift.Has(ShiftState::kShift) ? -1 : +1);
}

void DbGrid::DefaultKeyDown(Key key, ShiftState shift) {
  // Key moves only shift the table cursor; the table's notification then repaints the grid through
  // DataEvent.
  dataset::RowTable* t = Table();
  if (t == nullptr || !t->Active())
    return;
  const bool ctrl = shift.Has(ShiftState::kCtrl);
  switch (key) {
    case keys::kUp:
      t->Prior();
      break;
    case keys::kDown:
      t->Next();
      break;
    case keys::kPrior:
      // Page keys jump by the visible row count, at least 1; the table decides how an out-of-range
      // row is handled.
      t->SetRecNo(t->RecNo() - std::max(1, VisibleRowCount()));
      break;
    case keys::kNext:
      t->SetRecNo(t->RecNo() + std::max(1, VisibleRowCount()));
      break;
    case keys::kHome:
      // Ctrl or row select sends Home to the first row, and otherwise to the first visible column.
      if (ctrl || row_select_) {
        t->First();
      } else {
        for (size_t i = 0; i < columns_.size(); ++i) {
          if (columns_[i].visible) {
            SetSelectedIndex(static_cast<int>(i));
            break;
          }
        }
      }
      break;
    case keys::kEnd:
      if (ctrl || row_select_) {
        t->Last();
      } else {
        // Counting down with i-- > 0 stops cleanly at index 0 for an unsigned index.
        for (size_t i = columns_.size(); i-- > 0;) {
          if (columns_[i].visible) {
            SetSelectedIndex(static_cast<int>(i));
            break;
          }
        }
      }
      break;
    case keys::kLeft:
      MoveColumn(-1);
      break;
    case keys::kRight:
      MoveColumn(+1);
      break;
    default:
      break;
  }
}

void DbGrid::DefaultMouseDown(MouseButton button, ShiftState, int x, int y) {
  // Clearing this first keeps an ignored press from reporting the previous click's column.
  mouse_column_ = -1;
  if (button != MouseButton::kLeft)
    return;
  GridCoord coord = MouseCoord(x, y);
  // Presses on the title row or below the last row leave the cursor where it is.
  if (coord.row < 1)
    return;
  mouse_column_ = coord.column;
  if (coord.column >= 0)
    SetSelectedIndex(coord.column);
  dataset::RowTable* t = Table();
  if (t != nullptr)
    t->SetRecNo(top_row_ + coord.row - 1);
  mouse_moved_cursor_ = true;
}

void DbGrid::DefaultMouseUp(MouseButton button, ShiftState, int, int) {
  if (button != MouseButton::kLeft)
    return;
  // OnCellClick needs a press that moved the cursor; Click runs on every left release.
  bool cell_clicked = mouse_moved_cursor_;
  mouse_moved_cursor_ = false;
  if (cell_clicked && OnCellClick)
    OnCellClick(mouse_column_);
  Click();
}

void DbGrid::DefaultWheel(int steps) {
  dataset::RowTable* t = Table();
  if (t == nullptr || !t->Active())
    return;
  for (int i = 0; i < std::abs(steps); ++i) {
    // Positive steps move toward earlier rows, one Prior or Next call per step.
    if (steps > 0) {
      t->Prior();
    } else {
      t->Next();
    }
  }
}

// ---- Data-aware edit ----------------------------------------------------------------------------

DbEdit::DbEdit(Control& parent, std::string name, Rect bounds)
    : Control(parent, std::move(name), bounds) {
  SetColor(colors::kWindow);
}

DbEdit::~DbEdit() {
  if (source_ != nullptr)
    source_->RemoveListener(listener_);
}

// Same binding scheme as DbGrid::SetDataSource, but this listener also refreshes on kUpdateData.
void DbEdit::SetDataSource(DataSource* source) {
  if (source_ != nullptr)
    source_->RemoveListener(listener_);
  source_ = source;
  listener_ = 0;
  if (source_ != nullptr) {
    listener_ = source_->AddListener(
        [this](const TableNotification& n) {
          if (n.event == TableEvent::kDataChange || n.event == TableEvent::kStateChange ||
              n.event == TableEvent::kUpdateData) {
            Refresh();
          }
        },
        [this] { source_ = nullptr; });
  }
  Refresh();
}

void DbEdit::SetDataField(std::string_view field) {
  field_ = std::string(field);
  Refresh();
}

void DbEdit::Refresh() {
  // The text stays empty when there is no active table, the field is unknown or there is no
  // current row.
  std::string shown;
  dataset::RowTable* t = source_ != nullptr ? source_->DataSet() : nullptr;
  if (t != nullptr && t->Active()) {
    int index = t->FindField(field_);
    if (index >= 0 && t->RecNo() > 0)
      shown = t->DisplayText(index);
  }
  // An unchanged text returns early, so OnChange and the kText change fire only for a real
  // difference.
  if (shown == Text())
    return;
  StoreText(shown);
  Changed(Prop::kText);
  if (OnChange)
    OnChange();
}

}  // namespace ui
