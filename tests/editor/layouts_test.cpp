// The editor window's three layouts, with and without the film area, and the menu
// "Felbontás" that switches between them.
#include "editor/layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/felirat.h"
#include "platform/ui/headless/driver.h"
#include "shell/kiszoveg.h"
#include "shell/program.h"
#include "shell/state_words_testing.h"

namespace {

using editor::Layout;
using editor::LayoutShow;

// Listed from largest to smallest; the loops below walk the layouts in this order, and NameOf
// turns each one into the text used in the failure traces.
constexpr Layout kLayouts[] = {Layout::k1280, Layout::k1024, Layout::k800};

using Controls = std::initializer_list<ui::Control*>;

// Goes through the layout's state word and shell::Word, so the trace text is the same word the
// program stores in ScreenLayout, for example "1024x768".
std::string NameOf(Layout layout) {
  return std::string(shell::Word(editor::LayoutWord(layout)));
}

// Fields are initialised in declaration order, not in the order of the initialiser list. So drv
// must stay declared before program, and program before f: program is built on drv.App(), and f
// dereferences program.Felirat, which must already exist.
struct Editor {
  explicit Editor(int screen_width = 1600, int screen_height = 1200, bool film_player = true)
      : drv(screen_width, screen_height),
        program(drv.App(), Options(drv, film_player)),
        f(*program.Felirat) {}

  // Runs while program's constructor arguments are evaluated, before the program exists. Driver
  // failures raised while the editor is being built are therefore already reported as gtest
  // failures. The options carry only the film player flag and no command-line arguments.
  static shell::ProgramOptions Options(ui::headless::Driver& drv, bool film_player) {
    drv.SetFailureHandler([](const std::string& failure) { ADD_FAILURE() << failure; });
    return {.film_player = film_player, .arguments = {}};
  }

  // The user answers the next message window with `button` of the message window.
  void Answer(ui::BitBtn shell::TKiszoveg::*button) {
    // Registers a handler for the next modal window named "Kiszoveg". It must be called before the
    // menu choice or key press that opens that window. The button is a pointer to member, so one
    // helper serves Bok, Bigen, Bnem and Bmegsem.
    drv.OnModal("Kiszoveg", [this, button] { drv.Click((*program.Kiszoveg).*button); });
  }

  // Leaves InternalUpdate set to true, and tests that need ordinary edits reset it themselves.
  // count 0 still creates an empty data set, so "table open" and "table has rows" can be tested
  // apart. First() puts the cursor on row 1 before any layout is applied.
  void FillRows(int count) {
    program.state.InternalUpdate = true;
    f.cds.CreateDataSet();
    for (int i = 0; i < count; ++i) {
      f.cds.Append();
      f.cds.FieldByName("Szoveg").SetAsString("sor");
      f.cds.Post();
    }
    f.cds.First();
  }

  ui::headless::Driver drv;
  shell::Program program;
  editor::TFelirat& f;
};

// Everything the switch may change, one line per control, for comparing before and after.
std::vector<std::string> Snapshot(const Editor& ed) {
  const editor::TFelirat& f = ed.f;
  std::vector<std::string> lines;
  // Formats a rectangle as left,top,width,height; for example {10, 20, 500, 400} becomes
  // "10,20,500,400".
  auto rect = [](const ui::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) +
           "," + std::to_string(r.height);
  };
  // The window state is written as its integer value together with visibility. A refused switch
  // that un-maximised, moved or hid the window would therefore change this line.
  lines.push_back("window " + rect(f.Bounds()) + " state " +
                  std::to_string(static_cast<int>(f.GetWindowState())) + " visible " +
                  std::to_string(f.Visible()));
  lines.push_back("ScreenLayout " + std::string(shell::Word(ed.program.state.ScreenLayout)));
  // The three enabled flags are joined into one string, for example "011" when only Felbonts1 is
  // greyed.
  lines.push_back("menus " + std::to_string(f.Felbonts1.Enabled()) +
                  std::to_string(f.Felbonts2.Enabled()) + std::to_string(f.Felbonts3.Enabled()));
  lines.push_back("Timer2 " + std::to_string(f.Timer2.Enabled()));
  // Snapshots are compared as whole vectors, so this relies on AllControls returning the controls
  // in the same order on each call.
  for (const ui::Control* c : f.AllControls()) {
    lines.push_back(c->Name() + " " + rect(c->Bounds()) + " font " +
                    std::to_string(c->GetFont().size) + " visible " + std::to_string(c->Visible()) +
                    " enabled " + std::to_string(c->Enabled()));
  }
  return lines;
}

// ---- The tables ---------------------------------------------------------------------------

TEST(Layouts, LayoutWordsAndTheirLayouts) {
  // The empty word and an unknown word both fall back to the 800x600 layout.
  const std::pair<std::string_view, Layout> cases[] = {
      {"1280x1024", Layout::k1280}, {"1024x768", Layout::k1024}, {"800x600", Layout::k800},
      {"", Layout::k800},           {"kicsi", Layout::k800},
  };
  for (const auto& [word, layout] : cases) {
    SCOPED_TRACE(std::string(word));
    // WordOf builds a ScreenLayoutWord from raw text, so words the program would never store
    // itself can also be tested.
    EXPECT_EQ(editor::LayoutOf(shell::testing::WordOf<shell::ScreenLayoutWord>(word)), layout);
  }
  // Round trip: the word of each layout must lead back to the same layout.
  for (Layout layout : kLayouts)
    EXPECT_EQ(editor::LayoutOf(editor::LayoutWord(layout)), layout);
}

// Each expected value equals points × 4 / 3 rounded to the nearest pixel: 8 → 10.67 → 11, 10 →
// 13.33 → 13, 12 → 16.
TEST(Layouts, FontSizesInPointsBecomePixels) {
  EXPECT_EQ(editor::PointsToPixels(8), 11);
  EXPECT_EQ(editor::PointsToPixels(10), 13);
  EXPECT_EQ(editor::PointsToPixels(12), 16);
}

// Gathers every row the three tables can give for a layout, including film-area rows for both
// shown and hidden. A misspelt control name in any table then fails here, not silently in
// ApplyPlacements.
TEST(Layouts, EveryRowNamesAControlOfTheEditor) {
  Editor ed;
  for (Layout layout : kLayouts) {
    SCOPED_TRACE(NameOf(layout));
    std::vector<editor::Placement> rows = editor::LayoutPlacements(layout);
    for (bool shown : {true, false}) {
      for (const editor::Placement& row : editor::FilmAreaPlacements(layout, shown))
        rows.push_back(row);
    }
    for (const editor::Placement& row : editor::OverlayPlacements(layout))
      rows.push_back(row);
    for (const editor::Placement& row : rows)
      EXPECT_NE(ed.f.FindControl(row.control), nullptr) << row.control;
  }
}

