/*
 * Writes the heads of change list entries: an empty separating line, the row-number line, then a
 * line naming what happened to the row and its text. Row numbers are formatted without allocating.
 */
#include "corrections/rules/change_list.h"

#include <charconv>
#include <iterator>

namespace corrections::rules {

namespace {

constexpr std::string_view kRowLabel = "Melyik sorban volt: ";

// The digits of a row number, in `digits`.
std::string_view RowDigits(int row, char (&digits)[16]) {
  // A 16-character buffer holds any int's digits and sign. The view's length comes from the end
  // pointer to_chars returns.
  const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), row);
  return std::string_view(digits, static_cast<std::size_t>(end.ptr - digits));
}

}  // namespace

void AddRowLine(ChangeList& list, int row) {
  char digits[16];
  list.push_back(kRowLabel, RowDigits(row, digits));
}

void LogRowChange(ChangeList& list, EntryKind kind, int row, std::string_view text) {
  // The empty line comes first so each entry stands apart from the one before it.
  list.push_back("");
  AddRowLine(list, row);
  switch (kind) {
    case EntryKind::kCritical:
      list.push_back("Kritikus sor: ", text);
      break;
    case EntryKind::kChanged:
      list.push_back("Miből: ", text);
      break;
    case EntryKind::kDeleted:
      list.push_back("Törölve a sor: ", text);
      break;
  }
}

}  // namespace corrections::rules
