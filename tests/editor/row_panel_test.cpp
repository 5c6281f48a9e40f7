// The row panel: the current row shown in the boxes, the text box and the time boxes
// written back, the flags and their counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/felirat.h"
#include "editor/rules/row_text.h"
#include "formats/line_parsers.h"
#include "shell/kiszoveg.h"
#include "shell/rig.h"

namespace editor {

using rules::LetterCountLabel;
using rules::LineLengthArray;
using rules::MeasureRowFlags;
using rules::MemoTextToRowText;
using rules::RowFlags;
using rules::RowTextToMemoText;
using rules::SplitLineLengths;
namespace {

namespace field = dataset::subtitle_field;

// ---- Row texts -----------------------------------------------------------------------------

TEST(RowText, LabelLengthsAndFlags) {
  // Each case pairs a row text with the expected label, five line lengths and two flags, with the
  // flags measured against a limit of 37.
  struct Case {
    std::string text;
    std::string label;
    LineLengthArray lengths;
    bool long_line;
    bool many_lines;
  };
  // A 37-letter line sits exactly on the limit and is not flagged; 38 letters is one past it and
  // sets long_line, as the "x|" + line38 case shows.
  const std::string line37(37, 'a');
  const std::string line38(38, 'a');
  // "a||b" (empty middle line) expects many_lines while "a|b|" (empty last line, lengths 1,1,0)
  // does not; "<i>ő</i>" counts the tags as letters, 3 + 1 + 4 = 8.
  const std::vector<Case> cases = {
      {"", "0 betű", {0, 0, 0, 0, 0}, false, false},
      {"Hi", "2 betű", {2, 0, 0, 0, 0}, false, false},
      {"Hello|world", "5+5=10 betű", {5, 5, 0, 0, 0}, false, false},
      {"a||b", "1+0+1=2 betű", {1, 0, 1, 0, 0}, false, true},
      {"a|b|", "1+1+0=2 betű", {1, 1, 0, 0, 0}, false, false},
      {"<i>ő</i>", "8 betű", {8, 0, 0, 0, 0}, false, false},
      {line37, "37 betű", {37, 0, 0, 0, 0}, false, false},
      {"x|" + line38, "1+38=39 betű", {1, 38, 0, 0, 0}, true, false},
      // A sixth line is not measured.
      {"a|b|c|d|e|" + line38, "1+1+1+1+1+38=43 betű", {1, 1, 1, 1, 1}, false, true},
  };
  // Each text is checked three ways: the label, the five lengths, and the flags from those
  // lengths.
  for (const Case& c : cases) {
    EXPECT_EQ(LetterCountLabel(c.text), c.label) << c.text;
    EXPECT_EQ(SplitLineLengths(c.text), c.lengths) << c.text;
    // Here MeasureRowFlags gets the lengths array; the next test checks that its text overload
    // gives the same flags.
    const RowFlags flags = MeasureRowFlags(SplitLineLengths(c.text), 37);
    EXPECT_EQ(flags.long_line, c.long_line) << c.text;
    EXPECT_EQ(flags.many_lines, c.many_lines) << c.text;
  }
}

// Texts longer than a few characters are looked at many characters at a time: line breaks are
// found wherever they stand, and a sixth line is never measured.
TEST(RowText, LineLengthsWithBreaksAnywhere) {
  // lengths_of is a plain one-character-at-a-time reference: each '|' closes the current line,
  // lines past the fifth are dropped, and each length is clamped to 255 so it fits a uint8_t.
  const auto lengths_of = [](const std::string& text) {
    LineLengthArray lengths{};
    std::size_t line = 0;
    std::size_t length = 0;
    for (const char ch : text) {
      if (ch != '|') {
        ++length;
        continue;
      }
      // Only the first lengths.size() lines get a slot; later breaks still advance line, so their
      // text is never recorded.
      if (line < lengths.size())
        lengths[line] = static_cast<std::uint8_t>(std::min<std::size_t>(length, 255));
      ++line;
      length = 0;
    }
    // The text after the last '|' is the final line, or the whole text if there is no break; an
    // empty text leaves all five lengths at 0.
    if (line < lengths.size())
      lengths[line] = static_cast<std::uint8_t>(std::min<std::size_t>(length, 255));
    return lengths;
  };
  // The flags measured from the text are those of its lengths.
  const auto expect_lengths = [&lengths_of](const std::string& text) {
    EXPECT_EQ(SplitLineLengths(text), lengths_of(text)) << text;
    // The limits include the edges 0 and 1 and bracket the clamp at 254 and 255, where a
    // 300-letter line is stored as 255.
    for (const int limit : {0, 1, 3, 37, 254, 255}) {
      const RowFlags flags = MeasureRowFlags(text, limit);
      const RowFlags of_lengths = MeasureRowFlags(lengths_of(text), limit);
      EXPECT_EQ(flags.long_line, of_lengths.long_line) << text << ' ' << limit;
      EXPECT_EQ(flags.many_lines, of_lengths.many_lines) << text << ' ' << limit;
    }
  };
  // This covers every text of up to 40 letters with two breaks at each pair of positions,
  // including adjacent breaks and breaks at either end.
  for (std::size_t size = 0; size <= 40; ++size) {
    for (std::size_t first = 0; first <= size; ++first) {
      for (std::size_t second = first; second <= size; ++second) {
        std::string text(size, 'a');
        // Because second >= first, inserting at second before first leaves first pointing at the
        // same place; the later insert shifts the earlier break right by one, so both breaks land
        // in order.
        text.insert(second, "|");
        text.insert(first, "|");
        expect_lengths(text);
        // Adding "|||" gives five breaks and so six lines, so the unmeasured sixth line is
        // exercised at every length.
        text.insert(text.size() / 2, "|||");
        expect_lengths(text);
      }
    }
  }
  // Runs of 300 letters exercise the clamp: 300 must come back as 255, not wrap to 44 (300 - 256).
  expect_lengths(std::string(300, 'a'));
  expect_lengths(std::string(300, 'a') + "|");
  expect_lengths("a||" + std::string(300, 'a'));
  EXPECT_EQ(SplitLineLengths(std::string(300, 'a')), (LineLengthArray{255, 0, 0, 0, 0}));
}

// A box's \r\n, lone \n and lone \r each become "|", and the trailing \r yields no empty last
// line; going back, each "|" becomes \r\n.
TEST(RowText, BoxTextAndLeadingBreaks) {
  EXPECT_EQ(MemoTextToRowText("a\r\nb\nc\r"), "a|b|c");
  EXPECT_EQ(RowTextToMemoText("a||b"), "a\r\n\r\nb");
  struct Case {
    std::string text;
    std::string stored;
  };
  // At most two leading breaks go: "|||abc" keeps one, a lone "|" becomes empty, and trailing
  // breaks stay.
  for (const Case& c : std::vector<Case>{
           {"||abc", "abc"}, {"|||abc", "|abc"}, {"|", ""}, {"abc|", "abc|"}, {"", ""}}) {
    EXPECT_EQ(formats::WithoutLeadingBreaks(c.text), c.stored) << c.text;
  }
}

// ---- The panel -------------------------------------------------------------------------------

struct Row {
  // Times are in the text form of the rig's time base; the text is in row form, with '|' between
  // lines.
  std::string start;
  std::string end;
  std::string text;
};

// PanelRig selects the time base, fills the dataset, goes to the first row and then shows the form
// and loads that row, so every test starts with row one in the boxes.
struct PanelRig : shell::testing::Rig {
  explicit PanelRig(std::string_view time_base = "Time", std::vector<Row> rows = {}) {
    TFelirat& f = editor();
    f.cds.CreateDataSet();
    f.beosztas.SetItemIndex(f.beosztas.IndexOf(time_base));
    f.SetTimeBaseLimits(time_base);
    {
      // The guard's scope covers only the appends and the move to the first row; it ends before
      // Show and LoadRowIntoEditor run.
      shell::InternalUpdateGuard guard(program.state);
      for (const Row& row : rows) {
        f.cds.Append();
        f.cds.SetValue(field::kKezdes, row.start);
        f.cds.SetValue(field::kBefejezes, row.end);
        f.SetRowText1(row.text, editor::RowWrite::kInEditState);
      }
      f.cds.First();
    }
    // Bmentes starts disabled so tests can see whether an action enables it.
    f.szoveg.SetEnabled(true);
    f.Bmentes.SetEnabled(false);
    f.Show();
    f.LoadRowIntoEditor();
    // Clearing the log drops the setup's activity, so a test's log lookups only see what the test
    // itself caused.
    driver.ClearLog();
  }
  TFelirat& editor() { return *program.Felirat; }
  std::string Stored(int field_index) { return editor().cds.Value(field_index); }
};

// kulonbseg shows end minus start: 2,500 - 1,000 gives 00:00:01,500. An empty text is labelled
// "0=0 betű" here, unlike LetterCountLabel("") which gives "0 betű".
TEST(RowPanel, LoadsTheCurrentRow) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
    std::string label;
  };
  const std::vector<Case> cases = {
      {"Hello|world", {"Hello", "world"}, "5+5=10 betű"},
      {"Hi", {"Hi"}, "2 betű"},
      {"", {}, "0=0 betű"},
  };
  for (const Case& c : cases) {
    PanelRig rig("Time", {{"00:00:01,000", "00:00:02,500", c.text}});
    TFelirat& f = rig.editor();
    EXPECT_EQ(f.kezdes.Text(), "00:00:01,000");
    EXPECT_EQ(f.befejezes.Text(), "00:00:02,500");
    EXPECT_EQ(f.kulonbseg.Text(), "00:00:01,500");
    EXPECT_EQ(f.szoveg.Lines(), c.lines) << c.text;
    // The box text must not end in a line break after the last line.
    EXPECT_EQ(f.szoveg.Text().ends_with("\r\n"), false);
    EXPECT_EQ(f.sordarab.Caption(), c.label);
    EXPECT_TRUE(f.kezdes.Enabled());
  }
  PanelRig rig("Time", {{"1", "2", "Hello|world"}});
  // Loading a row also puts its line lengths into the shared state; the times "1" and "2" play no
  // part in this check.
  EXPECT_EQ(rig.program.state.LineLengths, (LineLengthArray{5, 5, 0, 0, 0}));
}