// Uses a bare form with one button and one label, not the editor. The rows therefore touch only
// controls whose starting bounds are known.
TEST(Layouts, ApplyingARowSetsOnlyWhatItNames) {
  ui::headless::Driver drv;
  struct Window : ui::Form {
    explicit Window(ui::Application& app) : Form(app, "Window") { Created(); }
    ui::Button b{*this, "b", {1, 2, 3, 4}};
    ui::Label l{*this, "l", {5, 6, 0, 0}};
  } window(drv.App());
  window.l.SetCaption("abc");

  // The button row sets only top and visibility, the label row only left and font. "nincs" names
  // no control on the form.
  const editor::Placement rows[] = {
      {.control = "b", .top = 20, .visible = false},
      {.control = "l", .left = 50, .font_points = 12},
      {.control = "nincs", .left = 1},
  };
  // Names with no matching control are not an error; they come back in the returned list.
  EXPECT_EQ(editor::ApplyPlacements(window, rows), std::vector<std::string>{"nincs"});
  EXPECT_EQ(window.b.Bounds(), (ui::Rect{1, 20, 3, 4}));
  EXPECT_FALSE(window.b.Visible());
  EXPECT_EQ(window.l.Left(), 50);
  // The label's top stays 6 because its row leaves top unset.
  EXPECT_EQ(window.l.Top(), 6);
  // 12 points become 16 pixels, as PointsToPixels gives.
  EXPECT_EQ(window.l.GetFont().size, 16);
  EXPECT_EQ(window.l.Width(), 3 * 8);  // the label fits its text in the larger font
  EXPECT_TRUE(window.l.Visible());
}

// ---- The telling rows -----------------------------------------------------------------------

constexpr int kAny = -1;
// An empty optional: a row marked kBoth is checked both with and without the film area.
constexpr std::optional<bool> kBoth;

// One expected position for one control in one layout. Width and height default to kAny, so a row
// given only two numbers checks only left and top.
struct Row {
  Layout layout;
  std::optional<bool> film;  // kBoth: with and without the film area
  std::string_view control;
  int left;
  int top;
  int width = kAny;
  int height = kAny;
};

// The grid's bottom edge is the same with and without the film area. In 1280x1024 it is 33 + 696 =
// 504 + 225 = 729, and in 1024x768 it is 33 + 485 = 290 + 228 = 518. In 800x600 the right edge
// stays put: 192 + 600 = 456 + 336 = 792.
const Row kTellingRows[] = {
    {Layout::k1280, kBoth, "GbBeallitas", 8, 48, 193, 153},
    {Layout::k1024, kBoth, "GbBeallitas", 8, 48, 193, 153},
    {Layout::k800, kBoth, "GbBeallitas", 0, 48, 193, 113},
    {Layout::k1280, kBoth, "GbTevekenyseg", 8, 200, 193, 193},
    {Layout::k1024, kBoth, "GbTevekenyseg", 8, 200, 193, 193},
    {Layout::k800, kBoth, "GbTevekenyseg", 0, 160, 193, 161},

    {Layout::k1280, false, "racs", 224, 33, 745, 696},
    {Layout::k1280, true, "racs", 224, 504, 745, 225},
    {Layout::k1024, false, "racs", 224, 33, 745, 485},
    {Layout::k1024, true, "racs", 224, 290, 745, 228},
    {Layout::k800, false, "racs", 192, 48, 600, 273},
    {Layout::k800, true, "racs", 456, 48, 336, 273},

    {Layout::k1280, kBoth, "RB1", 224, 731},
    {Layout::k1280, kBoth, "RB12", 784, 731},
    {Layout::k1024, kBoth, "RB1", 224, 520},
    {Layout::k1024, kBoth, "RB12", 784, 520},
    {Layout::k800, kBoth, "RB1", 56, 350},
    {Layout::k800, kBoth, "RB12", 672, 350},
    {Layout::k1280, kBoth, "GB1", 224, 748},
    {Layout::k1280, kBoth, "GB12", 224, 748},
    {Layout::k1024, kBoth, "GB1", 224, 536},
    {Layout::k1024, kBoth, "GB12", 224, 536},
    {Layout::k800, kBoth, "GB1", 56, 367},
    {Layout::k800, kBoth, "GB12", 56, 367},

    {Layout::k1280, kBoth, "Bki", 72, 640},
    {Layout::k1024, kBoth, "Bki", 72, 640},
    {Layout::k800, kBoth, "Bki", 366, 322},
    {Layout::k1280, kBoth, "Bvissza", 56, 560},
    {Layout::k1024, kBoth, "Bvissza", 56, 560},
    {Layout::k800, kBoth, "Bvissza", 439, 322},

    {Layout::k1280, kBoth, "SBvissza1mp", kAny, 480},
    {Layout::k1280, kBoth, "SBkezdbefejez", kAny, 480},
    {Layout::k1024, kBoth, "SBvissza1mp", kAny, 264},
    {Layout::k1024, kBoth, "SBkezdbefejez", kAny, 264},

    {Layout::k1280, true, "wmp1", 224, 36, 745, 446},
    {Layout::k1024, true, "wmp1", 224, 36, 745, 227},
    {Layout::k800, true, "wmp1", 194, 36, 263, 286},

    {Layout::k1280, true, "Bvegelso", kAny, 640},
    {Layout::k1280, true, "Bov", kAny, 696},
    {Layout::k1280, true, "Bovm", kAny, 712},
    {Layout::k1280, true, "mpm", kAny, 504},
    {Layout::k1280, true, "Belso", kAny, 486},
    {Layout::k1280, false, "Bvegelso", kAny, 376},
    {Layout::k1280, false, "Bov", kAny, 448},
    {Layout::k1280, false, "Bovm", kAny, 464},
    {Layout::k1280, false, "mpm", kAny, 314},
    {Layout::k1280, false, "Belso", kAny, 15},
    {Layout::k1024, true, "Bvegelso", kAny, 380},
    {Layout::k1024, true, "Bov", kAny, 412},
    {Layout::k1024, true, "Bovm", kAny, 428},
    {Layout::k1024, true, "mpm", kAny, 494},
    {Layout::k1024, true, "Belso", kAny, 272},
    {Layout::k1024, false, "Bvegelso", kAny, 260},
    {Layout::k1024, false, "Bov", kAny, 412},
    {Layout::k1024, false, "Bovm", kAny, 428},
    {Layout::k1024, false, "mpm", kAny, 480},
    {Layout::k1024, false, "Belso", kAny, 15},

    {Layout::k1280, kBoth, "st1", kAny, 352},
    {Layout::k1280, kBoth, "st2", kAny, 373},
    {Layout::k1280, kBoth, "st3", kAny, 395},
    {Layout::k1024, kBoth, "st1", kAny, 176},
    {Layout::k1024, kBoth, "st2", kAny, 189},
    {Layout::k1024, kBoth, "st3", kAny, 203},
    {Layout::k800, kBoth, "st1", kAny, 200},
    {Layout::k800, kBoth, "st2", kAny, 213},
    {Layout::k800, kBoth, "st3", kAny, 227},
};

