#include "translation/rows/side_read.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "formats/decode_notes.h"
#include "formats/line_parsers.h"
#include "formats/subtitle_kind.h"
#include "platform/desktop/line_reader.h"
#include "platform/text/text.h"

namespace translation::rows {

namespace {

// The lines from `first` on, as the parsers take them.
std::vector<std::string_view> LinesFrom(const desktop::TextLines& lines, std::size_t first) {
  std::vector<std::string_view> taken;
  taken.reserve(lines.size() - first);
  for (std::size_t i = first; i < lines.size(); ++i)
    taken.push_back(lines[i]);
  return taken;
}

// The parser's counter as the gauge's position: (per_counter * counter + offset) per hundredth
// of the file's lines.
Progress GaugeSteps(const GaugeProgress& gauge, std::size_t line_count, std::size_t per_counter,
                    std::size_t offset) {
  const std::size_t step = line_count / 100;
  if (!gauge || step == 0)
    return {};
  return [&gauge, step, per_counter, offset](std::size_t counter) {
    gauge(static_cast<int>((per_counter * counter + offset) / step));
  };
}

// The entries of what decoding replaced, by the row each line went to: `first` is the first line
// the parser took, `lines_per_step` the lines of one step it told (three for a SubViewer pair,
// whose text row is the one before its separator row).
std::vector<std::string> ReplacedLetterEntries(const desktop::TextLines& lines,
                                               std::span<const text::Substitution> substitutions,
                                               const SideParse& parse, std::size_t first,
                                               std::size_t lines_per_step) {
  std::vector<std::string> entries;
  formats::LineSubstitutions notes(lines.bytes(), substitutions);
  const std::size_t rows_back = lines_per_step == 1 ? 0 : 1;
  for (std::size_t index = first; !notes.empty() && index < lines.size(); ++index) {
    const std::size_t step = (index - first) / lines_per_step;
    if (step >= parse.rows_told.size())
      break;
    const std::string_view line = lines[index];
    const std::span<const text::Substitution> in_line = notes.In(line);
    const std::size_t row = parse.rows_told[step] - std::min(rows_back, parse.rows_told[step]);
    if (in_line.empty() || row == 0)
      continue;
    for (std::string& entry : formats::SubstitutionEntries(
             line, notes.OffsetOf(line), in_line, text::IntToStr(static_cast<std::int64_t>(row)))) {
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

}  // namespace

SideRead ReadSideBytes(std::string bytes, PairCount pair_count, const GaugeProgress& gauge) {
  SideRead read;
  // Decoded before any line is looked at, as the editor's reader does.
  formats::SubtitleText decoded = formats::DecodeSubtitleBytes(std::move(bytes));
  if (decoded.encoding == formats::TextEncoding::kUtf8)
    read.encoding = SideEncoding::kUtf8;
  else if (decoded.encoding == formats::TextEncoding::kUtf16)
    read.encoding = SideEncoding::kUtf16;
  else if (decoded.encoding == formats::TextEncoding::kUtf32)
    read.encoding = SideEncoding::kUtf32;
  const std::vector<text::Substitution> substitutions = std::move(decoded.decoded.substitutions);
  const desktop::TextLines lines(std::move(decoded.decoded.text));

  // The kind line, as the editor's reader finds it: a SubRip entry starts at its sequence number,
  // or at its time line when the file gives its first entry no number.
  std::string kind;
  std::size_t kind_index = 0;
  for (; kind.empty() && kind_index < lines.size(); ++kind_index)
    kind = formats::ClassifyReadLine(lines[kind_index]);
  if (kind.empty()) {
    read.refused = true;
    return read;
  }
  --kind_index;
  bool from_time_line = kind == formats::kSubRipKind && formats::IsWideTimeLine(lines[kind_index]);
  // A whole number right before that time line ("+1") is the entry's number.
  if (from_time_line && kind_index > 0 &&
      formats::IsNumberOfBlock(lines[kind_index - 1], lines[kind_index])) {
    --kind_index;
    from_time_line = false;
  }

  // The gauge runs over the lines of the file.
  const std::size_t line_count = lines.size();
  std::size_t first = kind_index;
  std::size_t lines_per_step = 1;
  if (kind == formats::kFrameKind) {
    read.parse = ParseFrameBased(LinesFrom(lines, kind_index), GaugeSteps(gauge, line_count, 1, 0));
  } else if (kind == formats::kSubRipKind) {
    first = from_time_line ? kind_index : kind_index + 1;
    read.parse = ParseSubRip(LinesFrom(lines, first), GaugeSteps(gauge, line_count, 1, 0));
  } else if (kind == formats::kSubViewerKind) {
    lines_per_step = 3;
    read.parse =
        ParseSubViewer(LinesFrom(lines, kind_index), pair_count == PairCount::kLines
                                                         ? GaugeSteps(gauge, line_count, 3, 3)
                                                         : GaugeSteps(gauge, line_count, 1, 0));
  } else {
    read.refused = true;
    return read;
  }
  read.replaced_letters =
      ReplacedLetterEntries(lines, substitutions, read.parse, first, lines_per_step);
  return read;
}

std::vector<std::string> ReadReportLines(const SideRead& read) {
  std::vector<std::string> lines;
  const std::string bangs(49, '!');
  if (read.encoding == SideEncoding::kUtf8) {
    lines = {"",
             bangs,
             "Ez a felirat UTF-8-as file-ból lett betöltve!!!",
             "Kérem mentse el a file-t!",
             "Mentéskor Windows-1250-es kódolású lesz!",
             bangs};
  } else if (read.encoding == SideEncoding::kUtf16 || read.encoding == SideEncoding::kUtf32) {
    lines = {"", bangs, "Ez a felirat Unicode-os file-ból lett betöltve!!!",
             "Kérem mentse el a file-t!", bangs};
  }
  lines.insert(lines.end(), read.replaced_letters.begin(), read.replaced_letters.end());
  for (std::string& line : CutTextEntries(read.parse.cuts))
    lines.push_back(std::move(line));
  return lines;
}

}  // namespace translation::rows
