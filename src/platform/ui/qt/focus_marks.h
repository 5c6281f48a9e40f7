// How the keyboard focus shows on every control: a solid frame, black or white, whichever
// stands out more from the colour under it, so that it reads on the light dialogs and on the
// blue windows alike.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QStyle;
class QWidget;

namespace ui::qt {

// Width of the frame around a focused control, in pixels.
inline constexpr int kFocusFrameWidth = 2;

// Black or white, whichever contrasts more with `background`.
QColor FocusColorOn(const QColor& background);
// A frame of `width` pixels just inside `rect`, in the focus colour for `background`.
void DrawFocusFrame(QPainter& painter, const QRect& rect, const QColor& background,
                    int width = kFocusFrameWidth);
// The colour a widget is seen on: its own filled background, or that of the nearest parent
// that fills its background.
QColor BackgroundUnder(const QWidget* widget);

// The program's style: Fusion, with the focus of buttons, check boxes, radio buttons, text
// boxes and combo boxes drawn by DrawFocusFrame. The caller owns it.
QStyle* MakeProgramStyle();

}  // namespace ui::qt
