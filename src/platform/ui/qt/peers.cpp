/*
 * Builds and drives the Qt widget behind each control model, called its peer. MakePeer picks a
 * peer class by the control's kind, and the peer makes its widget on the given parent. Each later
 * change arrives as Apply with the changed property; ApplyAll pushes all of them once. Most peers
 * mirror the model: text, colours, checks, pictures, items and selection are copied one way.
 * Widgets take no focus, and mouse hooks (AfterLeftPress, AfterLeftDrag, PressGoesToQt) turn
 * presses into model calls such as caret placement, spin steps or opening a list. List boxes and
 * list views are painted by hand from the model under a scroll bar of their own.
 */
#include "platform/ui/qt/peers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QToolButton>
#include <QtMath>
#include <algorithm>
#include <functional>

#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/file_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/lists.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/focus_marks.h"
#include "platform/ui/qt/grid_peer.h"
#include "platform/ui/text_controls.h"

namespace ui::qt {

namespace {

bool TakesInput(const Control& c) {
  // All three must hold: the form accepts input, the control is showing, and it and its parents
  // are enabled.
  return c.OwnerForm().AcceptsInput() && c.Showing() && c.EnabledWithParents();
}

QPixmap ToPixmap(const Picture& picture) {
  // Expects packed 3-byte RGB rows: a 10×4 picture needs 120 bytes, and less gives a null pixmap.
  if (picture.Empty() ||
      picture.rgb.size() < static_cast<size_t>(picture.width) * picture.height * 3) {
    return {};
  }
  QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
               QImage::Format_RGB888);
  // The QImage only wraps the picture's buffer, so copy() detaches it before the pixmap is made.
  return QPixmap::fromImage(image.copy());
}

// Labels, check boxes, radio buttons and group boxes take their parent's colour unless the
// program gave them one of their own.
bool OwnBackground(const Control& c) {
  // A control set exactly to kBtnFace counts as having its parent's colour.
  return c.GetColor() != colors::kBtnFace;
}

}  // namespace

// ---- Base ---------------------------------------------------------------------------------------

Peer::Peer(Control& control, QWidget* widget) : control_(&control), widget_(widget) {
  widget_->setObjectName(QString::fromStdString(control.Name()));
  // Keyboard focus stays with the model; the widget never takes Qt's focus.
  widget_->setFocusPolicy(Qt::NoFocus);
  widget_->setAcceptDrops(false);
  widget_->setContextMenuPolicy(Qt::PreventContextMenu);
}

Peer::~Peer() {
  // The widget may already be gone with its parent's.
  if (QPointer<QWidget> w = widget_) {
    w->hide();
    // Hidden at once, deleted later from the event loop.
    w->deleteLater();
  }
}

void Peer::ApplyAll() {
  // Bounds and font come before text and items, and enabled and visible last, so the widget
  // appears only once it is set up.
  for (Prop p : {Prop::kBounds, Prop::kFont, Prop::kColor, Prop::kText, Prop::kOptions,
                 Prop::kItems, Prop::kItemIndex, Prop::kChecked, Prop::kValue, Prop::kPicture,
                 Prop::kSelection, Prop::kContents, Prop::kHint, Prop::kEnabled, Prop::kVisible}) {
    Apply(p);
  }
}

void Peer::Apply(Prop what) {
  // The base peer handles only the properties all widgets share.
  ApplyCommon(what);
}

void Peer::ApplyCommon(Prop what) {
  const Control& c = GetControl();
  switch (what) {
    case Prop::kBounds:
      // Bounds are in the parent's coordinates, as the model's Left and Top are.
      widget_->setGeometry(c.Left(), c.Top(), c.Width(), c.Height());
      break;
    case Prop::kVisible:
      widget_->setVisible(c.Visible());
      break;
    case Prop::kEnabled:
      widget_->setEnabled(c.Enabled());
      break;
    case Prop::kFont:
      widget_->setFont(ToQFont(c.GetFont()));
      break;
    case Prop::kHint:
      widget_->setToolTip(ToQString(c.Hint()));
      break;
    case Prop::kFocus:
      // The focus frame comes or goes.
      widget_->update();
      break;
    default:
      break;
  }
}

void Peer::Repaint() {
  // repaint() paints immediately, where update() only queues.
  widget_->repaint();
}

bool Peer::NativeMouse(const QWidget* part) const {
  // True when the press lands on a scroll bar between the part and the peer's widget; the widget
  // itself is not checked.
  for (const QWidget* w = part; w != nullptr && w != widget_; w = w->parentWidget()) {
    if (qobject_cast<const QScrollBar*>(w) != nullptr)
      return true;
  }
  return false;
}

QPoint Peer::ToClient(const QWidget* part, QPointF point) const {
  QPoint p = point.toPoint();
  // Rounds to the nearest pixel, then maps a child part's point into the peer widget's
  // coordinates.
  return part == widget_ ? p : part->mapTo(widget_, p);
}

void Peer::SetColors(QWidget* widget, bool fill, Color background, Color text, bool base_role) {
  QPalette pal = widget->palette();
  const QColor bg = ToQColor(background);
  const QColor fg = ToQColor(text);
  // Active and inactive groups get the background as Base (text widgets) or Window, and the text
  // colour as Text, WindowText and ButtonText. The disabled group gets only the background,
  // keeping Qt's disabled text colour.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    if (base_role) {
      pal.setColor(g, QPalette::Base, bg);
      pal.setColor(g, QPalette::Text, fg);
    } else {
      pal.setColor(g, QPalette::Window, bg);
    }
    pal.setColor(g, QPalette::WindowText, fg);
    pal.setColor(g, QPalette::ButtonText, fg);
  }
  if (base_role)
    pal.setColor(QPalette::Disabled, QPalette::Base, bg);
  else
    pal.setColor(QPalette::Disabled, QPalette::Window, bg);
  widget->setPalette(pal);
  // This flag is what BackgroundUnder reads to find the colour under a focus frame.
  widget->setAutoFillBackground(fill);
}

