/*
 * Chooses a readable text colour by the WCAG contrast ratio between the sRGB relative luminances
 * of two colours.
 */
#include <algorithm>
#include <cmath>

#include "platform/ui/types.h"

namespace ui {

namespace {

double Channel(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Color c) {
  return 0.2126 * Channel(RedOf(c)) + 0.7152 * Channel(GreenOf(c)) + 0.0722 * Channel(BlueOf(c));
}

}  // namespace

double ContrastRatio(Color a, Color b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The ratio runs from 1 for equal colours to 21 for black on white, which is (1+0.05)/(0+0.05).
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color ReadableTextColor(Color background, Color text) {
  constexpr double kReadable = 4.5;
  if (ContrastRatio(background, text) >= kReadable)
    return text;
  // Below the WCAG minimum of 4.5, black or white replaces the text colour, whichever contrasts
  // more with the background; black wins a tie.
  return ContrastRatio(background, colors::kBlack) >= ContrastRatio(background, colors::kWhite)
             ? colors::kBlack
             : colors::kWhite;
}

}  // namespace ui
