/*
 * Pure helpers for the workspace's row commands. They keep no state, so they may be called in any
 * order, and each returns a result the caller applies: nullopt or `refused` means no change.
 * WithoutStyleTags repeats WithoutTagPair once per style pair. ToggleTag and WithLineSeparator
 * build the new text and then ask FitsRowText whether it may replace the old one. FindNextRow
 * never touches the rows; it reads each text through `text_of`.
 */
#include "translation/rows/text_commands.h"

#include <algorithm>

#include "platform/text/text.h"
#include "translation/rows/side_parse.h"

namespace translation::rows {

// On an empty table, kBefore and kAfter give row 1. Otherwise the cursor is clamped first. For
// example, with 5 rows and the cursor on row 5, kPopupAfter gives min(6, 5) = 5 and kAfter gives 6
// (appended). kPopupBefore on row 1 gives max(0, 1) = 1.
std::optional<int> InsertedRowPosition(InsertCommand command, int rec_no, int row_count) {
  if (row_count < 1) {
    if (command == InsertCommand::kBefore || command == InsertCommand::kAfter)
      return 1;
    return std::nullopt;
  }
  // Handles a cursor outside the table: rec_no 0 counts as row 1, and 9 of 5 rows counts as row 5.
  const int current = std::clamp(rec_no, 1, row_count);
  switch (command) {
    case InsertCommand::kPopupAfter:
      // The move to the next row stays on the last row: the new row goes before it.
      return std::min(current + 1, row_count);
    case InsertCommand::kPopupBefore:
      return std::max(current - 1, 1);
    case InsertCommand::kBefore:
      return current;
    case InsertCommand::kAfter:
      return current + 1;
  }
  // Reached only for a value that is not one of the four enumerators.
  return std::nullopt;
}

// The closing tag is searched in the whole text once the opening one is gone, so a closing tag
// that stands before the opening one is the one removed. Example: "<i>a</i>" becomes "a</i>" and
// then "a".
std::optional<std::string> WithoutTagPair(std::string_view text, TagPair tags) {
  const std::size_t open = text.find(tags.open);
  if (open == std::string_view::npos)
    return std::nullopt;
  std::string result(text);
  result.erase(open, tags.open.size());
  const std::size_t close = result.find(tags.close);
  if (close != std::string::npos)
    result.erase(close, tags.close.size());
  return result;
}

std::string WithoutStyleTags(std::string_view text) {
  std::string result(text);
  // Each pair kind is removed at most once, so "<i>a</i><i>b</i>" keeps its second italic pair.
  for (const TagPair& tags : {kItalicTags, kBoldTags, kUnderlineTags}) {
    if (std::optional<std::string> removed = WithoutTagPair(result, tags))
      result = std::move(*removed);
  }
  return result;
}

// A ticked item always ends unticked, even when nothing was removed. A refused wrap leaves the
// item unticked.
TagToggle ToggleTag(std::string_view text, TagPair tags, bool checked) {
  if (checked)
    return {WithoutTagPair(text, tags), false, false};
  std::string wrapped(tags.open);
  wrapped += text;
  wrapped += tags.close;
  if (!FitsRowText(wrapped))
    return {std::nullopt, false, true};
  return {std::move(wrapped), true, false};
}

// Compares the size in bytes with kTextWidth.
bool FitsRowText(std::string_view text) {
  return text.size() <= kTextWidth;
}

std::optional<std::string> WithLineSeparator(std::string_view text) {
  std::string result(text);
  result += '|';
  if (!FitsRowText(result))
    return std::nullopt;
  return result;
}

// Rows run from 1. A negative `current` is searched from row 1, and a `current` at or past
// `row_count` finds nothing. Both sides pass through text::LowerCase, once per row visited.
std::optional<int> FindNextRow(int current, int row_count,
                               const std::function<std::string_view(int row)>& text_of,
                               std::string_view needle) {
  if (needle.empty())
    return std::nullopt;
  const std::string folded = text::LowerCase(needle);
  for (int row = std::max(current, 0) + 1; row <= row_count; ++row) {
    if (text::LowerCase(text_of(row)).find(folded) != std::string::npos)
      return row;
  }
  return std::nullopt;
}

}  // namespace translation::rows
