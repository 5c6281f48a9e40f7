/*
 * Keeps a table of packed rows with a cursor, a pending row and change notifications. Impl holds
 * the fields, the RowStore, the cursor, the pending string buffer and the listeners, and
 * RowTable's methods forward to it. Edit and insert write into the buffer; Post packs it into the
 * store, with Replace for an edited row and InsertAt for an inserted one, while moves, Append and
 * Insert first settle it. Each change goes through Notify, which tells subscribed listeners and
 * then the form's handler. Handlers may call back into the table, so most steps check the state
 * again after raising an event.
 */
#include "platform/dataset/row_table.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/dataset/packed_rows.h"
#include "platform/dataset/row_store.h"
#include "platform/text/text.h"

namespace dataset {

// The order must match the subtitle_field indices in the header, since the table addresses fields
// only by position.
std::vector<FieldDef> SubtitleRowFields() {
  return {
      {"Sorszam", 0, FieldKind::kRowNumber}, {"Kezdes", 12, FieldKind::kString},
      {"Befejezes", 12, FieldKind::kString}, {"Szoveg", 220, FieldKind::kString},
      {"Szoveg2", 220, FieldKind::kString},  {"sor3", 1, FieldKind::kString},
      {"betu38", 1, FieldKind::kString},
  };
}

// The order must match the translation_field indices in the header.
std::vector<FieldDef> TranslationRowFields() {
  return {
      {"Kezdes", 12, FieldKind::kString},
      {"Befejezes", 12, FieldKind::kString},
      {"Szoveg", 220, FieldKind::kString},
  };
}

namespace {

// Only the 26 ASCII capitals are lowered; every other byte, including those above 127, compares as
// it is.
char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Lengths are compared first, then byte by byte: "kezdes" finds "Kezdes", but "Kezd" does not.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

// Only these three are silenced while controls are disabled; before insert and before edit still
// go out, since callers check the state after raising them.
bool IsGatedByDisable(TableEvent event) {
  return event == TableEvent::kDataChange || event == TableEvent::kUpdateData ||
         event == TableEvent::kStateChange;
}

}  // namespace

struct RowTable::Impl {
  // Held through shared_ptr so that a delivery's local copy stays valid while a handler subscribes
  // and the vector reallocates; `alive` lets Unsubscribe mark an entry without erasing it
  // mid-walk.
  struct Listener {
    SubscriptionId id;
    std::function<void(const TableNotification&)> fn;
    bool alive = true;
  };

  // Counts nested deliveries, so that unsubscribed listeners are removed only when no
  // delivery is walking the list.
  class DeliveryScope {
   public:
    explicit DeliveryScope(Impl& impl) : impl_(impl) { ++impl_.delivery_depth; }
    // Only the outermost delivery erases dead listeners, so an inner delivery never shifts the
    // list an outer loop is indexing.
    ~DeliveryScope() {
      if (--impl_.delivery_depth == 0 && impl_.has_dead_listeners) {
        std::erase_if(impl_.listeners, [](const auto& l) { return !l->alive; });
        impl_.has_dead_listeners = false;
      }
    }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

   private:
    Impl& impl_;
  };

  Impl(RowTable& owner_table, std::vector<FieldDef> field_defs)
      : owner(owner_table), fields(std::move(field_defs)) {}

  // Posted rows only: a pending inserted row is not in `rows` until Post.
  int Count() const { return static_cast<int>(rows.Size()); }
  bool Pending() const { return state == TableState::kEdit || state == TableState::kInsert; }

  void CheckField(int field) const {
    if (field < 0 || field >= static_cast<int>(fields.size())) {
      throw std::out_of_range("Field index " + text::IntToStr(field) + " out of range");
    }
  }

  // One empty string per field, calculated ones included, so Post packs as many values as there
  // are fields.
  void StartBuffer() {
    buffer.assign(fields.size(), std::string());
    modified = false;
  }

  void DropBuffer() {
    buffer.clear();
    modified = false;
  }

  // Both edges are set exactly when there are no posted rows.
  void SetEdges() {
    const bool empty = Count() == 0;
    bof = empty;
    eof = empty;
  }

