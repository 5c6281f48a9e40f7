/*
 * Implements three list controls on the shared Control base: a combo box, a list box of lines and
 * an icon list view. Each one keeps its items, a selected index (-1 for none) and, for the two
 * lists, a first visible line or row. Setters called by code only store state and call Changed
 * with the property they touched. The UserSelect paths, reached from the key and mouse handlers,
 * also run the callbacks. Scroll limits come from the client size and the font's text height, so
 * they are recomputed on each call rather than cached, and an out-of-range index is stored as -1.
 */
#include "platform/ui/lists.h"

#include <algorithm>

#include "platform/ui/application.h"

namespace ui {

namespace {
// Casts a container's size to int so it compares directly with the signed indexes, where -1 means
// none.
template <typename List>
int SizeOf(const List& list) {
  return static_cast<int>(list.size());
}
}  // namespace

// ---- Combo box ------------------------------------------------------------------------------

ComboBox::ComboBox(Control& parent, std::string name, Rect bounds)
    : Control(parent, std::move(name), bounds) {
  SetColor(colors::kWindow);
}

// The old index may point past the new items, so it goes to -1 and the shown text is emptied
// before the single kItems notice.
void ComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  item_index_ = -1;
  StoreText("");
  Changed(Prop::kItems);
}

// Appending moves no existing position, so the index and text stay as they are.
void ComboBox::AddItem(std::string_view item) {
  items_.emplace_back(item);
  Changed(Prop::kItems);
}

void ComboBox::ClearItems() {
  SetItems({});
}

// The comparison is exact and case-sensitive; with duplicate items the first match wins.
int ComboBox::IndexOf(std::string_view item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Any out-of-range index, e.g. 5 with three items, becomes -1 with empty text; the text is always
// taken from the item, so index and text never disagree.
void ComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= SizeOf(items_))
    index = -1;
  item_index_ = index;
  StoreText(index >= 0 ? items_[index] : std::string());
  Changed(Prop::kItemIndex);
}

// The list style allows no free text, so it goes through SetItemIndex: a text that is not an item
// gives -1 and an empty text. In the drop-down style any text is kept, and the index follows only
// an exact match.
void ComboBox::SetText(std::string_view text) {
  if (style_ == ComboStyle::kDropDownList) {
    SetItemIndex(IndexOf(text));
    return;
  }
  item_index_ = IndexOf(text);
  StoreText(text);
  Changed(Prop::kText);
}

// Switching to the list style re-applies the index, so free text from the drop-down style is
// replaced by the item's text, or emptied at -1; this also sends kItemIndex before kOptions.
void ComboBox::SetStyle(ComboStyle style) {
  style_ = style;
  if (style == ComboStyle::kDropDownList)
    SetItemIndex(item_index_);
  Changed(Prop::kOptions);
}

void ComboBox::SetDroppedDown(bool dropped) {
  if (dropped_down_ == dropped)
    return;
  dropped_down_ = dropped;
  Changed(Prop::kDroppedDown);
}

// While the list is open, any left click closes it. While closed, the list style opens anywhere;
// the drop-down style opens only in the rightmost kArrowWidth pixels, e.g. x from 100 up on a box
// 120 wide.
void ComboBox::DefaultMouseDown(MouseButton button, ShiftState, int x, int) {
  if (button != MouseButton::kLeft)
    return;
  if (dropped_down_) {
    SetDroppedDown(false);
  } else if (style_ == ComboStyle::kDropDownList || x >= Width() - kArrowWidth) {
    SetDroppedDown(true);
  }
}

// The list closes even when the choice is rejected or unchanged; SelectionChanged, OnClick and
// OnChange run, in that order, only on a real change.
void ComboBox::UserSelect(int index) {
  SetDroppedDown(false);
  if (index < 0 || index >= SizeOf(items_) || index == item_index_)
    return;
  SetItemIndex(index);
  SelectionChanged();
  RunOnClick();
  if (OnChange)
    OnChange();
}

bool ComboBox::WantsKey(Key, ShiftState) const {
  return false;
}