void Peer::SetColors(QWidget* widget, bool fill, const Control& control, bool base_role) {
  SetColors(widget, fill, control.GetColor(), control.GetFont().color, base_role);
}

namespace {

// A peer on a widget of the kind W that it makes on the parent.
template <typename W>
class PeerOn : public Peer {
 public:
  PeerOn(Control& control, QWidget* parent)
      : Peer(control, new W(parent)), widget_(static_cast<W*>(Widget())) {}

 protected:
  W* const widget_;
};

// ---- Label, panel, group box ------------------------------------------------------------------

class LabelPeer : public PeerOn<QLabel> {
 public:
  LabelPeer(Label& label, QWidget* parent) : PeerOn(label, parent), label_(label) {
    // Plain text, so model text is never read as rich text.
    widget_->setTextFormat(Qt::PlainText);
  }
  void Apply(Prop what) override {
    switch (what) {
      case Prop::kText:
        // Accelerator marks are removed before display.
        widget_->setText(ToQString(WithoutAccelerators(label_.Text())));
        break;
      case Prop::kOptions:
        widget_->setAlignment(ToQtAlignment(label_.GetAlignment()) | Qt::AlignTop);
        widget_->setWordWrap(label_.WordWrap());
        // Transparency may change with the options, and the colour branch reads it.
        Apply(Prop::kColor);
        break;
      case Prop::kColor:
      case Prop::kFont:
        ApplyCommon(what);
        // Filled only with a colour of its own and when not transparent; otherwise the parent
        // shows through.
        SetColors(widget_, OwnBackground(label_) && !label_.Transparent(), label_, false);
        break;
      default:
        ApplyCommon(what);
    }
  }

 private:
  Label& label_;
};

class PanelPeer : public PeerOn<QLabel> {
 public:
  PanelPeer(Panel& panel, QWidget* parent) : PeerOn(panel, parent) {
    widget_->setTextFormat(Qt::PlainText);
    widget_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    widget_->setLineWidth(1);
    widget_->setAlignment(Qt::AlignCenter);
  }
  void Apply(Prop what) override {
    const Control& c = GetControl();
    switch (what) {
      case Prop::kText:
        widget_->setText(ToQString(WithoutAccelerators(c.Text())));
        break;
      case Prop::kColor:
      case Prop::kFont:
        ApplyCommon(what);
        // A panel always fills its background, even with the default colour.
        SetColors(widget_, true, c, false);
        break;
      default:
        ApplyCommon(what);
    }
  }
};

class GroupBoxPeer : public PeerOn<QGroupBox> {
 public:
  GroupBoxPeer(GroupBox& box, QWidget* parent) : PeerOn(box, parent) {}
  void Apply(Prop what) override {
    const Control& c = GetControl();
    switch (what) {
      case Prop::kText:
        widget_->setTitle(ToQString(c.Text()));
        break;
      case Prop::kColor:
      case Prop::kFont:
        ApplyCommon(what);
        // Like labels, filled only when the program gave it a colour of its own.
        SetColors(widget_, OwnBackground(c), c, false);
        break;
      default:
        ApplyCommon(what);
    }
  }
};

// ---- Buttons
// ---------------------------------------------------------------------------------------

QIcon KindIcon(const QWidget* w, ButtonKind kind) {
  // kCustom gets no icon.
  switch (kind) {
    case ButtonKind::kOk:
      return w->style()->standardIcon(QStyle::SP_DialogOkButton);
    case ButtonKind::kYes:
      return w->style()->standardIcon(QStyle::SP_DialogYesButton);
    case ButtonKind::kCancel:
      return w->style()->standardIcon(QStyle::SP_DialogCancelButton);
    case ButtonKind::kNo:
      return w->style()->standardIcon(QStyle::SP_DialogNoButton);
    case ButtonKind::kClose:
      return w->style()->standardIcon(QStyle::SP_DialogCloseButton);
    case ButtonKind::kCustom:
      break;
  }
  return {};
}

class ButtonPeer : public PeerOn<QPushButton> {
 public:
  ButtonPeer(Button& button, QWidget* parent) : PeerOn(button, parent), button_(button) {
    // autoDefault off, so only the model's Default flag makes a default button.
    widget_->setAutoDefault(false);
  }
  void Apply(Prop what) override {
    switch (what) {
      case Prop::kText:
        widget_->setText(ToQString(button_.Text()));
        break;
      case Prop::kOptions:
      case Prop::kPicture:
        widget_->setDefault(button_.Default());
        // Only BitBtn models carry a glyph; a missing or unreadable glyph falls back to the
        // standard icon for the button's kind.
        if (auto* bit = dynamic_cast<BitBtn*>(&button_)) {
          QPixmap glyph = ToPixmap(bit->Glyph());
          widget_->setIcon(glyph.isNull() ? KindIcon(widget_, bit->GetKind()) : QIcon(glyph));
        }
        break;
      default:
        ApplyCommon(what);
    }
  }

