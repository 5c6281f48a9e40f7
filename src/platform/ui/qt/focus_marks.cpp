/*
 * Adds a visible keyboard-focus mark to Qt's Fusion drawing. A proxy style lets Fusion draw push
 * buttons, check boxes, radio buttons, line edits and combo boxes first. If the control is enabled
 * and has the focus, it then adds a solid frame that FocusColorOn makes black or white, depending
 * on which contrasts more with the colour beneath. DrawFocusFrame paints that frame as four filled
 * bars. BackgroundUnder finds the colour a widget stands on by climbing its parents. The grid,
 * memo and list painters in the other files call the same helpers.
 */
#include "platform/ui/qt/focus_marks.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "platform/ui/types.h"

namespace ui::qt {

namespace {

// Drops alpha; only red, green and blue reach the model colour that ContrastRatio judges.
Color ToModelColor(const QColor& c) {
  return Bgr(c.red(), c.green(), c.blue());
}

// A null option counts as unfocused, and so does a focused but disabled control, so disabled
// controls never get a frame.
bool HasFocus(const QStyleOption* option) {
  return option != nullptr && (option->state & QStyle::State_HasFocus) &&
         (option->state & QStyle::State_Enabled);
}

// Fusion draws the focus in the highlight colour (navy here), and only after a focus change by
// the keyboard; this style adds a frame that reads on any window colour, whatever moved the focus.
class ProgramStyle : public QProxyStyle {
 public:
  // QProxyStyle takes ownership of the Fusion style it wraps, so nothing else deletes it.
  ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // Buttons, check boxes and radio buttons get the frame from drawControl.
    if (element == PE_FrameFocusRect && widget != nullptr &&
        (widget->inherits("QPushButton") || widget->inherits("QCheckBox") ||
         widget->inherits("QRadioButton"))) {
      // Skips Fusion's own focus rectangle for these three kinds; drawing both would leave two
      // marks.
      return;
    }
    // Fusion paints first so that the frame below lands on top of the panel.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A line edit, unless it is the edit part of a combo box (the combo box frames itself).
    if (element == PE_PanelLineEdit && HasFocus(option) &&
        (widget == nullptr || widget->parentWidget() == nullptr ||
         !widget->parentWidget()->inherits("QComboBox"))) {
      // The inset keeps the frame inside Fusion's one-pixel border: a 100×24 rect becomes 98×22 at
      // (1,1). The colour is judged against Base, the colour of the text area.
      DrawFocusFrame(*painter, option->rect.adjusted(1, 1, -1, -1),
                     option->palette.color(QPalette::Base));
    }
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // Fusion draws the whole control before any frame is added.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!HasFocus(option))
      return;
    switch (element) {
      case CE_PushButton:
        // A button's face is the Button role, so the frame's colour is judged against that.
        DrawFocusFrame(*painter, option->rect.adjusted(1, 1, -1, -1),
                       option->palette.color(QPalette::Button));
        break;
      case CE_CheckBox:
      case CE_RadioButton: {
        // Around the label, on the colour the box stands on.
        const QRect label =
            subElementRect(element == CE_CheckBox ? SE_CheckBoxFocusRect : SE_RadioButtonFocusRect,
                           option, widget);
        // The label rect grows 2 px left and right and 1 px up and down, then is clipped to the
        // control so the frame never leaves it. It is 1 px wide, and judged against
        // BackgroundUnder because these controls may not fill their own background.
        DrawFocusFrame(*painter, label.adjusted(-2, -1, 2, 1).intersected(option->rect),
                       BackgroundUnder(widget), 1);
        break;
      }
      default:
        break;
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && HasFocus(option)) {
      // Covers the whole combo box, including an editable one's line edit, which drawPrimitive
      // leaves unframed.
      DrawFocusFrame(*painter, option->rect.adjusted(1, 1, -1, -1),
                     option->palette.color(QPalette::Button));
    }
  }
};

}  // namespace

QColor FocusColorOn(const QColor& background) {
  const Color bg = ToModelColor(background);
  // Ties go to black because of >=. A white window gets black, a navy one white.
  return ContrastRatio(bg, colors::kBlack) >= ContrastRatio(bg, colors::kWhite)
             ? QColor(0, 0, 0)
             : QColor(255, 255, 255);
}

void DrawFocusFrame(QPainter& painter, const QRect& rect, const QColor& background, int width) {
  // A frame needs two bars plus at least one pixel between them: at width 2, a rect 4 px wide or
  // high draws nothing, and 5 px draws.
  if (rect.width() <= 2 * width || rect.height() <= 2 * width)
    return;
  // save/restore keeps the caller's pen, brush and render hints as they were.
  painter.save();
  // Antialiasing off keeps the bars on whole pixels.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(FocusColorOn(background));
  const QRect r = rect;
  // Top and bottom bars span the full width, and the side bars fill only the height between them,
  // so no pixel is painted twice. QRect's bottom() and right() are inclusive: for top 0 and height
  // 24, bottom() is 23, so the bottom bar starts at 22.
  painter.drawRect(QRect(r.left(), r.top(), r.width(), width));
  painter.drawRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width));
  painter.drawRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width));
  painter.drawRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width));
  painter.restore();
}

QColor BackgroundUnder(const QWidget* widget) {
  // Starts with the widget itself; the first widget that fills its background, or is a window,
  // gives its background-role colour.
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w->autoFillBackground() || w->isWindow())
      return w->palette().color(w->backgroundRole());
  }
  // Reached for a null widget.
  return QColor(240, 240, 240);
}

// The caller takes ownership of the returned style.
QStyle* MakeProgramStyle() {
  return new ProgramStyle();
}

}  // namespace ui::qt
