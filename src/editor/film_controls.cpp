// The film's controls of the editor window: the film menu, the film buttons, the film view,
// the position label and the film timer. The film module (film/) carries out the film's
// commands and asks this window, by these methods, to show their outcome and for what its
// controls hold; it names none of them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/felirat.h"
#include "editor/layouts.h"
#include "film/sync/overlay_text.h"
#include "platform/ui/enable.h"
#include "shell/program.h"

namespace editor {

using ui::Enable;

// A film counts as loaded while the Filminfo menu item is enabled; EnableFilmMenus and
// EnableOpenedFilmMenus are what set it.
bool TFelirat::FilmLoadedShown() const {
  return Filminfo.Enabled();
}

// SBSub and SBNonSub are the two faces of the overlay switch. HideFilmButtons hides both;
// ShowFilmButtons and ShowOverlaySwitch each show exactly one.
bool TFelirat::OverlaySwitchShown() const {
  return SBSub.Visible() || SBNonSub.Visible();
}

bool TFelirat::OverlayShown() const {
  return SBSub.Visible();
}

bool TFelirat::FilmTimerRunning() const {
  return Timer2.Enabled();
}

void TFelirat::RunFilmTimer(bool on) {
  Timer2.SetEnabled(on);
}

bool TFelirat::FilmAreaShown() const {
  return wmp1.Visible();
}

bool TFelirat::FilmViewChecked() const {
  return Fshow.Checked();
}

void TFelirat::CheckFilmView(bool on) {
  Fshow.SetChecked(on);
}

// An empty Efilenev text means no subtitle file is named, and then EnableOpenedFilmMenus leaves
// the overlay items off.
bool TFelirat::HasFileName() const {
  return !Efilenev.Text().empty();
}

std::string TFelirat::FrameRateText() const {
  return cbFps.Text();
}

// Besides marking the document modified, this enables BMMN and MentM1.
void TFelirat::MarkModifiedAndSavable() {
  MarkModified();
  BMMN.SetEnabled(true);
  MentM1.SetEnabled(true);
}

// All five film menu items and BFPS switch together here. EnableOpenedFilmMenus enables only three
// of the items and leaves the two overlay items to EnableOverlayMenus.
void TFelirat::EnableFilmMenus(bool on) {
  Enable({&Fbezar, &Filminfo, &Flejatszas, &Feliratshow, &FilmFelirat}, on);
  BFPS.SetEnabled(on);
}

void TFelirat::EnableOpenedFilmMenus() {
  Enable({&Fbezar, &Filminfo, &Flejatszas}, true);
  BFPS.SetEnabled(true);
  // The overlay's items need a subtitle to show.
  if (HasFileName())
    EnableOverlayMenus();
}

void TFelirat::EnableOverlayMenus() {
  Feliratshow.SetEnabled(true);
  FilmFelirat.SetEnabled(true);
}

// SBplay is never shown here, so with with_pause false both play and pause stay hidden until
// ShowFilmPlaying picks one. The overlay switch always starts in its on state.
void TFelirat::ShowFilmButtons(bool with_pause) {
  for (ui::SpeedButton* button : {&SBvissza1mp, &SBvissza, &SBelore})
    button->Show();
  if (with_pause)
    SBpause.Show();
  for (ui::SpeedButton* button : {&SBkezdo, &SBbefejezes, &SBkezdbefejez, &SBSub})
    button->Show();
  SBNonSub.Hide();
  Feliratshow.SetChecked(true);
}

void TFelirat::HideFilmButtons() {
  for (ui::SpeedButton* button : {&SBvissza1mp, &SBvissza, &SBelore, &SBplay, &SBpause, &SBkezdo,
                                  &SBbefejezes, &SBkezdbefejez, &SBSub, &SBNonSub}) {
    button->Hide();
  }
}

// Afterwards exactly one of SBplay and SBpause is visible.
void TFelirat::ShowFilmPlaying(bool playing) {
  if (playing) {
    SBplay.Hide();
    SBpause.Show();
  } else {
    SBpause.Hide();
    SBplay.Show();
  }
}

void TFelirat::ShowOverlaySwitch(bool on) {
  if (on) {
    SBNonSub.Hide();
    SBSub.Show();
  } else {
    SBSub.Hide();
    SBNonSub.Show();
  }
  Feliratshow.SetChecked(on);
}

// The window stays hidden while the layout changes and is shown again at the end. SBSub appears
// only when the table has rows and a film is open, and the vertical scroll bar is forced on once
// there are more than 11 records.
void TFelirat::ShowFilmView(bool film_open) {
  Hide();
  if (!cds.IsEmpty() && film_open) {
    SBSub.Show();
    Feliratshow.SetChecked(true);
  }
  ShowFilmArea(LayoutOf(program_.state.ScreenLayout));
  if (cds.RecordCount() > 11)
    racs.ShowVerticalScrollBar(true);
  Show();
}

void TFelirat::HideFilmView() {
  Feliratshow.SetChecked(false);
  HideFilmArea(LayoutOf(program_.state.ScreenLayout));
}

void TFelirat::ShowFilmPosition(std::string_view label) {
  IdoFrame.SetCaption(label);
}

// Centres IdoFrame within GBAdatok; for example, widths 400 and 100 give left 150. An odd
// difference rounds down.
void TFelirat::CentreFilmPosition() {
  IdoFrame.SetLeft((GBAdatok.Width() - IdoFrame.Width()) / 2);
}

void TFelirat::HideFilmHost() {
  wmp1.Hide();
}

std::int64_t TFelirat::FilmWindowId() {
  return program_.app.GetBackend().NativeWindowId(wmp1);
}

// Any earlier handlers are replaced. Timer2 calls on_tick only while RunFilmTimer(true) keeps it
// enabled.
void TFelirat::BindFilm(std::function<void()> on_tick, std::function<void()> on_double_click) {
  wmp1.OnDblClick = std::move(on_double_click);
  Timer2.OnTimer = std::move(on_tick);
}

void TFelirat::HideOverlayLines() {
  for (ui::Label* overlay : {&st1, &st2, &st3})
    overlay->Hide();
}

// Label k shows laid.labels[k]. Each line is measured in the hidden stsegit label, in its own
// italic state, and centred over wmp1.
void TFelirat::ShowOverlayLines(const film::sync::OverlayText& laid) {
  ui::Label* labels[] = {&st1, &st2, &st3};
  for (std::size_t k = 0; k < 3; ++k) {
    ui::Label& label = *labels[k];
    const film::sync::OverlayLabel& line = laid.labels[k];
    if (line.text.empty()) {
      label.Hide();
      // Only the third label also loses its caption when its line is empty.
      if (k == 2)
        label.SetCaption("");
      continue;
    }
    ui::Font font = label.GetFont();
    font.italic = line.italic;
    label.SetFont(font);
    label.SetCaption(line.text);
    // The hidden measuring label gives the line's width in its font.
    ui::Font measure = stsegit.GetFont();
    measure.italic = line.italic;
    stsegit.SetFont(measure);
    stsegit.SetCaption(line.text);
    // The measured width is centred over the film area. For example, wmp1 left 10 and width 600
    // with a 200-wide line gives left 210. A line wider than the film area could give a negative
    // left, which is clamped to 0.
    const int left = wmp1.Left() + (wmp1.Width() - stsegit.Width()) / 2;
    label.SetLeft(left < 0 ? 0 : left);
    label.Show();
    // An italic line leans out of its box: a little more room on the right.
    if (line.italic)
      label.SetWidth(label.Width() + (k == 1 && laid.italic_span ? 7 : 10));
  }
  // Leaves the measuring label regular and empty between calls.
  ui::Font regular = stsegit.GetFont();
  regular.italic = false;
  stsegit.SetFont(regular);
  stsegit.SetCaption("");
}

// Only labels that are shown and have text are turned into lines, so the result holds 0 to 3
// entries. Their offsets are taken from wmp1's top-left corner, and `text` is expected to be what
// ShowOverlayLines last laid out.
std::vector<media::MediaPlayer::OverlayLine> TFelirat::OverlayLinesOverFilm(
    const film::sync::OverlayText& text, std::uint32_t color) const {
  std::vector<media::MediaPlayer::OverlayLine> layer;
  const ui::Label* labels[] = {&st1, &st2, &st3};
  for (std::size_t k = 0; k < 3; ++k) {
    const ui::Label& label = *labels[k];
    const film::sync::OverlayLabel& line = text.labels[k];
    if (!label.Visible() || line.text.empty())
      continue;
    const ui::Font& font = label.GetFont();
    layer.push_back({line.text, label.Left() - wmp1.Left(), label.Top() - wmp1.Top(), font.size,
                     font.name, font.italic, color});
  }
  return layer;
}

// The canvas has wmp1's size, the same frame the offsets from OverlayLinesOverFilm are measured
// in.
media::MediaPlayer::Canvas TFelirat::FilmAreaCanvas() const {
  return {wmp1.Width(), wmp1.Height()};
}

}  // namespace editor
