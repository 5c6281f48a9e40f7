#include "translation/rows/side_write.h"

#include <algorithm>
#include <vector>

#include "platform/text/text.h"
#include "translation/rows/side_read.h"

namespace translation::rows {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AddLine(std::string& bytes, std::string_view line) {
  bytes += line;
  bytes += kLineEnd;
}

void AddBlankLines(std::string& bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    bytes += kLineEnd;
}

// The check of one row.
timecode::Check CheckRow(const Row& row, std::string_view mode) {
  if (mode == kTimeMode) {
    if (row.start.empty() && row.end.empty())
      return {};
    return timecode::ValidateTwoTimeCodes(row.start, row.end);
  }
  if (!row.start.empty() && !row.end.empty())
    return timecode::ValidateTwoFrameNumbers(row.start, row.end);
  return {.ok = false,
          .notice = text::Notice{.caption = "Ellenőrzés",
                                 .icon = "hiba",
                                 .line1 = "Üres mező!",
                                 .line2 = "Kérem töltse fel a sort rendesen!"}};
}

// A row with both times: the first row of an entry.
bool IsSubtitleRow(const Row& row) {
  return !row.start.empty() && !row.end.empty();
}

void Tell(const Progress& progress, std::size_t counter) {
  if (progress)
    progress(counter);
}

}  // namespace

SideCheck CheckSideRows(std::span<const Row> rows, std::string_view mode,
                        const Progress& progress) {
  static const Row kNoRow;
  const std::span<const Row> checked = rows.empty() ? std::span<const Row>(&kNoRow, 1) : rows;
  for (std::size_t i = 0; i < checked.size(); ++i) {
    timecode::Check check = CheckRow(checked[i], mode);
    if (!check.ok)
      return {.ok = false, .failed_row = i, .notice = std::move(check.notice)};
    Tell(progress, i + 2);
  }
  return {};
}

std::string FrameSideBytes(std::span<const Row> rows, const Progress& progress) {
  std::string bytes;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    bytes += '{';
    bytes += row.start;
    bytes += "}{";
    bytes += row.end;
    bytes += '}';
    AddLine(bytes, row.text);
    Tell(progress, i + 2);
  }
  return bytes;
}

std::string SubRipSideBytes(std::span<const Row> rows, const Progress& progress) {
  std::string bytes;
  int entries = 0;
  // The rows of the entry being written that hold no text, and whether one holds text.
  std::size_t empty_rows = 0;
  bool has_text = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    if (IsSubtitleRow(row)) {
      // The entry before ends with a blank line for each of its empty rows: its empty lines
      // after its text, where the file can hold them. A blank line ends it also when its rows
      // hold none; an entry without text has its empty text line before it, as it is read.
      if (entries > 0)
        AddBlankLines(bytes, std::max<std::size_t>(empty_rows, has_text ? 1 : 2));
      AddLine(bytes, text::IntToStr(++entries));
      AddLine(bytes, row.start + " --> " + row.end);
      empty_rows = 0;
      has_text = false;
    }
    if (!IsBlankLine(row.text)) {
      // Before the first entry a text has no entry to go with: the reader passes over it.
      AddLine(bytes, row.text);
      has_text = true;
    } else if (entries > 0) {
      ++empty_rows;
    }
    Tell(progress, i + 2);
  }
  // The last entry's empty rows would come back as trailing separator rows, which a read drops;
  // an entry without text keeps its empty text line.
  if (entries > 0 && !has_text)
    AddLine(bytes, "");
  return bytes;
}

std::optional<std::size_t> FirstTextLostOnReading(std::span<const Row> rows,
                                                  std::string_view mode) {
  if (mode != kTimeMode && mode != kFrameMode)
    return std::nullopt;
  const SideRead read = ReadSideBytes(
      mode == kTimeMode ? SubRipSideBytes(rows) : FrameSideBytes(rows), PairCount::kLines);
  const std::vector<Row> none;
  const std::vector<Row>& back = read.refused ? none : read.parse.rows;
  // The texts come back in their order, each in a row of its own.
  std::size_t next = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (IsBlankLine(rows[i].text))
      continue;
    while (next < back.size() && IsBlankLine(back[next].text))
      ++next;
    if (next == back.size() || back[next].text != rows[i].text)
      return i;
    ++next;
  }
  return std::nullopt;
}

}  // namespace translation::rows