TEST(RowPanel, MovingToAnotherRowShowsIt) {
  PanelRig rig("Time", {{"00:00:01,000", "00:00:02,000", "one"},
                        {"00:00:03,000", "00:00:04,000", "two|lines"}});
  // Moving the dataset cursor alone refreshes the boxes; no load call is made.
  rig.editor().cds.Next();
  EXPECT_EQ(rig.editor().kezdes.Text(), "00:00:03,000");
  EXPECT_EQ(rig.editor().szoveg.Lines(), (std::vector<std::string>{"two", "lines"}));
}

TEST(RowPanel, KeyReleaseStoresTheTextAndKeepsTheFlags) {
  // A 37-letter line is just under the flag, so the counter starts at 0 and one typed letter tips
  // it over.
  const std::string line37(37, 'a');
  PanelRig rig("Time", {{"00:00:01,000", "00:00:02,000", line37}});
  TFelirat& f = rig.editor();
  shell::SharedState& state = rig.program.state;
  ASSERT_EQ(state.LongLineRowCount, 0);
  ASSERT_TRUE(rig.driver.Focus(f.szoveg));
  // The caret goes after the last letter, so "b" becomes the 38th.
  f.szoveg.SetSelStart(37);
  rig.driver.Type("b");
  EXPECT_EQ(rig.Stored(field::kSzoveg), line37 + "b");
  EXPECT_EQ(rig.Stored(field::kBetu38), "t");
  EXPECT_EQ(state.LongLineRowCount, 1);
  EXPECT_EQ(f.Lbetu.Caption(), "(1)");
  EXPECT_EQ(f.sordarab.Caption(), "38 betű");
  EXPECT_TRUE(f.Bmentes.Enabled());
  EXPECT_TRUE(f.Mentes1.Enabled());
  EXPECT_EQ(f.szoveg.SelStart(), 38);  // the caret stays where the user typed

  // Backspace removes the 38th letter, which clears kBetu38 and brings the counter back to 0.
  rig.driver.Press(ui::keys::kBack);
  EXPECT_EQ(rig.Stored(field::kBetu38), "");
  EXPECT_EQ(state.LongLineRowCount, 0);

  // Two Enters make three lines, which sets kSor3 and raises ManyLineRowCount to 1.
  rig.driver.Press(ui::keys::kReturn);
  rig.driver.Type("x");
  rig.driver.Press(ui::keys::kReturn);
  rig.driver.Type("y");
  EXPECT_EQ(rig.Stored(field::kSzoveg), line37 + "|x|y");
  EXPECT_EQ(rig.Stored(field::kSor3), "t");
  EXPECT_EQ(state.ManyLineRowCount, 1);
  EXPECT_EQ(f.Lsor.Caption(), "(1)");

  // SetText alone stores nothing; the following key release does.
  f.szoveg.SetText("");
  rig.driver.Press(ui::keys::kLeft);  // any key release stores
  EXPECT_EQ(rig.Stored(field::kSzoveg), "");
  EXPECT_EQ(f.sordarab.Caption(), "0 betű");
  EXPECT_EQ(state.ManyLineRowCount, 0);
}