 private:
  Button& button_;
};

class SpeedButtonPeer : public PeerOn<QToolButton> {
 public:
  SpeedButtonPeer(SpeedButton& button, QWidget* parent) : PeerOn(button, parent), button_(button) {
    // Checkable so the model's Down state shows as pressed.
    widget_->setCheckable(true);
    widget_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  void Apply(Prop what) override {
    switch (what) {
      case Prop::kText:
        widget_->setText(ToQString(button_.Text()));
        break;
      case Prop::kChecked:
        widget_->setChecked(button_.Down());
        break;
      case Prop::kOptions:
        widget_->setAutoRaise(button_.Flat());
        break;
      case Prop::kPicture: {
        QPixmap glyph = ToPixmap(button_.Glyph());
        widget_->setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
        // With no text, the button shows the icon alone.
        widget_->setToolButtonStyle(button_.Text().empty() ? Qt::ToolButtonIconOnly
                                                           : Qt::ToolButtonTextBesideIcon);
        break;
      }
      default:
        ApplyCommon(what);
    }
  }

 private:
  SpeedButton& button_;
};

template <typename Model, typename W>
class CheckPeer : public Peer {
 public:
  CheckPeer(Model& model, QWidget* parent)
      : Peer(model, new W(parent)), model_(model), widget_(static_cast<W*>(Widget())) {
    // Qt makes radio buttons under one parent exclusive by default; turned off, the checks follow
    // the model alone.
    widget_->setAutoExclusive(false);
  }
  void Apply(Prop what) override {
    switch (what) {
      case Prop::kText:
        widget_->setText(ToQString(model_.Text()));
        break;
      case Prop::kChecked:
        widget_->setChecked(model_.Checked());
        break;
      case Prop::kColor:
      case Prop::kFont:
        ApplyCommon(what);
        SetColors(widget_, OwnBackground(model_), model_, false);
        break;
      default:
        ApplyCommon(what);
    }
  }

 private:
  Model& model_;
  W* widget_;
};

// ---- Text boxes
// ------------------------------------------------------------------------------------

// Shows a text box's caret and selection on a line edit.
void ShowSelection(QLineEdit* edit, const TextBox& box) {
  // A selection is shown as such; otherwise the caret stands at SelStart.
  if (box.SelLength() > 0) {
    edit->setSelection(box.SelStart(), box.SelLength());
  } else {
    edit->setCursorPosition(box.SelStart());
  }
}

// A press puts the caret at `pos` and keeps it as the anchor; a drag (`extend`) selects from
// the anchor to `pos`.
void SelectTo(TextBox& box, int& anchor, int pos, bool extend) {
  // A press sets only SelStart; anything it does to the length is up to the model.
  if (!extend) {
    anchor = pos;
    box.SetSelStart(pos);
    return;
  }
  // From anchor 3, dragging to 8 gives start 3, length 5; dragging back to 1 gives start 1, length
  // 2.
  box.SetSelStart(std::min(anchor, pos));
  box.SetSelLength(std::abs(pos - anchor));
}

class EditPeer : public Peer {
 public:
  EditPeer(TextBox& box, QWidget* parent)
      : Peer(box, new QLineEdit(parent)), box_(box), edit_(static_cast<QLineEdit*>(Widget())) {
    Setup(edit_);
  }
  // Shared by DbEdit, SpinEdit and an editable combo's line edit, so none takes focus, menus,
  // drops or drags.
  static void Setup(QLineEdit* edit) {
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setContextMenuPolicy(Qt::PreventContextMenu);
    edit->setAcceptDrops(false);
    edit->setDragEnabled(false);
  }
  static void ApplyTo(Prop what, const TextBox& box, QLineEdit* edit) {
    switch (what) {
      case Prop::kText: {
        QString text = ToQString(box.Text());
        // Unchanged text is left alone; the model's selection is then shown either way.
        if (edit->text() != text)
          edit->setText(text);
        ShowSelection(edit, box);
        break;
      }
      case Prop::kSelection:
        ShowSelection(edit, box);
        break;
      case Prop::kOptions:
        edit->setAlignment(ToQtAlignment(box.GetAlignment()) | Qt::AlignVCenter);
        break;
      case Prop::kColor:
      case Prop::kFont:
        // Not filled: the colours go to Base and Text, which the line edit paints itself.
        SetColors(edit, false, box, true);
        break;
      default:
        break;
    }
  }
  void Apply(Prop what) override {
    ApplyCommon(what);
    ApplyTo(what, box_, edit_);
  }
  void AfterLeftPress(const QWidget*, QPoint client) override { PlaceCaret(client, false); }
  void AfterLeftDrag(const QWidget*, QPoint client) override { PlaceCaret(client, true); }

 private:
  // The caret goes where the user clicked (only the widget knows where the characters
  // are); a drag selects from the press.
  void PlaceCaret(QPoint client, bool extend) {
    // Clicks on an unfocused box, or while input is refused, leave the selection alone.
    if (!box_.Focused() || !TakesInput(box_))
      return;
    // The peer's widget is the line edit itself, so client coordinates are the edit's.
    SelectTo(box_, anchor_, edit_->cursorPositionAt(client), extend);
  }

  TextBox& box_;
  QLineEdit* edit_;
  // The position of the last press, kept for drags that follow.
  int anchor_ = 0;
};

class DbEditPeer : public Peer {
 public:
  DbEditPeer(DbEdit& edit, QWidget* parent)
      : Peer(edit, new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(Widget())) {
    EditPeer::Setup(edit_);
  }
  void Apply(Prop what) override {
    const Control& c = GetControl();
    ApplyCommon(what);
    switch (what) {
      case Prop::kText:
        // The cursor goes to 0 so a long value shows from its start.
        edit_->setText(ToQString(c.Text()));
        edit_->setCursorPosition(0);
        break;
      case Prop::kColor:
      case Prop::kFont:
        SetColors(edit_, false, c, true);
        break;
      default:
        break;
    }
  }

