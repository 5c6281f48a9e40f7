/*
 * Implements the row-text, style-tag and time-rendering helpers of the export layouts on top of
 * the platform text functions and the timecode module. All tag handling goes through one
 * repeat-until-stable replacement loop driven by small constant pattern tables. Time rendering
 * first reads a time code into its four fields, falling back to all zeros when the text lacks the
 * time-code shape. It then either pads and joins those fields or, for the forms based on a total,
 * converts to milliseconds and formats that number.
 */
#include "formats/export_helpers.h"

#include <array>
#include <utility>

#include "platform/text/text.h"
#include "timecode/timecode.h"

namespace formats {
namespace {

// The separator between the lines of a row text.
constexpr char kLineSeparator = '|';

// Replaces the first occurrence of each pattern in turn, and again, until none is left.
// The replacements never hold a '<', so no replacement can form a new tag.
template <size_t N>
std::string ReplaceTags(std::string_view text,
                        const std::array<std::pair<std::string_view, std::string_view>, N>& tags) {
  std::string result(text);
  bool changed = true;
  // Each pass replaces at most one occurrence of each pattern, so the loop repeats until a whole
  // pass changes nothing. This is also why a removal that joins the pieces of a new tag, as in
  // "<<i>i>", gets that tag removed on the next pass.
  while (changed) {
    changed = false;
    for (const auto& [tag, code] : tags) {
      const size_t at = result.find(tag);
      if (at != std::string::npos) {
        result.replace(at, tag.size(), code);
        changed = true;
      }
    }
  }
  return result;
}

// The fields of a time code, as written in it.
struct TimeFields {
  int64_t hours = 0;
  int minutes = 0;
  int seconds = 0;
  int millis = 0;
};

// Reads count decimal digits from position at without checking them. Callers must pass positions
// already known to be digits, as ReadFields does after the shape check.
int Digits(std::string_view s, size_t at, size_t count) {
  int value = 0;
  for (size_t i = 0; i < count; ++i) {
    value = value * 10 + (s[at + i] - '0');
  }
  return value;
}

// Any text without the time-code shape, the empty one included, gives all-zero fields and so
// renders as 00:00:00,000. Offsets 0, 3, 6 and 9 are where HH, MM, SS and mmm sit in HH:MM:SS,mmm.
TimeFields ReadFields(std::string_view time_code) {
  if (!timecode::IsTimeCodeShape(time_code)) {
    return {};
  }
  return {Digits(time_code, 0, 2), Digits(time_code, 3, 2), Digits(time_code, 6, 2),
          Digits(time_code, 9, 3)};
}

// Left-pads with zeros to at least width and keeps longer numbers whole, e.g. Padded(7, 3) is 007
// and Padded(1234, 3) stays 1234.
std::string Padded(int64_t value, size_t width) {
  std::string s = text::IntToStr(value);
  if (s.size() < width) {
    s.insert(0, width - s.size(), '0');
  }
  return s;
}

std::string Two(int64_t value) {
  return Padded(value, 2);
}

// "MM" + sep + "SS" after the hours.
std::string MinutesSeconds(const TimeFields& f, char sep) {
  return std::string(1, sep) + Two(f.minutes) + sep + Two(f.seconds);
}

// Frame at 25 frames a second: 456 ms / 40 is 11 with the remainder dropped, so 0 to 999 ms gives
// 00 to 24.
std::string FrameDigits(int millis) {
  return Two(millis / 40);
}

// Clamps negative totals to 0 so the millisecond renderings never write a minus sign.
int64_t NonNegative(int64_t ms) {
  return ms < 0 ? 0 : ms;
}

}  // namespace

// ---- Row text ----------------------------------------------------------------------------

RowLines SplitRowText(std::string_view text) {
  RowLines lines;
  if (text.empty()) {
    return lines;
  }
  const size_t first = text.find(kLineSeparator);
  lines.line1 = std::string(text.substr(0, first));
  if (first == std::string_view::npos) {
    lines.count = 1;
    return lines;
  }
  const std::string_view rest = text.substr(first + 1);
  const size_t second = rest.find(kLineSeparator);
  lines.line2 = std::string(rest.substr(0, second));
  if (second == std::string_view::npos) {
    lines.count = 2;
    return lines;
  }
  const std::string_view tail = rest.substr(second + 1);
  lines.line3 = std::string(tail.substr(0, tail.find(kLineSeparator)));
  lines.count = 3;
  return lines;
}

std::string JoinRowLines(const RowLines& lines, std::string_view separator) {
  // Only count decides which lines appear; line fields beyond the count are ignored even when they
  // hold text.
  if (lines.count < 1) {
    return {};
  }
  std::string joined = lines.line1;
  if (lines.count > 1) {
    joined.append(separator).append(lines.line2);
  }
  if (lines.count > 2) {
    joined.append(separator).append(lines.line3);
  }
  return joined;
}

void DeleteChars(std::string& text, int position, int count) {
  text::Delete(text, position, count);
}

void InsertAt34(std::string_view piece, std::string& text) {
  text::Insert(piece, text, 34);
}

// ---- Style tags ----------------------------------------------------------------------------

std::string StripClosingTags(std::string_view text) {
  // Only closing tags are listed, so opening tags survive.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kTags{
      {{"</i>", ""}, {"</b>", ""}, {"</u>", ""}}};
  return ReplaceTags(text, kTags);
}

