// Rows printed as the grid shows them when a test fails: start, end and text.
#pragma once

#include <ostream>

#include "translation/rows/side_parse.h"

namespace translation::rows {

inline void PrintTo(const Row& row, std::ostream* out) {
  *out << "{\"" << row.start << "\", \"" << row.end << "\", \"" << row.text << "\"}";
}

}  // namespace translation::rows
