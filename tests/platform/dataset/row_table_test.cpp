/*
 * Tests a RowTable's cursor, edit states and notifications, mostly by running scripted sequences.
 * Each sequence loads rows and only then attaches a NotificationLog, which turns the form's
 * handlers into short texts. It runs the operations and compares the shown rows, record count,
 * RecNo, state and log with the expected values. Other tests cover field lookup, schema widths
 * that cut long values, the calculated read-only row-number field, the painting view of pending
 * rows, and the order of subscribers and form handlers. They also check unsubscribing and cursor
 * moves inside handlers, long insert and delete passes, and WriteCurrentRow matching Edit,
 * SetValue and Post.
 */
#include "platform/dataset/row_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dataset/packed_rows.h"

namespace dataset {
namespace {

// Index of the field that every log entry and ShownRows print; in the subtitle schema it is the
// fourth field, so a notification about it carries field 3.
constexpr int kSzoveg = subtitle_field::kSzoveg;

using Log = std::vector<std::string>;

// Records the form's handlers of a table as short texts, with the current row number:
// "change@2", "change:Szoveg@2", "update:<Szoveg being posted>", "before-insert@2:<Szoveg>",
// "before-edit@2".
class NotificationLog {
 public:
  // The handlers capture this and the table reference, so the table must outlive the log. The
  // tests declare the table first, which makes the log die first.
  explicit NotificationLog(RowTable& table) : table_(table) {
    table.OnDataChange = [this](int field) {
      // kWholeRow marks a notification about the whole row; any other value is a field index whose
      // name is added, so a write to Szoveg while on row 2 logs "change:Szoveg@2".
      const std::string which = field == kWholeRow ? "" : ":" + table_.Field(field).name;
      entries_.push_back("change" + which + At());
    };
    // Reads the current row's Szoveg while the post is under way, so the entry shows the text Post
    // is storing, e.g. "update:x".
    table.OnUpdateData = [this] { entries_.push_back("update:" + table_.Value(kSzoveg)); };
    table.OnBeforeInsert = [this] {
      // Records the row the cursor is on before the new row appears, e.g. "before-insert@1:a"; on
      // an empty table this is "before-insert@0:" with an empty text.
      entries_.push_back("before-insert" + At() + ":" + table_.Value(kSzoveg));
    };
    table.OnBeforeEdit = [this] { entries_.push_back("before-edit" + At()); };
  }
  // Clears every handler this object installed, so no function capturing a destroyed log stays on
  // the table.
  ~NotificationLog() {
    table_.OnDataChange = nullptr;
    table_.OnUpdateData = nullptr;
    table_.OnBeforeInsert = nullptr;
    table_.OnBeforeEdit = nullptr;
  }
  // Copies are forbidden because the installed handlers point at this object; a copy would never
  // receive entries.
  NotificationLog(const NotificationLog&) = delete;
  NotificationLog& operator=(const NotificationLog&) = delete;

  // Lets a test put its own markers between handler entries, to show when handlers fire relative
  // to its calls.
  void Mark(std::string text) { entries_.push_back(std::move(text)); }
  const Log& Entries() const { return entries_; }

 private:
  // Reads RecNo when the handler runs, so each entry shows where the cursor was at that moment,
  // not where it ends up.
  std::string At() const { return "@" + std::to_string(table_.RecNo()); }

