// The read input of a main text as the editor's table holds it: 12-character times, 220-character
// texts.
#pragma once

#include "formats/subtitle_parse.h"

namespace formats::testing {

inline ReadInput MainText() {
  ReadInput input;
  input.start_width = 12;
  input.end_width = 12;
  input.text_width = 220;
  return input;
}

}  // namespace formats::testing