  void SetState(TableState next) {
    if (next != state) {
      state = next;
      Notify(TableEvent::kStateChange);
    }
  }

  void Notify(TableEvent event, int field = kWholeRow) {
    if (disable_count > 0 && IsGatedByDisable(event)) {
      return;
    }
    const TableNotification notification{event, field};
    {
      DeliveryScope scope(*this);
      // Taken before the loop: a listener subscribed by a handler hears the next notification, not
      // this one.
      const std::size_t count = listeners.size();
      for (std::size_t i = 0; i < count; ++i) {
        // The local copy keeps the listener alive even if a handler's Subscribe reallocates
        // `listeners`.
        const std::shared_ptr<Listener> listener = listeners[i];
        if (listener->alive) {
          listener->fn(notification);
        }
      }
    }
    switch (event) {
      case TableEvent::kDataChange:
        // Copied first, so a handler that replaces OnDataChange while running is not destroyed
        // mid-call.
        if (auto handler = owner.OnDataChange) {
          handler(field);
        }
        break;
      case TableEvent::kUpdateData:
        if (auto handler = owner.OnUpdateData) {
          handler();
        }
        break;
      case TableEvent::kBeforeInsert:
        if (auto handler = owner.OnBeforeInsert) {
          handler();
        }
        break;
      case TableEvent::kBeforeEdit:
        if (auto handler = owner.OnBeforeEdit) {
          handler();
        }
        break;
      case TableEvent::kStateChange:
        break;
    }
  }

  // Before a move, an append or an insert: a pending row with a written field is posted,
  // any other pending row is dropped.
  void Settle() {
    if (!Pending()) {
      return;
    }
    if (modified) {
      // A row with a written field is kept; an untouched Edit or blank Append is dropped.
      Post();
    } else {
      Cancel();
    }
  }

  void Post() {
    if (!Pending()) {
      return;
    }
    Notify(TableEvent::kUpdateData);
    // The OnUpdateData handler may itself Post or Cancel; storing again would store the row twice.
    if (!Pending()) {  // the handler settled the row itself
      return;
    }
    // In edit state this is the row's slot. In insert state it is the pending position: Append on
    // 2 rows gives cur 3, so InsertAt(2) stores it last.
    const std::size_t index = static_cast<std::size_t>(cur - 1);
    if (state == TableState::kEdit) {
      rows.Replace(index, buffer.data(), buffer.size());
    } else {
      rows.InsertAt(index, Row::Pack(buffer.data(), buffer.size()));
    }
    DropBuffer();
    bof = false;
    eof = false;
    SetState(TableState::kBrowse);
    Notify(TableEvent::kDataChange);
  }

  void Cancel() {
    if (state == TableState::kEdit) {
      // Taken before DropBuffer clears `modified`. Without a written field the shown values equal
      // the stored ones, so no data change is sent.
      const bool shown_changed = modified;
      DropBuffer();
      SetState(TableState::kBrowse);
      if (shown_changed) {
        Notify(TableEvent::kDataChange);
      }
    } else if (state == TableState::kInsert) {
      DropBuffer();
      // An appended row sits one past the end: Append on 5 rows gives cur 6, and Cancel brings it
      // back to 5; on an empty table cur becomes 0.
      cur = std::min(cur, Count());
      SetEdges();
      SetState(TableState::kBrowse);
      Notify(TableEvent::kDataChange);
    }
  }

  void StartInsert(bool at_end) {
    if (state == TableState::kInactive) {
      return;
    }
    Settle();
    if (state != TableState::kBrowse) {
      return;
    }
    Notify(TableEvent::kBeforeInsert);
    if (state != TableState::kBrowse) {  // the handler closed the table or started a row
      return;
    }
    StartBuffer();
    // Insert takes the current row's place, or row 1 when there is none (cur 0).
    cur = at_end ? Count() + 1 : std::max(cur, 1);
    bof = false;
    eof = false;
    SetState(TableState::kInsert);
    Notify(TableEvent::kDataChange);
  }

