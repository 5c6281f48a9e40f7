#include "editor/rules/row_text.h"

#include <algorithm>

#include "platform/text/text.h"

namespace editor::rules {

namespace {

// A length above 255 is held as 255, so every length fits the single byte it gets in the gathered
// value.
std::uint8_t AsLength(std::size_t length) {
  return static_cast<std::uint8_t>(std::min<std::size_t>(length, 255));
}

}  // namespace

namespace {

constexpr std::size_t kLines = std::tuple_size_v<LineLengthArray>;

// The lengths SplitLineLengths gives, gathered in one number, a byte each from the lowest: the
// lengths are not written a byte at a time just before they are read whole.
std::uint64_t GatherLineLengths(std::string_view row_text) {
  std::uint64_t gathered = 0;
  std::size_t k = 0;  // line breaks met
  std::size_t line_start = 0;
  const auto add_line = [&](std::size_t end) {
    // Line k goes to byte k: "ab|cde" gives 2 | 3 << 8, that is 0x0302.
    gathered |= std::uint64_t{AsLength(end - line_start)} << (8 * k);
  };
  for (std::size_t at = row_text.find('|'); at != std::string_view::npos;
       at = row_text.find('|', line_start)) {
    add_line(at);
    line_start = at + 1;
    // After the fifth break the five recorded lines are complete, so a sixth line and anything
    // after it is never read.
    if (++k == kLines)
      return gathered;
  }
  // The part after the last break is a line of its own, with length 0 when the text ends in "|",
  // which sets no bits; an empty text gives 0 for every line.
  if (!row_text.empty())
    add_line(row_text.size());
  return gathered;
}

std::uint8_t LengthOfLine(std::uint64_t gathered, std::size_t line) {
  return static_cast<std::uint8_t>(gathered >> (8 * line));
}

}  // namespace

LineLengthArray SplitLineLengths(std::string_view row_text) {
  const std::uint64_t gathered = GatherLineLengths(row_text);
  LineLengthArray lengths;
  for (std::size_t i = 0; i < kLines; ++i)
    lengths[i] = LengthOfLine(gathered, i);
  return lengths;
}

std::vector<std::string> RowTextLines(std::string_view row_text) {
  std::vector<std::string> lines;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i <= row_text.size(); ++i) {
    if (i == row_text.size() || row_text[i] == '|') {
      lines.emplace_back(row_text.substr(line_start, i - line_start));
      line_start = i + 1;
    }
  }
  return lines;
}

std::string LetterCountLabel(std::string_view row_text) {
  const std::vector<std::string> lines = RowTextLines(row_text);
  const auto separators = static_cast<int64_t>(lines.size()) - 1;
  // Each separator is one char of the text that is not counted as a letter: "a||b" has size 4 and
  // 2 separators, so 2 letters.
  const auto letters = static_cast<int64_t>(row_text.size()) - separators;
  std::string label;
  if (separators > 0) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0)
        label += '+';
      label += text::IntToStr(static_cast<int64_t>(lines[i].size()));
    }
    label += '=';
  }
  label += text::IntToStr(letters);
  label += " betű";
  return label;
}

std::string MemoTextToRowText(std::string_view memo_text) {
  std::string row_text;
  row_text.reserve(memo_text.size());
  for (char ch : memo_text) {
    if (ch == '\r')
      continue;
    // A lone CR is dropped too, and a lone LF also becomes "|", so "a\r\nb" and "a\nb" both give
    // "a|b".
    row_text += ch == '\n' ? '|' : ch;
  }
  return row_text;
}

std::string RowTextToMemoText(std::string_view row_text) {
  std::string memo_text;
  memo_text.reserve(row_text.size() + 16);
  for (char ch : row_text) {
    if (ch == '|')
      memo_text += "\r\n";
    else
      memo_text += ch;
  }
  return memo_text;
}

RowFlags MeasureRowFlags(const LineLengthArray& lengths, int letter_limit) {
  RowFlags flags;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (lengths[i] > letter_limit)
      flags.long_line = true;
    if (i >= 2 && lengths[i] > 0)
      flags.many_lines = true;
  }
  return flags;
}

RowFlags MeasureRowFlags(std::string_view row_text, int letter_limit) {
  const std::uint64_t gathered = GatherLineLengths(row_text);
  RowFlags flags;
  for (std::size_t i = 0; i < kLines; ++i) {
    if (LengthOfLine(gathered, i) > letter_limit)
      flags.long_line = true;
  }
  // Line 3, 4 or 5 not empty.
  flags.many_lines = (gathered >> 16) != 0;
  return flags;
}

}  // namespace editor::rules
