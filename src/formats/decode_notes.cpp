/*
 * Builds result-list messages about what decoding changed. LineSubstitutions walks substitutions
 * ordered by offset with an index that only moves forward, so each line's share is found without
 * rescanning. SubstitutionEntries turns one line's share into a five-line entry for each kind
 * present. ListOfKind writes each distinct substitution of a kind as "what the file held -> byte
 * used".
 */
#include "formats/decode_notes.h"

#include <cstdint>
#include <unordered_set>

namespace formats {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string HexText(char32_t value, int digits) {
  // Fills digits from the right, four bits at a time; 0x219 with 4 digits gives "0219", and bits
  // beyond the width are dropped.
  std::string hex(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4)
    hex[static_cast<std::size_t>(i)] = kHexDigits[value & 0xF];
  return hex;
}

// "U+0219->ş, U+266A->?" or "F5->ő, FC->ü": each substitution of one kind once, in the order
// of the line. A line may hold a great many different ones: each is looked up once.
std::string ListOfKind(std::string_view line, std::size_t line_offset,
                       std::span<const text::Substitution> in_line, text::Substitution::Kind kind) {
  // A substitution is shown by what the file held and the byte that stands in for it.
  std::unordered_set<std::uint64_t> shown;
  std::string list;
  for (const text::Substitution& substitution : in_line) {
    if (substitution.kind != kind)
      continue;
    // Offsets count from the start of the whole text, so subtracting line_offset gives the index
    // within line.
    const char byte = line[substitution.offset - line_offset];
    const std::uint64_t key =
        (std::uint64_t{substitution.original} << 8) | static_cast<unsigned char>(byte);
    if (!shown.insert(key).second)
      continue;
    if (!list.empty())
      list += ", ";
    // Replaced characters show as code points, and the other kinds as two hex digits of the
    // original.
    list += kind == text::Substitution::Kind::kReplaced ? CodePointText(substitution.original)
                                                        : HexText(substitution.original, 2);
    list += "->";
    list += byte;
  }
  return list;
}

}  // namespace

std::span<const text::Substitution> LineSubstitutions::In(std::string_view line) {
  const std::size_t begin = OffsetOf(line);
  const std::size_t end = begin + line.size();
  // Passes over everything before this line for good; since next_ only grows, a line asked out of
  // order gets none of its substitutions.
  while (next_ < substitutions_.size() && substitutions_[next_].offset < begin)
    ++next_;
  const std::size_t first = next_;
  // Takes the substitutions whose offsets lie in the half-open range [begin, end) of this line.
  while (next_ < substitutions_.size() && substitutions_[next_].offset < end)
    ++next_;
  return substitutions_.subspan(first, next_ - first);
}

std::string CodePointText(char32_t code_point) {
  // Six digits above 0xFFFF, four below: 0x1F600 gives "U+01F600".
  return "U+" + HexText(code_point, code_point > 0xFFFF ? 6 : 4);
}

std::vector<std::string> SubstitutionEntries(std::string_view line, std::size_t line_offset,
                                             std::span<const text::Substitution> in_line,
                                             std::string_view row) {
  struct EntryKind {
    text::Substitution::Kind kind;
    std::string_view reason;
    std::string_view label;
  };
  static constexpr EntryKind kKinds[] = {
      {text::Substitution::Kind::kReplaced,
       "Hiba oka: a Windows-1250 kódlapban nem létező karakter -> cserélve",
       "Cserélt karakterek: "},
      {text::Substitution::Kind::kRawByte,
       "Hiba oka: nem UTF-8 bájt -> Windows-1250 betűként beolvasva", "Beolvasott bájtok: "},
      {text::Substitution::Kind::kWindows1250Line,
       "Hiba oka: nem UTF-8 sor -> Windows-1250 szövegként beolvasva", "Beolvasott bájtok: "},
  };
  std::vector<std::string> lines;
  // Kinds come in the table's fixed order, each only when the line holds one: an empty line, the
  // reason, the row, the label with its list, then the line itself.
  for (const EntryKind& entry : kKinds) {
    const std::string list = ListOfKind(line, line_offset, in_line, entry.kind);
    if (list.empty())
      continue;
    lines.emplace_back();
    lines.emplace_back(entry.reason);
    lines.push_back("Ebben a sorban fordult elő a hiba: " + std::string(row));
    lines.push_back(std::string(entry.label) + list);
    lines.push_back("A sor: " + std::string(line));
  }
  return lines;
}

}  // namespace formats