// F4 toggles only with no modifiers, while Alt+Up or Alt+Down toggles whatever else is held. With
// index -1, Up gives max(0, -2) = 0 and Down gives min(last, 0) = 0, so both select the first
// item. Left, Right, Home and End select only in the list style.
void ComboBox::DefaultKeyDown(Key key, ShiftState shift) {
  const bool alt_arrow = (key == keys::kDown || key == keys::kUp) && shift.Has(ShiftState::kAlt);
  if ((key == keys::kF4 && shift.Modifiers().Empty()) || alt_arrow) {
    SetDroppedDown(!dropped_down_);
    return;
  }
  if (items_.empty())
    return;
  const int last = SizeOf(items_) - 1;
  switch (key) {
    case keys::kUp:
      UserSelect(std::max(0, item_index_ - 1));
      break;
    case keys::kDown:
      UserSelect(std::min(last, item_index_ + 1));
      break;
    case keys::kLeft:
      if (style_ == ComboStyle::kDropDownList)
        UserSelect(std::max(0, item_index_ - 1));
      break;
    case keys::kRight:
      if (style_ == ComboStyle::kDropDownList)
        UserSelect(std::min(last, item_index_ + 1));
      break;
    case keys::kHome:
      if (style_ == ComboStyle::kDropDownList)
        UserSelect(0);
      break;
    case keys::kEnd:
      if (style_ == ComboStyle::kDropDownList)
        UserSelect(last);
      break;
    default:
      break;
  }
}

void ComboBox::DefaultChar(char ch) {
  // The drop-down list style takes no typing.
  if (style_ == ComboStyle::kDropDownList)
    return;
  // Edits only the end of the text. Byte 8 drops the last byte, bytes from 32 up (compared
  // unsigned, so Windows-1250 letters above 127 pass) are appended, and other control bytes are
  // ignored. OnChange runs, but OnClick does not.
  std::string s = Text();
  if (ch == 8) {
    if (s.empty())
      return;
    s.pop_back();
  } else if (static_cast<unsigned char>(ch) >= 32) {
    s.push_back(ch);
  } else {
    return;
  }
  item_index_ = IndexOf(s);
  StoreText(s);
  Changed(Prop::kText);
  if (OnChange)
    OnChange();
}

// ---- List box -------------------------------------------------------------------------------

ListBox::ListBox(Control& parent, std::string name, Rect bounds)
    : Control(parent, std::move(name), bounds) {
  SetColor(colors::kWindow);
}

// New lines reset both the selection and the scroll position.
void ListBox::SetItems(text::LineList items) {
  items_ = std::move(items);
  item_index_ = -1;
  top_index_ = 0;
  Changed(Prop::kItems);
}

// The lines are moved into the local before SetItems overwrites items_, so the caller gets the
// buffer without a copy.
text::LineList ListBox::TakeItems() {
  text::LineList items = std::move(items_);
  SetItems(text::LineList());
  return items;
}

void ListBox::AddItem(std::string_view item) {
  items_.push_back(item);
  Changed(Prop::kItems);
}

void ListBox::AddItems(const text::LineList& items) {
  items_.append(items);
  Changed(Prop::kItems);
}

void ListBox::ClearItems() {
  SetItems(text::LineList());
}

// ScrollIntoView moves top_index_ directly without its own notice; the one kItemIndex notice
// covers both changes.
void ListBox::SetItemIndex(int index) {
  if (index < 0 || index >= SizeOf(items_))
    index = -1;
  item_index_ = index;
  ScrollIntoView();
  Changed(Prop::kItemIndex);
}

// The highest top keeps the last page full: 50 items with 10 visible allow 0..40, and a list
// shorter than one page allows only 0. Changed is sent even when the value stays the same.
void ListBox::SetTopIndex(int index) {
  int max_top = std::max(0, SizeOf(items_) - VisibleItemCount());
  top_index_ = std::clamp(index, 0, max_top);
  Changed(Prop::kOptions);
}

// At least 1, so VisibleItemCount and ItemAtPos never divide by zero.
int ListBox::ItemHeight() const {
  return std::max(1, App().TextHeight(GetFont()));
}