  void Edit() {
    if (state != TableState::kBrowse) {
      return;
    }
    if (Count() == 0) {
      // Editing an empty table starts a blank pending row instead.
      StartInsert(false);
      return;
    }
    Notify(TableEvent::kBeforeEdit);
    // The before-edit handler may have moved the table into another state or emptied the cursor.
    if (state != TableState::kBrowse || cur == 0) {
      return;
    }
    const Row& row = rows.At(static_cast<std::size_t>(cur - 1));
    buffer.resize(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // Copied into owned strings: the buffer must outlive the stored row, which Replace may
      // overwrite.
      buffer[i].assign(row.Value(i));
    }
    modified = false;
    SetState(TableState::kEdit);
  }

  // Moves the cursor to `target` (1..Count()) after settling a pending row.
  void MoveTo(int target, bool notify_when_same) {
    // First and Last pass true, so they notify even when the cursor is already there.
    if (target == cur && !notify_when_same) {
      return;
    }
    cur = target;
    Notify(TableEvent::kDataChange);
  }

  // Before `count` rows are appended in one step: settles a pending row and raises before
  // insert; false when nothing is to be appended (closed table, no rows, or a handler left
  // no browsed table).
  bool StartBatch(std::size_t count) {
    if (state == TableState::kInactive || count == 0) {
      return false;
    }
    Settle();
    if (state != TableState::kBrowse) {
      return false;
    }
    Notify(TableEvent::kBeforeInsert);
    // The check is repeated because the before-insert handler may close the table or start a
    // pending row.
    return state == TableState::kBrowse;  // the handler may close the table or start a row
  }

  // Settles a pending row; false when there is no browsed row to move from.
  bool PrepareMove() {
    if (state == TableState::kInactive) {
      return false;
    }
    Settle();
    if (state != TableState::kBrowse) {
      return false;
    }
    if (Count() == 0) {
      // Edges are refreshed even when nothing moves, so an empty table reports both Bof and Eof.
      SetEdges();
      return false;
    }
    return true;
  }

  // A value of the shown row `row` (1-based): from the pending buffer or a stored row; "" for a
  // row that is not shown.
  std::string_view ShownValue(int row, int field) const {
    // A pending inserted row counts as shown, so 3 stored rows show as 4.
    const int shown = Count() + (state == TableState::kInsert ? 1 : 0);
    if (row < 1 || row > shown) {
      return {};
    }
    if (Pending() && row == cur) {
      return buffer[static_cast<std::size_t>(field)];
    }
    // Shown rows after the pending position map one lower: with cur 2 and 3 stored rows, shown row
    // 3 reads stored index 1.
    const int stored = (state == TableState::kInsert && row > cur) ? row - 1 : row;
    return rows.At(static_cast<std::size_t>(stored - 1)).Value(static_cast<std::size_t>(field));
  }