// Each layout and film state gets a fresh editor, so one case cannot leave positions behind for
// the next.
TEST(Layouts, TellingRowsOfEveryLayoutWithAndWithoutTheFilmArea) {
  for (Layout layout : kLayouts) {
    for (bool film : {false, true}) {
      SCOPED_TRACE(NameOf(layout) + (film ? " with the film" : " without the film"));
      Editor ed;
      ed.f.LayoutFor(layout, LayoutShow::kNem, film);
      for (const Row& row : kTellingRows) {
        // A row with a film value applies only to that film state; a kBoth row passes in both.
        if (row.layout != layout || (row.film && *row.film != film))
          continue;
        SCOPED_TRACE(std::string(row.control));
        const ui::Control* c = ed.f.FindControl(row.control);
        ASSERT_NE(c, nullptr);
        // Index 0 is left, 1 top, 2 width, 3 height; this is the "field" number printed when a
        // check fails.
        const int expected[] = {row.left, row.top, row.width, row.height};
        const int actual[] = {c->Left(), c->Top(), c->Width(), c->Height()};
        for (int i = 0; i < 4; ++i) {
          if (expected[i] != kAny) {
            EXPECT_EQ(actual[i], expected[i]) << "field " << i;
          }
        }
      }
    }
  }
}

// The group labels are 12 points (16 px) in the two large layouts and 10 points (13 px) in
// 800x600. The input boxes stay at 11 px everywhere.
TEST(Layouts, FontSizesOfTheGroupsAndTheOverlay) {
  struct Case {
    Layout layout;
    int label_px;    // the groups' labels
    int overlay_px;  // st1-st3 and the measuring text
  };
  // The overlay texts are 13 px only in 1280x1024 and 11 px in the two smaller layouts.
  const Case cases[] = {{Layout::k1280, 16, 13}, {Layout::k1024, 16, 11}, {Layout::k800, 13, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.layout));
    Editor ed;
    editor::TFelirat& f = ed.f;
    f.LayoutFor(c.layout, LayoutShow::kNem, false);
    for (ui::Control* label : Controls{&f.Lbeosztas, &f.LFps, &f.Lmodositas, &f.Lkereses})
      EXPECT_EQ(label->GetFont().size, c.label_px) << label->Name();
    for (ui::Control* box : Controls{&f.beosztas, &f.cbFps, &f.CbPM, &f.Emodositas, &f.Ekereses})
      EXPECT_EQ(box->GetFont().size, 11) << box->Name();
    for (ui::Control* overlay : {&f.st1, &f.st2, &f.st3, &f.stsegit})
      EXPECT_EQ(overlay->GetFont().size, c.overlay_px) << overlay->Name();
  }
}

// ---- The window ---------------------------------------------------------------------------

TEST(Layouts, WindowSizeRulePerScreenSize) {
  using ui::WindowState;
  // The bounds are set after the state, so a case starting maximised still has these as its normal
  // bounds to keep or replace.
  constexpr ui::Rect kBefore{10, 20, 500, 400};
  struct Case {
    Layout layout;
    int screen_width;
    int screen_height;
    WindowState before;
    WindowState state;
    int width;  // 0: the size is kept
    int height;
  };
  // The window is maximised only when the screen is exactly the layout's size: 1024x768 for k1024
  // and 800x600 for k800. A larger screen gives a normal window of fixed size, centred; for k800
  // on 1024x768 that is ((1024 − 808) / 2, (768 − 574) / 2) = (108, 97). A screen of the layout's
  // width but a different height keeps both the state and the bounds.
  const Case cases[] = {
      {Layout::k1280, 1280, 1024, WindowState::kNormal, WindowState::kNormal, 1038, 970},
      {Layout::k1280, 1600, 1200, WindowState::kMaximized, WindowState::kNormal, 1038, 970},
      {Layout::k1280, 1024, 768, WindowState::kNormal, WindowState::kNormal, 1038, 970},
      {Layout::k1024, 1024, 768, WindowState::kNormal, WindowState::kMaximized, 0, 0},
      {Layout::k1024, 1280, 1024, WindowState::kMaximized, WindowState::kNormal, 1020, 750},
      {Layout::k1024, 1024, 900, WindowState::kNormal, WindowState::kNormal, 0, 0},
      {Layout::k1024, 1024, 900, WindowState::kMaximized, WindowState::kMaximized, 0, 0},
      {Layout::k800, 800, 600, WindowState::kNormal, WindowState::kMaximized, 0, 0},
      {Layout::k800, 1024, 768, WindowState::kMaximized, WindowState::kNormal, 808, 574},
      {Layout::k800, 800, 700, WindowState::kNormal, WindowState::kNormal, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.layout) + " on " + std::to_string(c.screen_width) + "x" +
                 std::to_string(c.screen_height));
    // Each case needs its own screen size, so a new editor is built per case.
    Editor ed(c.screen_width, c.screen_height);
    editor::TFelirat& f = ed.f;
    f.SetWindowState(c.before);
    f.SetBounds(kBefore.left, kBefore.top, kBefore.width, kBefore.height);
    f.LayoutFor(c.layout, LayoutShow::kNem, false);
    EXPECT_EQ(f.GetWindowState(), c.state);
    if (c.width == 0) {
      EXPECT_EQ(f.Bounds(), kBefore);
    } else {
      // C++ division truncates toward zero. So k1280 on a 1024x768 screen expects left (1024 −
      // 1038) / 2 = −7 and top (768 − 970) / 2 = −101, which puts the window partly off the
      // screen.
      EXPECT_EQ(f.Bounds(), (ui::Rect{(c.screen_width - c.width) / 2,
                                      (c.screen_height - c.height) / 2, c.width, c.height}));
    }
  }
}

TEST(Layouts, TheWindowIsShownAgainOnlyAfterASwitch) {
  Editor ed;
  ed.f.Show();
  // kNem lays out without showing, so the window that was shown before is left hidden. Only kIgen
  // shows it again.
  ed.f.LayoutFor(Layout::k1024, LayoutShow::kNem, false);
  EXPECT_FALSE(ed.f.Visible());
  ed.f.LayoutFor(Layout::k800, LayoutShow::kIgen, false);
  EXPECT_TRUE(ed.f.Visible());
}

// No LayoutFor call is made here; the layout comes from construction alone, and the window is not
// yet shown afterwards.
TEST(Layouts, TheWindowIsMadeInTheLayoutOfTheScreen) {
  struct Case {
    int screen_width;
    int screen_height;
    int settings_top_left;  // GbBeallitas' left tells the 800x600 layout from the others
    int grid_height;
    ui::WindowState state;
  };
  // A 900x599 screen is smaller than every layout word, so it falls back to the 800x600 positions.
  // It stays a normal window because the screen is not exactly 800x600.
  const Case cases[] = {
      {1280, 1024, 8, 696, ui::WindowState::kNormal},
      {1024, 768, 8, 485, ui::WindowState::kMaximized},
      {800, 600, 0, 273, ui::WindowState::kMaximized},
      {900, 599, 0, 273, ui::WindowState::kNormal},  // no layout word: laid out as 800x600
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen_width) + "x" + std::to_string(c.screen_height));
    Editor ed(c.screen_width, c.screen_height);
    EXPECT_EQ(ed.f.GbBeallitas.Left(), c.settings_top_left);
    EXPECT_EQ(ed.f.racs.Height(), c.grid_height);
    EXPECT_EQ(ed.f.GetWindowState(), c.state);
    EXPECT_FALSE(ed.f.Visible());
    EXPECT_FALSE(ed.f.wmp1.Visible());
  }
}