int ListBox::VisibleItemCount() const {
  // At least 1 even when the client area is shorter than one line, so paging and scrolling still
  // move.
  return std::max(1, ClientHeight() / ItemHeight());
}

int ListBox::ItemAtPos(int x, int y) const {
  if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight())
    return -1;
  int index = top_index_ + y / ItemHeight();
  return index < SizeOf(items_) ? index : -1;
}

// Scrolls as little as needed: an item above the top becomes the top, and one below becomes the
// last visible line, e.g. 10 visible, index 25, top 0 gives top 16.
void ListBox::ScrollIntoView() {
  if (item_index_ < 0)
    return;
  if (item_index_ < top_index_)
    top_index_ = item_index_;
  int visible = VisibleItemCount();
  if (item_index_ >= top_index_ + visible)
    top_index_ = item_index_ - visible + 1;
}

// Choosing the item already selected still runs UserSelected; only the key handler filters out an
// unchanged target.
void ListBox::UserSelect(int index) {
  if (index < 0 || index >= SizeOf(items_))
    return;
  SetItemIndex(index);
  UserSelected();
}

void ListBox::UserSelected() {
  RunOnClick();
}

bool ListBox::WantsKey(Key, ShiftState) const {
  return false;
}

// With index -1, Up, Down and PageUp all select item 0. PageDown moves by VisibleItemCount from
// max(0, index), e.g. from 3 with 10 visible to 13, clamped to the last item. Any other key
// returns before selecting.
void ListBox::DefaultKeyDown(Key key, ShiftState) {
  if (items_.empty())
    return;
  const int last = SizeOf(items_) - 1;
  int target = item_index_;
  switch (key) {
    case keys::kUp:
      target = item_index_ < 0 ? 0 : std::max(0, item_index_ - 1);
      break;
    case keys::kDown:
      target = std::min(last, item_index_ + 1);
      break;
    case keys::kHome:
      target = 0;
      break;
    case keys::kEnd:
      target = last;
      break;
    case keys::kPrior:
      target = std::max(0, item_index_ - VisibleItemCount());
      break;
    case keys::kNext:
      target = std::min(last, std::max(0, item_index_) + VisibleItemCount());
      break;
    default:
      return;
  }
  if (target != item_index_)
    UserSelect(target);
}

void ListBox::DefaultMouseDown(MouseButton button, ShiftState, int x, int y) {
  if (button != MouseButton::kLeft)
    return;
  // A press on an item selects it and tells the form at once, as the list's own
  // selection notice does; the release and the second press of a double click do not.
  int index = ItemAtPos(x, y);
  if (index >= 0)
    UserSelect(index);
}

void ListBox::DefaultMouseUp(MouseButton, ShiftState, int, int) {}

void ListBox::DefaultWheel(int steps) {
  // Each wheel step moves three lines; positive steps move towards the top, and SetTopIndex clamps
  // the result.
  SetTopIndex(top_index_ - steps * 3);
}

// ---- List view ------------------------------------------------------------------------------

ListView::ListView(Control& parent, std::string name, Rect bounds)
    : Control(parent, std::move(name), bounds) {
  SetColor(colors::kWindow);
}

void ListView::AddItem(std::string_view caption, int image_index) {
  items_.push_back({std::string(caption), image_index});
  Changed(Prop::kItems);
}

void ListView::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size()))
    index = -1;
  item_index_ = index;
  ScrollIntoView();
  Changed(Prop::kItemIndex);
}

// Tries the full width first and keeps it if every row fits in the height; otherwise the scroll
// bar's width is taken off. Width 330, height 200, 10 items: 4 columns need 3 rows, 234 px > 200,
// so (330 - 16) / 80 = 3 columns.
int ListView::Columns() const {
  const int all = std::max(1, ClientWidth() / kCellWidth);
  const int count = static_cast<int>(items_.size());
  if ((count + all - 1) / all * kCellHeight <= ClientHeight())
    return all;
  return std::max(1, (ClientWidth() - kScrollBarWidth) / kCellWidth);
}

