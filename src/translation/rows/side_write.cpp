#include "translation/rows/side_write.h"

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
  int entry = 1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    if (IsBlankRow(row)) {
      AddLine(bytes, "");
    } else if (IsSubtitleRow(row)) {
      AddLine(bytes, text::IntToStr(entry++));
      AddLine(bytes, row.start + " --> " + row.end);
      // An empty text line straight before the next entry would be read back as the blank
      // line that ends an entry: a separator row. The next entry follows the time line instead.
      if (!IsBlankLine(row.text) || i + 1 == rows.size() || !IsSubtitleRow(rows[i + 1]))
        AddLine(bytes, row.text);
    } else if (!row.text.empty()) {
      AddLine(bytes, row.text);
    }
    Tell(progress, i + 2);
  }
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
