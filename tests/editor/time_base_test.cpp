// The Frame/Time switch, the shift of all rows, the detailed shift window and the frame-rate
// conversion window, driven through the editor.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor/fps_valtas.h"
#include "editor/reszletes.h"
#include "editor/rules/frame_rates.h"
#include "row_command_rig.h"
#include "timecode/time_base.h"
#include "timecode/timecode.h"

namespace editor {

using rules::StandardFrameRates;
namespace {

using testing::Row;
using testing::RowCommandRig;
using Strings = std::vector<std::string>;
namespace field = dataset::subtitle_field;

// This message is expected whenever a shift of zero is asked for, both by the shift of all rows
// and by the detailed shift window.
const std::string kZeroShift = "message: Felhívás | 0-val nem lenne értelme módosítani! |";

// An editor whose values are in `base`, as a load leaves it, with the switch enabled.
struct TimeBaseRig : RowCommandRig {
  // CurrentTimeBase is set to the base the rows are written in. cbFps starts at 25, the rate the
  // single-rate tests below use to work out their frames.
  explicit TimeBaseRig(std::string_view base, std::vector<Row> rows = {})
      : RowCommandRig(base, std::move(rows)) {
    program.state.CurrentTimeBase = std::string(base);
    editor().beosztas.SetEnabled(true);
    editor().Batvaltas.SetEnabled(true);
    editor().Breszletes.SetEnabled(true);
    editor().cbFps.SetItemIndex(editor().cbFps.IndexOf("25"));
  }
  // Going through the driver makes the choice as a user would, so the combo's change handler runs.
  // SameBaseChangesNothingAndEmptyTableStillSwitches calls that handler itself instead.
  void Choose(std::string_view base) {
    driver.Choose(editor().beosztas, editor().beosztas.IndexOf(base));
  }
  // Sets the sign and the amount, then clicks Bmodok, the button that shifts every row.
  void Shift(std::string_view sign, std::string_view amount) {
    editor().CbPM.SetItemIndex(editor().CbPM.IndexOf(sign));
    editor().Emodositas.SetText(amount);
    driver.Click(editor().Bmodok);
  }
  // This is true only when both save controls are enabled, which is how these tests tell that a
  // command marked the rows as changed.
  bool Modified() { return editor().Bmentes.Enabled() && editor().Mentes1.Enabled(); }
};

// Row i starts at frame i*100 and ends at i*100+50, so row 3 runs from 300 to 350. The detailed
// shift checks rebuild these numbers to see which rows moved.
std::vector<Row> FrameRows(int count) {
  std::vector<Row> rows;
  for (int i = 1; i <= count; ++i)
    rows.push_back({std::to_string(i * 100), std::to_string(i * 100 + 50), "t"});
  return rows;
}

// ---- The Frame/Time switch -------------------------------------------------------------------

TEST(TimeBaseSwitch, TimeToFrameConvertsAndDisablesTimeCommands) {
  // At 25 frames a second a frame lasts 40 ms, so 1,000 s becomes frame 25, 39 ms falls in frame
  // 0, and empty times become "0". Row 2 was current, yet the switch leaves row 1 current. The
  // shift box resets to "0", the start box takes at most six digits, and the controls tied to time
  // codes are disabled.
  TimeBaseRig rig("Time", {{"00:00:01,000", "00:00:00,039", "a"}, {"", "", "b"}});
  rig.editor().cds.SetRecNo(2);
  rig.Choose("Frame");
  TFelirat& f = rig.editor();
  EXPECT_EQ(rig.Column(field::kKezdes), (Strings{"25", "0"}));
  EXPECT_EQ(rig.Column(field::kBefejezes), (Strings{"0", "0"}));
  EXPECT_EQ(rig.program.state.CurrentTimeBase, "Frame");
  EXPECT_EQ(f.cds.RecNo(), 1);
  EXPECT_EQ(f.kezdes.Text(), "25");
  EXPECT_EQ(f.Emodositas.Text(), "0");
  EXPECT_EQ(f.kezdes.MaxLength(), 6);
  EXPECT_FALSE(f.B12.Enabled());
  EXPECT_FALSE(f.BAtfedes.Enabled());
  EXPECT_FALSE(f.Cbtobb.Enabled());
  EXPECT_FALSE(f.SEbetu.Enabled());
  EXPECT_FALSE(f.Fszazalek.Visible());
  EXPECT_FALSE(rig.program.state.InternalUpdate);
  EXPECT_FALSE(f.cds.ControlsDisabled());
  EXPECT_TRUE(rig.Modified());
}

TEST(TimeBaseSwitch, FrameToTimeConvertsAndCountsFlagsAfresh) {
  const std::string long_line(40, 'x');
  // At the default 25, frame 25 becomes 1 s and frame 1 becomes 40 ms. The switch also works out
  // the row flags again: the 40-letter line marks kBetu38, the three lines of "a|b|c" mark kSor3,
  // and both counters end at 1 whatever they held before.
  TimeBaseRig rig("Frame", {{"25", "1", long_line}, {"", "50", "a|b|c"}, {"", "", "ok"}});
  // Counters gone astray in Frame base are put right by the switch.
  rig.program.state.LongLineRowCount = 7;
  rig.program.state.ManyLineRowCount = 0;
  rig.Choose("Time");
  TFelirat& f = rig.editor();
  EXPECT_EQ(rig.Column(field::kKezdes), (Strings{"00:00:01,000", "00:00:02,000", "00:00:00,000"}));
  EXPECT_EQ(rig.Column(field::kBefejezes),
            (Strings{"00:00:00,040", "00:00:02,000", "00:00:00,000"}));
  EXPECT_EQ(rig.Column(field::kBetu38), (Strings{"t", "", ""}));
  EXPECT_EQ(rig.Column(field::kSor3), (Strings{"", "t", ""}));
  EXPECT_EQ(rig.program.state.LongLineRowCount, 1);
  EXPECT_EQ(rig.program.state.ManyLineRowCount, 1);
  EXPECT_EQ(f.Emodositas.Text(), "00:00:00,000");
  EXPECT_TRUE(f.B12.Enabled());
  EXPECT_TRUE(f.Cbtobb.Enabled());
  EXPECT_FALSE(f.Cbtobb.Checked());
  EXPECT_EQ(rig.program.state.CurrentTimeBase, "Time");
}

// Switching back and forth at the editor's default rate with nothing edited in between.
// The frame rows stand for a ".sub" file; the time rows for a SubRip file timed to whole
// seconds and half seconds.
TEST(TimeBaseSwitch, BackAndForthDoesNotDrift) {
  // At 23,976 the frame rows come back exactly after an even number of switches. The time rows
  // move once, to the start of their frame, and then stay there. For the end, 3,5 s times 23,976
  // is 83,916, which is frame 83; its start, 3461,8 ms, is shown as 3,462.
  struct Case {
    std::string base;
    std::vector<Row> rows;
    Strings switches;
    Strings starts;
    Strings ends;
  };
  const std::vector<Case> cases = {
      {"Frame",
       {{"25", "33", "Egy"}, {"81", "100", "Kett"}},
       {"Time", "Frame", "Time", "Frame"},
       {"25", "81"},
       {"33", "100"}},
      {"Frame",
       {{"25", "33", "Egy"}, {"81", "100", "Kett"}},
       {"Time", "Frame", "Time"},
       {"00:00:01,043", "00:00:03,379"},
       {"00:00:01,377", "00:00:04,171"}},
      // 2,000 s lies in frame 47, which starts at 1960,3 ms; from there on nothing moves.
      {"Time",
       {{"00:00:02,000", "00:00:03,500", "a"}},
       {"Frame", "Time"},
       {"00:00:01,961"},
       {"00:00:03,462"}},
      {"Time",
       {{"00:00:02,000", "00:00:03,500", "a"}},
       {"Frame", "Time", "Frame", "Time", "Frame", "Time"},
       {"00:00:01,961"},
       {"00:00:03,462"}},
  };
  for (const Case& c : cases) {
    TimeBaseRig rig(c.base, c.rows);
    // This overrides the rig's 25 so that the rate is not a whole number.
    rig.editor().cbFps.SetItemIndex(rig.editor().cbFps.IndexOf("23,976"));
    for (const std::string& base : c.switches)
      rig.Choose(base);
    EXPECT_EQ(rig.Column(field::kKezdes), c.starts) << c.base << " " << c.switches.size();
    EXPECT_EQ(rig.Column(field::kBefejezes), c.ends) << c.base << " " << c.switches.size();
  }
}

// Random frame-based subtitles switched to Time and back at every rate of the list come back
// as they were; random time-based ones settle after the first round trip.
TEST(TimeBaseSwitch, RandomSubtitlesDoNotDrift) {
  // The fixed seed makes every run draw the same rows, so a failure repeats. Frame starts grow by
  // 0 to 300 frames and each row lasts 1 to 150 frames. Each time row starts and ends at a single
  // moment drawn from the whole day, up to 86399999 ms.
  std::mt19937 random(2106);
  std::uniform_int_distribution<int> gap(0, 300), length(1, 150);
  std::uniform_int_distribution<int64_t> any_time(0, 86'399'999);
  for (const std::string& rate : StandardFrameRates()) {
    SCOPED_TRACE(rate);
    for (int subtitle = 0; subtitle < 8; ++subtitle) {
      std::vector<Row> frame_rows, time_rows;
      int start = 0;
      for (int i = 0; i < 40; ++i) {
        start += gap(random);
        frame_rows.push_back({std::to_string(start), std::to_string(start + length(random)), "t"});
        const int64_t ms = any_time(random);
        time_rows.push_back({timecode::MsToTimeCode(ms), timecode::MsToTimeCode(ms), "t"});
      }
      TimeBaseRig frames(timecode::kTimeBaseFrame, frame_rows);
      frames.editor().cbFps.SetItemIndex(frames.editor().cbFps.IndexOf(rate));
      const Strings starts = frames.Column(field::kKezdes);
      const Strings ends = frames.Column(field::kBefejezes);
      frames.Choose("Time");
      frames.Choose("Frame");
      // Frame rows must come back unchanged after one round trip at every rate.
      ASSERT_EQ(frames.Column(field::kKezdes), starts);
      ASSERT_EQ(frames.Column(field::kBefejezes), ends);

      TimeBaseRig times(timecode::kTimeBaseTime, time_rows);
      times.editor().cbFps.SetItemIndex(times.editor().cbFps.IndexOf(rate));
      // Time rows may move on the first round trip, but the second round trip must leave them
      // where the first one put them.
      times.Choose("Frame");
      times.Choose("Time");
      const Strings settled = times.Column(field::kKezdes);
      times.Choose("Frame");
      times.Choose("Time");
      ASSERT_EQ(times.Column(field::kKezdes), settled);
      // The rate name comes from the same list the combo offers, so ParseFrameRate is expected to
      // yield a value here.
      const std::optional<timecode::FrameRate> r = timecode::ParseFrameRate(rate);
      // Each settled start is no later than the drawn one and lies in the same frame at this rate.
      // So the first round trip moves a time back only as far as a point within its own frame.
      for (size_t i = 0; i < settled.size(); ++i) {
        const int64_t was = timecode::TimeCodeToMs(time_rows[i].start);
        const int64_t now = timecode::TimeCodeToMs(settled[i]);
        ASSERT_LE(now, was) << time_rows[i].start;
        ASSERT_EQ(timecode::MsToFrames(now, *r), timecode::MsToFrames(was, *r))
            << time_rows[i].start;
      }
    }
  }
}

// Setting the combo to the base already in use and calling the change handler directly converts
// nothing and marks nothing. The empty table still switches: it is marked as changed, the shift
// box shows a zero time code, and the start box takes 12 characters, the length of "00:00:00,000".
TEST(TimeBaseSwitch, SameBaseChangesNothingAndEmptyTableStillSwitches) {
  TimeBaseRig same("Frame", {{"25", "50", "a"}});
  same.editor().beosztas.SetItemIndex(same.editor().beosztas.IndexOf("Frame"));
  same.editor().beosztasChange();
  EXPECT_EQ(same.Column(field::kKezdes), (Strings{"25"}));
  EXPECT_FALSE(same.Modified());

  TimeBaseRig empty("Frame");
  empty.Choose("Time");
  EXPECT_TRUE(empty.Modified());
  EXPECT_EQ(empty.editor().Emodositas.Text(), "00:00:00,000");
  EXPECT_EQ(empty.editor().kezdes.MaxLength(), 12);
}

// The three combos only take choices from their lists. Typing "Time1" into each one leaves its
// text as it was, and the time base is still Frame.
TEST(TimeBaseSwitch, ChooseOnlyBoxesTakeNoTyping) {
  TimeBaseRig rig("Frame", {{"25", "50", "a"}});
  TFelirat& f = rig.editor();
  for (ui::ComboBox* box : {&f.beosztas, &f.cbFps, &f.CbPM}) {
    const std::string before = box->Text();
    rig.driver.Focus(*box);
    rig.driver.Type("Time1");
    EXPECT_EQ(box->Text(), before) << box->Name();
  }
  EXPECT_EQ(rig.program.state.CurrentTimeBase, "Frame");
}

// ---- The shift of all rows --------------------------------------------------------------------

TEST(ShiftAllTimes, FrameBaseClampsAndKeepsTheCurrentRow) {
  // Minus 100 stops 50 and 80 at 0 rather than letting them go negative, turns 200 into 100 and
  // turns 999999 into 999899. The empty row 3 stays empty. Plus 1 then lifts the clamped ends to
  // 1. Row 2 stays current, and its start box shows 101.
  TimeBaseRig rig("Frame", {{"50", "80", "a"}, {"200", "999999", "b"}, {"", "", "c"}});
  rig.editor().cds.SetRecNo(2);
  rig.Shift("-", "100");
  EXPECT_EQ(rig.Column(field::kKezdes), (Strings{"0", "100", ""}));
  EXPECT_EQ(rig.Column(field::kBefejezes), (Strings{"0", "999899", ""}));
  rig.Shift("+", "1");
  EXPECT_EQ(rig.Column(field::kBefejezes), (Strings{"1", "999900", ""}));
  TFelirat& f = rig.editor();
  EXPECT_EQ(f.cds.RecNo(), 2);
  EXPECT_EQ(f.kezdes.Text(), "101");
  EXPECT_EQ(f.Emodositas.Text(), "0");
  EXPECT_TRUE(rig.Modified());
  EXPECT_FALSE(rig.program.state.InternalUpdate);
  EXPECT_FALSE(f.cds.ControlsDisabled());
  EXPECT_FALSE(f.Fszazalek.Visible());
}

TEST(ShiftAllTimes, TimeBaseClampsAtTheDayEndAndCountsEmptyAsZero) {
  // Plus 5 s stops both 23:59:58 and 23:59:59 at 24:00:00,000 instead of wrapping. The empty start
  // of row 2 counts as zero and becomes 00:00:05,000, unlike in the Frame base, where empty values
  // stay empty.
  TimeBaseRig rig("Time", {{"23:59:58,000", "23:59:59,000", "a"}, {"", "00:00:01,000", "b"}});
  rig.Shift("+", "00:00:05,000");
  EXPECT_EQ(rig.Column(field::kKezdes), (Strings{"24:00:00,000", "00:00:05,000"}));
  EXPECT_EQ(rig.Column(field::kBefejezes), (Strings{"24:00:00,000", "00:00:06,000"}));
  EXPECT_EQ(rig.editor().Emodositas.Text(), "00:00:00,000");
}

TEST(ShiftAllTimes, ZeroOrInvalidAmountChangesNothing) {
  struct Case {
    std::string base;
    std::string amount;
    std::string message_start;
  };
  // Zero in either base brings kZeroShift. The other two amounts are refused with a different
  // message, and for those only the "message: " start is checked. In every case the row keeps its
  // value.
  const std::vector<Case> cases = {
      {"Frame", "0", kZeroShift},
      {"Time", "00:00:00,000", kZeroShift},
      {"Time", "00:61:00,000", "message: "},
      {"Frame", "012", "message: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base + " " + c.amount);
    const std::string start = c.base == "Time" ? "00:00:01,000" : "25";
    TimeBaseRig rig(c.base, {{start, start, "a"}});
    rig.AnswerOk();
    rig.Shift("+", c.amount);
    EXPECT_EQ(rig.Column(field::kKezdes), (Strings{start}));
    EXPECT_FALSE(rig.Modified());
    ASSERT_EQ(rig.Messages().size(), 1u);
    // An rfind from position 0 is a starts-with test.
    EXPECT_EQ(rig.Messages()[0].rfind(c.message_start, 0), 0u) << rig.Messages()[0];
    EXPECT_EQ(rig.driver.Verify(), "");
  }
}

TEST(ShiftAllTimes, ShiftBoxKeys) {
  TimeBaseRig rig("Time", {{"00:00:01,000", "00:00:02,000", "a"}});
  TFelirat& f = rig.editor();
  struct Case {
    int caret;
    ui::Key key;
    ui::ShiftState shift;
    bool refused;
  };
  // In a time code, positions 2, 5 and 8 hold the two colons and the comma. Delete is refused
  // there and allowed at the digit at position 3. Arrows pressed with Shift are refused, while a
  // plain Left passes.
  const std::vector<Case> cases = {
      {2, ui::keys::kDelete, {}, true},        {5, ui::keys::kDelete, {}, true},
      {8, ui::keys::kDelete, {}, true},        {3, ui::keys::kDelete, {}, false},
      {4, ui::keys::kLeft, ui::kShift, true},  {4, ui::keys::kLeft, {}, false},
      {4, ui::keys::kRight, ui::kShift, true}, {4, ui::keys::kUp, ui::kShift, true},
  };
  for (const Case& c : cases) {
    ui::Key key = c.key;
    f.Emodositas.SetSelStart(c.caret);
    f.EmodositasKeyDown(key, c.shift);
    // The key is passed by reference, and the handler clears it to 0 when it refuses the key.
    EXPECT_EQ(key == 0, c.refused) << c.caret << " " << c.key;
  }
  // Typing goes through the time-code filter; Enter shifts every row.
  rig.driver.Focus(f.Emodositas);
  f.Emodositas.SetText("");
  // The stray "a" is dropped by the filter. Enter then shifts the row by 2 s, from 1 s to 3 s, and
  // the box resets to zero.
  rig.driver.Type("00a:00:02,000");
  EXPECT_EQ(f.Emodositas.Text(), "00:00:02,000");
  rig.driver.Press(ui::keys::kReturn);
  EXPECT_EQ(rig.Column(field::kKezdes), (Strings{"00:00:03,000"}));
  EXPECT_EQ(f.Emodositas.Text(), "00:00:00,000");
}

// ---- The detailed shift ---------------------------------------------------------------------

struct DetailedCase {
  // The row the shift starts from. The other fields give the direction, the last row of the range,
  // which of the two values move, and the expected outcome for each of the twelve FrameRows.
  std::string name;
  int current;
  bool upwards;
  std::string to_row;  // empty: "Az összeset"
  bool starts, ends;
  Strings changed;  // "s" start and end moved by 7, "e" only the end, "-" nothing
};

// Ranges include both the current row and the row typed. Up from 10 to 5 moves rows 5 to 10, and
// down from 3 with no row given moves rows 3 to 12. Up from 2 moves rows 1 and 2, and down from 3
// to 4 moves rows 3 and 4. With only the ends ticked, the starts stay put.
TEST(DetailedShift, ChangesTheRangeAndReturnsToTheEditor) {
  const std::vector<DetailedCase> cases = {
      {"up to row 5",
       10,
       true,
       "5",
       true,
       true,
       {"-", "-", "-", "-", "s", "s", "s", "s", "s", "s", "-", "-"}},
      {"down, all",
       3,
       false,
       "",
       true,
       true,
       {"-", "-", "s", "s", "s", "s", "s", "s", "s", "s", "s", "s"}},
      {"up, all, ends only",
       2,
       true,
       "",
       false,
       true,
       {"e", "e", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {"down to row 4",
       3,
       false,
       "4",
       true,
       true,
       {"-", "-", "s", "s", "-", "-", "-", "-", "-", "-", "-", "-"}},
  };
  for (const DetailedCase& c : cases) {
    SCOPED_TRACE(c.name);
    TimeBaseRig rig("Frame", FrameRows(12));
    TFelirat& f = rig.editor();
    f.cds.SetRecNo(c.current);
    f.Emodositas.SetText("7");
    TReszletes& w = *rig.program.Reszletes;
    // The window opens with the editor's amount of 7 and the current row's start, and the editor
    // stays hidden until the window closes.
    rig.driver.OnModal("Reszletes", [&] {
      EXPECT_EQ(w.Emodositas2.Text(), "7");
      EXPECT_EQ(w.Edit4.Text(), std::to_string(c.current * 100));
      EXPECT_FALSE(f.Visible());
      rig.driver.Click(c.upwards ? w.Felfele : w.Lefele);
      if (!c.to_row.empty()) {
        rig.driver.Click(w.RB4);
        rig.driver.Type(c.to_row);
      }
      w.cbKezdo.SetChecked(c.starts);
      w.cbBefejezo.SetChecked(c.ends);
      rig.driver.Click(w.Bmodok);
    });
    rig.driver.Click(f.Breszletes);
    EXPECT_EQ(rig.driver.Verify(), "");
    for (int row = 1; row <= 12; ++row) {
      const std::string& how = c.changed[row - 1];
      // Ends move for both "s" and "e", while starts move only for "s".
      const int moved = how == "-" ? 0 : 7;
      EXPECT_EQ(f.cds.Cell(row, field::kKezdes),
                std::to_string(row * 100 + (how == "s" ? moved : 0)))
          << row;
      EXPECT_EQ(f.cds.Cell(row, field::kBefejezes), std::to_string(row * 100 + 50 + moved)) << row;
    }
    // The current row the editor had is restored after the window closes.
    EXPECT_EQ(f.cds.RecNo(), c.current);
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(rig.Modified());
    EXPECT_FALSE(rig.program.state.InternalUpdate);
  }
}

// From row 3, the row typed going up leads to `smaller`, and the rows typed going down lead to
// `larger`. A zero amount is reported first, then the row check. After each refusal the window
// stays open, Button1 closes it, and no row has changed.
TEST(DetailedShift, RefusalsKeepTheWindowOpen) {
  struct Case {
    std::string amount;
    bool upwards;
    std::string to_row;
    Strings messages;
  };
  const std::string larger = "message: Felhívás | Kérem nagyobb számot üssön be a darabhoz! |";
  const std::string smaller = "message: Felhívás | Kérem kisebb számot üssön be a darabhoz! |";
  const std::vector<Case> cases = {
      {"0", false, "", {kZeroShift}},
      {"5", true, "9", {smaller}},
      {"5", false, "3", {larger}},
      {"5", false, "0", {larger}},
      {"0", false, "2", {kZeroShift, larger}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount + " " + c.to_row);
    TimeBaseRig rig("Frame", FrameRows(5));
    TFelirat& f = rig.editor();
    f.cds.SetRecNo(3);
    f.Emodositas.SetText(c.amount);
    TReszletes& w = *rig.program.Reszletes;
    rig.driver.OnModal("Reszletes", [&] {
      // One OK reply is readied for each message the case expects.
      for (std::size_t i = 0; i < c.messages.size(); ++i)
        rig.AnswerOk();
      rig.driver.Click(c.upwards ? w.Felfele : w.Lefele);
      if (!c.to_row.empty()) {
        rig.driver.Click(w.RB4);
        rig.driver.Type(c.to_row);
      }
      rig.driver.Click(w.Bmodok);
      EXPECT_TRUE(w.Visible());
      rig.driver.Click(w.Button1);
    });
    rig.driver.Click(f.Breszletes);
    EXPECT_EQ(rig.driver.Verify(), "");
    EXPECT_EQ(rig.Messages(), c.messages);
    EXPECT_EQ(rig.Column(field::kKezdes), (Strings{"100", "200", "300", "400", "500"}));
    EXPECT_FALSE(rig.Modified());
    EXPECT_TRUE(f.Visible());
  }
}

// Bmodok stays enabled while at least one of cbKezdo and cbBefejezo is ticked, and is disabled
// when neither is.
TEST(DetailedShift, NothingTickedDisablesTheButton) {
  TimeBaseRig rig("Time", {{"00:00:01,000", "00:00:02,000", "a"}});
  TReszletes& w = *rig.program.Reszletes;
  w.cbKezdo.SetChecked(false);
  EXPECT_TRUE(w.Bmodok.Enabled());
  w.cbBefejezo.SetChecked(false);
  EXPECT_FALSE(w.Bmodok.Enabled());
  w.cbKezdo.SetChecked(true);
  EXPECT_TRUE(w.Bmodok.Enabled());
}

// Minus 1,5 s stops the 1 s start at zero, turns 4 s into 2,5 s and turns the 2 s end into 0,5 s.
// The empty end counts as zero and is written as 00:00:00,000.
TEST(DetailedShift, TimeBaseShiftsBackwards) {
  TimeBaseRig rig("Time", {{"00:00:01,000", "00:00:02,000", "a"}, {"00:00:04,000", "", "b"}});
  TFelirat& f = rig.editor();
  TReszletes& w = *rig.program.Reszletes;
  f.Emodositas.SetText("00:00:1");  // not a whole time code: the window starts from zero
  rig.driver.OnModal("Reszletes", [&] {
    EXPECT_EQ(w.Emodositas2.Text(), "00:00:00,000");
    w.CbPMR.SetItemIndex(w.CbPMR.IndexOf("-"));
    w.Emodositas2.SetText("00:00:01,500");
    rig.driver.Click(w.Bmodok);
  });
  rig.driver.Click(f.Breszletes);
  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_EQ(rig.Column(field::kKezdes), (Strings{"00:00:00,000", "00:00:02,500"}));
  EXPECT_EQ(rig.Column(field::kBefejezes), (Strings{"00:00:00,500", "00:00:00,000"}));
}

// ---- The frame-rate conversion ----------------------------------------------------------------

TEST(FpsConversion, ScalesEveryRowAndReports) {
  // Going from 25 to 23,976 multiplies every value by 23,976/25. Frame 1000 gives 959,04, frame
  // 2000 gives 1918,08 and 10 s gives 9590,4 ms, each written to the nearest whole. Zeros stay
  // zero and empty values stay empty.
  struct Case {
    std::string base;
    std::vector<Row> rows;
    Strings starts;
    Strings ends;
  };
  const std::vector<Case> cases = {
      {"Frame", {{"1000", "0", "a"}, {"", "2000", "b"}}, {"959", ""}, {"0", "1918"}},
      {"Time",
       {{"00:00:10,000", "00:00:00,000", "a"}, {"", "00:00:20,000", "b"}},
       {"00:00:09,590", ""},
       {"00:00:00,000", "00:00:19,181"}},  // 19180,8 ms
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    TimeBaseRig rig(c.base, c.rows);
    TFpsValtas& w = *rig.program.FpsValtas;
    rig.driver.OnModal("FpsValtas", [&] {
      // Both lists start empty. Choosing the first rate fills the second list with the other rates
      // and preselects its first item.
      EXPECT_EQ(w.cb1.Text(), "");
      EXPECT_TRUE(w.cb2.Items().empty());
      rig.driver.Choose(w.cb1, w.cb1.IndexOf("23,976"));
      EXPECT_EQ(w.cb2.Items(), (Strings{"15", "20", "24", "25", "29,976", "30"}));
      EXPECT_EQ(w.cb2.Text(), "15");
      rig.driver.Choose(w.cb1, w.cb1.IndexOf("25"));
      rig.driver.Choose(w.cb2, w.cb2.IndexOf("23,976"));
      // The window has left the screen when the report shows.
      rig.driver.OnModal("Kiszoveg", [&] {
        EXPECT_FALSE(w.Visible());
        EXPECT_TRUE(rig.editor().Visible());
        rig.driver.Click(rig.program.Kiszoveg->Bok);
      });
      rig.driver.Click(w.Button1);
    });
    rig.driver.Click(rig.editor().Batvaltas);
    EXPECT_EQ(rig.driver.Verify(), "");
    EXPECT_EQ(rig.Column(field::kKezdes), c.starts);
    EXPECT_EQ(rig.Column(field::kBefejezes), c.ends);
    EXPECT_EQ(rig.Messages(), (Strings{"message: FPS módosítás | Az átváltás megtörtént! |"}));
    EXPECT_TRUE(rig.Modified());
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(rig.program.state.InternalUpdate);
  }
}

// Through the window, every value goes to the nearest whole frame or millisecond: a rate close
// to the old one keeps the values, a faster rate and back gives them back, a slower rate and
// back settles after the first round trip.
TEST(FpsConversion, NearestValuesThereAndBack) {
  // A change between 23,976 and 24 moves each value by about a thousandth. Frames 25 and 250
  // therefore stay where they are, while 1 s becomes 1,001 s.
  struct Case {
    std::string base;
    std::vector<Row> rows;
    Strings rates;  // from, to, from, to, ...
    Strings starts;
    Strings ends;
  };
  const std::vector<Case> cases = {
      {"Frame", {{"25", "250", "Egy"}}, {"23,976", "24"}, {"25"}, {"250"}},  // 25,03; 250,25
      {"Time",
       {{"00:00:01,000", "00:01:40,000", "a"}},
       {"23,976", "24"},
       {"00:00:01,001"},
       {"00:01:40,100"}},  // 1001,001; 100100,1
      {"Time",
       {{"00:00:10,000", "00:01:40,000", "a"}},
       {"23,976", "25"},
       {"00:00:10,427"},
       {"00:01:44,271"}},  // 10427,09; 104270,94
      {"Frame", {{"959", "1000", "a"}}, {"23,976", "25", "25", "23,976"}, {"959"}, {"1000"}},
      {"Frame", {{"1", "3", "a"}}, {"24", "25", "25", "24"}, {"1"}, {"3"}},
      // 25 and 50 at 25 are 23,976 and 47,952 at 23,976: 24 and 48, which come back.
      {"Frame", {{"25", "50", "a"}}, {"25", "23,976", "23,976", "25"}, {"25"}, {"50"}},
      // 3 and 5 at 30 are 1,5 and 2,5 at 15: 2 and 3, which come back as 4 and 6 and stay.
      {"Frame", {{"3", "5", "a"}}, {"30", "15", "15", "30"}, {"4"}, {"6"}},
      {"Frame", {{"3", "5", "a"}}, {"30", "15", "15", "30", "30", "15", "15", "30"}, {"4"}, {"6"}},
      {"Time",
       {{"00:00:10,000", "00:00:12,000", "a"}},
       {"23,976", "25", "25", "23,976"},
       {"00:00:10,000"},
       {"00:00:12,000"}},
  };
  for (const Case& c : cases) {
    TimeBaseRig rig(c.base, c.rows);
    TFpsValtas& w = *rig.program.FpsValtas;
    // Each pair of rates is one pass through the window. The first rate of the pair goes to cb1
    // and the second to cb2, and AnswerOk readies the reply to the report.
    for (size_t i = 0; i + 1 < c.rates.size(); i += 2) {
      rig.driver.OnModal("FpsValtas", [&] {
        rig.driver.Choose(w.cb1, w.cb1.IndexOf(c.rates[i]));
        rig.driver.Choose(w.cb2, w.cb2.IndexOf(c.rates[i + 1]));
        rig.AnswerOk();
        rig.driver.Click(w.Button1);
      });
      rig.driver.Click(rig.editor().Batvaltas);
    }
    EXPECT_EQ(rig.driver.Verify(), "");
    EXPECT_EQ(rig.Column(field::kKezdes), c.starts) << c.rows[0].start;
    EXPECT_EQ(rig.Column(field::kBefejezes), c.ends) << c.rows[0].start;
  }
}

// Button1 with neither rate chosen does nothing and leaves the window open. Button2 then closes it
// with no report, and nothing is marked as changed.
TEST(FpsConversion, WithoutBothRatesNothingHappens) {
  TimeBaseRig rig("Frame", {{"1000", "2000", "a"}});
  TFpsValtas& w = *rig.program.FpsValtas;
  rig.driver.OnModal("FpsValtas", [&] {
    rig.driver.Click(w.Button1);
    EXPECT_TRUE(w.Visible());
    rig.driver.Click(w.Button2);
  });
  rig.driver.Click(rig.editor().Batvaltas);
  EXPECT_EQ(rig.driver.Verify(), "");
  EXPECT_EQ(rig.Column(field::kKezdes), (Strings{"1000"}));
  EXPECT_TRUE(rig.Messages().empty());
  EXPECT_FALSE(rig.Modified());
}

}  // namespace
}  // namespace editor