  RowTable& table_;
  Log entries_;
};

// The Szoveg of every shown row joined by ","; a blank value shows as "_".
std::string ShownRows(const RowTable& table) {
  std::string out;
  // Goes up to ShownRowCount, which counts a pending row that is not yet posted. This is why
  // "a,b,_" can appear with RecordCount 2.
  for (int row = 1; row <= table.ShownRowCount(); ++row) {
    if (row > 1) {
      out += ',';
    }
    const std::string_view value = table.Cell(row, kSzoveg);
    out += value.empty() ? std::string_view("_") : value;
  }
  return out;
}

// An open subtitle table holding one row per text, the cursor on `current` (0: stays where
// the load left it, on the last row).
void Load(RowTable& table, const std::vector<std::string>& texts, int current) {
  // Opens an empty table, then adds each text with Append, SetValue and Post. The cursor ends on
  // the last row, and stays at RecNo 0 when texts is empty.
  table.CreateDataSet();
  for (const std::string& text : texts) {
    table.Append();
    table.SetValue(kSzoveg, text);
    table.Post();
  }
  if (current > 0) {
    table.SetRecNo(current);
  }
}

std::string StateName(TableState state) {
  switch (state) {
    case TableState::kInactive:
      return "inactive";
    case TableState::kBrowse:
      return "browse";
    case TableState::kEdit:
      return "edit";
    case TableState::kInsert:
      return "insert";
  }
  // Reached only for a state value outside the four enumerators handled above.
  return "?";
}

struct SequenceCase {
  std::string name;
  // Loading happens before the log is attached, so notifications caused by the load never appear
  // in the expected log.
  std::vector<std::string> rows;  // loaded before the log starts
  int current;                    // row made current before the log starts
  std::function<void(RowTable&, NotificationLog&)> ops;
  // Compared with ShownRows, so a pending row counts here even though record_count below counts
  // posted rows only.
  std::string shown;  // ShownRows afterwards
  int record_count;
  int rec_no;
  std::string state;
  Log log;
};

// Ten characters longer than the 220 width of the Szoveg fields, so it shows where a value is cut.
const std::string k230(230, 'x');

// Appends rows with these texts and nothing else, packed away from the table, in one batch;
// the row-number field is given a value, which must be ignored.
void AppendPackedTexts(RowTable& table, const std::vector<std::string>& texts) {
  // The batch is built for the subtitle field list. Each row's value vector has one slot per
  // field, and only the row-number field and Szoveg are set.
  PackedRows rows(SubtitleRowFields());
  for (const std::string& text : texts) {
    std::vector<std::string_view> values(SubtitleRowFields().size());
    // The row-number field is calculated, so this "9" must not appear anywhere in the table.
    values[subtitle_field::kSorszam] = "9";
    values[kSzoveg] = text;
    rows.Add(values);
  }
  // AppendPackedRows reports whether rows were added: false for an empty batch and false on a
  // closed table.
  EXPECT_EQ(table.AppendPackedRows(std::move(rows)), !texts.empty() && table.Active());
}

std::vector<SequenceCase> SequenceCases() {
  return {
      {"InsertAtRowOne",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog&) {
         // Insert puts the new row before the current one and keeps RecNo 1. The log shows
         // before-insert seeing "a", a change for the blank row, the field write, the update
         // during Post and a final change.
         t.Insert();
         t.SetValue(kSzoveg, "x");
         t.Post();
       },
       "x,a,b",
       3,
       1,
       "browse",
       {"before-insert@1:a", "change@1", "change:Szoveg@1", "update:x", "change@1"}},
      {"InsertInTheMiddle",
       {"a", "b", "c"},
       2,
       [](RowTable& t, NotificationLog&) {
         t.Insert();
         t.SetValue(kSzoveg, "x");
         t.Post();
         // After posting, x sits at 2, so Next moves onto "b" at 3, giving the extra change@3 and
         // rec_no 3.
         t.Next();
       },
       "a,x,b,c",
       4,
       3,
       "browse",
       {"before-insert@2:b", "change@2", "change:Szoveg@2", "update:x", "change@2", "change@3"}},
      {"InsertOnEmptyTable",
       {},
       0,
       [](RowTable& t, NotificationLog&) {
         // With no rows, before-insert sees RecNo 0 and an empty value, and the new row becomes
         // row 1.
         t.Insert();
         t.SetValue(kSzoveg, "x");
         t.Post();
       },
       "x",
       1,
       1,
       "browse",
       {"before-insert@0:", "change@1", "change:Szoveg@1", "update:x", "change@1"}},
      {"AppendAfterLastRow",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog&) {
         // Append adds after the last row whatever the cursor was on, so the cursor jumps from 1
         // to 3 and every later entry carries @3.
         t.Append();
         t.SetValue(kSzoveg, "x");
         t.Post();
       },
       "a,b,x",
       3,
       3,
       "browse",
       {"before-insert@1:a", "change@3", "change:Szoveg@3", "update:x", "change@3"}},
      {"InsertWrittenThenMovingPostsIt",
       {"a", "b"},
       2,
       [](RowTable& t, NotificationLog&) {
         // Moving off an inserted row that has a written value posts it first: "update:x" comes
         // before the change@3 of the move.
         t.Insert();
         t.SetValue(kSzoveg, "x");
         t.Next();
       },
       "a,x,b",
       3,
       3,
       "browse",
       {"before-insert@2:b", "change@2", "change:Szoveg@2", "update:x", "change@2", "change@3"}},
      {"AppendNothingWrittenThenMovingDiscardsIt",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog&) {
         // A blank appended row is dropped when the cursor leaves it. Its removal is heard as
         // change@2, then Prior's move as change@1, and no update is raised.
         t.Append();
         t.Prior();
       },
       "a,b",
       2,
       1,
       "browse",
       {"before-insert@1:a", "change@3", "change@2", "change@1"}},
      {"InsertNothingWrittenThenAppendDiscardsIt",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog&) {
         // The blank inserted row is dropped (the second change@1) before Append starts a fresh
         // pending row at 3. That is why the state stays insert, with two posted rows but three
         // shown.
         t.Insert();
         t.Append();
       },
       "a,b,_",
       2,
       3,
       "insert",
       {"before-insert@1:a", "change@1", "change@1", "before-insert@1:a", "change@3"}},
      {"DeleteLastRow",
       {"a", "b", "c"},
       3,
       [](RowTable& t, NotificationLog&) { t.Delete(); },
       "a,b",
       2,
       2,
       "browse",
       {"change@2"}},
      {"DeleteMiddleRowMovesToNext",
       {"a", "b", "c"},
       2,
       [](RowTable& t, NotificationLog&) { t.Delete(); },
       "a,c",
       2,
       2,
       "browse",
       {"change@2"}},
      {"DeleteOnlyRow",
       {"a"},
       1,
       [](RowTable& t, NotificationLog&) { t.Delete(); },
       "",
       0,
       0,
       "browse",
       {"change@0"}},
      {"DeleteOnEmptyTableDoesNothing",
       {},
       0,
       [](RowTable& t, NotificationLog&) { t.Delete(); },
       "",
       0,
       0,
       "browse",
       {}},
      {"DeleteInInsertStateCancelsThePendingRow",
       {"a", "b"},
       2,
       [](RowTable& t, NotificationLog&) {
         // Delete while inserting only cancels the pending row: no update is raised, and the
         // cursor is back on "b" at 2.
         t.Insert();
         t.SetValue(kSzoveg, "x");
         t.Delete();
       },
       "a,b",
       2,
       2,
       "browse",
       {"before-insert@2:b", "change@2", "change:Szoveg@2", "change@2"}},
      {"DeleteInEditStateRemovesTheRow",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog&) {
         // In edit state, Delete removes the edited row itself without posting the written value,
         // and "b" moves up to row 1.
         t.Edit();
         t.SetValue(kSzoveg, "x");
         t.Delete();
       },
       "b",
       1,
       1,
       "browse",
       {"before-edit@1", "change:Szoveg@1", "change@1"}},
      {"EditOnEmptyTableStartsARow",
       {},
       0,
       [](RowTable& t, NotificationLog&) { t.Edit(); },
       "_",
       0,
       1,
       "insert",
       {"before-insert@0:", "change@1"}},
      {"EditTwiceRaisesBeforeEditOnce",
       {"a"},
       1,
       [](RowTable& t, NotificationLog&) {
         // The second Edit in edit state is silent, so before-edit appears only once in the
         // expected log.
         t.Edit();
         t.Edit();
         t.SetValue(kSzoveg, "x");
         t.Post();
       },
       "x",
       1,
       1,
       "browse",
       {"before-edit@1", "change:Szoveg@1", "update:x", "change@1"}},
      {"PostInBrowseDoesNothing",
       {"a"},
       1,
       [](RowTable& t, NotificationLog&) { t.Post(); },
       "a",
       1,
       1,
       "browse",
       {}},
      {"NextAtLastRowSetsEofSilently",
       {"a", "b"},
       2,
       [](RowTable& t, NotificationLog& log) {
         // Next past the last row neither moves nor notifies; it only sets Eof, so the log holds
         // just the marker.
         t.Next();
         log.Mark(t.Eof() ? "eof" : "not eof");
       },
       "a,b",
       2,
       2,
       "browse",
       {"eof"}},
      {"PriorAtFirstRowSetsBofSilently",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog& log) {
         // Prior from 2 to 1 is a real move and does not set Bof. Only the second Prior, already
         // at row 1, sets Bof, and it is silent.
         t.Next();
         t.Prior();
         log.Mark(t.Bof() ? "bof" : "not bof");
         t.Prior();
         log.Mark(t.Bof() ? "bof" : "not bof");
       },
       "a,b",
       2,
       1,
       "browse",
       {"change@2", "change@1", "not bof", "bof"}},
      {"RecNoIsClampedAndSilentWhenUnchanged",
       {"a", "b", "c"},
       1,
       [](RowTable& t, NotificationLog&) {
         // 10 is clamped to 3 (change@3). 3 is then unchanged and silent. -4 is clamped to 1
         // (change@1).
         t.SetRecNo(10);
         t.SetRecNo(3);
         t.SetRecNo(-4);
       },
       "a,b,c",
       3,
       1,
       "browse",
       {"change@3", "change@1"}},
      {"NestedDisableGivesOneDataChange",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog& log) {
         // Disables nest as a counter. The before-edit from writing in browse is still heard while
         // disabled, but the data change waits. Only the enable that brings the count to zero
         // gives one change@2, and the extra enable at zero is ignored.
         t.DisableControls();
         t.DisableControls();
         t.Next();
         t.SetValue(kSzoveg, "x");
         t.Post();
         t.EnableControls();
         log.Mark("inner enable");
         t.EnableControls();
         t.EnableControls();
       },
       "a,x",
       2,
       2,
       "browse",
       {"before-edit@2", "inner enable", "change@2"}},
      {"BeforeInsertWhileDisabled",
       {"a"},
       1,
       [](RowTable& t, NotificationLog&) {
         // BeforeInsert is not held back by DisableControls; only the data changes are folded into
         // one change@2 on enable.
         t.DisableControls();
         t.Append();
         t.SetValue(kSzoveg, "b");
         t.Post();
         t.EnableControls();
       },
       "a,b",
       2,
       2,
       "browse",
       {"before-insert@1:a", "change@2"}},
      {"EnableAtZeroDoesNothing",
       {"a"},
       1,
       [](RowTable& t, NotificationLog&) { t.EnableControls(); },
       "a",
       1,
       1,
       "browse",
       {}},
      {"WriteInBrowseStartsEdit",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog&) {
         // Writing in browse starts Edit on its own (before-edit@1), and Next posts the written
         // value before moving.
         t.SetValue(kSzoveg, "x");
         t.Next();
       },
       "x,b",
       2,
       2,
       "browse",
       {"before-edit@1", "change:Szoveg@1", "update:x", "change@1", "change@2"}},
      {"WriteInBrowseOnEmptyTableIsIgnored",
       {},
       0,
       [](RowTable& t, NotificationLog&) { t.SetValue(kSzoveg, "x"); },
       "",
       0,
       0,
       "browse",
       {}},
      {"EditNothingWrittenThenMovingDropsIt",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog&) {
         // An edit with nothing written is dropped when the cursor moves: no update, only the
         // move's change@2.
         t.Edit();
         t.Next();
       },
       "a,b",
       2,
       2,
       "browse",
       {"before-edit@1", "change@2"}},
      {"CancelRestoresTheRow",
       {"a"},
       1,
       [](RowTable& t, NotificationLog&) {
         // Cancel puts back the row as it was before Edit, and the restored row is announced as
         // change@1.
         t.Edit();
         t.SetValue(kSzoveg, "x");
         t.Cancel();
       },
       "a",
       1,
       1,
       "browse",
       {"before-edit@1", "change:Szoveg@1", "change@1"}},
      {"LongTextIsCutBeforePost",
       {},
       0,
       [](RowTable& t, NotificationLog& log) {
         // Values are cut to their field width when written, not at Post. The 230 x's read back as
         // 220 at once, the 13-character time becomes its first 12 characters, and "tt" in the
         // one-character sor3 becomes "t".
         t.DisableControls();
         t.Append();
         t.SetValue(kSzoveg, k230);
         log.Mark(std::to_string(t.Value(kSzoveg).size()));
         t.SetValue(subtitle_field::kKezdes, "00:00:01,5000");
         t.SetValue(subtitle_field::kSor3, "tt");
         t.Post();
         log.Mark(std::to_string(t.Value(kSzoveg).size()) + " " + t.Value(subtitle_field::kKezdes) +
                  " " + t.Value(subtitle_field::kSor3));
         t.EnableControls();
       },
       std::string(220, 'x'),
       1,
       1,
       "browse",
       {"before-insert@0:", "220", "220 00:00:01,500 t", "change@1"}},
      {"EmptyDataSetDropsPendingEdit",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog&) {
         // EmptyDataSet drops the pending edit without posting it (no update) and leaves RecNo 0
         // with one change@0.
         t.SetValue(kSzoveg, "x");
         t.EmptyDataSet();
       },
       "",
       0,
       0,
       "browse",
       {"before-edit@1", "change:Szoveg@1", "change@0"}},
      {"CloseDropsRowsSilently",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog& log) {
         // Close drops the rows and the pending insert without a notification. After it, moving,
         // appending and writing on the inactive table change nothing and log nothing.
         t.Insert();
         t.Close();
         log.Mark(t.Value(kSzoveg).empty() && !t.Active() ? "closed" : "open");
         t.Next();
         t.Append();
         t.SetValue(kSzoveg, "x");
       },
       "",
       0,
       0,
       "inactive",
       {"before-insert@1:a", "change@1", "closed"}},
      {"FirstAndLastRefreshTheRow",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog&) {
         // Unlike SetRecNo, First and Last notify even when the cursor is already there: First on
         // row 1 and the second Last on row 2 each give a change.
         t.First();
         t.Last();
         t.Last();
       },
       "a,b",
       2,
       2,
       "browse",
       {"change@1", "change@2", "change@2"}},
      {"AppendPackedRowsIntoAnEmptyTable",
       {},
       0,
       [](RowTable& t, NotificationLog&) { AppendPackedTexts(t, {"x"}); },
       "x",
       1,
       1,
       "browse",
       {"before-insert@0:", "change@1"}},
      {"AppendPackedRowsAfterTheLastRowCutToWidth",
       {"a", "b"},
       1,
       [](RowTable& t, NotificationLog&) {
         // The whole batch gives one before-insert and one change, on the last appended row. The
         // second text is cut to 220 like a posted value.
         AppendPackedTexts(t, {"x", k230});
       },
       "a,b,x," + k230.substr(0, 220),
       4,
       4,
       "browse",
       {"before-insert@1:a", "change@4"}},
      {"AppendPackedRowsPostsAPendingRowFirst",
       {"a"},
       1,
       [](RowTable& t, NotificationLog&) {
         // The pending edit is posted (update:e) before the batch's before-insert, which then sees
         // "e" on row 1.
         t.Edit();
         t.SetValue(kSzoveg, "e");
         AppendPackedTexts(t, {"x"});
       },
       "e,x",
       2,
       2,
       "browse",
       {"before-edit@1", "change:Szoveg@1", "update:e", "change@1", "before-insert@1:e",
        "change@2"}},
      {"AppendPackedRowsOfNoRowsDoNothing",
       {"a"},
       1,
       [](RowTable& t, NotificationLog&) { AppendPackedTexts(t, {}); },
       "a",
       1,
       1,
       "browse",
       {}},
      {"AppendPackedRowsWithControlsDisabledNotifyOnceEnabled",
       {},
       0,
       [](RowTable& t, NotificationLog&) {
         // Before-insert is still heard while disabled; the batch's single change@2 waits for the
         // enable.
         t.DisableControls();
         AppendPackedTexts(t, {"x", "y"});
         t.EnableControls();
       },
       "x,y",
       2,
       2,
       "browse",
       {"before-insert@0:", "change@2"}},
  };
}