// The vertical scroll bar is switched off first, so only LayoutFor can turn it on. With kNem it
// stays off even for a table long enough to need it.
TEST(Layouts, ALongTableGetsTheScrollBarAfterASwitch) {
  struct Case {
    Layout layout;
    int rows;
    LayoutShow show;
    bool scroll_bar;
  };
  // The break points are 16 rows in the two large layouts and 11 in 800x600, all without the film
  // area.
  const Case cases[] = {
      {Layout::k1280, 16, LayoutShow::kIgen, true}, {Layout::k1280, 15, LayoutShow::kIgen, false},
      {Layout::k1024, 16, LayoutShow::kIgen, true}, {Layout::k1024, 15, LayoutShow::kIgen, false},
      {Layout::k800, 11, LayoutShow::kIgen, true},  {Layout::k800, 10, LayoutShow::kIgen, false},
      {Layout::k1280, 16, LayoutShow::kNem, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.layout) + " " + std::to_string(c.rows) + " rows");
    Editor ed;
    ed.FillRows(c.rows);
    ed.f.racs.ShowVerticalScrollBar(false);
    ed.f.LayoutFor(c.layout, c.show, false);
    EXPECT_EQ(ed.f.racs.VerticalScrollBar(), c.scroll_bar);
  }
}

// ---- The film area --------------------------------------------------------------------------

TEST(Layouts, ShowingTheFilmAreaShowsThePlayerAndItsInformation) {
  // With 0 rows, BeKeEr and BeBeEr must stay disabled; with 3 rows they must be enabled.
  for (int rows : {0, 3}) {
    SCOPED_TRACE(std::to_string(rows) + " rows");
    Editor ed;
    editor::TFelirat& f = ed.f;
    ed.FillRows(rows);
    f.LayoutFor(Layout::k1280, LayoutShow::kNem, false);
    // Captured before the film area is shown, to check that ShowFilmArea leaves the settings group
    // where it was.
    const ui::Rect settings = f.GbBeallitas.Bounds();

    f.ShowFilmArea(Layout::k1280);
    EXPECT_TRUE(f.wmp1.Visible());
    EXPECT_TRUE(f.GBAdatok.Visible());
    EXPECT_EQ(f.wmp1.Bounds(), (ui::Rect{224, 36, 745, 446}));
    EXPECT_EQ(f.racs.Top(), 504);
    EXPECT_EQ(f.BeKeEr.Enabled(), rows > 0);
    EXPECT_EQ(f.BeBeEr.Enabled(), rows > 0);
    EXPECT_EQ(f.GbBeallitas.Bounds(), settings);  // only the film area moves
  }
}

TEST(Layouts, HidingTheFilmAreaStopsTheFilmAndHidesTheOverlay) {
  Editor ed;
  editor::TFelirat& f = ed.f;
  ed.FillRows(3);
  // The starting state has the film area shown, Timer2 running and the overlay controls visible,
  // so HideFilmArea has something to undo.
  f.LayoutFor(Layout::k1024, LayoutShow::kNem, true);
  f.Timer2.SetEnabled(true);
  for (ui::Control* c : Controls{&f.st1, &f.st2, &f.st3, &f.SBSub})
    c->Show();

  f.HideFilmArea(Layout::k1024);
  for (const ui::Control* c :
       Controls{&f.wmp1, &f.GBAdatok, &f.st1, &f.st2, &f.st3, &f.SBSub, &f.SBNonSub})
    EXPECT_FALSE(c->Visible()) << c->Name();
  EXPECT_FALSE(f.Timer2.Enabled());
  EXPECT_FALSE(f.BeKeEr.Enabled());
  EXPECT_FALSE(f.BeBeEr.Enabled());
  // The grid returns to the 1024x768 no-film row of the telling table.
  EXPECT_EQ(f.racs.Bounds(), (ui::Rect{224, 33, 745, 485}));
}

TEST(Layouts, WithoutTheFilmPlayerTheFilmAreaStaysHidden) {
  // The film player is turned off at construction; the same editor is then laid out in every
  // layout.
  Editor ed(1600, 1200, false);
  editor::TFelirat& f = ed.f;
  for (Layout layout : kLayouts) {
    SCOPED_TRACE(NameOf(layout));
    f.LayoutFor(layout, LayoutShow::kNem, true);
    EXPECT_FALSE(f.wmp1.Visible());
    EXPECT_FALSE(f.GBAdatok.Visible());
    // The first film-area row for the hidden film must be the grid's. An unset left or top in that
    // row is read here as 224 or 48.
    const editor::Placement& grid = editor::FilmAreaPlacements(layout, false)[0];
    ASSERT_EQ(grid.control, "racs");
    EXPECT_EQ(f.racs.Left(), grid.left.value_or(224));
    EXPECT_EQ(f.racs.Top(), grid.top.value_or(48));
  }
}

// ---- Placement invariants -------------------------------------------------------------------

// The layouts' own one-pixel contacts: the two groups share a frame line, and in 800x600
// the grid touches the groups.
bool SharesOneLine(Layout layout, bool film, std::string_view a, std::string_view b) {
  // Compares the two names in either order.
  auto pair = [&](std::string_view x, std::string_view y) {
    return (a == x && b == y) || (a == y && b == x);
  };
  // The two groups meet on one frame line in every layout. For example, in 1280x1024 GbBeallitas
  // ends at 48 + 153 = 201 and GbTevekenyseg starts at 200, a 1-pixel overlap.
  if (pair("GbBeallitas", "GbTevekenyseg"))
    return true;
  // Only in 800x600 without the film area does the grid touch the groups. GbBeallitas spans 0 to
  // 193 and the grid starts at 192, giving Overlap = 1.
  return layout == Layout::k800 && !film &&
         (pair("GbBeallitas", "racs") || pair("GbTevekenyseg", "racs"));
}

// The letter limit lies on its check box on purpose, over the blanks of the box's caption.
bool CoversOnPurpose(std::string_view a, std::string_view b) {
  return (a == "Cbtobb" && b == "SEbetu") || (a == "SEbetu" && b == "Cbtobb");
}

// Returns the length of the shared span: positive for an overlap, 0 when the edges touch, negative
// for a gap. For example (0, 193, 192, 600) gives min(193, 792) − max(0, 192) = 1.
int Overlap(int a, int a_size, int b, int b_size) {
  return std::min(a + a_size, b + b_size) - std::max(a, b);
}