 private:
  QLineEdit* edit_;
};

// Memo positions count a line break (CR LF) as two; the widget's as one.
int ToWidgetPos(const std::string& text, int pos) {
  // In "ab\r\ncd", model position 5 (before d) sees the pair at 2–3 and becomes 4, which is before
  // d in "ab\ncd". Positions past either end are clamped first.
  pos = std::clamp(pos, 0, static_cast<int>(text.size()));
  int out = pos;
  for (int i = 1; i < pos; ++i) {
    if (text[i] == '\n' && text[i - 1] == '\r')
      --out;
  }
  return out;
}

int ToModelPos(const std::string& text, int widget_pos) {
  int pos = 0;
  // Each widget character uses one model character, and a CR LF pair two. Widget position 4 in
  // "ab\r\ncd" becomes model position 5; a position past the end stops at the text's length.
  for (int seen = 0; pos < static_cast<int>(text.size()) && seen < widget_pos; ++seen) {
    if (text[pos] == '\r' && pos + 1 < static_cast<int>(text.size()) && text[pos + 1] == '\n')
      ++pos;
    ++pos;
  }
  return pos;
}

QString MemoText(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Both CR LF and a lone CR become one LF; a lone LF stays as it is.
    if (text[i] == '\r') {
      plain += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n')
        ++i;
    } else {
      plain += text[i];
    }
  }
  return ToQString(plain);
}

// A memo's text area: the focus frame is drawn over the text area itself, as the memo's own
// border is a single pixel.
class MemoEdit : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPlainTextEdit::paintEvent(event);
    // hasFocus is Qt's own focus here; the frame is drawn only for an enabled widget that has it.
    if (!hasFocus() || !isEnabled())
      return;
    QPainter painter(viewport());
    // Drawn on the viewport after the text, so it lies over the text area.
    DrawFocusFrame(painter, viewport()->rect(), palette().color(QPalette::Base));
  }
};

class MemoPeer : public Peer {
 public:
  MemoPeer(Memo& memo, QWidget* parent)
      : Peer(memo, new MemoEdit(parent)),
        memo_(memo),
        edit_(static_cast<QPlainTextEdit*>(Widget())) {
    // Undo is off, the viewport takes no focus or context menu, and Tab doesn't move Qt's focus.
    edit_->setUndoRedoEnabled(false);
    edit_->viewport()->setFocusPolicy(Qt::NoFocus);
    edit_->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    edit_->setTabChangesFocus(false);
  }
  void Apply(Prop what) override {
    ApplyCommon(what);
    switch (what) {
      case Prop::kText: {
        QString text = MemoText(memo_.Text());
        // setPlainText runs only on a real change.
        if (edit_->toPlainText() != text)
          edit_->setPlainText(text);
        // The widest line may have changed, so alignment is judged again.
        ShowAlignment();
        ShowSelection();
        break;
      }
      case Prop::kSelection:
        ShowSelection();
        break;
      case Prop::kOptions:
        edit_->setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth
                                                : QPlainTextEdit::NoWrap);
        ShowAlignment();
        break;
      case Prop::kBounds:
        ShowAlignment();
        break;
      case Prop::kColor:
      case Prop::kFont:
        SetColors(edit_, false, memo_, true);
        ShowAlignment();
        break;
      case Prop::kFocus:
        // The frame lives on the viewport, so that is what paints again.
        edit_->viewport()->update();
        break;
      default:
        break;
    }
  }
  void AfterLeftPress(const QWidget* part, QPoint client) override {
    PlaceCaret(part, client, false);
  }
  void AfterLeftDrag(const QWidget* part, QPoint client) override {
    PlaceCaret(part, client, true);
  }

 private:
  // The memo's alignment; but a centred (or right-aligned) line wider than the box would begin
  // left of the box's edge, where no scrolling reaches it: while unwrapped lines hold such a
  // line, the lines stand at the left, so that their starts show and the rest scrolls into view.
  void ShowAlignment() {
    Qt::Alignment alignment = ToQtAlignment(memo_.GetAlignment());
    // With 200 px of room, an unwrapped centred line of 260 px switches every line to left
    // alignment. Wrapped text never switches.
    if (alignment != Qt::AlignLeft && !memo_.WordWrap() && WidestLine() > LineRoom())
      alignment = Qt::AlignLeft;
    QTextOption option = edit_->document()->defaultTextOption();
    // The option is set only when the alignment differs, since setting it lays the document out
    // again.
    if (option.alignment() == alignment)
      return;
    option.setAlignment(alignment);
    edit_->document()->setDefaultTextOption(option);
  }
  int WidestLine() const {
    const QFontMetrics metrics(edit_->font());
    int widest = 0;
    // Measured in the widget's font, one line per LF.
    for (const QString& line : edit_->toPlainText().split(QLatin1Char('\n')))
      widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
  }
  // The width a line has inside the frame, the document's margins and a vertical scroll bar.
  int LineRoom() const {
    const QScrollBar* bar = edit_->verticalScrollBar();
    // isVisibleTo counts the bar even while the memo itself is hidden.
    const int bar_width = bar->isVisibleTo(edit_) ? bar->width() : 0;
    const int margins = 2 * qCeil(edit_->document()->documentMargin());
    return edit_->contentsRect().width() - bar_width - margins;
  }
  void ShowSelection() {
    const std::string& text = memo_.Text();
    QTextCursor cursor(edit_->document());
    // The anchor goes at SelStart, the cursor at its end, both converted to widget positions.
    cursor.setPosition(ToWidgetPos(text, memo_.SelStart()));
    cursor.setPosition(ToWidgetPos(text, memo_.SelStart() + memo_.SelLength()),
                       QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
    // Scrolls so the caret is in view.
    edit_->ensureCursorVisible();
  }
  void PlaceCaret(const QWidget*, QPoint client, bool extend) {
    if (!memo_.Focused() || !TakesInput(memo_))
      return;
    // cursorForPosition takes viewport coordinates; the client point is in the memo widget's.
    QPoint in_viewport = edit_->viewport()->mapFrom(edit_, client);
    // The widget's position goes back to model positions, where CR LF counts twice.
    const int pos = ToModelPos(memo_.Text(), edit_->cursorForPosition(in_viewport).position());
    SelectTo(memo_, anchor_, pos, extend);
  }

  Memo& memo_;
  QPlainTextEdit* edit_;
  int anchor_ = 0;
};