// Rows packed for other fields are refused and leave the table as it was.
TEST(RowTable, RefusesRowsPackedForOtherFields) {
  // The translation field list has three fields, so the row is well formed, but it was packed for
  // other fields than the table's.
  RowTable table(SubtitleRowFields());
  table.CreateDataSet();
  PackedRows rows(TranslationRowFields());
  const std::string_view values[] = {"a", "b", "c"};
  rows.Add(values);
  EXPECT_THROW(table.AppendPackedRows(std::move(rows)), std::invalid_argument);
  // The refused batch added nothing, so the table is still empty.
  EXPECT_EQ(table.RecordCount(), 0);
}

TEST(RowTableSequences, GiveRowsRecNoStateAndNotifications) {
  // Each case gets a new table, so cases cannot affect one another. The log is attached only after
  // Load, leaving out the load's own notifications.
  for (const SequenceCase& c : SequenceCases()) {
    SCOPED_TRACE(c.name);
    RowTable table(SubtitleRowFields());
    Load(table, c.rows, c.current);
    NotificationLog log(table);
    c.ops(table, log);
    EXPECT_EQ(ShownRows(table), c.shown);
    EXPECT_EQ(table.RecordCount(), c.record_count);
    // IsEmpty is checked against the posted-row count, so a table holding only a pending row still
    // counts as empty.
    EXPECT_EQ(table.IsEmpty(), c.record_count == 0);
    EXPECT_EQ(table.RecNo(), c.rec_no);
    EXPECT_EQ(StateName(table.State()), c.state);
    EXPECT_EQ(log.Entries(), c.log);
  }
}

