// A message for the shared message window, as a library that needs no window hands it back:
// the time code checks and the translation workspace's row checks give one, the message window
// shows it.
#pragma once

#include <string>

namespace text {

// Caption, icon kind ("info", "kerdes", "hiba") and two lines (the second may be empty).
struct Notice {
  std::string caption;
  std::string icon;
  std::string line1;
  std::string line2;

  bool operator==(const Notice&) const = default;
};

}  // namespace text