int ListView::RowCount() const {
  const int columns = Columns();
  // Ceiling division: 10 items in 3 columns give 4 rows, and no items give 0.
  return (static_cast<int>(items_.size()) + columns - 1) / columns;
}

int ListView::VisibleRows() const {
  return std::max(1, ClientHeight() / kCellHeight);
}

bool ListView::ScrollBarShown() const {
  return RowCount() * kCellHeight > ClientHeight();
}

int ListView::MaxTopRow() const {
  return std::max(0, RowCount() - VisibleRows());
}

// Notifies only on a real change, unlike ListBox::SetTopIndex.
void ListView::SetTopRow(int row) {
  const int top = std::clamp(row, 0, MaxTopRow());
  if (top == top_row_)
    return;
  top_row_ = top;
  Changed(Prop::kOptions);
}

// With 3 columns, item 10 is on row 3; with 2 visible rows and top 0 the top becomes 2. The final
// clamp keeps the top within MaxTopRow for the current layout.
void ListView::ScrollIntoView() {
  if (item_index_ < 0)
    return;
  const int row = item_index_ / Columns();
  if (row < top_row_) {
    top_row_ = row;
  } else if (row >= top_row_ + VisibleRows()) {
    top_row_ = row - VisibleRows() + 1;
  }
  top_row_ = std::clamp(top_row_, 0, MaxTopRow());
}

std::string ListView::SelectedCaption() const {
  return item_index_ >= 0 ? items_[item_index_].caption : std::string();
}

// A point in the strip right of the last column, the scroll bar included, gives -1.
int ListView::ItemAtPos(int x, int y) const {
  if (x < 0 || y < 0 || x >= ClientWidth())
    return -1;
  const int columns = Columns();
  if (x / kCellWidth >= columns)
    return -1;
  const int index = (top_row_ + y / kCellHeight) * columns + x / kCellWidth;
  return index < static_cast<int>(items_.size()) ? index : -1;
}

// Runs nothing when the index is unchanged; OnSelectItem receives the new index.
void ListView::UserSelect(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size()) || index == item_index_)
    return;
  SetItemIndex(index);
  if (OnSelectItem)
    OnSelectItem(index);
}

bool ListView::WantsKey(Key, ShiftState) const {
  return false;
}

// `current` treats no selection as item 0. Left and Right step by one across row ends. Up and Down
// step by a row and stay put when the target falls outside. PageUp keeps the column: item 11 with
// 3 columns and 2 visible rows gives 11 % 3 + max(0, 3 - 2) * 3 = 5. PageDown adds a page of whole
// rows, 11 + 6 = 17, clamped to the last item.
void ListView::DefaultKeyDown(Key key, ShiftState) {
  if (items_.empty())
    return;
  const int columns = Columns();
  const int last = static_cast<int>(items_.size()) - 1;
  const int current = std::max(0, item_index_);
  const int page = VisibleRows() * columns;
  switch (key) {
    case keys::kLeft:
      UserSelect(std::max(0, current - 1));
      break;
    case keys::kRight:
      UserSelect(item_index_ < 0 ? 0 : std::min(last, current + 1));
      break;
    case keys::kUp:
      UserSelect(current - columns >= 0 ? current - columns : current);
      break;
    case keys::kDown:
      UserSelect(item_index_ < 0 ? 0 : (current + columns <= last ? current + columns : current));
      break;
    case keys::kHome:
      UserSelect(0);
      break;
    case keys::kEnd:
      UserSelect(last);
      break;
    case keys::kPrior:
      UserSelect(current % columns + std::max(0, current / columns - VisibleRows()) * columns);
      break;
    case keys::kNext:
      UserSelect(item_index_ < 0 ? 0 : std::min(last, current + page));
      break;
    default:
      break;
  }
}

void ListView::DefaultWheel(int steps) {
  // One row per wheel step, clamped by SetTopRow.
  SetTopRow(top_row_ - steps);
}

void ListView::DefaultMouseDown(MouseButton button, ShiftState, int x, int y) {
  if (button != MouseButton::kLeft)
    return;
  int index = ItemAtPos(x, y);
  if (index >= 0)
    UserSelect(index);
}

}  // namespace ui