TEST(RowTable, CreateDataSetOpensEmptyAndNotifies) {
  RowTable table(SubtitleRowFields());
  // The log is attached before the table opens, so the change@0 that CreateDataSet raises is
  // recorded.
  NotificationLog log(table);
  EXPECT_FALSE(table.Active());
  table.CreateDataSet();
  EXPECT_TRUE(table.Active());
  EXPECT_TRUE(table.IsEmpty());
  // An open empty table is at both ends at once, with RecNo 0 and an empty current value.
  EXPECT_TRUE(table.Bof());
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(table.RecNo(), 0);
  EXPECT_EQ(table.Value(kSzoveg), "");
  EXPECT_EQ(log.Entries(), Log({"change@0"}));
}

TEST(RowTable, FieldNamesIgnoreAsciiCase) {
  RowTable table(SubtitleRowFields());
  // Field lookup ignores ASCII case only; a name that merely starts with a field name, or an empty
  // one, gives -1.
  for (const char* name : {"Szoveg", "SZOVEG", "szoveg", "sZoVeG"}) {
    EXPECT_EQ(table.FindField(name), kSzoveg) << name;
  }
  EXPECT_EQ(table.FindField("BETU38"), subtitle_field::kBetu38);
  EXPECT_EQ(table.FindField("Szoveg3"), -1);
  EXPECT_EQ(table.FindField(""), -1);
  EXPECT_THROW(table.FieldByName("Nincs"), std::out_of_range);
  // The subtitle schema has seven fields (indices 0 to 6), so 7 is already out of range, and so is
  // -1.
  EXPECT_THROW(table.Value(7), std::out_of_range);
  EXPECT_THROW(table.SetValue(-1, "x"), std::out_of_range);
}