std::string StripFormatTags(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kTags{
      {{"<i>", ""}, {"</i>", ""}, {"<b>", ""}, {"</b>", ""}, {"<u>", ""}, {"</u>", ""}}};
  return ReplaceTags(text, kTags);
}

// Underline tags are not in this table and pass through; TreatTags strips them afterwards for the
// SSA treatment.
std::string TagsToSsaCodes(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kTags{
      {{"<i>", "{\\i1}"}, {"</i>", "{\\i0}"}, {"<b>", "{\\b1}"}, {"</b>", "{\\b0}"}}};
  return ReplaceTags(text, kTags);
}

std::string TagsToAssCodes(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kTags{
      {{"<i>", "{\\i1}"},
       {"</i>", "{\\i0}"},
       {"<b>", "{\\b1}"},
       {"</b>", "{\\b0}"},
       {"<u>", "{\\u1}"},
       {"</u>", "{\\u0}"}}};
  return ReplaceTags(text, kTags);
}

// ---- Time forms ----------------------------------------------------------------------------

int64_t ExportTimeCodeToMs(std::string_view time_code) {
  return timecode::TimeCodeToMs(time_code);
}

// Whole seconds followed by three millisecond digits with no separator, e.g. 5 ms gives "0" +
// "005" = 0005. Zero is special-cased because the general path would give 0000 instead of 0.
std::string SecondsToMsText(int64_t ms) {
  ms = NonNegative(ms);
  if (ms == 0) {
    return "0";
  }
  return text::IntToStr(ms / 1000) + Padded(ms % 1000, 3);
}

// ms % 1000 / 100 is the tenths digit: 3723456 ms gives 3723 and 4, written 37234.
std::string SecondsToDecisecondsText(int64_t ms) {
  ms = NonNegative(ms);
  return text::IntToStr(ms / 1000) + text::IntToStr(ms % 1000 / 100);
}

// Hundredths are padded to two digits, so 3723050 ms gives 3723 and 05, written 372305.
std::string SecondsToCentisecondsText(int64_t ms) {
  ms = NonNegative(ms);
  return text::IntToStr(ms / 1000) + Two(ms % 1000 / 10);
}

// Whole seconds are padded to at least two digits and followed by the hundredths, so 5120 ms gives
// 05 12.
std::string SecondsToPanimatorTime(int64_t ms) {
  ms = NonNegative(ms);
  return Two(ms / 1000) + " " + Two(ms % 1000 / 10);
}

// Minutes are not wrapped at 60: 3723456 ms is 3723 s, that is 62 minutes and 3 seconds, written
// 62:03.45.
std::string SecondsToLrcTime(int64_t ms) {
  ms = NonNegative(ms);
  const int64_t whole = ms / 1000;
  return Two(whole / 60) + ":" + Two(whole % 60) + "." + Two(ms % 1000 / 10);
}

std::string ExportTime(std::string_view time_code, TimeForm form) {
  // Hours, hundredths and tenths are computed up front for every form, even for the forms that do
  // not use them.
  const TimeFields f = ReadFields(time_code);
  const std::string hh = Two(f.hours);
  const std::string h = text::IntToStr(f.hours);
  const std::string cc = Two(f.millis / 10);
  const std::string d = text::IntToStr(f.millis / 100);
  switch (form) {
    case TimeForm::kHhMmSs:
      return hh + MinutesSeconds(f, ':');
    case TimeForm::kHMmSs:
      return h + MinutesSeconds(f, ':');
    case TimeForm::kHhMmSsColonCc:
      return hh + MinutesSeconds(f, ':') + ":" + cc;
    case TimeForm::kHhMmSsDotCc:
      return hh + MinutesSeconds(f, ':') + "." + cc;
    case TimeForm::kHMmSsDotCc:
      return h + MinutesSeconds(f, ':') + "." + cc;
    case TimeForm::kHhMmSsDotD:
      return hh + MinutesSeconds(f, ':') + "." + d;
    case TimeForm::kHMmSsDotD:
      return h + MinutesSeconds(f, ':') + "." + d;
    case TimeForm::kHhMmSsFf:
      return hh + MinutesSeconds(f, ':') + ":" + FrameDigits(f.millis);
    case TimeForm::kHhMmSsFfSemicolon:
      return hh + MinutesSeconds(f, ';') + ";" + FrameDigits(f.millis);
    case TimeForm::kHMmSsMmm:
      // No separators: h, MM, SS and mmm run together, so only the last seven digits have fixed
      // meanings and the hours are whatever comes before them.
      return h + Two(f.minutes) + Two(f.seconds) + Padded(f.millis, 3);
    case TimeForm::kTimeCode:
      return hh + MinutesSeconds(f, ':') + "," + Padded(f.millis, 3);
    // From here on, the forms work on the total milliseconds through ExportTimeCodeToMs rather
    // than on the read fields.
    case TimeForm::kMsText:
      return SecondsToMsText(ExportTimeCodeToMs(time_code));
    case TimeForm::kDeciseconds:
      return SecondsToDecisecondsText(ExportTimeCodeToMs(time_code));
    case TimeForm::kCentiseconds:
      return SecondsToCentisecondsText(ExportTimeCodeToMs(time_code));
    case TimeForm::kPanimator:
      return SecondsToPanimatorTime(ExportTimeCodeToMs(time_code));
    case TimeForm::kLrc:
      return SecondsToLrcTime(ExportTimeCodeToMs(time_code));
  }
  // Reached only for a value outside the listed enumerators, giving an empty string.
  return {};
}

}  // namespace formats