// With Max2 checked, "\r\n\r\n\r\nabc" is stored as "|abc", matching what WithoutLeadingBreaks
// gives for "|||abc"; the label then counts the two stored lines, 0 + 3.
TEST(RowPanel, Max2OptionOnTheTextBox) {
  PanelRig rig("Time", {{"00:00:01,000", "00:00:02,000", "x"}});
  TFelirat& f = rig.editor();
  f.Max2.SetChecked(true);
  ASSERT_TRUE(rig.driver.Focus(f.szoveg));
  f.szoveg.SetText("\r\n\r\n\r\nabc");
  rig.driver.Press(ui::keys::kEnd);
  EXPECT_EQ(rig.Stored(field::kSzoveg), "|abc");
  EXPECT_EQ(f.sordarab.Caption(), "0+3=3 betű");
}

// With no rows, the first typed letter appends a record; its start is left empty.
TEST(RowPanel, TypingIntoAnEmptyTableStartsARow) {
  PanelRig rig("Time");
  TFelirat& f = rig.editor();
  ASSERT_TRUE(rig.driver.Focus(f.szoveg));
  rig.driver.Type("hi");
  ASSERT_EQ(f.cds.RecordCount(), 1);
  EXPECT_EQ(rig.Stored(field::kSzoveg), "hi");
  EXPECT_EQ(rig.Stored(field::kKezdes), "");
}