TEST(RowTable, FieldByNameReadsAndWritesTheCurrentRow) {
  RowTable table(SubtitleRowFields());
  Load(table, {"a", "b"}, 2);
  // Writing through a field object in browse starts Edit, just as SetValue does.
  table.FieldByName("KEZDES").SetAsString("00:00:01,000");
  EXPECT_EQ(table.State(), TableState::kEdit);
  table.Post();
  table.First();
  // Only row 2 was written, so row 1's Kezdes stays empty, whatever case the name is looked up in.
  EXPECT_EQ(table.FieldByName("kezdes").AsString(), "");
  table.Next();
  EXPECT_EQ(table.FieldByName("Kezdes").AsString(), "00:00:01,000");
  EXPECT_EQ(table.FieldByName("Szoveg").AsString(), "b");
}

TEST(RowTable, SchemasHaveTheirFieldsAndWidths) {
  struct Expected {
    std::string name;
    int width;
    FieldKind kind;
  };
  // The row-number field has width 0 because its value is calculated, never stored.
  const std::vector<Expected> subtitle = {
      {"Sorszam", 0, FieldKind::kRowNumber}, {"Kezdes", 12, FieldKind::kString},
      {"Befejezes", 12, FieldKind::kString}, {"Szoveg", 220, FieldKind::kString},
      {"Szoveg2", 220, FieldKind::kString},  {"sor3", 1, FieldKind::kString},
      {"betu38", 1, FieldKind::kString}};
  const std::vector<Expected> translation = {{"Kezdes", 12, FieldKind::kString},
                                             {"Befejezes", 12, FieldKind::kString},
                                             {"Szoveg", 220, FieldKind::kString}};
  // Both schemas are checked the same way, field by field, against their expected lists.
  for (const auto& [fields, expected] :
       {std::pair{SubtitleRowFields(), subtitle}, std::pair{TranslationRowFields(), translation}}) {
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      EXPECT_EQ(fields[i].name, expected[i].name);
      EXPECT_EQ(fields[i].width, expected[i].width);
      EXPECT_EQ(fields[i].kind, expected[i].kind);
    }
  }
  RowTable cdse(TranslationRowFields());
  cdse.CreateDataSet();
  cdse.Append();
  // The translation schema's Szoveg also has width 220, so 230 characters come back as 220.
  cdse.SetValue(translation_field::kSzoveg, std::string(230, 'y'));
  cdse.Post();
  EXPECT_EQ(cdse.Value(translation_field::kSzoveg), std::string(220, 'y'));
}

TEST(RowTable, RowNumberFieldIsCalculatedAndReadOnly) {
  RowTable table(SubtitleRowFields());
  const int sorszam = subtitle_field::kSorszam;
  table.CreateDataSet();
  // An empty table has no current row, so the row number shows as blank.
  EXPECT_EQ(table.DisplayText(sorszam), "");
  Load(table, {"a", "b", "c"}, 2);
  EXPECT_EQ(table.DisplayText(sorszam), "2");
  EXPECT_EQ(table.FieldByName("sorszam").DisplayText(), "2");
  // The stored value of the calculated field is always empty; only its display text carries the
  // number.
  EXPECT_EQ(table.Value(sorszam), "");
  NotificationLog log(table);
  // Writing the calculated field is ignored outright: no Edit starts and no handler runs.
  table.SetValue(sorszam, "99");
  EXPECT_EQ(table.State(), TableState::kBrowse);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(table.CellText(1, sorszam), "1");
  EXPECT_EQ(table.CellText(3, sorszam), "3");
  // Row 4 lies past the three rows, so its number is blank rather than 4.
  EXPECT_EQ(table.CellText(4, sorszam), "");
  table.EmptyDataSet();
  table.Append();  // a pending row on an empty table: no posted rows yet
  EXPECT_EQ(table.CellText(1, sorszam), "");
}

