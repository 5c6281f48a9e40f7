// What the benchmarks share: a large generated SubRip file and the process's memory figures.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/text/text.h"
#include "timecode/timecode.h"

namespace bench {

// Two-line rows three seconds apart with a few accented letters; every 500th row has a blank
// before its first line (a repair on reading, a first-character entry on saving).
inline std::string SpacedSubRipFile(int rows) {
  std::string file;
  file.reserve(static_cast<std::size_t>(rows) * 80);
  for (int i = 0; i < rows; ++i) {
    const std::int64_t start = std::int64_t{i} * 3000;
    file += text::IntToStr(i + 1) + "\r\n";
    file += timecode::MsToTimeCode(start) + " --> " + timecode::MsToTimeCode(start + 2500) + "\r\n";
    file +=
        (i % 500 == 499 ? " Első sor, ő és ű " : "Első sor, ő és ű ") + text::IntToStr(i) + "\r\n";
    file += "Második sor: árvíztűrő\r\n\r\n";
  }
  return file;
}

// A value of /proc/self/status in kB ("VmRSS:", "VmHWM:"); 0 when it is not there.
inline long ProcessStatusKb(std::string_view key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(key)) {
      std::istringstream value(line.substr(key.size()));
      long kb = 0;
      value >> kb;
      return kb;
    }
  }
  return 0;
}

}  // namespace bench