// A negative difference is shown with a minus sign in red, otherwise white; with the Frame base,
// an end that is not all digits leaves the box empty and its colour is not checked.
TEST(RowPanel, TimeDifference) {
  struct Case {
    std::string base;
    std::string start;
    std::string end;
    std::string shown;
    bool red;
  };
  const std::vector<Case> cases = {
      {"Time", "00:00:02,000", "00:00:01,500", "-00:00:00,500", true},
      {"Time", "00:00:01,000", "00:01:02,345", "00:01:01,345", false},
      {"Time", "00:00:00,000", "00:00:00,000", "00:00:00,000", false},
      {"Frame", "100", "90", "-10", true},
      {"Frame", "90", "100", "10", false},
      {"Frame", "90", "1x", "", false},
  };
  for (const Case& c : cases) {
    PanelRig rig(c.base, {{c.start, c.end, "t"}});
    TFelirat& f = rig.editor();
    EXPECT_EQ(f.kulonbseg.Text(), c.shown) << c.start << " " << c.end;
    if (!c.shown.empty()) {
      EXPECT_EQ(f.kulonbseg.GetColor(), c.red ? ui::colors::kRed : ui::colors::kWhite);
    }
  }
}

// Enter on the start box completes "00:00:01,50" to twelve characters, copies it into the end box,
// enables Bertek and moves focus to the end box.
TEST(StartAndEndBoxes, EnterCompletesAndCarriesTheStart) {
  PanelRig rig("Time", {{"00:00:01,000", "00:00:01,200", "t"}});
  TFelirat& f = rig.editor();
  ASSERT_TRUE(rig.driver.Focus(f.kezdes));
  f.kezdes.SetText("00:00:01,50");
  rig.driver.Press(ui::keys::kReturn);
  EXPECT_EQ(f.kezdes.Text(), "00:00:01,500");
  EXPECT_EQ(f.befejezes.Text(), "00:00:01,500");
  EXPECT_TRUE(f.Bertek.Enabled());
  EXPECT_TRUE(f.befejezes.Focused());

  // Enter on the end box completes it the same way and goes to Bertek while that is enabled; with
  // Bertek disabled it goes to szoveg instead.
  f.befejezes.SetText("00:00:03,00");
  rig.driver.Press(ui::keys::kReturn);
  EXPECT_EQ(f.befejezes.Text(), "00:00:03,000");
  EXPECT_TRUE(f.Bertek.Focused());

  f.Bertek.SetEnabled(false);
  ASSERT_TRUE(rig.driver.Focus(f.befejezes));
  rig.driver.Press(ui::keys::kReturn);
  EXPECT_TRUE(f.szoveg.Focused());
}