  RowTable& owner;
  std::vector<FieldDef> fields;
  RowStore rows;
  TableState state = TableState::kInactive;
  // The current row, 1-based; 0 with none. In insert state: the pending row's position.
  int cur = 0;
  std::vector<std::string> buffer;  // the pending row, or the current row being edited
  bool modified = false;            // a field was written since Edit/Append/Insert
  bool bof = true;
  bool eof = true;
  int disable_count = 0;
  // The state when the first DisableControls was called, compared by the last EnableControls.
  TableState state_at_disable = TableState::kInactive;
  std::vector<std::shared_ptr<Listener>> listeners;
  // Nesting depth of Notify's delivery loops; listeners are erased only at 0.
  int delivery_depth = 0;
  bool has_dead_listeners = false;
  // Ids start at 1 and are never reused.
  SubscriptionId next_id = 1;
};

// ---- FieldRef ----------------------------------------------------------------------------

const FieldDef& FieldRef::Def() const {
  return table_->Field(index_);
}
std::string FieldRef::AsString() const {
  return table_->Value(index_);
}
void FieldRef::SetAsString(std::string_view value) const {
  table_->SetValue(index_, value);
}
std::string FieldRef::DisplayText() const {
  return table_->DisplayText(index_);
}

// ---- RowTable ----------------------------------------------------------------------------

RowTable::RowTable(std::vector<FieldDef> fields)
    : impl_(std::make_unique<Impl>(*this, std::move(fields))) {}

RowTable::~RowTable() = default;

int RowTable::FieldCount() const {
  return static_cast<int>(impl_->fields.size());
}

const std::vector<FieldDef>& RowTable::Fields() const {
  return impl_->fields;
}

const FieldDef& RowTable::Field(int index) const {
  impl_->CheckField(index);
  return impl_->fields[static_cast<std::size_t>(index)];
}

int RowTable::FindField(std::string_view name) const {
  for (std::size_t i = 0; i < impl_->fields.size(); ++i) {
    if (SameNameIgnoringCase(impl_->fields[i].name, name)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

FieldRef RowTable::FieldByName(std::string_view name) {
  const int index = FindField(name);
  if (index < 0) {
    throw std::out_of_range("Field '" + std::string(name) + "' not found");
  }
  return FieldRef(*this, index);
}

void RowTable::CreateDataSet() {
  if (impl_->state != TableState::kInactive) {
    return;
  }
  impl_->cur = 0;
  impl_->SetEdges();
  impl_->SetState(TableState::kBrowse);
  impl_->Notify(TableEvent::kDataChange);
}

void RowTable::Close() {
  if (impl_->state == TableState::kInactive) {
    return;
  }
  // Closing sends a state change only; no data change follows.
  impl_->DropBuffer();
  impl_->rows.Clear();
  impl_->cur = 0;
  impl_->SetEdges();
  impl_->SetState(TableState::kInactive);
}

void RowTable::EmptyDataSet() {
  if (impl_->state == TableState::kInactive) {
    return;
  }
  impl_->DropBuffer();
  impl_->rows.Clear();
  impl_->cur = 0;
  impl_->SetEdges();
  impl_->SetState(TableState::kBrowse);
  impl_->Notify(TableEvent::kDataChange);
}

bool RowTable::Active() const {
  return impl_->state != TableState::kInactive;
}
TableState RowTable::State() const {
  return impl_->state;
}
bool RowTable::IsEmpty() const {
  return impl_->Count() == 0;
}

void RowTable::Append() {
  impl_->StartInsert(true);
}
bool RowTable::AppendPackedRows(PackedRows rows) {
  Impl& t = *impl_;
  // Compared field by field on name, width and kind, so matching names with another width are
  // refused.
  if (rows.fields_ != t.fields) {
    throw std::invalid_argument("Rows packed for other fields");
  }
  // StartBatch also refuses zero rows, so nothing below runs for an empty batch.
  if (!t.StartBatch(rows.size())) {
    return false;
  }
  // What can fail to allocate comes first: the table keeps its rows if it does.
  t.rows.ReserveAtEnd(rows.size());
  // The rows' pointers point into these blocks; the store keeps them until Clear, and its rows no
  // longer depend on `rows`, which is destroyed on return.
  t.rows.Adopt(std::move(rows.blocks_));
  for (char* at : rows.rows_) {
    // ReserveAtEnd left the gap at the end with room for every row, so each InsertAt fills the gap
    // without growing or moving rows.
    t.rows.InsertAt(t.rows.Size(), Row::InStore(at));
  }
  // The last new row becomes current, as after an Append followed by a Post.
  t.cur = t.Count();
  t.bof = false;
  t.eof = false;
  t.Notify(TableEvent::kDataChange);
  return true;
}

void RowTable::Insert() {
  impl_->StartInsert(false);
}
void RowTable::Edit() {
  impl_->Edit();
}
void RowTable::Post() {
  impl_->Post();
}
void RowTable::Cancel() {
  impl_->Cancel();
}

void RowTable::Delete() {
  Impl& t = *impl_;
  // Deleting a pending inserted row only drops it.
  if (t.state == TableState::kInsert) {
    t.Cancel();
    return;
  }
  if (t.state == TableState::kInactive || t.Count() == 0) {
    return;
  }
  t.DropBuffer();
  // Pending edits in the buffer are dropped first. The cursor keeps its number, so the next row
  // moves into it: deleting row 2 of 5 leaves cur 2.
  t.rows.EraseAt(static_cast<std::size_t>(t.cur - 1));
  // Deleting the last row moves the cursor back: row 5 of 5 leaves cur 4, and the only row leaves
  // cur 0.
  t.cur = std::min(t.cur, t.Count());
  t.SetEdges();
  t.SetState(TableState::kBrowse);
  t.Notify(TableEvent::kDataChange);
}

void RowTable::First() {
  if (!impl_->PrepareMove()) {
    return;
  }
  impl_->bof = true;
  impl_->eof = false;
  impl_->MoveTo(1, true);
}

void RowTable::Last() {
  if (!impl_->PrepareMove()) {
    return;
  }
  impl_->bof = false;
  impl_->eof = true;
  impl_->MoveTo(impl_->Count(), true);
}

void RowTable::Next() {
  if (!impl_->PrepareMove()) {
    return;
  }
  // Already at the last row: only Eof changes and nobody is told.
  if (impl_->cur >= impl_->Count()) {
    impl_->eof = true;
    return;
  }
  impl_->bof = false;
  impl_->eof = false;
  impl_->MoveTo(impl_->cur + 1, false);
}

void RowTable::Prior() {
  if (!impl_->PrepareMove()) {
    return;
  }
  if (impl_->cur <= 1) {
    impl_->bof = true;
    return;
  }
  impl_->bof = false;
  impl_->eof = false;
  impl_->MoveTo(impl_->cur - 1, false);
}

bool RowTable::Bof() const {
  return impl_->bof;
}
bool RowTable::Eof() const {
  return impl_->eof;
}
int RowTable::RecNo() const {
  return impl_->cur;
}

void RowTable::SetRecNo(int rec_no) {
  if (!impl_->PrepareMove()) {
    return;
  }
  // Out-of-range targets are clamped: 0 goes to 1, and 99 on 5 rows goes to 5.
  const int target = std::clamp(rec_no, 1, impl_->Count());
  if (target == impl_->cur) {
    return;
  }
  impl_->bof = false;
  impl_->eof = false;
  impl_->MoveTo(target, false);
}

int RowTable::RecordCount() const {
  return impl_->Count();
}

std::string RowTable::Value(int field) const {
  impl_->CheckField(field);
  const Impl& t = *impl_;
  // A calculated field reads as an empty string whatever its buffer slot holds.
  if (t.fields[static_cast<std::size_t>(field)].kind != FieldKind::kString) {
    return std::string();
  }
  return std::string(t.ShownValue(t.cur, field));
}

void RowTable::SetValue(int field, std::string_view value) {
  impl_->CheckField(field);
  Impl& t = *impl_;
  const FieldDef& def = t.fields[static_cast<std::size_t>(field)];
  if (def.kind != FieldKind::kString) {
    return;
  }
  if (t.state == TableState::kBrowse) {
    if (t.Count() == 0) {
      return;
    }
    // The implicit Edit raises before edit, and its handler may leave the table in any state;
    // hence the check that follows.
    t.Edit();
  }
  if (!t.Pending()) {
    return;
  }
  // A width-12 field keeps the first 12 bytes of a 15-byte value; width 0 keeps everything.
  if (def.width > 0 && value.size() > static_cast<std::size_t>(def.width)) {
    value = value.substr(0, static_cast<std::size_t>(def.width));
  }
  t.buffer[static_cast<std::size_t>(field)].assign(value);
  t.modified = true;
  t.Notify(TableEvent::kDataChange, field);
}

void RowTable::WriteCurrentRow(std::initializer_list<FieldValue> values) {
  Impl& t = *impl_;
  // Every index is checked before anything is raised or written, so a bad index throws with the
  // table untouched.
  for (const FieldValue& v : values)
    t.CheckField(v.field);
  const auto write_each_and_post = [this, values] {
    for (const FieldValue& v : values)
      SetValue(v.field, v.value);
    Post();
  };
  // The single store is used only with controls disabled on a browsed current row; any other case
  // is the plain Edit, SetValue, Post sequence.
  if (t.disable_count == 0 || t.state != TableState::kBrowse || t.cur == 0) {
    Edit();
    write_each_and_post();
    return;
  }
  t.Notify(TableEvent::kBeforeEdit);
  if (t.state != TableState::kBrowse || t.cur == 0) {
    // The handler moved the table on: the writes go as they would after such an Edit.
    write_each_and_post();
    return;
  }
  const std::size_t index = static_cast<std::size_t>(t.cur - 1);
  // The views sit in a fixed stack array; wider tables take the plain path.
  constexpr std::size_t kMostFields = 16;
  const std::size_t count = t.fields.size();
  if (count > kMostFields) {
    Edit();
    write_each_and_post();
    return;
  }
  std::string_view row[kMostFields];
  // Starting from the stored values keeps every field not named in `values`.
  const Row& stored = t.rows.At(index);
  for (std::size_t i = 0; i < count; ++i)
    row[i] = stored.Value(i);
  for (const FieldValue& v : values) {
    const FieldDef& def = t.fields[static_cast<std::size_t>(v.field)];
    // A calculated field is skipped, as SetValue skips it.
    if (def.kind != FieldKind::kString)
      continue;
    std::string_view value = v.value;
    if (def.width > 0 && value.size() > static_cast<std::size_t>(def.width))
      value = value.substr(0, static_cast<std::size_t>(def.width));
    row[static_cast<std::size_t>(v.field)] = value;
  }
  // The views may point into the row replaced: Replace allows for that.
  t.rows.Replace(index, row, count);
  // The table stays in browse state with no buffer, so no update data or data change is raised
  // here.
  t.bof = false;
  t.eof = false;
}

std::string RowTable::DisplayText(int field) const {
  impl_->CheckField(field);
  return CellText(impl_->cur, field);
}

int RowTable::ShownRowCount() const {
  return impl_->Count() + (impl_->state == TableState::kInsert ? 1 : 0);
}

std::string_view RowTable::Cell(int row, int field) const {
  const Impl& t = *impl_;
  if (field < 0 || field >= FieldCount() ||
      t.fields[static_cast<std::size_t>(field)].kind != FieldKind::kString) {
    return {};
  }
  return t.ShownValue(row, field);
}

std::string RowTable::CellText(int row, int field) const {
  if (field < 0 || field >= FieldCount()) {
    return std::string();
  }
  if (impl_->fields[static_cast<std::size_t>(field)].kind == FieldKind::kRowNumber) {
    // The position is blank while no row is posted, even for a pending inserted row shown as row
    // 1.
    if (impl_->Count() == 0 || row < 1 || row > ShownRowCount()) {
      return std::string();
    }
    return text::IntToStr(row);
  }
  return std::string(Cell(row, field));
}

void RowTable::DisableControls() {
  // Only the first of nested calls records the state, so the final comparison spans the whole
  // disabled period.
  if (impl_->disable_count == 0) {
    impl_->state_at_disable = impl_->state;
  }
  ++impl_->disable_count;
}

void RowTable::EnableControls() {
  Impl& t = *impl_;
  if (t.disable_count == 0) {
    return;
  }
  // Inner EnableControls calls only count down; the notifications wait for the last one.
  if (--t.disable_count > 0) {
    return;
  }
  // Sent only when the state differs; listeners hear it, but the switch in Notify gives it no form
  // handler.
  if (t.state != t.state_at_disable) {
    t.Notify(TableEvent::kStateChange);
  }
  if (t.state != TableState::kInactive) {
    t.Notify(TableEvent::kDataChange);
  }
}

bool RowTable::ControlsDisabled() const {
  return impl_->disable_count > 0;
}

SubscriptionId RowTable::Subscribe(std::function<void(const TableNotification&)> listener) {
  // Each Subscribe takes the next id, so an unsubscribed id never names a later listener.
  const SubscriptionId id = impl_->next_id++;
  impl_->listeners.push_back(
      std::make_shared<Impl::Listener>(Impl::Listener{id, std::move(listener), true}));
  return id;
}

void RowTable::Unsubscribe(SubscriptionId id) {
  Impl& t = *impl_;
  for (const auto& listener : t.listeners) {
    if (listener->id == id) {
      listener->alive = false;
      t.has_dead_listeners = true;
    }
  }
  // During a delivery the entry stays marked dead and is erased by DeliveryScope when the
  // outermost delivery ends.
  if (t.delivery_depth == 0 && t.has_dead_listeners) {
    std::erase_if(t.listeners, [](const auto& l) { return !l->alive; });
    t.has_dead_listeners = false;
  }
}

}  // namespace dataset
