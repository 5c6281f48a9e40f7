/*
 * Holds a read's rows, with only the last one open in last_ for the reader to fill. Append or
 * TakePacked closes the open row: its values go into values_ at the layout's field positions, its
 * flags are measured, and it is packed into packed_. text_set_ keeps each packed row's flag
 * alongside, and operator[] reads packed rows from packed_ and the open row from last_.
 */
#include "formats/read_rows.h"

#include <stdexcept>
#include <utility>

namespace formats {

ReadRows::ReadRows(ReadRowLayout layout)
    : layout_(std::move(layout)), packed_(layout_.fields), values_(layout_.fields.size()) {
  const std::size_t count = layout_.fields.size();
  // A value's field must lie below the field count. Only the two flag fields may be kNoField.
  const auto within = [count](std::size_t field, bool may_be_none) {
    return field < count || (may_be_none && field == ReadRowLayout::kNoField);
  };
  if (!within(layout_.start, false) || !within(layout_.end, false) ||
      !within(layout_.text, false) || !within(layout_.long_line, true) ||
      !within(layout_.many_lines, true)) {
    throw std::invalid_argument("A read row's value has no field");
  }
}

void ReadRows::Close() {
  // values_ holds views into last_, so the row is packed before last_ is cleared below.
  values_[layout_.start] = last_.start;
  values_[layout_.end] = last_.end;
  values_[layout_.text] = last_.text;
  if (last_.text_set && layout_.measure != nullptr) {
    const ReadRowFlags flags = layout_.measure(last_.text, layout_.letter_limit);
    if (flags.long_line) {
      ++long_line_rows_;
      if (layout_.long_line != ReadRowLayout::kNoField)
        values_[layout_.long_line] = layout_.flag_value;
    }
    if (flags.many_lines) {
      ++many_line_rows_;
      if (layout_.many_lines != ReadRowLayout::kNoField)
        values_[layout_.many_lines] = layout_.flag_value;
    }
  }
  packed_.Add(values_);
  // The flag fields are reset so that the next row does not keep this row's flag. The other fields
  // are set anew for every row.
  if (layout_.long_line != ReadRowLayout::kNoField)
    values_[layout_.long_line] = {};
  if (layout_.many_lines != ReadRowLayout::kNoField)
    values_[layout_.many_lines] = {};
  if (last_.text_set)
    last_text_set_ = text_set_.size();
  text_set_.push_back(last_.text_set);
  last_.start.clear();
  last_.end.clear();
  last_.text.clear();
  last_.text_set = false;
  last_.start_ms = 0;
  last_.end_ms = 0;
  open_ = false;
}

ReadRow& ReadRows::Append() {
  if (open_)
    Close();
  open_ = true;
  return last_;
}

ReadRowView ReadRows::operator[](std::size_t index) const {
  // An index equal to the packed count means the open row.
  if (index == packed_.size())
    return {last_.start, last_.end, last_.text, last_.text_set};
  return {packed_.Value(index, layout_.start), packed_.Value(index, layout_.end),
          packed_.Value(index, layout_.text), text_set_[index]};
}

dataset::PackedRows ReadRows::TakePacked() {
  if (open_)
    Close();
  // An empty PackedRows with the same fields replaces the old one. The flag counts and LastTextSet
  // are kept.
  dataset::PackedRows rows = std::exchange(packed_, dataset::PackedRows(layout_.fields));
  text_set_.clear();
  return rows;
}

}  // namespace formats
