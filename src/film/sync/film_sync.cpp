/*
 * Keeps a subtitle overlay in step with a playing film. FilmTimeTable holds each row's start and
 * end in milliseconds. A FilmSync cursor copies the current row's and the next row's times from
 * the table, and FilmTick moves it through show, gap and jump states on each timer tick, calling
 * an OverlayPainter to show or hide rows. The copies are read only when LoadCursor runs, so
 * ResetCursor or ReloadCursor is what brings the cursor up to date with a changed table.
 */
#include "film/sync/film_sync.h"

#include <algorithm>
#include <utility>

#include "platform/text/text.h"

namespace film::sync {

namespace {

std::string TwoDigits(int64_t value) {
  std::string out = text::IntToStr(value);
  // Pads only values below 10, so 7 gives "07" while 123 stays "123"; the only caller clamps to 0
  // first.
  return value < 10 ? "0" + out : out;
}

}  // namespace

FilmTimeTable FilmTimeTable::FromRows(std::vector<RowSpan> rows) {
  FilmTimeTable table;
  table.rows_ = std::move(rows);
  return table;
}

RowSpan FilmTimeTable::Row(int row) const {
  // Rows count from 1, so row 1 is rows_[0].
  if (row >= 1 && row <= RowCount())
    return rows_[static_cast<std::size_t>(row - 1)];
  // With 3 rows, Row(4) is the entry no position reaches, so a cursor on the last row never meets
  // its next start; Row(5) and Row(0) are {0, 0}.
  if (row == RowCount() + 1)
    return {kAfterLastRowMs, kAfterLastRowMs};
  return {};
}

int64_t FilmTimeTable::LastEnd() const {
  return rows_.empty() ? 0 : rows_.back().end_ms;
}

RowSpan RowSpanOf(std::string_view start, std::string_view end, bool time_base,
                  timecode::FrameRate rate) {
  if (time_base)
    return {timecode::TimeCodeToMs(start), timecode::TimeCodeToMs(end)};
  // In the Frame base each value is parsed as a frame count and converted at rate; an unreadable
  // value gives 0 instead of failing.
  const auto frames_ms = [rate](std::string_view value) -> int64_t {
    const std::optional<int64_t> frames = timecode::ParseFrameNumber(value);
    return frames ? timecode::FramesToMs(*frames, rate) : 0;
  };
  return {frames_ms(start), frames_ms(end)};
}

void LoadCursor(FilmSync& sync, const FilmTimeTable& table, int row) {
  sync.row = row;
  sync.cur_start = table.Start(row);
  sync.cur_end = table.End(row);
  // On the last row this reads the entry after it, so next_start and next_end are kAfterLastRowMs.
  sync.next_start = table.Start(row + 1);
  sync.next_end = table.End(row + 1);
}

void ResetCursor(FilmSync& sync, const FilmTimeTable& table) {
  LoadCursor(sync, table, 1);
  sync.shown = false;
  sync.in_gap = false;
}

void ReloadCursor(FilmSync& sync, const FilmTimeTable& table) {
  // A row number past the table keeps its old copied times.
  if (sync.row >= 1 && sync.row <= table.RowCount())
    LoadCursor(sync, table, sync.row);
}

void FilmSyncNextRow(FilmSync& sync, const FilmTimeTable& table) {
  ++sync.row;
  if (sync.row <= table.RowCount())
    LoadCursor(sync, table, sync.row);
}

void FilmSyncLocate(FilmSync& sync, const FilmTimeTable& table, int64_t t_ms) {
  // With no rows Start(1) is kAfterLastRowMs, so any position lands here.
  if (table.Start(1) >= t_ms) {
    LoadCursor(sync, table, 1);
    return;
  }
  for (int i = 1; i <= table.RowCount(); ++i) {
    const RowSpan span = table.Row(i);
    // Takes the first row that holds t (end inclusive) or starts after it; rows 1000-2000 and
    // 3000-4000 at t 2500 give row 2. Past every end the loop finishes without moving the cursor.
    if (span.start_ms > t_ms || (span.start_ms <= t_ms && t_ms <= span.end_ms)) {
      LoadCursor(sync, table, i);
      return;
    }
  }
}

void ShowOverlayRow(FilmSync& sync, int row, ShownMark mark, OverlayPainter& painter) {
  if (painter.ShowRow(row) && mark == ShownMark::kMarkShown)
    sync.shown = true;
}

void FilmSyncJump(FilmSync& sync, const FilmTimeTable& table, BeforeJump before, int64_t t_ms,
                  OverlayPainter& painter) {
  if (before == BeforeJump::kHideOverlay) {
    sync.shown = false;
    painter.Hide();
  }
  FilmSyncLocate(sync, table, t_ms);
  // The located row is shown only once it has begun; when t falls in a gap nothing is painted.
  if (sync.cur_start <= t_ms)
    ShowOverlayRow(sync, sync.row, ShownMark::kMarkShown, painter);
}

void ShowOrJump(FilmSync& sync, const FilmTimeTable& table, int64_t t_ms, OverlayPainter& painter) {
  // Half-open test: at t equal to cur_end this jumps instead of showing.
  if (sync.cur_start <= t_ms && t_ms < sync.cur_end)
    ShowOverlayRow(sync, sync.row, ShownMark::kMarkShown, painter);
  else
    FilmSyncJump(sync, table, BeforeJump::kKeepOverlay, t_ms, painter);
}

void FilmTick(FilmSync& sync, const FilmTimeTable& table, int64_t t, OverlayPainter& painter) {
  const int rows = table.RowCount();
  // All rows passed or t beyond the last end: the flags are cleared, so a later tick back in range
  // starts from a hidden state.
  if (sync.row > rows || t > table.LastEnd()) {
    sync.in_gap = false;
    sync.shown = false;
    painter.Hide();
    return;
  }
  if (!sync.in_gap) {
    if (!sync.shown) {
      ShowOrJump(sync, table, t, painter);
    } else if (t <= sync.cur_end) {
      // While the shown row still holds t nothing is repainted.
      if (t < sync.cur_start)  // the film went back
        FilmSyncJump(sync, table, BeforeJump::kHideOverlay, t, painter);
    } else if (t < sync.next_start) {  // a gap begins
      // Setting in_gap routes later ticks to the gap branch below; shown is cleared so the next
      // row gets painted and marked afresh.
      sync.in_gap = true;
      painter.Hide();
      sync.shown = false;
      painter.WipeFullScreen();
    } else if (t <= sync.next_end) {
      // Straight into the next row with no gap: painted with kLeaveMark, and shown stays true from
      // the previous row.
      FilmSyncNextRow(sync, table);
      if (sync.row > rows)
        painter.Hide();
      else
        ShowOverlayRow(sync, sync.row, ShownMark::kLeaveMark, painter);
      sync.in_gap = false;
    } else {
      // Beyond the next row's end, as after a seek forward.
      FilmSyncJump(sync, table, BeforeJump::kHideOverlay, t, painter);
    }
    return;
  }
  if (t >= sync.next_start) {
    // Because shown is still false, the next tick goes through ShowOrJump, which paints and marks
    // the new row.
    sync.in_gap = false;
    FilmSyncNextRow(sync, table);  // the row is shown on a later tick
  } else if (t < sync.cur_start) {
    FilmSyncJump(sync, table, BeforeJump::kHideOverlay, t, painter);
  } else if (t <= sync.cur_end) {
    sync.in_gap = false;
    ShowOverlayRow(sync, sync.row, ShownMark::kMarkShown, painter);
  }
}

std::string FilmTimeText(int64_t ms) {
  // 3723456 ms gives 3723 seconds, 1 hour, 2 minutes and 3 seconds: "01:02:03,456".
  ms = std::max<int64_t>(ms, 0);
  const int64_t seconds = ms / 1000;
  const int64_t hours = seconds / 3600;
  std::string out;
  // From 100 hours on, the minutes are still only the remainder within the hour.
  if (hours < 100)
    out = TwoDigits(hours) + ":";
  out += TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60) + "," + FilmMillisText(ms);
  return out;
}