TEST(RowTable, PaintingViewShowsPendingRowsWithoutNotifying) {
  RowTable table(SubtitleRowFields());
  Load(table, {"a", "b"}, 2);
  table.Insert();
  table.SetValue(kSzoveg, "x");
  NotificationLog log(table);
  // The pending inserted row is shown but not counted, so 3 rows are shown while 2 are posted.
  EXPECT_EQ(table.ShownRowCount(), 3);
  EXPECT_EQ(table.RecordCount(), 2);
  EXPECT_EQ(table.Cell(1, kSzoveg), "a");
  EXPECT_EQ(table.Cell(2, kSzoveg), "x");
  EXPECT_EQ(table.Cell(3, kSzoveg), "b");
  EXPECT_EQ(table.CellText(2, subtitle_field::kSorszam), "2");
  // Reads outside rows 1 to ShownRowCount, and field 42, give an empty view instead of failing.
  EXPECT_EQ(table.Cell(0, kSzoveg), "");
  EXPECT_EQ(table.Cell(4, kSzoveg), "");
  EXPECT_EQ(table.Cell(1, 42), "");
  table.Post();
  table.First();
  table.Edit();
  table.SetValue(kSzoveg, "y");
  log.Mark("painted");
  EXPECT_EQ(table.Cell(1, kSzoveg), "y");
  EXPECT_EQ(table.RecNo(), 1);
  EXPECT_EQ(table.State(), TableState::kEdit);
  // Only the calls made after the reads appear in the log, so reading cells raised nothing. The
  // edited value "y" was already visible to Cell while the table stayed in edit.
  EXPECT_EQ(log.Entries(), Log({"update:x", "change@2", "change@1", "before-edit@1",
                                "change:Szoveg@1", "painted"}));
}

TEST(RowTable, ControlsHearFirstAndOnlyWhileEnabled) {
  RowTable table(SubtitleRowFields());
  Load(table, {"a"}, 1);
  Log log;
  // The form's handlers are set directly, while the control listens through a subscription that
  // only exists inside the block below.
  table.OnDataChange = [&](int) { log.push_back("form change"); };
  table.OnBeforeInsert = [&] { log.push_back("form before-insert"); };
  table.OnUpdateData = [&] { log.push_back("form update"); };
  auto names = [](const TableNotification& n) -> std::string {
    switch (n.event) {
      case TableEvent::kDataChange:
        // Field changes print the field index, so a write to Szoveg shows as "change 3".
        return n.field == kWholeRow ? "change" : "change " + std::to_string(n.field);
      case TableEvent::kUpdateData:
        return "update";
      case TableEvent::kBeforeInsert:
        return "before-insert";
      case TableEvent::kBeforeEdit:
        return "before-edit";
      case TableEvent::kStateChange:
        return "state";
    }
    return "?";
  };
  {
    ScopedSubscription control(
        table, [&](const TableNotification& n) { log.push_back("control " + names(n)); });
    table.Append();
    table.SetValue(kSzoveg, "b");
    table.Post();
    log.push_back("--");
    table.DisableControls();
    table.Append();
    table.Post();
    table.Edit();
    table.EnableControls();
  }
  log.push_back("--");
  table.Next();
  table.Prior();
  // In each group the control is heard before the form. Only the control sees state events and
  // before-edit here. While disabled, both still get before-insert, and one combined change comes
  // on enable. After the subscription ends, the control hears nothing.
  EXPECT_EQ(log, Log({"control before-insert",
                      "form before-insert",
                      "control state",
                      "control change",
                      "form change",
                      "control change 3",
                      "form change",
                      "control update",
                      "form update",
                      "control state",
                      "control change",
                      "form change",
                      "--",
                      "control before-insert",
                      "form before-insert",
                      "control before-edit",
                      "control state",
                      "control change",
                      "form change",
                      "--",
                      "form change"}));
}

TEST(RowTable, ListenersMayUnsubscribeDuringDelivery) {
  RowTable table(SubtitleRowFields());
  Load(table, {"a", "b"}, 1);
  int first_calls = 0;
  int second_calls = 0;
  SubscriptionId second = 0;
  // The first listener removes itself and the second, then adds a new one, all during delivery.
  // The expected counts show the second is skipped even for that same notification.
  SubscriptionId first = table.Subscribe([&](const TableNotification&) {
    ++first_calls;
    table.Unsubscribe(first);
    table.Unsubscribe(second);
    table.Subscribe([](const TableNotification&) {});
  });
  second = table.Subscribe([&](const TableNotification&) { ++second_calls; });
  table.Next();
  table.Prior();
  // Prior raises another notification, but the first listener had already removed itself, so it
  // ran only once.
  EXPECT_EQ(first_calls, 1);
  EXPECT_EQ(second_calls, 0);
}

TEST(RowTable, HandlersMayMoveTheCursorDuringANotification) {
  RowTable table(SubtitleRowFields());
  Load(table, {"a", "b", "c"}, 1);
  // The handler moves the cursor to row 3 before the insert happens, and the new row goes where
  // the cursor now is.
  table.OnBeforeInsert = [&] { table.Last(); };
  table.Insert();
  table.OnBeforeInsert = nullptr;
  EXPECT_EQ(table.State(), TableState::kInsert);
  EXPECT_EQ(table.RecNo(), 3);
  table.SetValue(kSzoveg, "x");
  // Cancelling inside the update handler stops the post: the pending row is dropped and the table
  // returns to browse.
  table.OnUpdateData = [&] { table.Cancel(); };
  table.Post();
  table.OnUpdateData = nullptr;
  EXPECT_EQ(ShownRows(table), "a,b,c");
  EXPECT_EQ(table.State(), TableState::kBrowse);
}

