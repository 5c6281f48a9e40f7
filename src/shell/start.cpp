/*
 * Pure decisions for the start window: the screen's layout word, the command-line path and which
 * layout menu items are enabled.
 */
#include "shell/start.h"

namespace shell {

ScreenLayoutWord ClassifyScreen(int width, int height) {
  if (width >= 1280 && height >= 1024)
    return kLayout1280;
  if (width >= 1024 && height >= 768)
    return kLayout1024;
  if (width >= 800 && height >= 600)
    return kLayout800;
  // Only reached when the width is at least 800 but the height is under 600.
  if (width < 800)
    return kLayoutTooSmall;
  return kLayoutNone;
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
  std::string joined;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0)
      joined += ' ';
    joined += arguments[i];
  }
  return joined;
}

std::optional<LayoutMenuStates> LayoutMenusFor(ScreenLayoutWord screen_layout) {
  // Fields in order: editor 800, 1024 and 1280, then translation 800 and 1024. On 1280 the
  // translation's 1024 item is the one disabled.
  if (screen_layout == kLayout800)
    return LayoutMenuStates{false, true, true, false, true};
  if (screen_layout == kLayout1024)
    return LayoutMenuStates{true, false, true, true, false};
  if (screen_layout == kLayout1280)
    return LayoutMenuStates{true, true, false, true, false};
  return std::nullopt;
}

}  // namespace shell
