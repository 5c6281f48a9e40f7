/*
 * Builds the two part files of a split subtitle. SplitTargetsOf gives the part names and paths
 * beside the current file, and SplitPart1Rows and SplitPart2Rows cut the rows at a position
 * counted from 1. SplitTimeShiftMs or SplitFrameOffset gives an offset that ShiftSplitTimes or
 * ShiftSplitFrames subtracts from part 2's rows. SplitSubRipBytes or SplitMicroDvdBytes then turns
 * each part into bytes, with the rows it cannot give back listed as lost.
 */
#include "formats/split.h"

#include <algorithm>

#include "formats/document_path.h"
#include "timecode/timecode.h"

namespace formats {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// A row counts as written only with both a start and an end; the writers list any other row as
// lost, and the shifts leave it untouched.
bool Written(const SplitRow& row) {
  return !row.start.empty() && !row.end.empty();
}

std::vector<SplitRow> Copy(std::span<const NativeRow> rows) {
  std::vector<SplitRow> copied;
  copied.reserve(rows.size());
  for (const NativeRow& row : rows)
    copied.push_back({std::string(row.start), std::string(row.end), std::string(row.text)});
  return copied;
}

// The position counts from 1, so the cut index is one less, clamped to 0 .. rows.size(); the
// subtraction is done in int64_t so an int minimum cannot overflow. With 5 rows: 3 gives 2 (rows 1
// and 2 in part 1), 0 gives 0, and 9 gives 5 (part 2 empty).
std::size_t Cut(std::span<const NativeRow> rows, int first_of_part2) {
  return static_cast<std::size_t>(
      std::clamp<int64_t>(int64_t{first_of_part2} - 1, 0, static_cast<int64_t>(rows.size())));
}

// The last four characters in lower case (the dot and a three-letter extension).
std::string LowerLastFour(std::string_view text) {
  // A text shorter than four characters is lowered whole, so it can never equal a four-character
  // extension.
  std::string tail(text.substr(text.size() >= 4 ? text.size() - 4 : 0));
  for (char& c : tail)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return tail;
}

LostRow LostOf(const SplitRow& row, int first_number, std::size_t index, LostRow::Why why) {
  // The lost row is named by its table position: with first_number 40, the row at index 2 is 42.
  return {why, first_number + static_cast<int>(index), row.start, row.end, row.text};
}

std::string ShiftedFrame(const std::string& frame, int64_t offset) {
  const std::optional<int64_t> value = timecode::ParseFrameNumber(frame);
  // A frame that does not parse is kept as it stands.
  return value ? timecode::ClampedFrameNumber(*value - offset) : frame;
}

}  // namespace

std::string SplitPartName(std::string_view name, int part) {
  const std::string mark = part == 1 ? " cd1" : " cd2";
  // "film.srt" gives at 4, so "film" + " cd1" + ".srt"; any part other than 1 gets " cd2".
  const std::size_t at = name.size() >= 4 ? name.size() - 4 : 0;
  std::string result(name.substr(0, at));
  result += mark;
  result += name.substr(at);
  return result;
}

std::filesystem::path SplitPartPath(const ShownPath& current, std::string_view name, int part) {
  const std::filesystem::path folder = current.Path().parent_path();
  // When the shown name is the current file's name text, the real file name is used so its exact
  // form is kept; otherwise the shown text is made into a path.
  if (!current.empty() && name == current.NameText())
    return folder / std::filesystem::path(SplitPartName(current.Path().filename().native(), part));
  return folder / PathOfText(SplitPartName(name, part));
}

std::optional<SplitTargets> SplitTargetsOf(const ShownPath& current, std::string_view shown_name,
                                           bool time_base) {
  if (current.empty() || shown_name.empty())
    return std::nullopt;
  SplitTargets targets;
  const std::string_view wrong = time_base ? ".sub" : ".srt";
  const std::string_view right = time_base ? ".srt" : ".sub";
  // Only the current path's extension decides, case-insensitively: "Film.SUB" with time_base set
  // is mended.
  targets.extension_mended = LowerLastFour(current.Text()) == wrong;
  std::string name(shown_name);
  ShownPath beside = current;
  if (targets.extension_mended) {
    // The shown name is changed only when it ends in the wrong extension too; any other shown name
    // keeps its own.
    if (LowerLastFour(name) == wrong)
      name.replace(name.size() - 4, 4, right);
    std::filesystem::path mended = current.Path();
    mended.replace_extension(right);
    // Only this copy is changed; `current` itself is left as it is.
    beside = ShownPath(mended);
  }
  targets.name1 = SplitPartName(name, 1);
  targets.name2 = SplitPartName(name, 2);
  targets.path1 = SplitPartPath(beside, name, 1);
  targets.path2 = SplitPartPath(beside, name, 2);
  return targets;
}