// A pass as the editor runs it: First, then RecordCount times (work on the current row; Next).
TEST(RowTable, PassesThatInsertAndDeleteKeepTheOrder) {
  constexpr int kRows = 1000;
  RowTable table(TranslationRowFields());
  const int szoveg = translation_field::kSzoveg;
  table.CreateDataSet();
  // Controls stay disabled for the whole pass, so none of the 3000 or so operations reaches a
  // handler.
  table.DisableControls();
  for (int i = 0; i < kRows; ++i) {
    table.Append();
    table.SetValue(szoveg, std::to_string(i));
    table.Post();
  }
  // Split: a new row after every row.
  table.First();
  // n is fixed at 1000 before the loop. Each step copies the current row, then inserts a copy
  // before the next row, or appends it at the end. The last Next skips past the original just
  // reached. Two rows "0","1" become "0","0b","1","1b".
  for (int i = 0, n = table.RecordCount(); i < n; ++i) {
    const std::string text = table.Value(szoveg);
    table.Next();
    if (table.Eof()) {
      table.Append();
    } else {
      table.Insert();
    }
    table.SetValue(szoveg, text + "b");
    table.Post();
    table.Next();
  }
  ASSERT_EQ(table.RecordCount(), 2 * kRows);
  for (int row = 1; row <= 2 * kRows; ++row) {
    // Odd rows hold the originals and even rows their copies; row 4 gives (4-1)/2 = 1 and "b", so
    // "1b".
    const std::string expected = std::to_string((row - 1) / 2) + (row % 2 == 0 ? "b" : "");
    ASSERT_EQ(table.Cell(row, szoveg), expected) << row;
  }
  // Delete every original row again.
  table.First();
  // n is 2000. Delete moves the cursor onto the following row, so each step either removes an
  // original or steps over a copy, and 2000 steps cover exactly 1000 of each.
  for (int i = 0, n = table.RecordCount(); i < n; ++i) {
    if (table.Value(szoveg).back() != 'b') {
      table.Delete();
    } else {
      table.Next();
    }
  }
  table.EnableControls();
  ASSERT_EQ(table.RecordCount(), kRows);
  for (int row = 1; row <= kRows; ++row) {
    ASSERT_EQ(table.Cell(row, szoveg), std::to_string(row - 1) + "b") << row;
  }
}

// WriteCurrentRow leaves a table as Edit, SetValue for each value and Post leave it, and is
// heard the same, whatever state the table is in.
struct RowWriteCase {
  std::string name;
  std::vector<std::string> rows;
  int current;
  // Runs before the subscription and the log are attached, so its notifications are never
  // compared.
  std::function<void(RowTable&)> before;  // after the load, before the log starts
  // When set, replaces the form's before-edit handler for the run.
  std::function<void(RowTable&)> on_before_edit;
};

std::vector<RowWriteCase> RowWriteCases() {
  const auto disable = [](RowTable& t) { t.DisableControls(); };
  return {
      {"ControlsDisabledOnABrowsedRow", {"a", "b", "c"}, 2, disable, nullptr},
      {"ControlsEnabled", {"a", "b"}, 2, nullptr, nullptr},
      {"RightAfterFirst",
       {"a", "b"},
       2,
       [](RowTable& t) {
         t.First();
         t.DisableControls();
       },
       nullptr},
      {"RowInEditState",
       {"a", "b"},
       1,
       [](RowTable& t) {
         t.DisableControls();
         t.Edit();
         // Leaves the row already in edit with a written value, so the write must keep this
         // pending Kezdes.
         t.SetValue(subtitle_field::kKezdes, "1");
       },
       nullptr},
      {"RowInInsertState",
       {"a", "b"},
       2,
       [](RowTable& t) {
         t.DisableControls();
         // Leaves a blank pending row at 2 for the write to fill.
         t.Insert();
       },
       nullptr},
      {"EmptyTable", {}, 0, disable, nullptr},
      {"BeforeEditHandlerMovesTheCursor",
       {"a", "b", "c"},
       1,
       disable,
       [](RowTable& t) {
         // Clears itself so a later before-edit cannot run it again, then moves to the last row
         // during the notification.
         t.OnBeforeEdit = nullptr;
         t.Last();
       }},
  };
}

struct TableTrace {
  Log log;
  std::string cells;
  int rec_no = 0;
  std::string state;
  bool bof = false;
  bool eof = false;
};

// Builds the same table twice, once writing with WriteCurrentRow and once with Edit, three
// SetValue calls and Post. The subscription logs the raw event and field numbers, and the form
// entries are added after them. So each listener's own order is compared, but not the interleaving
// between the two.
TableTrace WriteRow(const RowWriteCase& c, bool at_once) {
  RowTable table(SubtitleRowFields());
  Load(table, c.rows, c.current);
  if (c.before)
    c.before(table);
  TableTrace trace;
  ScopedSubscription control(table, [&](const TableNotification& n) {
    trace.log.push_back("control " + std::to_string(static_cast<int>(n.event)) + " " +
                        std::to_string(n.field));
  });
  NotificationLog form(table);
  if (c.on_before_edit)
    table.OnBeforeEdit = [&] { c.on_before_edit(table); };
  const std::string long_text(230, 'y');
  if (at_once) {
    table.WriteCurrentRow(
        {{kSzoveg, long_text}, {subtitle_field::kSorszam, "9"}, {subtitle_field::kBetu38, "t"}});
  } else {
    table.Edit();
    table.SetValue(kSzoveg, long_text);
    table.SetValue(subtitle_field::kSorszam, "9");
    table.SetValue(subtitle_field::kBetu38, "t");
    table.Post();
  }
  // Enabling brings any change held back while disabled into the form log before it is copied.
  if (table.ControlsDisabled())
    table.EnableControls();
  for (const std::string& entry : form.Entries())
    trace.log.push_back(entry);
  for (int row = 1; row <= table.ShownRowCount(); ++row) {
    // Every field of every shown row is dumped, including the calculated row number, so the stored
    // "9" and the 220-character cut are both compared.
    for (int field = 0; field < table.FieldCount(); ++field)
      trace.cells += table.CellText(row, field) + "|";
    trace.cells += "\n";
  }
  trace.rec_no = table.RecNo();
  trace.state = StateName(table.State());
  trace.bof = table.Bof();
  trace.eof = table.Eof();
  return trace;
}