// The two arrows of a spin edit.
class SpinArrows : public QWidget {
 public:
  explicit SpinArrows(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int half = height() / 2;
    // The lower half takes the odd pixel: height 21 gives 10 and 11.
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
      QStyleOptionButton button;
      button.initFrom(this);
      button.rect = halves[i];
      button.state |= QStyle::State_Raised;
      style()->drawControl(QStyle::CE_PushButtonBevel, &button, &p, this);
      QStyleOption arrow;
      arrow.initFrom(this);
      arrow.rect = halves[i].adjusted(3, 2, -3, -2);
      // The upper half gets the up arrow, drawn 3 px in from the sides and 2 px from the ends.
      style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                             &arrow, &p, this);
    }
  }
};

class SpinEditPeer : public Peer {
 public:
  static constexpr int kArrowWidth = 16;
  // The peer's widget is a container with the line edit on the left and the arrows on the right.
  SpinEditPeer(SpinEdit& spin, QWidget* parent)
      : Peer(spin, new QWidget(parent)),
        spin_(spin),
        edit_(new QLineEdit(Widget())),
        arrows_(new SpinArrows(Widget())) {
    EditPeer::Setup(edit_);
  }
  QWidget* FocusWidget() const override { return edit_; }
  void Apply(Prop what) override {
    ApplyCommon(what);
    // A SpinEdit is handled as a text box for text, selection, alignment and colours.
    EditPeer::ApplyTo(what, spin_, edit_);
    if (what == Prop::kBounds) {
      const int w = spin_.Width();
      const int h = spin_.Height();
      // Arrows take 16 px at the right; a box 10 wide has an edit 0 wide and arrows 10 wide at x
      // 0.
      edit_->setGeometry(0, 0, std::max(0, w - kArrowWidth), h);
      arrows_->setGeometry(std::max(0, w - kArrowWidth), 0, std::min(w, kArrowWidth), h);
    }
  }
  void AfterLeftPress(const QWidget*, QPoint client) override {
    // Only presses inside the arrows count, and only on an editable spin edit taking input. The
    // container's coordinates are what arrows_->geometry() uses.
    if (!arrows_->geometry().contains(client) || spin_.ReadOnly() || !TakesInput(spin_))
      return;
    // The upper half of the box's height steps up, the rest down.
    const bool up = client.y() < spin_.Height() / 2;
    spin_.Step(up);
  }

 private:
  SpinEdit& spin_;
  QLineEdit* edit_;
  SpinArrows* arrows_;
};

// ---- Lists
// ------------------------------------------------------------------------------------------

// The focus on a list item: a solid line around it, white on the selected (navy) item, black
// on the others; a focused list also has the focus frame around it, even when it is empty.
void DrawFocusRect(QPainter& p, QRect rect, bool on_selection) {
  p.save();
  p.setPen(QPen(on_selection ? QColor(255, 255, 255) : QColor(0, 0, 0), 1, Qt::SolidLine));
  p.setBrush(Qt::NoBrush);
  // A one-pixel pen covers width+1 pixels, so the rect shrinks by one to keep the line inside.
  p.drawRect(rect.adjusted(0, 0, -1, -1));
  p.restore();
}

// Tells a combo box's peer when Qt's list window was shown or hidden (by a choice, a click
// outside it, Escape, F4 or Alt+Up/Down inside it).
class PopupWatcher : public QObject {
 public:
  PopupWatcher(QObject* parent, std::function<void(bool shown)> changed)
      : QObject(parent), changed_(std::move(changed)) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    // Events pass on unchanged; only Show and Hide are reported.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
      changed_(event->type() == QEvent::Show);
    return QObject::eventFilter(object, event);
  }

 private:
  std::function<void(bool shown)> changed_;
};

