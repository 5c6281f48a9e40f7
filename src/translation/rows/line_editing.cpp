/*
 * Helpers for editing one side's rows: which keys a start, end or text cell accepts in its timing
 * mode, whether a stored value passes its mode's check and fits its field width, and which row of
 * the other side moves with an edited one.
 */
#include "translation/rows/line_editing.h"

#include <string>

#include "platform/text/key_filters.h"
#include "translation/rows/side_parse.h"

namespace translation::rows {

namespace {

text::Notice TooLong(std::string_view what) {
  return {"Figyelmeztetés", "info", std::string(what), "A sor nem változott."};
}

}  // namespace

bool IsTimeChar(char ch) {
  return ch != 0 && text::kTimeKeyChars.find(ch) != std::string_view::npos;
}

bool IsFrameChar(char ch) {
  return ch != 0 && text::kDigitKeyChars.find(ch) != std::string_view::npos;
}

// Control characters give no target; a time column keeps only a zero key or a key of its mode.
std::optional<int> RedirectTarget(int column, char ch, std::string_view mode) {
  if (ch != 0 && static_cast<unsigned char>(ch) < 32)
    return std::nullopt;
  switch (column) {
    case kStartColumn:
    case kEndColumn:
      if (ch == 0 || (mode == kTimeMode ? IsTimeChar(ch) : IsFrameChar(ch)))
        return column;
      return std::nullopt;
    case kTextColumn:
      return column;
    default:
      return std::nullopt;
  }
}

char FilterTimeEditorKey(char key, std::string_view mode) {
  if (mode == kTimeMode)
    return text::TimeKeyFilter(key);
  if (mode == kFrameMode)
    return text::DigitKeyFilter(key);
  return key;
}

// The length check runs only after a time value is valid, so an invalid value keeps its own
// message.
timecode::Check CheckStoredValue(int column, std::string_view text, std::string_view mode) {
  if (column == kTextColumn) {
    if (text.size() > kTextWidth)
      return {false, TooLong("A beírt szöveg hosszabb 220 karakternél!")};
    return {};
  }
  timecode::Check check =
      mode == kTimeMode ? timecode::ValidateTimeCode(text) : timecode::ValidateFrameNumber(text);
  if (check.ok && text.size() > kTimeWidth)
    return {false, TooLong("A beírt érték hosszabb 12 karakternél!")};
  return check;
}

// The partner has the same number, only within 1..other_count: rec_no 5 with other_count 3 gives
// nullopt.
std::optional<int> CoupledRecNo(int rec_no, int other_count, bool follows) {
  if (!follows || other_count < 1 || rec_no < 1 || other_count < rec_no)
    return std::nullopt;
  return rec_no;
}

}  // namespace translation::rows
