// What reading a Unicode file as Windows-1250 text changed, line by line, as result-list entries:
// the characters the code page lacks (replaced by a close letter or "?"), the bytes of a
// UTF-8 file that were no UTF-8 (read as the Windows-1250 letters they are), and the lines of a
// UTF-8 file that were no UTF-8 (read as the Windows-1250 text they are).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace formats {

// The substitutions of a decoded text, handed out line by line. The lines are views into the
// text, asked in the order of the text (a line may be skipped).
class LineSubstitutions {
 public:
  LineSubstitutions() = default;
  LineSubstitutions(std::string_view text, std::span<const text::Substitution> substitutions)
      : text_(text), substitutions_(substitutions) {}

  bool empty() const { return substitutions_.empty(); }
  // Those inside `line`; the ones before it are passed over for good.
  std::span<const text::Substitution> In(std::string_view line);
  // Where `line` starts in the text.
  std::size_t OffsetOf(std::string_view line) const {
    return static_cast<std::size_t>(line.data() - text_.data());
  }

 private:
  std::string_view text_;
  std::span<const text::Substitution> substitutions_;
  std::size_t next_ = 0;
};

// The result-list entries of one line's substitutions (`in_line`, the line starting at
// `line_offset` of the decoded text), naming the row `row` (as the grid counts, from 1): an entry
// for the characters replaced, one for the bytes read as Windows-1250 letters and one for a line
// read as Windows-1250 text, each beginning with an empty line. Nothing when the line holds none.
std::vector<std::string> SubstitutionEntries(std::string_view line, std::size_t line_offset,
                                             std::span<const text::Substitution> in_line,
                                             std::string_view row);

// "U+0219" for a character, as the entries name one.
std::string CodePointText(char32_t code_point);

}  // namespace formats
