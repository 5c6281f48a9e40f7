// 1-based string helpers and ASCII letter case.
#include <climits>

#include "platform/text/byte_search.h"
#include "platform/text/text.h"

namespace text {

int Length(std::string_view s) {
  // A view longer than INT_MAX reports INT_MAX, so the 1-based helpers cannot reach positions past
  // it.
  return s.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(s.size());
}

int Pos(std::string_view pattern, std::string_view s) {
  return PosFrom(pattern, s, 1);
}

int PosFrom(std::string_view pattern, std::string_view s, int from) {
  if (pattern.empty())
    return 0;
  if (from < 1)
    from = 1;
  if (from > Length(s))
    return 0;
  // The search itself is 0-based: "lo" in "hello" is found at byte 3 and returned as position 4. A
  // result of npos from FindPattern means no hit.
  const std::size_t start = static_cast<std::size_t>(from - 1);
  const std::size_t at = FindPattern(s, pattern, start);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Copy(std::string_view s, int index, int count) {
  if (index < 1)
    index = 1;
  if (index > Length(s) || count < 1)
    return {};
  // substr cuts a count that runs past the end, so Copy("abc", 2, 10) gives "bc".
  return std::string(
      s.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count)));
}

void Delete(std::string& s, int index, int count) {
  if (index < 1 || index > Length(s) || count < 1)
    return;
  // erase likewise cuts the count at the end of the string.
  s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

void Insert(std::string_view source, std::string& s, int index) {
  if (index < 1)
    index = 1;
  // Index Length(s)+1 and beyond appends; index Length(s) inserts before the last character.
  if (index > Length(s)) {
    s.append(source);
  } else {
    s.insert(static_cast<std::size_t>(index - 1), source);
  }
}

char CharAt(std::string_view s, int pos) {
  if (pos < 1 || pos > Length(s))
    return '\0';
  return s[static_cast<std::size_t>(pos - 1)];
}

bool IsUpperAsciiLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (IsUpperAsciiLetter(c))
      c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string FoldHungarianCapitals(std::string_view s) {
  std::string out = LowerCase(s);
  for (char& c : out) {
    switch (static_cast<unsigned char>(c)) {
      case 0xC1:  // Á
      case 0xC9:  // É
      case 0xCD:  // Í
      case 0xD3:  // Ó
      case 0xD5:  // Ő
      case 0xD6:  // Ö
      case 0xDA:  // Ú
      case 0xDB:  // Ű
      case 0xDC:  // Ü
        // Adding 0x20 moves each of these Windows-1250 capitals to its small letter; every other
        // byte above 0x7F is left unchanged.
        c = static_cast<char>(static_cast<unsigned char>(c) + 0x20);
        break;
      default:
        break;
    }
  }
  return out;
}

}  // namespace text