bool SplitTargetTaken(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status does not follow links, so a dangling link still exists here.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
    return false;
  // status follows the link; a dangling link's target is no directory, so the path counts as
  // taken.
  return !std::filesystem::is_directory(std::filesystem::status(path, error));
}

std::vector<SplitRow> SplitPart1Rows(std::span<const NativeRow> rows, int first_of_part2) {
  return Copy(rows.first(Cut(rows, first_of_part2)));
}

std::vector<SplitRow> SplitPart2Rows(std::span<const NativeRow> rows, int first_of_part2) {
  return Copy(rows.subspan(Cut(rows, first_of_part2)));
}

int64_t SplitTimeShiftMs(std::string_view picked_start, std::string_view new_start) {
  // Picked "00:10:00,000" and new "00:00:05,000" give 595000, which ShiftSplitTimes subtracts from
  // every time.
  return timecode::TimeCodeToMs(picked_start) - timecode::TimeCodeToMs(new_start);
}

std::optional<int64_t> SplitFrameOffset(std::string_view picked_start, std::string_view new_start) {
  const std::optional<int64_t> picked = timecode::ParseFrameNumber(picked_start);
  const std::optional<int64_t> wanted = timecode::ParseFrameNumber(new_start);
  if (!picked || !wanted)
    return std::nullopt;
  // Picked 1500 and wanted 0 give 1500, which ShiftSplitFrames subtracts from every frame.
  return *picked - *wanted;
}

void ShiftSplitTimes(std::vector<SplitRow>& rows, int64_t shift_ms) {
  for (SplitRow& row : rows) {
    if (!Written(row))
      continue;
    timecode::RowTimes moved = timecode::ShiftRowTimes(row.start, row.end, shift_ms);
    row.start = std::move(moved.start);
    row.end = std::move(moved.end);
  }
}

void ShiftSplitFrames(std::vector<SplitRow>& rows, int64_t offset) {
  for (SplitRow& row : rows) {
    if (!Written(row))
      continue;
    row.start = ShiftedFrame(row.start, offset);
    row.end = ShiftedFrame(row.end, offset);
  }
}

SplitPartFile SplitSubRipBytes(std::span<const SplitRow> rows, int first_number,
                               const SplitCounter& written) {
  SplitPartFile file;
  std::string& bytes = file.bytes;
  // Only written rows are counted, so the blocks run 1, 2, 3 with no gaps for skipped rows; the
  // counter is told this count.
  int number = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SplitRow& row = rows[i];
    if (!Written(row)) {
      file.lost.push_back(LostOf(row, first_number, i, LostRow::Why::kNoTimes));
      continue;
    }
    // The row is still written, but it is listed as lost, because the empty line would end the
    // block when the file is read.
    if (HasEmptyLineBeforeMoreText(row.text))
      file.lost.push_back(LostOf(row, first_number, i, LostRow::Why::kEmptyLineInText));
    ++number;
    bytes += std::to_string(number);
    bytes += kCrLf;
    bytes += row.start;
    bytes += " --> ";
    bytes += row.end;
    bytes += kCrLf;
    std::string_view text = row.text;
    // The do-while writes one empty line for an empty text; a final "|" leaves an empty rest,
    // which ends the loop without another line. For example, "a|b" gives the lines "a" and "b".
    do {
      const std::size_t bar = text.find('|');
      bytes += text.substr(0, bar);
      bytes += kCrLf;
      text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    } while (!text.empty());
    bytes += kCrLf;
    if (written)
      written(number);
  }
  return file;
}

SplitPartFile SplitMicroDvdBytes(std::span<const SplitRow> rows, int first_number) {
  SplitPartFile file;
  std::string& bytes = file.bytes;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SplitRow& row = rows[i];
    if (!Written(row)) {
      file.lost.push_back(LostOf(row, first_number, i, LostRow::Why::kNoTimes));
      continue;
    }
    // The text goes out as it stands, any "|" included.
    bytes += '{';
    bytes += row.start;
    bytes += "}{";
    bytes += row.end;
    bytes += '}';
    bytes += row.text;
    bytes += kCrLf;
  }
  return file;
}

}  // namespace formats