std::string FilmMillisText(int64_t ms) {
  const int64_t millis = std::max<int64_t>(ms, 0) % 1000;
  std::string out = text::IntToStr(millis);
  // millis is below 1000, so at most three digits; 50 becomes "050".
  return std::string(3 - out.size(), '0') + out;
}

std::string FilmDurationText(std::string_view duration_string, int64_t duration_ms) {
  std::string out(duration_string);
  // A five-character text is taken as MM:SS and given a zero hour field.
  if (out.size() == 5)
    out = "00:" + out;
  return out + "," + FilmMillisText(duration_ms);
}

int64_t StartFromFilmMs(int64_t position_ms, bool playing) {
  // While playing the start is taken 100 ms back, clamped to 0, so 60 ms gives 0.
  return std::max<int64_t>(0, playing ? position_ms - 100 : position_ms);
}

std::string PositionLabelText(bool time_base, int64_t position_ms, std::string_view duration_text,
                              timecode::FrameRate rate, std::string_view frame_count_text) {
  if (time_base)
    return FilmTimeText(position_ms) + " / " + std::string(duration_text);
  // The frame count here is the position converted at rate.
  return text::IntToStr(timecode::MsToFrames(position_ms, rate)) + " / " +
         std::string(frame_count_text);
}

}  // namespace film::sync