TEST(StartAndEndBoxes, RefusedKeys) {
  PanelRig rig("Time", {{"00:00:01,000", "00:00:02,000", "t"}});
  TFelirat& f = rig.editor();
  ASSERT_TRUE(rig.driver.Focus(f.kezdes));

  // Deleting a ':' is refused: the text is unchanged and Bertek stays disabled; deleting a digit
  // is taken and enables Bertek.
  f.kezdes.SetSelStart(2);  // right before the first ":"
  rig.driver.Press(ui::keys::kDelete);
  EXPECT_EQ(f.kezdes.Text(), "00:00:01,000");
  EXPECT_FALSE(f.Bertek.Enabled());

  f.kezdes.SetSelStart(3);
  rig.driver.Press(ui::keys::kDelete);
  EXPECT_EQ(f.kezdes.Text(), "00:0:01,000");
  EXPECT_TRUE(f.Bertek.Enabled());

  // A letter brings back the stored start.
  rig.driver.Type("q");
  EXPECT_EQ(f.kezdes.Text(), "00:00:01,000");

  f.kezdes.SetSelStart(4);
  // A Shift+Right selection is refused, so the selection length stays 0.
  rig.driver.Press(ui::keys::kRight, ui::kShift);
  EXPECT_EQ(f.kezdes.SelLength(), 0);

  // In the end box a letter is dropped and the box keeps its text.
  f.Bertek.SetEnabled(false);
  ASSERT_TRUE(rig.driver.Focus(f.befejezes));
  f.befejezes.SetSelStart(12);
  rig.driver.Type("q");
  EXPECT_EQ(f.befejezes.Text(), "00:00:02,000");
  EXPECT_FALSE(f.Bertek.Enabled());
  // With the box at twelve characters a digit cannot be inserted, yet it still counts as accepted
  // and enables Bertek; Backspace removes the last character.
  rig.driver.Type("1");
  EXPECT_EQ(f.befejezes.Text(), "00:00:02,000");  // the box is full
  EXPECT_TRUE(f.Bertek.Enabled());                // but the key was accepted
  f.Bertek.SetEnabled(false);
  rig.driver.Press(ui::keys::kBack);
  EXPECT_EQ(f.befejezes.Text(), "00:00:02,00");
  EXPECT_TRUE(f.Bertek.Enabled());
}

