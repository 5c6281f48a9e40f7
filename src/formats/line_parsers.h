// The shapes of the lines a subtitle reader meets, and the small text rules of reading.
// Pure functions: they judge and cut texts and touch no row.
//
// Positions in the comments count from 1, as the file formats are described.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "timecode/timecode.h"

namespace formats {

// ---- SubRip time lines ------------------------------------------------------------------
// "00:00:01,000 --> 00:00:02,000": ":" at 3, 6, 20 and 23, "-->" at 14-16, a separator at 9
// and at 26; the line must be long enough to hold both times (29 characters).
inline constexpr std::size_t kTimeLineLength = 29;

// Whether the line has the frame both forms share. Its places are read where they stand once
// the line is known to be long enough (0-based: 2, 5, 19, 22 and 13-15). Asked of most lines a
// read meets, so written in place.
inline bool HasTimeLineFrame(std::string_view line) {
  return line.size() >= kTimeLineLength && line[2] == ':' && line[5] == ':' && line[19] == ':' &&
         line[22] == ':' && line[13] == '-' && line[14] == '-' && line[15] == '>';
}

// The wide form: the separators at 9 and 26 may be ",", "." or ":".
inline bool IsWideTimeLine(std::string_view line) {
  const auto wide = [](char ch) { return ch == ',' || ch == '.' || ch == ':'; };
  return HasTimeLineFrame(line) && wide(line[8]) && wide(line[25]);
}
// The narrow form: only "," or ":" at 9 and 26.
inline bool IsNarrowTimeLine(std::string_view line) {
  const auto narrow = [](char ch) { return ch == ',' || ch == ':'; };
  return HasTimeLineFrame(line) && narrow(line[8]) && narrow(line[25]);
}

struct TimeLineTimes {
  std::string start;
  std::string end;
  // timecode::TimeCodeMs of each (timecode::kNoTimeCode for a time of another shape).
  std::int64_t start_ms = timecode::kNoTimeCode;
  std::int64_t end_ms = timecode::kNoTimeCode;
};
// One of the two times of a time line (of either form), from `from` (0-based: 0 or 17), into
// `time`, written back with ":" and ",": characters 1-2, 4-5, 7-8, 10-12 and 18-19, 21-22,
// 24-25, 27-29. The digits are not judged (a position past the end of a line of another shape
// reads as a NUL byte). Gives its milliseconds.
std::int64_t ReadTimeLineTime(std::string_view line, std::size_t from, std::string& time);

// ---- Frame-based lines ------------------------------------------------------------------
// {start}{end}text. A "{" met while a frame value is collected is skipped ("{{10}{20}x" is
// 10, 20, "x"); the text is the rest of the line after the second "}", braces included.
enum class FrameLineShape {
  kRefused,      // does not begin with "{"
  kNoFrame,      // no "}" at all: nothing to read
  kStartOnly,    // one "}"
  kStartAndEnd,  // two "}"
};

// How a frame value was read. Other programs write a subtitle that starts before the film with
// a negative frame, and some write decimals or leave the end empty.
enum class FrameValueRead {
  kAsWritten,   // decimal digits, at most 2147483647
  kNegative,    // a negative number (a decimal too): frame 0
  kDecimal,     // a decimal number ("." or ","): its whole part
  kEmpty,       // nothing between the braces: no frame
  kUnreadable,  // anything else, or a whole part beyond 2147483647: no frame
};
struct FrameValue {
  std::string frame;  // the frame number as it is kept ("" for none)
  FrameValueRead read = FrameValueRead::kAsWritten;
};
FrameValue ReadFrameValue(std::string_view value);

struct FrameLine {
  FrameLineShape shape = FrameLineShape::kRefused;
  std::string start;
  std::string end;
  // The text after the second "}"; with one "}" the rest of the line after it. A part of the
  // line parsed, valid as long as that is.
  std::string_view text;
  FrameValueRead start_read = FrameValueRead::kAsWritten;
  FrameValueRead end_read = FrameValueRead::kAsWritten;
};
FrameLine ParseFrameLine(std::string_view line);

// A frame value as written in a file: decimal digits only, at most 2147483647.
bool IsFrameValue(std::string_view value);

// ---- SubViewer-like time lines -------------------------------------------------------
// "00:00:01.50,00:00:03.00" as two time codes, the hundredths made milliseconds by a trailing
// "0"; nullopt for a line of another form.
std::optional<TimeLineTimes> ReadSubViewerTimes(std::string_view line);

// Every "[br]" becomes "|".
std::string ReplaceBrTags(std::string_view text);

// The option `Max2`'s rule: a row text without up to two leading line breaks ("|").
std::string_view WithoutLeadingBreaks(std::string_view text);

// ---- Row texts ---------------------------------------------------------------------------
// Whether `value` lies (in part) inside the characters of `text`.
inline bool LiesInside(std::string_view value, const std::string& text) {
  const std::less<const char*> before;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  return !value.empty() && before(value.data(), end) && before(begin, value.data() + value.size());
}

// `to` made `value`, which must not lie inside `to` (checked in debug builds): the same as
// to.assign(value), for the short values a read sets for every row, without a general assign's
// care for a value inside `to`.
inline void CopyInto(std::string& to, std::string_view value) {
  assert(!LiesInside(value, to));
  to.clear();
  to.append(value);
}

// The blank rules, applied until nothing changes (runs of blanks become one blank, and no
// blank stays before "," or "|" or after "|"), to a text whose first `trimmed` characters
// were already trimmed so (a text that grew since its last trim; 0 for a new text): only the
// part from there on is looked at, so trimming a growing text after every addition stays
// linear in its length.
void TrimSubtitleTextFrom(std::string& text, std::size_t trimmed);

}  // namespace formats
