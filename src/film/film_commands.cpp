// The film's commands: opening, showing, describing and closing a film, playback, the film
// to a row, and times taken from the film.
#include <filesystem>
#include <system_error>

#include "editor/avi_ki.h"
#include "editor/felirat.h"
#include "editor/layouts.h"
#include "film/film_player.h"
#include "formats/document_path.h"
#include "platform/base/scope.h"
#include "platform/dataset/row_table.h"
#include "platform/desktop/file_probes.h"
#include "platform/text/text.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "shell/state.h"

namespace film {

namespace field = dataset::subtitle_field;

namespace {

constexpr std::string_view kZeroLabel = "00:00:00,000 / 00:00:00,000";

// Megabytes with two decimals, cut: Trunc(bytes / 1024 / 1024 x 100) / 100, as text.
std::string MegabytesText(std::int64_t bytes) {
  return text::HundredthsToStr(bytes * 100 / (1024 * 1024));
}

}  // namespace

// ---- Film buttons and the film view -----------------------------------------------------

void FilmPlayer::ShowFilmButtons(PauseButton pause) {
  // ShowFilmButtons also calls LoadFilmTimeTable, which marks the time table out of date, rebuilds
  // it from the rows and resets the sync cursor. So each time the buttons are shown, the table
  // matches the rows as they stand then.
  editor_->ShowFilmButtons(pause == PauseButton::kShown);
  LoadFilmTimeTable();
}

void FilmPlayer::HideFilmButtons() {
  editor_->HideFilmButtons();
}

void FilmPlayer::ShowFilmView() {
  // The editor is told whether a film is set on the player. An empty URL means nothing is loaded,
  // even though the view is shown.
  editor_->ShowFilmView(!player_->URL().empty());
}

void FilmPlayer::ToggleFilmView() {
  if (editor_ == nullptr || player_ == nullptr)
    return;
  editor::TFelirat& f = *editor_;
  // When the view is switched off, the film is paused before its view is hidden. When the view is
  // switched back on, it goes through ShowFilmView so that the film's presence is passed along.
  if (f.FilmViewChecked()) {
    f.CheckFilmView(false);
    player_->Pause();
    f.HideFilmView();
  } else {
    f.CheckFilmView(true);
    ShowFilmView();
  }
}

// ---- Opening, describing and closing ----------------------------------------------------

void FilmPlayer::OpenFilmWindow() {
  if (editor_ == nullptr || player_ == nullptr)
    return;
  editor::TFelirat& f = *editor_;
  editor::TAviKi& avi = *program_.AviKi;
  const formats::ShownPath& folder = program_.state.CurrentDirectory;
  // The subtitle's folder; before any subtitle, the folder the program was started from.
  if (folder.empty())
    avi.ShowFolder(desktop::FileWindowStart({}));
  else if (f.HasFileName())
    avi.ShowFolder(folder.Path());
  // The film area is brought up before the modal file window opens, so that a chosen film has
  // somewhere to play.
  if (!f.FilmAreaShown())
    ShowFilmView();
  f.CheckFilmView(true);
  program_.state.AviPurpose = shell::avi_purpose::kMegnyitas;
  avi.SetCaption("Film megnyitása");
  avi.ShowModal();
}

void FilmPlayer::OpenChosenFilm() {
  if (editor_ == nullptr || player_ == nullptr)
    return;
  editor::TFelirat& f = *editor_;
  editor::TAviKi& avi = *program_.AviKi;
  avi.EnableOpenFilm(false);
  // The position label is reset before anything is opened. The time base shows the zero time pair,
  // and the frame base shows "0 / 0".
  f.ShowFilmPosition(TimeBase() ? kZeroLabel : std::string_view("0 / 0"));
  CentrePositionLabel();

  // The film's own frame rate into the editor's box, with the AVI reader's own messages.
  const std::filesystem::path path = avi.ChosenFile();
  // The AVI reader's open click must run before FilmFpsText is read. Only then does it hold the
  // chosen file's rate.
  avi.BmegnyitasClick();
  facts_.fps_text = avi.FilmFpsText;

  // Choosing the film already playing leaves it untouched. The name is cleared and the user is
  // told, and the player is never stopped.
  if (!path.empty() && player_->URL() == path) {
    avi.ClearChosenName();
    shell::Inform(program_, "Film megnyitása", "Ez a film be van töltve", "Válasszon másikat!");
    return;
  }

  // The result starts as a failure and is set only inside the block. The hourglass is gone before
  // any message box below appears.
  media::OpenResult opened = media::OpenResult::kFailed;
  {
    ui::HourglassCursor hourglass(program_.app);
    player_->Stop();
    player_->SetURL({});
    // The error_code overload of file_size does not throw. A size that cannot be read is kept as 0
    // and is later shown as 0 MB.
    std::error_code size_error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, size_error);
    facts_.size_bytes = size_error ? 0 : static_cast<std::int64_t>(bytes);
    // The wait takes no input: nothing else can happen to the editor while the film opens.
    // The shown windows are painted on every round, and the film's own timers wait.
    base::ValueRestorer<bool> opening(opening_, true);
    // Open gives up after kFilmOpenLimit (15 s), calling RepaintShownWindows on each round of its
    // wait.
    opened = player_->Open(
        path, [this] { RepaintShownWindows(); }, kFilmOpenLimit);
  }
  if (opened == media::OpenResult::kOpened) {
    // With no rows there is nothing to step through, so the buttons stay hidden. Otherwise they
    // are shown with the pause button, and the time table is loaded.
    if (f.cds.IsEmpty())
      HideFilmButtons();
    else
      ShowFilmButtons(PauseButton::kShown);
    player_->Play();
    f.RunFilmTimer(true);
    // This makes the next Timer2Timer tick read this film's length and frame count afresh.
    facts_.info_read = false;
    f.EnableOpenedFilmMenus();
  }
  // The open button, the view check and the window's closing happen whether or not the film
  // opened.
  avi.EnableOpenFilm(true);
  f.CheckFilmView(true);
  avi.Close();
  if (opened != media::OpenResult::kOpened) {
    // Clearing the URL makes HoldsFilm and ShowFilmView treat the failed film as absent.
    player_->SetURL({});
    HideFilmButtons();
    HideFilmOverlay();
    f.EnableFilmMenus(false);
    f.RunFilmTimer(false);
    shell::Inform(program_, "Információ", "A filmet nem tudom lejátszani!",
                  "Lehet, hogy nincs fent a hozzá való kodek!");
  }
}