// A new end typed over the end box's whole text: Enter goes on to "Értékek beállítása", whose
// Enter stores it; the row shows it when the user comes back to it.
TEST(StartAndEndBoxes, ATypedEndIsStored) {
  // typed replaces the whole end text; first is the first row, whose end must be stored.
  struct Case {
    const char* time_base;
    Row first;
    const char* typed;
  };
  const std::vector<Case> cases = {
      {"Time", {"00:00:01,000", "00:00:02,000", "t"}, "00:00:09,000"},
      {"Frame", {"10", "20", "t"}, "90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time_base);
    // Both rows carry the same times, so Next then Prior returns to the first row and reloads it
    // from the dataset.
    PanelRig rig(c.time_base, {c.first, {c.first.start, c.first.end, "u"}});
    TFelirat& f = rig.editor();
    ASSERT_TRUE(rig.driver.Focus(f.befejezes));
    rig.driver.Press(ui::keys::kEnd);
    rig.driver.Press(ui::keys::kHome, ui::kShift);
    // End then Shift+Home selects the whole end text, so typing replaces it.
    ASSERT_EQ(f.befejezes.SelLength(), static_cast<int>(c.first.end.size()));
    rig.driver.Type(c.typed);
    EXPECT_EQ(f.befejezes.Text(), c.typed);
    EXPECT_TRUE(f.Bertek.Enabled());
    rig.driver.Press(ui::keys::kReturn);
    EXPECT_TRUE(f.Bertek.Focused());
    // The second Enter, now on Bertek, stores the end, disables Bertek and enables Bmentes.
    rig.driver.Press(ui::keys::kReturn);
    EXPECT_EQ(rig.Stored(field::kBefejezes), c.typed);
    EXPECT_FALSE(f.Bertek.Enabled());
    EXPECT_TRUE(f.Bmentes.Enabled());
    f.cds.Next();
    f.cds.Prior();
    EXPECT_EQ(f.befejezes.Text(), c.typed);
  }
}

// The Frame base limits the box to 6 characters; a digit is inserted at the caret, while ':' puts
// the stored start back.
TEST(StartAndEndBoxes, FrameBaseTakesDigitsOnly) {
  PanelRig rig("Frame", {{"10", "20", "t"}});
  TFelirat& f = rig.editor();
  EXPECT_EQ(f.kezdes.MaxLength(), 6);
  ASSERT_TRUE(rig.driver.Focus(f.kezdes));
  f.kezdes.SetSelStart(2);
  rig.driver.Type("5");
  EXPECT_EQ(f.kezdes.Text(), "105");
  rig.driver.Type(":");
  EXPECT_EQ(f.kezdes.Text(), "10");  // the stored start again
}

// Clicking Bertek writes both boxes, recomputes 6,250 - 5,000 as 00:00:01,250, disables itself and
// moves focus to racs.
TEST(ApplyEditedTimes, WritesOnlyCheckedTimes) {
  PanelRig rig("Time", {{"00:00:01,000", "00:00:02,000", "t"}});
  TFelirat& f = rig.editor();
  f.kezdes.SetText("00:00:05,000");
  f.befejezes.SetText("00:00:06,250");
  f.Bertek.SetEnabled(true);
  ASSERT_TRUE(rig.driver.Click(f.Bertek));
  EXPECT_EQ(rig.Stored(field::kKezdes), "00:00:05,000");
  EXPECT_EQ(rig.Stored(field::kBefejezes), "00:00:06,250");
  EXPECT_FALSE(f.Bertek.Enabled());
  EXPECT_TRUE(f.Bmentes.Enabled());
  EXPECT_EQ(f.kulonbseg.Text(), "00:00:01,250");
  EXPECT_TRUE(f.racs.Focused());

  // With 61 in the seconds field the click shows one Kiszoveg message, leaves the stored end as it
  // was and keeps Bertek enabled.
  f.befejezes.SetText("00:00:61,000");
  f.Bertek.SetEnabled(true);
  // The modal handler clicks Bok so the message box closes and the click can return.
  rig.driver.OnModal("Kiszoveg", [&rig] { rig.driver.Click(rig.program.Kiszoveg->Bok); });
  ASSERT_TRUE(rig.driver.Click(f.Bertek));
  EXPECT_EQ(rig.Lines("message: ").size(), 1u);
  EXPECT_EQ(rig.Stored(field::kBefejezes), "00:00:06,250");
  EXPECT_TRUE(f.Bertek.Enabled());
}

// In the two-text layout szoveg moves left to 8 and szoveg2 takes 376; the time boxes and Bertek
// are hidden.
TEST(PanelLayout, OneAndTwoTexts) {
  PanelRig rig;
  TFelirat& f = rig.editor();
  f.EditorTwoTextLayout();
  EXPECT_EQ(f.szoveg.Left(), 8);
  // sordarab sits 78 + 4 pixels right of its text box in both layouts.
  EXPECT_EQ(f.sordarab.Left(), 8 + 78 + 4);  // right of "Karakterszám:" as the font shows it
  EXPECT_EQ(f.szoveg2.Left(), 376);
  EXPECT_TRUE(f.szoveg2.Visible());
  EXPECT_TRUE(f.sordarab2.Visible());
  EXPECT_FALSE(f.kezdes.Visible());
  EXPECT_FALSE(f.Bertek.Visible());
  f.EditorOneTextLayout();
  EXPECT_EQ(f.szoveg.Left(), 376);
  EXPECT_EQ(f.sordarab.Left(), 376 + 78 + 4);
  EXPECT_FALSE(f.szoveg2.Visible());
  EXPECT_TRUE(f.kezdes.Visible());
  EXPECT_TRUE(f.Esorszam.Visible());
}

// SetTimeBaseLimits sets the Emodositas zero text and the box lengths: "0" and 6 for Frame,
// "00:00:00,000" and 12 for Time.
TEST(PanelLayout, TimeBaseLimitsAndFormatChecks) {
  PanelRig rig("Time", {{"00:00:01,000", "00:00:02,000", "<i>a</i> <b>b"}});
  TFelirat& f = rig.editor();
  f.SetTimeBaseLimits("Frame");
  EXPECT_EQ(f.Emodositas.Text(), "0");
  EXPECT_EQ(f.befejezes.MaxLength(), 6);
  f.SetTimeBaseLimits("Time");
  EXPECT_EQ(f.Emodositas.Text(), "00:00:00,000");
  EXPECT_EQ(f.kezdes.MaxLength(), 12);

  // UpdateFormatChecks reads the current row "<i>a</i> <b>b"; only dolt is expected to be checked.
  f.UpdateFormatChecks();
  EXPECT_TRUE(f.dolt.Checked());
  EXPECT_FALSE(f.dolt2.Checked());
  EXPECT_FALSE(f.Vastagitott.Checked());
  EXPECT_FALSE(f.Alahuzott.Checked());
}

}  // namespace
}  // namespace editor