// Every control the window shows in use: the row buttons, the second-text moves, the flag
// counters, the gauge, a clock text; with the film, the film buttons and the overlay switch.
void ShowEverythingInUse(editor::TFelirat& f, bool film) {
  // These controls are hidden until used. They are shown here so the fit and overlap checks
  // include them.
  for (ui::Control* c :
       Controls{&f.Belso, &f.Butolso, &f.Mov, &f.movm, &f.Lbetu, &f.Lsor, &f.Fszazalek})
    c->Show();
  // Gives the clock text a full-length caption, so its width is realistic when checked against its
  // neighbours.
  f.ido.SetCaption("2024. 01. 15. 10:20:30");
  if (film) {
    for (ui::Control* c : Controls{&f.SBvissza1mp, &f.SBvissza, &f.SBelore, &f.SBpause, &f.SBkezdo,
                                   &f.SBbefejezes, &f.SBkezdbefejez, &f.SBSub})
      c->Show();
  }
}

// Walks up from the control until it reaches the form. One hidden ancestor is enough to count the
// control as not shown. The form's own visibility is not checked, because kNem leaves the window
// hidden.
bool ShownInWindow(const ui::Control& c) {
  for (const ui::Control* p = &c; p != nullptr && p->Kind() != ui::ControlKind::kForm;
       p = p->Parent()) {
    if (!p->Visible())
      return false;
  }
  return true;
}

TEST(Layouts, EveryShownControlFitsItsParentAndNoneCoversAnother) {
  for (Layout layout : kLayouts) {
    for (bool film : {false, true}) {
      SCOPED_TRACE(NameOf(layout) + (film ? " with the film" : " without the film"));
      Editor ed;
      editor::TFelirat& f = ed.f;
      ShowEverythingInUse(f, film);
      f.LayoutFor(layout, LayoutShow::kNem, film);
      // On the default 1600x1200 screen every layout gives a normal window. Frame sizes read from
      // Width() − ClientWidth() would not describe a maximised window.
      ASSERT_EQ(f.GetWindowState(), ui::WindowState::kNormal);

      for (const ui::Control* c : f.AllControls()) {
        if (!ShownInWindow(*c))
          continue;
        // A control that passed ShownInWindow here has a parent, since the form itself is a
        // control whose children include it.
        const ui::Control& parent = *c->Parent();
        EXPECT_GE(c->Left(), 0) << c->Name();
        EXPECT_GE(c->Top(), 0) << c->Name();
        EXPECT_LE(c->Left() + c->Width(), parent.ClientWidth()) << c->Name();
        EXPECT_LE(c->Top() + c->Height(), parent.ClientHeight()) << c->Name();
        // Maximised on a screen of the layout's size, the window's client area is the screen
        // less the frame.
        if (&parent == &f && layout != Layout::k1280) {
          const int width = editor::LayoutScreenWidth(layout) - (f.Width() - f.ClientWidth());
          const int height = editor::LayoutScreenHeight(layout) - (f.Height() - f.ClientHeight());
          EXPECT_LE(c->Left() + c->Width(), width) << c->Name() << " maximised";
          EXPECT_LE(c->Top() + c->Height(), height) << c->Name() << " maximised";
        }
      }
      // The client area must be at least 2 pixels narrower and 21 pixels lower than the window,
      // leaving room for the borders and the caption bar.
      EXPECT_LE(f.ClientWidth(), f.Width() - 1 - 1);
      EXPECT_LE(f.ClientHeight(), f.Height() - 20 - 1);

      // The row panel as laid out here shows one text; its two-text arrangement has its own test.
      for (const ui::Control* parent : Controls{&f, &f.GbBeallitas, &f.GbTevekenyseg, &f.GB1}) {
        const std::vector<ui::Control*>& kids = parent->Children();
        for (size_t i = 0; i < kids.size(); ++i) {
          for (size_t j = i + 1; j < kids.size(); ++j) {
            const ui::Control& a = *kids[i];
            const ui::Control& b = *kids[j];
            // wmp1 is left out of the overlap check.
            if (!a.Visible() || !b.Visible() || &a == &f.wmp1 || &b == &f.wmp1)
              continue;
            const int dx = Overlap(a.Left(), a.Width(), b.Left(), b.Width());
            const int dy = Overlap(a.Top(), a.Height(), b.Top(), b.Height());
            if (dx <= 0 || dy <= 0)
              continue;
            // A 1-pixel contact is allowed only for the pairs SharesOneLine names; any other
            // overlap, however thin, fails.
            if (std::min(dx, dy) == 1 && SharesOneLine(layout, film, a.Name(), b.Name()))
              continue;
            if (CoversOnPurpose(a.Name(), b.Name()))
              continue;
            ADD_FAILURE() << a.Name() << " and " << b.Name() << " overlap by " << dx << " x " << dy;
          }
        }
      }
    }
  }
}

// The flag counters show whole up to seven digits, each right of its colouring box's caption
// and clear of the next box, in every layout (500,000 flagged rows give six digits).
TEST(Layouts, TheFlagCountersShowSevenDigitsBesideTheirBoxes) {
  // The counters are checked in every layout, with and without the film area.
  for (Layout layout : kLayouts) {
    for (bool film : {false, true}) {
      SCOPED_TRACE(NameOf(layout) + (film ? " with the film" : " without the film"));
      Editor ed;
      editor::TFelirat& f = ed.f;
      ShowEverythingInUse(f, film);
      // 9,999,999 is the largest seven-digit count, so the caption is as wide as this test allows.
      ed.program.state.LongLineRowCount = 9'999'999;
      ed.program.state.ManyLineRowCount = 9'999'999;
      f.ShowFlagCounters();
      f.LayoutFor(layout, LayoutShow::kNem, film);
      ASSERT_EQ(f.Lbetu.Caption(), "(9999999)");
      ASSERT_EQ(f.Lsor.Caption(), "(9999999)");
      const ui::Application& app = ed.drv.App();
      struct Beside {
        const ui::CheckBox& box;
        const ui::Label& counter;
      };
      for (const Beside& b : {Beside{f.Cbtobb, f.Lbetu}, Beside{f.CB3sor, f.Lsor}}) {
        SCOPED_TRACE(b.counter.Name());
        // The caption's right edge is the box's left, plus the offset from the box to its text,
        // plus the caption's measured width in the box's own font.
        const int caption_right = b.box.Left() + editor::kCheckBoxTextOffset +
                                  app.TextWidth(b.box.GetFont(), b.box.Caption());
        EXPECT_GE(b.counter.Left(), caption_right);
        EXPECT_EQ(b.counter.Width(), app.TextWidth(b.counter.GetFont(), b.counter.Caption()));
        EXPECT_LE(b.counter.Left() + b.counter.Width(), f.GB1.ClientWidth());
        // The counter's top must be less than one box height away from the box's top, so it reads
        // on the same line.
        EXPECT_LT(std::abs(b.counter.Top() - b.box.Top()), b.box.Height());
        for (const ui::Control* other : f.GB1.Children()) {
          if (other == &b.counter || !other->Visible())
            continue;
          const int dx =
              Overlap(b.counter.Left(), b.counter.Width(), other->Left(), other->Width());
          const int dy =
              Overlap(b.counter.Top(), b.counter.Height(), other->Top(), other->Height());
          EXPECT_FALSE(dx > 0 && dy > 0) << other->Name() << " covers it by " << dx << " x " << dy;
        }
      }
    }
  }
}