void FilmPlayer::RepaintShownWindows() {
  for (ui::Form* form : program_.app.Forms()) {
    if (form->Visible())
      form->Repaint();
  }
}

void FilmPlayer::ShowFilmInformation() {
  if (editor_ == nullptr || player_ == nullptr)
    return;
  // The length text stays empty until the film timer has read a length. Right after a first film
  // opens, the information is therefore not yet available.
  if (facts_.duration_text.empty()) {
    shell::Inform(program_, "Információ", "Még nem elérhető ez a lekérdezés!");
    return;
  }
  const std::string lines = "Név: " + formats::TextOfPath(player_->URL()) + "\r\n" +
                            "Felbontás: " + text::IntToStr(player_->ImageSourceWidth()) + "x" +
                            text::IntToStr(player_->ImageSourceHeight()) + "\r\n" +
                            "Méret: " + MegabytesText(facts_.size_bytes) + " MB\r\n" +
                            "FPS: " + facts_.fps_text + "\r\n" +
                            "Teljes hossz: " + facts_.duration_text + "\r\n" +
                            "Teljes Frame: " + facts_.frame_count_text + "\r\n";
  shell::Inform(program_, "Információ", lines);
}

void FilmPlayer::CloseFilm() {
  if (editor_ == nullptr || player_ == nullptr)
    return;
  editor::TFelirat& f = *editor_;
  player_->Stop();
  player_->SetURL({});
  f.EnableFilmMenus(false);
  f.RunFilmTimer(false);
  // The frame base shows a bare "0" here, unlike the "0 / 0" shown while a film opens.
  f.ShowFilmPosition(TimeBase() ? kZeroLabel : std::string_view("0"));
  // With no film the film buttons and the text over the picture have nothing to act on.
  HideFilmButtons();
  HideFilmOverlay();
}

void FilmPlayer::StopFilm() {
  if (player_ != nullptr)
    player_->Stop();
}

// ---- Playback -------------------------------------------------------------------------------

void FilmPlayer::PlayFilm() {
  if (editor_ == nullptr || player_ == nullptr)
    return;
  editor::TFelirat& f = *editor_;
  player_->Play();
  f.RunFilmTimer(true);
  f.ShowFilmPlaying(true);
  // The guard spans the sync call, whose painter may move the grid's current row through
  // PaintOverlayRow.
  shell::InternalUpdateGuard internal(program_.state);
  Painter painter(*this);
  const sync::FilmTimeTable& table = TimeTable();
  sync::ShowOrJump(sync_, table, player_->CurrentPosition(), painter);
}

void FilmPlayer::PauseFilm() {
  if (editor_ == nullptr || player_ == nullptr)
    return;
  editor::TFelirat& f = *editor_;
  player_->Pause();
  f.ShowFilmPlaying(false);
  f.RunFilmTimer(false);
  WritePositionLabel(LabelPlace::kCentred);
}

void FilmPlayer::BackOneSecond() {
  if (editor_ == nullptr || player_ == nullptr)
    return;
  // The position moves back 1,000 ms. The label is rewritten only once the player reports a
  // length.
  player_->SetCurrentPosition(player_->CurrentPosition() - 1000);
  if (player_->Duration() > 0)
    WritePositionLabel(LabelPlace::kCentred);
}

void FilmPlayer::PreviousRowOfFilm() {
  if (editor_ == nullptr)
    return;
  // The grid moves first. FilmToCurrentRow then seeks the film to that row's start.
  editor_->cds.Prior();
  FilmToCurrentRow();
}

void FilmPlayer::NextRowOfFilm() {
  if (editor_ == nullptr)
    return;
  editor_->cds.Next();
  FilmToCurrentRow();
}

