/*
 * Filters keys, returning the key when allowed and kEscape otherwise; backspace passes except
 * where the caret check refuses it.
 */
#include "platform/text/key_filters.h"

namespace text {
namespace {

char Allow(std::string_view allowed, char key) {
  // A NUL key is refused whatever the allowed set holds.
  return key == kBackspace || (key != '\0' && allowed.find(key) != std::string_view::npos)
             ? key
             : kEscape;
}

}  // namespace

char TimeKeyFilter(char key) {
  return Allow(kTimeKeyChars, key);
}

char TimeKeyFilterAtCaret(char key, int caret) {
  // Backspace at caret 3, 6 or 9 gives kEscape.
  if (key == kBackspace && (caret == 3 || caret == 6 || caret == 9)) {
    return kEscape;
  }
  return TimeKeyFilter(key);
}

char DigitKeyFilter(char key) {
  return Allow(kDigitKeyChars, key);
}

}  // namespace text
