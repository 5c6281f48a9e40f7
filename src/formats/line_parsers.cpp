#include "formats/line_parsers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "platform/text/byte_search.h"
#include "platform/text/text.h"
#include "timecode/timecode.h"

namespace formats {

namespace {

// The character at a 1-based position; NUL outside the line.
char At(std::string_view line, int pos) {
  return pos >= 1 && static_cast<std::size_t>(pos) <= line.size()
             ? line[static_cast<std::size_t>(pos - 1)]
             : '\0';
}

// Whether a blank from `start` on is one the trim drops: a blank, "," or "|" follows it, or a "|"
// comes before it. The pairs of neighbours from the one before `start` are looked at (that one
// is no blank).
bool HasBlankToDrop(std::string_view text, std::size_t start) {
  using text::BytePair;
  return text::FindAnyPair<BytePair{' ', ' '}, BytePair{' ', ','}, BytePair{' ', '|'},
                           BytePair{'|', ' '}>(text, start > 0 ? start - 1 : 0) !=
         std::string_view::npos;
}

// ReadTimeLineTime of a line that ends before the time does: the places past its end read as
// NUL bytes. Seldom asked, and kept out of the common way.
[[gnu::noinline]] std::int64_t ReadCutTimeLineTime(std::string_view line, std::size_t from,
                                                   std::string& time) {
  time.assign(12, '\0');
  if (from < line.size())
    line.copy(time.data(), 12, from);
  time[2] = ':';
  time[5] = ':';
  time[8] = ',';
  return timecode::TimeCodeMs(time);
}

}  // namespace

std::int64_t ReadTimeLineTime(std::string_view line, std::size_t from, std::string& time) {
  // hh?mm?ss?mmm, the separators written as ":" ":" ",". The time is judged on the line's own
  // bytes: the time just written is not read back.
  if (from + 12 > line.size())
    return ReadCutTimeLineTime(line, from, time);
  const std::string_view code(line.data() + from, 12);  // a length the copy knows
  CopyInto(time, code);
  // Written over the copy where it stands (a copy of separate bytes read back whole would wait
  // for them).
  char* const written = time.data();
  written[2] = ':';
  written[5] = ':';
  written[8] = ',';
  return timecode::TimeCodeDigitsMs(code);
}

bool IsFrameValue(std::string_view value) {
  if (value.empty())
    return false;
  std::int64_t number = 0;
  for (char ch : value) {
    if (ch < '0' || ch > '9')
      return false;
    number = number * 10 + (ch - '0');
    if (number > std::numeric_limits<std::int32_t>::max())
      return false;
  }
  return true;
}

FrameValue ReadFrameValue(std::string_view value) {
  if (IsFrameValue(value))
    return {std::string(value), FrameValueRead::kAsWritten};
  if (value.empty())
    return {"", FrameValueRead::kEmpty};
  // [-]digits[(.|,)digits]
  const bool negative = value.front() == '-';
  std::string_view rest = negative ? value.substr(1) : value;
  std::size_t digits = 0;
  while (digits < rest.size() && text::IsDigit(rest[digits]))
    ++digits;
  const std::string_view whole = rest.substr(0, digits);
  rest.remove_prefix(digits);
  const bool decimal = !rest.empty() && (rest.front() == '.' || rest.front() == ',');
  if (decimal)
    rest.remove_prefix(1);
  if (whole.empty() || !std::all_of(rest.begin(), rest.end(), text::IsDigit))
    return {"", FrameValueRead::kUnreadable};
  if (negative)
    return {"0", FrameValueRead::kNegative};
  if (decimal && IsFrameValue(whole))
    return {std::string(whole), FrameValueRead::kDecimal};
  return {"", FrameValueRead::kUnreadable};
}

FrameLine ParseFrameLine(std::string_view line) {
  FrameLine result;
  if (line.empty() || line.front() != '{')
    return result;
  result.shape = FrameLineShape::kNoFrame;
  // Each value runs to the next "}"; most hold no "{" and are read where they stand.
  std::string without_braces;
  std::size_t from = 1;  // where the value being read begins
  while (from < line.size()) {
    std::size_t close = from;
    bool brace = false;
    for (; close < line.size() && line[close] != '}'; ++close)
      brace = brace || line[close] == '{';
    if (close == line.size())
      break;
    std::string_view value = line.substr(from, close - from);
    if (brace) {
      without_braces.clear();
      std::copy_if(value.begin(), value.end(), std::back_inserter(without_braces),
                   [](char ch) { return ch != '{'; });
      value = without_braces;
    }
    FrameValue frame = ReadFrameValue(value);
    from = close + 1;
    if (result.shape == FrameLineShape::kNoFrame) {
      result.start = std::move(frame.frame);
      result.start_read = frame.read;
      result.shape = FrameLineShape::kStartOnly;
    } else {
      result.end = std::move(frame.frame);
      result.end_read = frame.read;
      result.shape = FrameLineShape::kStartAndEnd;
      break;
    }
  }
  // The text is cut once, after the last "}" read.
  if (result.shape != FrameLineShape::kNoFrame)
    result.text = line.substr(from);
  return result;
}

std::optional<TimeLineTimes> ReadSubViewerTimes(std::string_view line) {
  constexpr std::size_t kFormLength = 23;
  if (line.size() < kFormLength || At(line, 3) != ':' || At(line, 6) != ':' ||
      At(line, 15) != ':' || At(line, 18) != ':' || At(line, 9) != '.' || At(line, 21) != '.' ||
      At(line, 12) != ',') {
    return std::nullopt;
  }
  TimeLineTimes times;
  times.start = text::Copy(line, 1, 8) + "," + text::Copy(line, 10, 2) + "0";
  times.end = text::Copy(line, 13, 8) + "," + text::Copy(line, 22, 2) + "0";
  times.start_ms = timecode::TimeCodeMs(times.start);
  times.end_ms = timecode::TimeCodeMs(times.end);
  return times;
}

std::string_view WithoutLeadingBreaks(std::string_view text) {
  for (int i = 0; i < 2 && text.starts_with('|'); ++i)
    text.remove_prefix(1);
  return text;
}

std::string ReplaceBrTags(std::string_view text) {
  constexpr std::string_view kTag = "[br]";
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t found = text.find(kTag); found != std::string_view::npos;
       found = text.find(kTag, from)) {
    result.append(text.substr(from, found - from));
    result += '|';
    from = found + kTag.size();
  }
  result.append(text.substr(from));
  return result;
}

void TrimSubtitleTextFrom(std::string& text, std::size_t trimmed) {
  // Blanks are only ever removed, never moved, so each run of blanks is judged alone by the
  // characters around it. A trimmed text stays as it is under the rules, except a run of
  // blanks at its end, whose judge is the character that now follows it.
  std::size_t start = std::min(trimmed, text.size());
  while (start > 0 && text[start - 1] == ' ')
    --start;
  // Most texts need nothing.
  if (!HasBlankToDrop(text, start))
    return;
  // The kept characters move down in place: what is written never passes what is read.
  const bool bar_before = start > 0 && text[start - 1] == '|';
  std::size_t out = start;
  std::size_t i = start;
  while (i < text.size()) {
    if (text[i] != ' ') {
      text[out++] = text[i++];
      continue;
    }
    std::size_t run_end = i;
    while (run_end < text.size() && text[run_end] == ' ')
      ++run_end;
    const bool after_bar = out == start ? bar_before : text[out - 1] == '|';
    const bool before_mark =
        run_end < text.size() && (text[run_end] == ',' || text[run_end] == '|');
    if (!after_bar && !before_mark)
      text[out++] = ' ';
    i = run_end;
  }
  text.resize(out);
}

}  // namespace formats