class ComboPeer : public PeerOn<QComboBox> {
 public:
  ComboPeer(ComboBox& combo, QWidget* parent) : PeerOn(combo, parent), combo_(combo) {
    // Typed text never becomes a new item.
    widget_->setInsertPolicy(QComboBox::NoInsert);
    // The user's choice from the list (the list is Qt's own popup window).
    QObject::connect(widget_, &QComboBox::activated, widget_, [this](int index) {
      // The model hears the choice only while the combo takes input. The widget is then brought
      // back to the model's index either way, so a refused or altered choice shows what the model
      // holds.
      if (Attached() && TakesInput(combo_))
        combo_.UserSelect(index);
      if (Attached())
        Apply(Prop::kItemIndex);
    });
    // The list's top-level window; its Show and Hide tell whether the list is open.
    popup_ = widget_->view()->window();
    popup_->installEventFilter(new PopupWatcher(widget_, [this](bool shown) {
      // While ShowList opens or closes the list itself, syncing_ keeps that from echoing back into
      // the model.
      if (Attached() && !syncing_ && combo_.DroppedDown() != shown)
        combo_.SetDroppedDown(shown);
    }));
  }
  void Apply(Prop what) override {
    ApplyCommon(what);
    switch (what) {
      case Prop::kOptions: {
        // Only the kDropDown style is editable. Becoming editable creates a line edit, which is
        // set up like other edits and given the font and text.
        const bool editable = combo_.Style() == ComboStyle::kDropDown;
        if (widget_->isEditable() != editable) {
          widget_->setEditable(editable);
          if (QLineEdit* edit = widget_->lineEdit()) {
            EditPeer::Setup(edit);
          }
          Apply(Prop::kFont);
          Apply(Prop::kText);
        }
        // At least one item is always visible.
        widget_->setMaxVisibleItems(std::max(1, combo_.DropDownCount()));
        break;
      }
      case Prop::kItems: {
        // The widget's signals stay quiet while its items are rebuilt.
        QSignalBlocker block(widget_);
        widget_->clear();
        for (const std::string& item : combo_.Items())
          widget_->addItem(ToQString(item));
        Apply(Prop::kItemIndex);
        break;
      }
      case Prop::kItemIndex:
      case Prop::kText: {
        QSignalBlocker block(widget_);
        // An index of −1 leaves no current item.
        widget_->setCurrentIndex(combo_.ItemIndex());
        if (widget_->isEditable())
          widget_->setEditText(ToQString(combo_.Text()));
        break;
      }
      case Prop::kColor:
      case Prop::kFont:
        SetColors(widget_, false, combo_, true);
        // The line edit gets the font directly.
        if (widget_->lineEdit() != nullptr)
          widget_->lineEdit()->setFont(ToQFont(combo_.GetFont()));
        break;
      case Prop::kDroppedDown:
      case Prop::kVisible:
      case Prop::kEnabled:
        // A press opens the list through Qt's own press (PressGoesToQt).
        if (!pressing_)
          ShowList(combo_.DroppedDown() && TakesInput(combo_));
        break;
      default:
        break;
    }
  }
  QWidget* FocusWidget() const override {
    return widget_->lineEdit() != nullptr ? static_cast<QWidget*>(widget_->lineEdit()) : widget_;
  }
  // Marks the press so that the model's kDroppedDown during its own press handling doesn't open
  // the list here.
  void BeforeLeftPress(const QWidget*) override { pressing_ = true; }
  // The model opened the list on this press: Qt's own press opens it, which keeps the list
  // open when the button comes up (a list opened by hand from the model's press would
  // take that release for a click outside itself and close again).
  bool PressGoesToQt(const QWidget* part) override {
    // Returning true hands the press to Qt.
    pressing_ = false;
    const bool open = combo_.DroppedDown() && TakesInput(combo_);
    if (open && !popup_->isVisible() && part == widget_) {
      // Should Qt's press not open it (a press beside its arrow), the list opens anyway.
      QTimer::singleShot(0, widget_, [this] {
        if (Attached())
          ShowList(combo_.DroppedDown() && TakesInput(combo_));
      });
      return true;
    }
    // Otherwise the peer opens or closes the list itself, and Qt never sees the press.
    ShowList(open);
    return false;
  }

 private:
  void ShowList(bool open) {
    // Nothing happens if the list is already in the wanted state, so the popup isn't shown or
    // hidden twice.
    if (open == popup_->isVisible()) {
      return;
    }
    syncing_ = true;
    if (open) {
      widget_->showPopup();
    } else {
      widget_->hidePopup();
    }
    syncing_ = false;
  }

  ComboBox& combo_;
  // The popup window found at construction.
  QWidget* popup_ = nullptr;
  // True from BeforeLeftPress until PressGoesToQt.
  bool pressing_ = false;
  // True only while ShowList changes the popup.
  bool syncing_ = false;
};

// A list painted from its model under a vertical scroll bar of its own: the bar shows the
// model's first shown line and moves it; around the items a grey border, and the focus frame
// while the list has the focus. The kinds say where the bar stands and paint the items.
class ScrolledList : public QWidget {
 public:
  ScrolledList(Control& control, QWidget* parent)
      : QWidget(parent), control_(control), bar_(new QScrollBar(Qt::Vertical, this)) {
    // paintEvent fills the whole rect, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    bar_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
      // A user scroll sets the model's top line unless Sync is moving the bar, the value is
      // already the top, or input is refused; the list paints again in every case.
      if (!syncing_ && value != Top() && TakesInput(control_))
        SetTop(value);
      update();
    });
  }
  // Brings the scroll bar to the model's and paints again.
  void Sync() {
    // syncing_ keeps setRange and setValue from writing back into the model.
    syncing_ = true;
    const BarPlace place = PlaceOfBar();
    bar_->setGeometry(place.geometry);
    // The range is set before the value, so the value isn't clamped to the old range.
    bar_->setRange(0, place.max_top);
    bar_->setPageStep(place.page);
    bar_->setValue(Top());
    bar_->setVisible(place.shown);
    syncing_ = false;
    update();
  }

 protected:
  struct BarPlace {
    // Where the bar goes, its largest top line, its page step, and whether it shows.
    QRect geometry;
    int max_top = 0;
    int page = 0;
    bool shown = false;
  };
  virtual BarPlace PlaceOfBar() const = 0;
  // The model's first shown line (an item, or a row of items).
  virtual int Top() const = 0;
  virtual void SetTop(int top) = 0;
  virtual void PaintItems(QPainter& p) = 0;

  // An item: `mark` filled navy while it is selected and framed while it has the focus, its
  // text drawn in `area`.
  void PaintItem(QPainter& p, QRect mark, QRect area, int flags, const QString& text, bool selected,
                 bool focus) {
    if (selected)
      p.fillRect(mark, QColor(0, 0, 128));
    p.setPen(selected ? QColor(255, 255, 255) : ToQColor(control_.GetFont().color));
    p.drawText(area, flags, text);
    // The item's focus line shows only while the control has the focus.
    if (focus && control_.Focused())
      DrawFocusRect(p, mark, selected);
  }
  const QScrollBar* Bar() const { return bar_; }

  // The bar's geometry depends on the size, so a resize runs Sync.
  void resizeEvent(QResizeEvent*) override { Sync(); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Background, then items, then a grey border; the focus frame drawn last covers that border.
    p.fillRect(rect(), ToQColor(control_.GetColor()));
    p.setFont(ToQFont(control_.GetFont()));
    PaintItems(p);
    p.setPen(QColor(130, 135, 144));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (control_.Focused())
      DrawFocusFrame(p, rect(), ToQColor(control_.GetColor()));
  }

 private:
  Control& control_;
  QScrollBar* bar_;
  bool syncing_ = false;
};