// SBNonSub is shown as well, so the button used for hidden subtitles is also checked for a
// caption.
TEST(Layouts, EveryShownButtonHasACaption) {
  for (Layout layout : kLayouts) {
    for (bool film : {false, true}) {
      SCOPED_TRACE(NameOf(layout) + (film ? " with the film" : " without the film"));
      Editor ed;
      editor::TFelirat& f = ed.f;
      ShowEverythingInUse(f, film);
      f.SBNonSub.Show();
      f.LayoutFor(layout, LayoutShow::kNem, film);
      for (const ui::Control* c : f.AllControls()) {
        const ui::ControlKind kind = c->Kind();
        // Only these three kinds count as buttons; labels and other controls may have empty
        // captions.
        const bool button = kind == ui::ControlKind::kButton || kind == ui::ControlKind::kBitBtn ||
                            kind == ui::ControlKind::kSpeedButton;
        if (button && ShownInWindow(*c)) {
          EXPECT_NE(c->Caption(), "") << c->Name();
        }
      }
    }
  }
}

// The letter limit stands in the blanks between "Színezés" and "betű felett", with the
// font's widths; the letter counts stand right of their captions' text.
TEST(Layouts, TheLetterLimitStandsInTheBlanksOfItsCaption) {
  const std::string_view caption = "Színezés             betű felett";
  // run_start is the first blank after the first word, and run_end is the first letter after that
  // run. The substrings up to them measure where the blanks begin and end.
  const size_t run_start = caption.find(' ');
  const size_t run_end = caption.find_first_not_of(' ', run_start);
  for (Layout layout : kLayouts) {
    SCOPED_TRACE(NameOf(layout));
    Editor ed;
    editor::TFelirat& f = ed.f;
    f.LayoutFor(layout, LayoutShow::kNem, false);
    ASSERT_EQ(f.Cbtobb.Caption(), caption);
    const ui::Font& font = f.Cbtobb.GetFont();
    auto width = [&](std::string_view text) { return ed.drv.App().TextWidth(font, text); };
    // Pixel positions are measured from the box's left plus the text offset, in the check box's
    // own font.
    const int text_left = f.Cbtobb.Left() + editor::kCheckBoxTextOffset;
    const int blanks_left = text_left + width(caption.substr(0, run_start));
    const int blanks_right = text_left + width(caption.substr(0, run_end));
    EXPECT_GE(f.SEbetu.Left(), blanks_left);
    EXPECT_LE(f.SEbetu.Left() + f.SEbetu.Width(), blanks_right);
    // The letter counts must start strictly right of their captions' text, so a touching edge
    // fails.
    EXPECT_GT(f.sordarab.Left(), f.Lkarakter.Left() + f.Lkarakter.Width());
    EXPECT_GT(f.sordarab2.Left(), f.Lkarakter2.Left() + f.Lkarakter2.Width());
  }
}

// ---- The menu "Felbontás" -------------------------------------------------------------------

TEST(ResolutionMenu, ALayoutLargerThanTheScreenIsRefusedAndChangesNothing) {
  struct Case {
    int screen_width;
    int screen_height;
    Layout target;
  };
  // One short dimension is enough to refuse. 1279x1024 is one pixel too narrow for 1280x1024, and
  // 1280x767 is one pixel too low for 1024x768.
  const Case cases[] = {
      {1024, 768, Layout::k1280}, {1279, 1024, Layout::k1280}, {1600, 1000, Layout::k1280},
      {800, 600, Layout::k1024},  {1023, 768, Layout::k1024},  {1280, 767, Layout::k1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.target) + " on " + std::to_string(c.screen_width) + "x" +
                 std::to_string(c.screen_height));
    Editor ed(c.screen_width, c.screen_height);
    ed.f.Show();
    const std::vector<std::string> before = Snapshot(ed);
    // The refusal message is answered with Bok; the window must be answered before it appears.
    ed.Answer(&shell::TKiszoveg::Bok);
    // Felbonts3 is the 1280x1024 item, Felbonts2 the 1024x768 item and Felbonts1 the 800x600 item.
    ASSERT_TRUE(ed.drv.ChooseMenuItem(c.target == Layout::k1280 ? ed.f.Felbonts3 : ed.f.Felbonts2));
    EXPECT_EQ(ed.drv.Verify(), "");
    EXPECT_EQ(ed.drv.LogLines("message:"),
              std::vector<std::string>{
                  "message: Felbontás átállítása! | Túl kicsi a képernyő felbontása ahhoz, | "
                  "hogy átállítsam a program felbontását!"});
    // The whole snapshot must match, including the window's bounds and state, the menu flags,
    // Timer2 and every control.
    EXPECT_EQ(Snapshot(ed), before);
    EXPECT_EQ(shell::Word(ed.program.state.DialogReply), "felbontas");
  }
}

TEST(ResolutionMenu, The800x600LayoutIsAlwaysOffered) {
  // The screen is one pixel lower than 800x600, yet the switch to 800x600 still goes through.
  Editor ed(800, 599);
  ed.f.Show();
  ed.Answer(&shell::TKiszoveg::Bigen);
  ASSERT_TRUE(ed.drv.ChooseMenuItem(ed.f.Felbonts1));
  EXPECT_EQ(ed.drv.Verify(), "");
  EXPECT_EQ(shell::Word(ed.program.state.ScreenLayout), "800x600");
}

TEST(ResolutionMenu, NemOrMegsemChangesNothing) {
  for (Layout target : kLayouts) {
    // Both answers record the same dialog reply, "nem", and must leave the snapshot unchanged.
    for (auto button : {&shell::TKiszoveg::Bnem, &shell::TKiszoveg::Bmegsem}) {
      SCOPED_TRACE(NameOf(target) + (button == &shell::TKiszoveg::Bnem ? " Nem" : " Mégsem"));
      Editor ed;
      ed.f.Show();
      const std::vector<std::string> before = Snapshot(ed);
      ed.Answer(button);
      ui::MenuItem& item = target == Layout::k800    ? ed.f.Felbonts1
                           : target == Layout::k1024 ? ed.f.Felbonts2
                                                     : ed.f.Felbonts3;
      ASSERT_TRUE(ed.drv.ChooseMenuItem(item));
      EXPECT_EQ(ed.drv.Verify(), "");
      EXPECT_EQ(Snapshot(ed), before);
      EXPECT_EQ(shell::Word(ed.program.state.DialogReply), "nem");
    }
  }
}