TEST(RowTable, WriteCurrentRowIsEditSetValueAndPost) {
  for (const RowWriteCase& c : RowWriteCases()) {
    SCOPED_TRACE(c.name);
    // The Edit, SetValue and Post run is the reference; WriteCurrentRow must match it in every
    // part of the trace.
    const TableTrace expected = WriteRow(c, false);
    const TableTrace written = WriteRow(c, true);
    EXPECT_EQ(written.log, expected.log);
    EXPECT_EQ(written.cells, expected.cells);
    EXPECT_EQ(written.rec_no, expected.rec_no);
    EXPECT_EQ(written.state, expected.state);
    EXPECT_EQ(written.bof, expected.bof);
    EXPECT_EQ(written.eof, expected.eof);
  }
}

// A row rewritten is written over its old bytes when the new row takes no more: the values
// written may be the row's own, moved between fields, and every row keeps its own values, in a
// row appended by Post as in one appended packed.
TEST(RowTable, ARowRewrittenFromItsOwnValuesKeepsThem) {
  struct RewriteCase {
    std::string name;
    std::string first;   // the row's Szoveg
    std::string second;  // its Szoveg2
  };
  const std::vector<RewriteCase> cases{
      {"SameLengths", "abc", "xyz"},
      {"TheFirstFieldGrows", "a", "wxyz"},
      {"TheFirstFieldShrinks", "abcdefgh", "x"},
      {"OneEmpty", "", "long enough text"},
  };
  // Each case runs on a row added by Post and on one added in a packed batch, since the two may be
  // stored differently.
  for (const bool packed : {false, true}) {
    for (const RewriteCase& c : cases) {
      SCOPED_TRACE(c.name + (packed ? " packed" : " posted"));
      RowTable table(SubtitleRowFields());
      table.CreateDataSet();
      if (packed) {
        AppendPackedTexts(table, {"before", c.first, "after"});
      } else {
        Load(table, {"before", c.first, "after"}, 0);
      }
      // Row 2 is the row holding c.first, between neighbours that must stay untouched.
      table.SetRecNo(2);
      table.Edit();
      table.SetValue(subtitle_field::kSzoveg2, c.second);
      table.SetValue(subtitle_field::kKezdes, "00:00:00,000");
      table.Post();
      // The rewrites below run with controls disabled.
      table.DisableControls();
      // Szoveg and Szoveg2 swapped, each written from a view of the other in the row itself.
      table.WriteCurrentRow({{kSzoveg, table.Cell(2, subtitle_field::kSzoveg2)},
                             {subtitle_field::kSzoveg2, table.Cell(2, kSzoveg)},
                             {subtitle_field::kKezdes, "00:00:01,000"}});
      // Both values were read from the row being overwritten, yet each arrives intact in the other
      // field.
      EXPECT_EQ(table.Cell(2, kSzoveg), c.second);
      EXPECT_EQ(table.Cell(2, subtitle_field::kSzoveg2), c.first);
      EXPECT_EQ(table.Cell(2, subtitle_field::kKezdes), "00:00:01,000");
      // Shorter, then longer than the row ever was.
      table.WriteCurrentRow({{kSzoveg, ""}, {subtitle_field::kKezdes, ""}});
      // Emptying Szoveg and Kezdes must not shift or damage the Szoveg2 stored after them.
      EXPECT_EQ(table.Cell(2, subtitle_field::kSzoveg2), c.first);
      table.WriteCurrentRow({{kSzoveg, k230}});
      // A value longer than the row ever held is cut to 220 and still leaves the other field
      // intact.
      EXPECT_EQ(table.Cell(2, kSzoveg), k230.substr(0, 220));
      EXPECT_EQ(table.Cell(2, subtitle_field::kSzoveg2), c.first);
      // The neighbouring rows keep their values after the row between them grew and shrank.
      EXPECT_EQ(table.Cell(1, kSzoveg), "before");
      EXPECT_EQ(table.Cell(3, kSzoveg), "after");
      table.EnableControls();
    }
  }
}

TEST(RowTable, WriteCurrentRowRefusesAnUnknownField) {
  RowTable table(SubtitleRowFields());
  Load(table, {"a"}, 1);
  table.DisableControls();
  // Field 99 does not exist. The whole write is refused, including the valid Szoveg value listed
  // before it.
  EXPECT_THROW(table.WriteCurrentRow({{kSzoveg, "b"}, {99, "x"}}), std::out_of_range);
  EXPECT_EQ(table.Cell(1, kSzoveg), "a");
  // The refused write started no edit, so the table is still in browse.
  EXPECT_EQ(table.State(), TableState::kBrowse);
}

}  // namespace
}  // namespace dataset