// A list box: the first line is TopIndex, each ItemHeight high, so a point means the same item
// to the model and to the eye.
class ListBoxWidget : public ScrolledList {
 public:
  ListBoxWidget(ListBox& list, QWidget* parent) : ScrolledList(list, parent), list_(list) {}

 protected:
  BarPlace PlaceOfBar() const override {
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // 20 items with 8 visible give max_top 12; the bar shows only when max_top is above 0.
    const int max_top = std::max(0, list_.Count() - list_.VisibleItemCount());
    // Inside the focus frame.
    return {.geometry = QRect(width() - extent - kFocusFrameWidth, kFocusFrameWidth, extent,
                              std::max(0, height() - 2 * kFocusFrameWidth)),
            .max_top = max_top,
            .page = list_.VisibleItemCount(),
            .shown = max_top > 0};
  }
  int Top() const override { return list_.TopIndex(); }
  void SetTop(int top) override { list_.SetTopIndex(top); }
  void PaintItems(QPainter& p) override {
    const int h = list_.ItemHeight();
    // Items stop at the bar when it shows.
    const int right = Bar()->isVisible() ? Bar()->x() : width();
    const text::LineList& items = list_.Items();
    // Rows run from TopIndex, one ItemHeight each, until the items or the height run out; a partly
    // visible last row is drawn.
    for (int i = list_.TopIndex(), y = 0; i < static_cast<int>(items.size()) && y < height();
         ++i, y += h) {
      QRect row(0, y, right, h);
      const bool selected = i == list_.ItemIndex();
      // The focus is on the selected item, or on the top one while none is selected.
      const bool focus_item = selected || (list_.ItemIndex() < 0 && i == list_.TopIndex());
      PaintItem(p, row, row.adjusted(2, 0, -2, 0),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ToQString(items[i]),
                selected, focus_item);
    }
  }

 private:
  ListBox& list_;
};

// Large icons in cells of the model's size, in rows from the model's top row; the scroll
// bar takes the width the model keeps for it.
class ListViewWidget : public ScrolledList {
 public:
  ListViewWidget(ListView& view, QWidget* parent) : ScrolledList(view, parent), view_(view) {}

 protected:
  BarPlace PlaceOfBar() const override {
    // The geometry comes from the model's client size and its scroll-bar width.
    const int w = ListView::kScrollBarWidth;
    return {.geometry = QRect(view_.ClientWidth() - w, 0, w, view_.ClientHeight()),
            .max_top = view_.MaxTopRow(),
            .page = view_.VisibleRows(),
            .shown = view_.ScrollBarShown()};
  }
  int Top() const override { return view_.TopRow(); }
  void SetTop(int top) override { view_.SetTopRow(top); }
  void PaintItems(QPainter& p) override {
    const int columns = view_.Columns();
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    const std::vector<ListView::Item>& items = view_.Items();
    // Starts at the first item of the top row. With 4 columns and TopRow 2, item 9 is in view row
    // 0, column 1.
    for (int i = view_.TopRow() * columns; i < static_cast<int>(items.size()); ++i) {
      const int row = i / columns - view_.TopRow();
      QRect cell((i % columns) * ListView::kCellWidth, row * ListView::kCellHeight,
                 ListView::kCellWidth, ListView::kCellHeight);
      // Stops at the first cell that starts below the widget.
      if (cell.top() > height())
        break;
      // A 32 px icon centred in the cell, 2 px from its top.
      QRect icon_rect(cell.center().x() - 16, cell.top() + 2, 32, 32);
      icon.paint(&p, icon_rect);
      // The caption whole, wrapped under the icon in the cell's width.
      const QRect caption = cell.adjusted(1, 36, -1, 0);
      const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
      const QString text = ToQString(items[i].caption);
      // The mark hugs the wrapped caption and is one pixel wider on each side, so the selection
      // fill fits the text.
      const QRect text_rect = p.boundingRect(caption, flags, text).adjusted(-1, 0, 1, 0);
      const bool selected = i == view_.ItemIndex();
      // The focus is on the selected item, or on the first one while none is selected.
      const bool focus_item = selected || (view_.ItemIndex() < 0 && i == 0);
      PaintItem(p, text_rect, caption, flags, text, selected, focus_item);
    }
  }

 private:
  ListView& view_;
};