TEST(ResolutionMenu, ASwitchAsksThenSetsTheLayoutAndTheMenus) {
  struct Step {
    ui::MenuItem editor::TFelirat::*item;
    std::string_view question;
    std::string_view layout;
    bool e800, e1024, e1280;  // the three items enabled afterwards
    bool transparency;        // "Átlátszódás", its spin edit and "-|-" shown
    int settings_left;        // where the settings group went
  };
  // The steps go 800 → 1024 → 1280 → 800, so each step is a real switch from a different layout.
  // After each, only the item of the layout in use is greyed.
  const Step steps[] = {
      {&editor::TFelirat::Felbonts1, "Biztos át akar térni a 800x600-as programbéli felbontásra?",
       "800x600", false, true, true, false, 0},
      {&editor::TFelirat::Felbonts2, "Biztos át akar térni a 1024x768-as programbéli felbontásra?",
       "1024x768", true, false, true, true, 8},
      {&editor::TFelirat::Felbonts3, "Biztos át akar térni a 1280x1024-as programbéli felbontásra?",
       "1280x1024", true, true, false, true, 8},
      {&editor::TFelirat::Felbonts1, "Biztos át akar térni a 800x600-as programbéli felbontásra?",
       "800x600", false, true, true, false, 0},
  };
  Editor ed;
  editor::TFelirat& f = ed.f;
  f.Show();
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.layout));
    // The log is cleared per step, so the message lines checked belong to this step only.
    ed.drv.ClearLog();
    ed.Answer(&shell::TKiszoveg::Bigen);
    ASSERT_TRUE(ed.drv.ChooseMenuItem(f.*step.item));
    EXPECT_EQ(ed.drv.Verify(), "");
    EXPECT_EQ(ed.drv.LogLines("message:"),
              std::vector<std::string>{"message: Felbontás átállítása! | " +
                                       std::string(step.question) + " |"});
    EXPECT_EQ(shell::Word(ed.program.state.ScreenLayout), step.layout);
    EXPECT_EQ(f.Felbonts1.Enabled(), step.e800);
    EXPECT_EQ(f.Felbonts2.Enabled(), step.e1024);
    EXPECT_EQ(f.Felbonts3.Enabled(), step.e1280);
    EXPECT_EQ(f.atlatszo.Visible(), step.transparency);
    EXPECT_EQ(f.Valto.Visible(), step.transparency);
    EXPECT_EQ(f.mpm.Visible(), step.transparency);
    EXPECT_EQ(f.GbBeallitas.Left(), step.settings_left);
    EXPECT_TRUE(f.Visible());
    // The greyed item of the layout in use does nothing, by menu or by its key.
    EXPECT_FALSE(ed.drv.ChooseMenuItem(f.*step.item));
    EXPECT_TRUE(ed.drv.Press(static_cast<ui::Key>((f.*step.item).ShortCut())));
    EXPECT_EQ(ed.drv.Verify(), "");
  }
}

// After a switch the grid is painted whole in its new size: every line it has room for shows
// its row (none is left empty until the cursor moves), and the current row is in view.
TEST(ResolutionMenu, TheGridIsPaintedWholeAfterASwitch) {
  struct Step {
    ui::MenuItem editor::TFelirat::*item;
    int current;
  };
  const Step steps[] = {
      {&editor::TFelirat::Felbonts1, 30},
      {&editor::TFelirat::Felbonts3, 30},
      {&editor::TFelirat::Felbonts2, 38},
      {&editor::TFelirat::Felbonts3, 5},
  };
  Editor ed;
  editor::TFelirat& f = ed.f;
  ed.FillRows(40);
  // InternalUpdate is turned off again after FillRows, so the edits below go through with it
  // false.
  ed.program.state.InternalUpdate = false;
  // Each row gets its own text, "sor 1" to "sor 40", so a line showing the wrong row fails the
  // check.
  for (int row = 1; row <= 40; ++row) {
    f.cds.SetRecNo(row);
    f.cds.Edit();
    f.cds.FieldByName("Szoveg").SetAsString("sor " + std::to_string(row));
    f.cds.Post();
  }
  f.Show();
  const int text_column = f.racs.ColumnOfField("Szoveg");
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.current));
    f.cds.SetRecNo(step.current);
    // What the grid shows now, before the switch.
    for (int line = 1; line <= f.racs.VisibleRowCount(); ++line)
      f.racs.PaintedCell(line, text_column);
    ed.Answer(&shell::TKiszoveg::Bigen);
    ASSERT_TRUE(ed.drv.ChooseMenuItem(f.*step.item));
    ASSERT_EQ(ed.drv.Verify(), "");
    const int top = f.racs.TopRow();
    // The count is capped by the rows left below the top row. For example, top 30 with 15 visible
    // lines checks min(15, 40 − 30 + 1) = 11 lines.
    const int lines = std::min(f.racs.VisibleRowCount(), 40 - top + 1);
    EXPECT_GE(step.current, top);
    EXPECT_LT(step.current, top + f.racs.VisibleRowCount());
    for (int line = 1; line <= lines; ++line)
      EXPECT_EQ(f.racs.PaintedCell(line, text_column).text, "sor " + std::to_string(top + line - 1))
          << "line " << line;
    // The switch must not move the data set's cursor; the current record stays the one set before
    // it.
    EXPECT_EQ(f.cds.RecNo(), step.current);
  }
}

TEST(ResolutionMenu, TheKeysF1F2F6AskForTheirLayouts) {
  // The keys are pressed in this order, so each press switches away from the previous key's
  // layout.
  const std::pair<ui::Key, std::string_view> cases[] = {
      {ui::keys::kF1, "800x600"}, {ui::keys::kF2, "1024x768"}, {ui::keys::kF6, "1280x1024"}};
  Editor ed;
  ed.f.Show();
  for (const auto& [key, layout] : cases) {
    SCOPED_TRACE(std::string(layout));
    ed.Answer(&shell::TKiszoveg::Bigen);
    ASSERT_TRUE(ed.drv.Press(key));
    EXPECT_EQ(ed.drv.Verify(), "");
    EXPECT_EQ(shell::Word(ed.program.state.ScreenLayout), layout);
  }
}

TEST(ResolutionMenu, The1024LayoutIsMaximisedOnlyOnAScreenOfItsSize) {
  struct Case {
    int screen_width;
    int screen_height;
    ui::WindowState state;
    ui::Rect bounds;  // checked in the normal state
  };
  // On a 1280x1024 screen the normal window is centred: ((1280 − 1020) / 2, (1024 − 750) / 2) =
  // (130, 137).
  const Case cases[] = {
      {1024, 768, ui::WindowState::kMaximized, {}},
      {1280, 1024, ui::WindowState::kNormal, {130, 137, 1020, 750}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen_width));
    Editor ed(c.screen_width, c.screen_height);
    ed.f.Show();
    ed.Answer(&shell::TKiszoveg::Bigen);  // first to 800x600, so that 1024x768 is a switch
    ASSERT_TRUE(ed.drv.ChooseMenuItem(ed.f.Felbonts1));
    ed.Answer(&shell::TKiszoveg::Bigen);
    ASSERT_TRUE(ed.drv.ChooseMenuItem(ed.f.Felbonts2));
    EXPECT_EQ(ed.drv.Verify(), "");
    EXPECT_EQ(ed.f.GetWindowState(), c.state);
    if (c.state == ui::WindowState::kNormal) {
      EXPECT_EQ(ed.f.Bounds(), c.bounds);
    }
  }
}

