/*
 * Implements the tag dispatch, the text-line emitters and the zero-padded counter shared by the
 * export writers, all feeding or serving a FileBytes builder.
 */
#include "formats/export_writer_support.h"

#include "platform/text/text.h"

namespace formats::export_detail {

std::string TreatTags(std::string_view text, Tags tags) {
  switch (tags) {
    case Tags::kRemoved:
      return StripFormatTags(text);
    case Tags::kKept:
      return std::string(text);
    case Tags::kClosingRemoved:
      return StripClosingTags(text);
    case Tags::kAssCodes:
      return TagsToAssCodes(text);
    case Tags::kSsaCodes:
      // Italic and bold become SSA codes first, so the strip that follows removes only the
      // underline tags, the only tags left.
      return StripFormatTags(TagsToSsaCodes(text));
  }
  return std::string(text);
}

void LinesAfterFirst(FileBytes& out, const RowLines& lines) {
  // The count alone decides what is written; counts 0 and 1 write nothing here.
  if (lines.count > 1) {
    out.Line(lines.line2);
  }
  if (lines.count > 2) {
    out.Line(lines.line3);
  }
}

void TextLines(FileBytes& out, const RowLines& lines) {
  out.Line(lines.line1);
  LinesAfterFirst(out, lines);
}

std::string FourDigitNumber(int number) {
  std::string digits = text::IntToStr(number);
  if (digits.size() < 4) {
    digits.insert(0, 4 - digits.size(), '0');
  }
  return digits;
}

}  // namespace formats::export_detail
