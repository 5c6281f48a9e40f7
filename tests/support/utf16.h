// ASCII text as UTF-16LE bytes, for the readers' tests of Unicode files.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

// The code units of `ascii` in UTF-16LE, without a byte-order mark.
inline std::string Utf16Le(std::string_view ascii) {
  std::string bytes;
  for (const char ch : ascii) {
    bytes += ch;
    bytes += '\0';
  }
  return bytes;
}

// A UTF-16LE file of `ascii`: the byte-order mark, then the code units.
inline std::string Utf16LeFile(std::string_view ascii) {
  return "\xFF\xFE" + Utf16Le(ascii);
}

}  // namespace test_support