// The peer of either list: what changes the items, the selection, the size or the looks
// brings the scroll bar to the model's and paints again.
class ScrolledListPeer : public Peer {
 public:
  ScrolledListPeer(Control& control, ScrolledList* widget)
      : Peer(control, widget), widget_(widget) {}
  void Apply(Prop what) override {
    ApplyCommon(what);
    switch (what) {
      case Prop::kItems:
      case Prop::kItemIndex:
      case Prop::kOptions:
      case Prop::kBounds:
      case Prop::kFont:
      case Prop::kColor:
      case Prop::kFocus:
        // Each of these can change the bar or the items, so Sync runs, and Sync also paints again.
        widget_->Sync();
        break;
      default:
        break;
    }
  }

 private:
  ScrolledList* widget_;
};

// ---- Gauge, image, media host
// ---------------------------------------------------------------------

class GaugePeer : public PeerOn<QProgressBar> {
 public:
  GaugePeer(Gauge& gauge, QWidget* parent) : PeerOn(gauge, parent), gauge_(gauge) {
    widget_->setAlignment(Qt::AlignCenter);
    widget_->setTextVisible(true);
    widget_->setFormat(QStringLiteral("%p%"));
  }
  void Apply(Prop what) override {
    ApplyCommon(what);
    if (what == Prop::kValue) {
      // The maximum is at least min + 1 so the range is never empty.
      widget_->setRange(gauge_.MinValue(), std::max(gauge_.MinValue() + 1, gauge_.MaxValue()));
      // Progress is the value shown; %p% shows it as a percentage.
      widget_->setValue(gauge_.Progress());
    }
  }

 private:
  Gauge& gauge_;
};

class ImagePeer : public PeerOn<QLabel> {
 public:
  ImagePeer(Image& image, QWidget* parent) : PeerOn(image, parent), image_(image) {}
  void Apply(Prop what) override {
    ApplyCommon(what);
    switch (what) {
      case Prop::kPicture:
        widget_->setPixmap(ToPixmap(image_.GetPicture()));
        break;
      case Prop::kOptions:
        // Stretch scales the pixmap to the label; otherwise Center picks between centred and
        // top-left.
        widget_->setScaledContents(image_.Stretch());
        widget_->setAlignment(image_.Center() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        break;
      default:
        break;
    }
  }

 private:
  Image& image_;
};

class MediaHostPeer : public Peer {
 public:
  MediaHostPeer(MediaHost& host, QWidget* parent) : Peer(host, new QWidget(parent)) {
    // Always black with white text, and filled.
    SetColors(Widget(), true, colors::kBlack, colors::kWhite, false);
  }
};

class PlainPeer : public Peer {
 public:
  PlainPeer(Control& control, QWidget* parent) : Peer(control, new QWidget(parent)) {}
};

// The peer P of a control whose model class is M.
template <typename P, typename M>
std::unique_ptr<Peer> Make(Control& control, QWidget* parent) {
  // The static_cast relies on the kind matching the model class.
  return std::make_unique<P>(static_cast<M&>(control), parent);
}

// A scrolled list on the widget W, of a list whose model class is M.
template <typename W, typename M>
std::unique_ptr<Peer> MakeList(Control& control, QWidget* parent) {
  return std::make_unique<ScrolledListPeer>(control, new W(static_cast<M&>(control), parent));
}

}  // namespace

std::unique_ptr<Peer> MakePeer(Control& control, QWidget* parent) {
  // Several kinds share one peer. BitBtn goes to ButtonPeer, whose dynamic_cast finds it; drive
  // and filter combos use ComboPeer, and directory and file lists use the list box widget.
  switch (control.Kind()) {
    case ControlKind::kLabel:
      return Make<LabelPeer, Label>(control, parent);
    case ControlKind::kButton:
    case ControlKind::kBitBtn:
      return Make<ButtonPeer, Button>(control, parent);
    case ControlKind::kSpeedButton:
      return Make<SpeedButtonPeer, SpeedButton>(control, parent);
    case ControlKind::kCheckBox:
      return Make<CheckPeer<CheckBox, QCheckBox>, CheckBox>(control, parent);
    case ControlKind::kRadioButton:
      return Make<CheckPeer<RadioButton, QRadioButton>, RadioButton>(control, parent);
    case ControlKind::kGroupBox:
      return Make<GroupBoxPeer, GroupBox>(control, parent);
    case ControlKind::kPanel:
      return Make<PanelPeer, Panel>(control, parent);
    case ControlKind::kEdit:
      return Make<EditPeer, Edit>(control, parent);
    case ControlKind::kMemo:
      return Make<MemoPeer, Memo>(control, parent);
    case ControlKind::kSpinEdit:
      return Make<SpinEditPeer, SpinEdit>(control, parent);
    case ControlKind::kComboBox:
    case ControlKind::kDriveComboBox:
    case ControlKind::kFilterComboBox:
      return Make<ComboPeer, ComboBox>(control, parent);
    case ControlKind::kListBox:
    case ControlKind::kDirectoryListBox:
    case ControlKind::kFileListBox:
      return MakeList<ListBoxWidget, ListBox>(control, parent);
    case ControlKind::kListView:
      return MakeList<ListViewWidget, ListView>(control, parent);
    case ControlKind::kGauge:
      return Make<GaugePeer, Gauge>(control, parent);
    case ControlKind::kImage:
      return Make<ImagePeer, Image>(control, parent);
    case ControlKind::kMediaHost:
      return Make<MediaHostPeer, MediaHost>(control, parent);
    case ControlKind::kDbGrid:
      return MakeGridPeer(static_cast<DbGrid&>(control), parent);
    case ControlKind::kDbEdit:
      return Make<DbEditPeer, DbEdit>(control, parent);
    case ControlKind::kForm:
      return std::make_unique<PlainPeer>(control, parent);
  }
  // A kind not listed gives no peer.
  return nullptr;
}

}  // namespace ui::qt