// ---- A film over a switch -------------------------------------------------------------------

class FakeFilm : public editor::LayoutFilmPlayer {
 public:
  bool HoldsFilm() const override { return holds; }
  editor::HeldFilm PauseAndHold() override {
    calls.push_back("pause");
    return {"film.avi", 2500};
  }
  void Reopen(const editor::HeldFilm& film) override {
    calls.push_back("reopen " + film.url + " " + std::to_string(film.position_ms));
  }
  void ShowOverlayRow(int row) override { calls.push_back("overlay " + std::to_string(row)); }

  // Controls what HoldsFilm reports; true by default.
  bool holds = true;
  std::vector<std::string> calls;
};

TEST(ResolutionMenu, AFilmIsKeptPausedAtItsPlaceOverASwitch) {
  struct Case {
    bool subtitles_hidden;  // the user had hidden the subtitles (SBNonSub shown)
    Layout target;
  };
  const Case cases[] = {{false, Layout::k800}, {true, Layout::k800}, {true, Layout::k1280}};
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.target) + (c.subtitles_hidden ? " hidden" : " shown"));
    Editor ed;
    editor::TFelirat& f = ed.f;
    FakeFilm film;
    f.layout_film = &film;
    ed.FillRows(3);
    // The switches below start from 1024x768 with the film area shown and the window visible.
    f.LayoutFor(Layout::k1024, LayoutShow::kIgen, true);
    f.Timer2.SetEnabled(true);
    (c.subtitles_hidden ? f.SBNonSub : f.SBSub).Show();
    f.st1.Show();
    // Drops calls made by the LayoutFor above, so only calls made by the switch are compared.
    film.calls.clear();

    ed.Answer(&shell::TKiszoveg::Bigen);
    ASSERT_TRUE(ed.drv.ChooseMenuItem(c.target == Layout::k800 ? f.Felbonts1 : f.Felbonts3));
    EXPECT_EQ(ed.drv.Verify(), "");
    // Exactly one pause and one reopen at the held position; the order is part of the check.
    EXPECT_EQ(film.calls, (std::vector<std::string>{"pause", "reopen film.avi 2500"}));
    EXPECT_TRUE(f.Timer2.Enabled());
    EXPECT_EQ(f.SBNonSub.Visible(), c.subtitles_hidden);
    EXPECT_EQ(f.SBSub.Visible(), !c.subtitles_hidden);
    EXPECT_FALSE(f.st1.Visible());
    EXPECT_TRUE(f.wmp1.Visible());  // the film area stays shown, in the new layout
    // wmp1 gets the new layout's film-area rectangle from the telling rows.
    EXPECT_EQ(f.wmp1.Bounds(), c.target == Layout::k800 ? (ui::Rect{194, 36, 263, 286})
                                                        : (ui::Rect{224, 36, 745, 446}));
  }
}

TEST(ResolutionMenu, WithAFilmThe1024LayoutComesBackAsANormalWindowOfItsSize) {
  Editor ed(1024, 768);
  editor::TFelirat& f = ed.f;
  FakeFilm film;
  f.layout_film = &film;
  ed.FillRows(3);
  f.Show();
  ed.Answer(&shell::TKiszoveg::Bigen);
  // On this 1024x768 screen the 800x600 layout gives a normal window, so the next step is a real
  // switch.
  ASSERT_TRUE(ed.drv.ChooseMenuItem(f.Felbonts1));  // 808 x 574 on this screen
  ed.Answer(&shell::TKiszoveg::Bigen);
  ASSERT_TRUE(ed.drv.ChooseMenuItem(f.Felbonts2));
  EXPECT_EQ(ed.drv.Verify(), "");
  EXPECT_EQ(f.GetWindowState(), ui::WindowState::kNormal);
  // A normal window centred on the 1024x768 screen: ((1024 − 1020) / 2, (768 − 750) / 2) = (2, 9).
  // Without a film the same screen would give a maximised window.
  EXPECT_EQ(f.Bounds(), (ui::Rect{2, 9, 1020, 750}));
  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(f.Timer2.Enabled());
  EXPECT_EQ(film.calls.back(), "reopen film.avi 2500");
}

TEST(ResolutionMenu, NoFilmIsTakenWithoutAFilmOrWithoutAnOpenTable) {
  struct Case {
    bool holds;
    bool table_open;
  };
  // In the first case there is no film but the table is open; in the second there is a film but no
  // table. Neither may call the player, yet both still switch the layout.
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(std::string(c.holds ? "film" : "no film") + (c.table_open ? " open" : ""));
    Editor ed;
    FakeFilm film;
    film.holds = c.holds;
    ed.f.layout_film = &film;
    if (c.table_open)
      ed.FillRows(1);
    ed.f.Show();
    ed.Answer(&shell::TKiszoveg::Bigen);
    ASSERT_TRUE(ed.drv.ChooseMenuItem(ed.f.Felbonts1));
    EXPECT_EQ(ed.drv.Verify(), "");
    EXPECT_EQ(film.calls, std::vector<std::string>{});
    EXPECT_EQ(shell::Word(ed.program.state.ScreenLayout), "800x600");
  }
}

TEST(Layouts, ThePlayingFilmsRowIsShownAgainInTheLargeLayouts) {
  for (Layout layout : kLayouts) {
    SCOPED_TRACE(NameOf(layout));
    Editor ed;
    FakeFilm film;
    ed.f.layout_film = &film;
    // Five rows with the cursor on row 4, so the overlay call can be checked for the current row's
    // number.
    ed.FillRows(5);
    ed.f.cds.SetRecNo(4);
    ed.f.Timer2.SetEnabled(true);
    ed.f.LayoutFor(layout, LayoutShow::kIgen, true);
    // With Timer2 running and the film area shown, only the two large layouts ask the player to
    // show the current row again. 800x600 makes no call.
    EXPECT_EQ(film.calls, layout == Layout::k800 ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"overlay 4"});
  }
}

TEST(ResolutionMenu, WithoutTheFilmPlayerTheSwitchOnlyLaysOut) {
  // The film player is off even though a FakeFilm is attached and the table has rows. The switch
  // then only lays out, and the grid takes its 1024x768 no-film bounds.
  Editor ed(1600, 1200, false);
  FakeFilm film;
  ed.f.layout_film = &film;
  ed.FillRows(2);
  ed.f.Show();
  ed.Answer(&shell::TKiszoveg::Bigen);
  ASSERT_TRUE(ed.drv.ChooseMenuItem(ed.f.Felbonts2));
  EXPECT_EQ(ed.drv.Verify(), "");
  EXPECT_EQ(shell::Word(ed.program.state.ScreenLayout), "1024x768");
  EXPECT_EQ(ed.f.racs.Bounds(), (ui::Rect{224, 33, 745, 485}));
  EXPECT_EQ(film.calls, std::vector<std::string>{});
}

}  // namespace