void FilmPlayer::FilmToCurrentRow() {
  if (editor_ == nullptr || player_ == nullptr || !FilmLoaded() || editor_->cds.IsEmpty())
    return;
  editor::TFelirat& f = *editor_;
  const int row = f.cds.RecNo();
  const sync::FilmTimeTable& table = TimeTable();
  // RecNo counts from 1, as the table's rows do. For example, row 3 seeks to the start of the
  // third row's span.
  player_->SetCurrentPosition(table.Start(row));
  WritePositionLabel(LabelPlace::kLeftWhereItIs);
  if (OverlayInUse()) {
    const bool was_playing = f.FilmTimerRunning();
    const bool overlay_on = f.OverlayShown();
    // While the overlay shows, the film and its timer are held still. That way no tick moves the
    // cursor while it is being reloaded. The timer and playback resume only if the timer was
    // running before.
    if (overlay_on) {
      player_->Pause();
      if (was_playing)
        f.RunFilmTimer(false);
    }
    shell::InternalUpdateGuard internal(program_.state);
    sync::LoadCursor(sync_, table, row);
    // The film now stands at the row's start, so it is not in a gap between rows.
    sync_.in_gap = false;
    if (overlay_on) {
      Painter painter(*this);
      sync::ShowOverlayRow(sync_, row, sync::ShownMark::kMarkShown, painter);
    }
    if (was_playing) {
      f.RunFilmTimer(true);
      player_->Play();
    }
  }
  CentrePositionLabel();
}

// ---- Times from the film ---------------------------------------------------------------

void FilmPlayer::TakeTimeFromFilm(TimeFromFilm taken) {
  // There are no null checks here: each caller has already checked editor_ and player_.
  editor::TFelirat& f = *editor_;
  const int64_t position = player_->CurrentPosition();
  const int value_field = taken.into == RowTime::kStart ? field::kKezdes : field::kBefejezes;
  {
    shell::InternalUpdateGuard internal(program_.state);
    f.cds.Edit();
    if (TimeBase()) {
      // While playing, the start is taken 100 ms early. For example, a position of 65,300 ms is
      // stored as 65,200 ms. Paused, or for an end, the position is stored as it is.
      const int64_t ms = taken.earlier_while_playing
                             ? sync::StartFromFilmMs(position, f.FilmTimerRunning())
                             : position;
      f.cds.SetValue(value_field, timecode::MsToTimeCode(ms));
      if (taken.hide_overlay)
        HideFilmOverlay();
    } else {
      // The frame base stores a frame number at Rate(). For example, 2,000 ms at 25 fps gives
      // frame 50.
      f.cds.SetValue(value_field, text::IntToStr(timecode::MsToFrames(position, Rate())));
    }
  }
  // Post runs after the guard's scope has ended.
  f.cds.Post();
}

void FilmPlayer::StartFromFilm() {
  if (editor_ == nullptr || player_ == nullptr)
    return;
  if (!editor_->cds.IsEmpty())
    TakeTimeFromFilm({.into = RowTime::kStart, .earlier_while_playing = true});
  // The subtitle is marked modified even when there were no rows to write into.
  editor_->MarkModifiedAndSavable();
}

void FilmPlayer::EndFromFilm() {
  if (editor_ == nullptr || player_ == nullptr)
    return;
  if (!editor_->cds.IsEmpty())
    TakeTimeFromFilm({.into = RowTime::kEnd, .hide_overlay = true});
  // After the end is taken, the grid moves on so that the next take goes to the following row.
  editor_->cds.Next();
  editor_->MarkModifiedAndSavable();
}

void FilmPlayer::EndAndNextStartFromFilm() {
  if (editor_ == nullptr || player_ == nullptr)
    return;
  editor::TFelirat& f = *editor_;
  // With no rows there is no end to give to a next row.
  if (f.cds.IsEmpty())
    return;
  TakeTimeFromFilm({.into = RowTime::kEnd});
  {
    shell::InternalUpdateGuard internal(program_.state);
    // The end is read back after TakeTimeFromFilm has posted it. It is therefore the stored text,
    // a time code or a frame number.
    const std::string end = f.cds.Value(field::kBefejezes);
    // On the last row a new row is appended. Otherwise the next row is edited. Either way its
    // start equals this row's end, so the two rows meet with no gap.
    if (f.cds.RecNo() == f.cds.RecordCount()) {
      f.cds.Append();
    } else {
      f.cds.Next();
      f.cds.Edit();
    }
    f.cds.SetValue(field::kKezdes, end);
  }
  f.cds.Post();
  editor_->MarkModifiedAndSavable();
}

// ---- The overlay switches ------------------------------------------------------------------

void FilmPlayer::OverlayOff() {
  if (editor_ == nullptr)
    return;
  HideFilmOverlay();
  // Switching off hides the text over the picture as well as changing the switch. Switching on
  // only changes the switch, and the next tick shows a row.
  editor_->ShowOverlaySwitch(false);
}

void FilmPlayer::OverlayOn() {
  if (editor_ == nullptr)
    return;
  editor_->ShowOverlaySwitch(true);
}

}  // namespace film
