/*
 * Implements the text-box controls: a word finder for double clicks, a single-line TextBox base
 * with selection, caret movement, clipboard and editing keys, a multi-line Memo and a numeric
 * SpinEdit. TextBox keeps the selection as a start, a length and an anchor. The anchor is the end
 * that stays fixed while Shift extends the selection, and the caret is the other end. Key and
 * character handlers send every edit through TypeText or ReplaceSelection, which store the text,
 * put the caret after the insertion, set Modified and run OnChange. Memo overrides the virtual
 * LineStart, LineEnd and LineMove so the shared key handling moves between CR LF lines. SpinEdit
 * accepts fewer characters and turns Up and Down into value steps.
 */
#include "platform/ui/text_controls.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/text/text.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace ui {

namespace {
int Len(const std::string& s) {
  return static_cast<int>(s.size());
}

// kOther takes every byte that is not a word character, a blank or a line break, so a run of signs
// forms its own double-click span.
enum class CharClass { kWord, kBlank, kLineBreak, kOther };

// Letters are the Latin ones of Windows-1250 (the accented and the Central European ones
// included), not its quotes, dashes, signs and spacing accents.
CharClass ClassOf(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (ch == '\r' || ch == '\n')
    return CharClass::kLineBreak;
  if (ch == ' ' || ch == '\t' || byte == 0xA0)
    return CharClass::kBlank;
  if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || text::IsDigit(ch) || ch == '_')
    return CharClass::kWord;
  // Bytes are mapped to Unicode first, so the letter test works on code points rather than
  // code-page bytes; the two code points the test names are kept out of the word class.
  const char32_t code = text::ToUnicode(byte);
  if (code >= 0xC0 && code < 0x2B0 && code != 0xD7 && code != 0xF7)
    return CharClass::kWord;
  return CharClass::kOther;
}
}  // namespace

TextSpan WordAt(std::string_view text, int pos) {
  const int n = static_cast<int>(text.size());
  // A position past either end is pulled inside the text, so a stale caret is still accepted.
  pos = std::clamp(pos, 0, n);
  // The character after the caret, unless the caret ends a word (or the text).
  int at = pos;
  // Example: in "ab cd" with pos 2, the byte before is the word character 'b' and the byte after
  // is a blank, so at becomes 1 and the span is {0, 2}.
  if (at == n || (at > 0 && ClassOf(text[at - 1]) == CharClass::kWord &&
                  ClassOf(text[at]) != CharClass::kWord)) {
    --at;
  }
  // An empty text (at becomes -1) or a line break under the caret gives an empty span at pos,
  // which the double-click handler ignores.
  if (at < 0 || ClassOf(text[at]) == CharClass::kLineBreak)
    return {pos, 0};
  const CharClass kind = ClassOf(text[at]);
  int start = at;
  // Both loops grow the span over neighbours of the same class, so a run of blanks or of signs is
  // selected as one span, just as a word is.
  while (start > 0 && ClassOf(text[start - 1]) == kind)
    --start;
  int end = at + 1;
  while (end < n && ClassOf(text[end]) == kind)
    ++end;
  return {start, end - start};
}

TextBox::TextBox(Control& parent, std::string name, Rect bounds)
    : Control(parent, std::move(name), bounds) {
  SetColor(colors::kWindow);
}

void TextBox::SetText(std::string_view text) {
  // Equal text returns before anything changes, so the selection stays and OnChange does not run.
  if (text == Text())
    return;
  StoreText(text);
  sel_start_ = sel_length_ = anchor_ = 0;
  Changed(Prop::kText);
  if (OnChange)
    OnChange();
}

void TextBox::SetSelStart(int pos) {
  pos = std::clamp(pos, 0, Len(Text()));
  sel_start_ = anchor_ = pos;
  sel_length_ = 0;
  Changed(Prop::kSelection);
}

void TextBox::SetSelLength(int length) {
  // Example: with a 10-character text and SelStart 7, a length of 5 becomes 3 and a negative
  // length becomes 0; the anchor moves to the start, so the caret is the selection's end.
  sel_length_ = std::clamp(length, 0, Len(Text()) - sel_start_);
  anchor_ = sel_start_;
  Changed(Prop::kSelection);
}

std::string TextBox::SelText() const {
  return Text().substr(sel_start_, sel_length_);
}

void TextBox::SelectAll() {
  sel_start_ = anchor_ = 0;
  sel_length_ = Len(Text());
  Changed(Prop::kSelection);
}

void TextBox::SetMaxLength(int length) {
  max_length_ = std::max(0, length);
  Changed(Prop::kOptions);
}

void TextBox::SetReadOnly(bool on) {
  read_only_ = on;
  Changed(Prop::kOptions);
}

void TextBox::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  Changed(Prop::kOptions);
}

void TextBox::ReplaceSelection(std::string_view insert) {
  // No read-only or length check is made here; TypeText and the key handlers make those checks
  // before calling.
  std::string s = Text();
  s.replace(sel_start_, sel_length_, insert);
  // The caret lands just after the insertion, reckoned from the old start: replacing 3 characters
  // at 4 with "xy" puts it at 6.
  int caret = sel_start_ + static_cast<int>(insert.size());
  StoreText(s);
  sel_start_ = anchor_ = caret;
  sel_length_ = 0;
  // Only edits through here mark the box modified; SetText does not.
  modified_ = true;
  Changed(Prop::kText);
  if (OnChange)
    OnChange();
}

void TextBox::TypeText(std::string_view insert) {
  if (read_only_)
    return;
  if (max_length_ > 0) {
    // Room counts the text that survives the replacement. With MaxLength 10, 8 characters and 2
    // selected, room is 4, so "abcdef" inserts "abcd". A full box ignores the input.
    int room = max_length_ - (Len(Text()) - sel_length_);
    if (room <= 0)
      return;
    if (static_cast<int>(insert.size()) > room)
      insert = insert.substr(0, room);
  }
  ReplaceSelection(insert);
}

bool TextBox::AcceptsChar(char ch) const {
  // Only control bytes below 32 are turned away; the unsigned cast lets code-page bytes from 128
  // up through.
  return static_cast<unsigned char>(ch) >= 32;
}

void TextBox::SetCaret(int pos, bool extend) {
  pos = std::clamp(pos, 0, Len(Text()));
  // Without extend the anchor follows the caret and the selection collapses. With extend the
  // anchor stays and the selection runs from it to pos in either direction: anchor 5 and pos 2
  // give start 2, length 3.
  if (!extend)
    anchor_ = pos;
  sel_start_ = std::min(anchor_, pos);
  sel_length_ = std::abs(pos - anchor_);
  Changed(Prop::kSelection);
}

int TextBox::StepLeft(int pos) const {
  const std::string& s = Text();
  if (pos <= 0)
    return 0;
  // A CR LF pair is stepped over as one unit, so the caret never rests between the two bytes.
  if (pos >= 2 && s[pos - 1] == '\n' && s[pos - 2] == '\r')
    return pos - 2;
  return pos - 1;
}

int TextBox::StepRight(int pos) const {
  const std::string& s = Text();
  if (pos >= Len(s))
    return Len(s);
  if (s[pos] == '\r' && pos + 1 < Len(s) && s[pos + 1] == '\n')
    return pos + 2;
  return pos + 1;
}

// A plain TextBox has one line: Home and End reach the ends of the text, and Up and Down leave the
// caret where it is.
int TextBox::LineStart(int) const {
  return 0;
}
int TextBox::LineEnd(int) const {
  return Len(Text());
}
int TextBox::LineMove(int pos, int) const {
  return pos;
}

void TextBox::CopyToClipboard() {
  if (sel_length_ > 0)
    GetBackend().SetClipboardText(SelText());
}

void TextBox::CutToClipboard() {
  if (sel_length_ == 0)
    return;
  GetBackend().SetClipboardText(SelText());
  if (!read_only_)
    ReplaceSelection("");
}

void TextBox::PasteFromClipboard() {
  if (read_only_)
    return;
  // The clipboard text goes to the application's paste handling together with the owning form, not
  // straight into ReplaceSelection.
  App().Paste(OwnerForm(), GetBackend().ClipboardText());
}

void TextBox::DefaultKeyDown(Key key, ShiftState shift) {
  const bool extend = shift.Has(ShiftState::kShift);
  // The caret is the end away from the anchor. An anchor of 2 with start 2 and length 3 puts it at
  // 5; an anchor of 5 with the same selection puts it at 2.
  const int caret = anchor_ == sel_start_ ? sel_start_ + sel_length_ : sel_start_;
  switch (key) {
    case keys::kLeft:
      // Without Shift, Left or Right on a selection collapses it to its near end instead of
      // stepping.
      SetCaret(!extend && sel_length_ > 0 ? sel_start_ : StepLeft(caret), extend);
      break;
    case keys::kRight:
      SetCaret(!extend && sel_length_ > 0 ? sel_start_ + sel_length_ : StepRight(caret), extend);
      break;
    case keys::kHome:
      SetCaret(shift.Has(ShiftState::kCtrl) ? 0 : LineStart(caret), extend);
      break;
    case keys::kEnd:
      SetCaret(shift.Has(ShiftState::kCtrl) ? Len(Text()) : LineEnd(caret), extend);
      break;
    case keys::kUp:
      SetCaret(LineMove(caret, -1), extend);
      break;
    case keys::kDown:
      SetCaret(LineMove(caret, +1), extend);
      break;
    case keys::kDelete:
      // Shift+Delete cuts. Plain Delete removes the selection, or with none the next step (two
      // bytes at a CR LF), and does nothing at the end of the text.
      if (shift.Has(ShiftState::kShift)) {
        CutToClipboard();
      } else if (!read_only_) {
        if (sel_length_ == 0) {
          int next = StepRight(sel_start_);
          if (next == sel_start_)
            return;
          sel_length_ = next - sel_start_;
        }
        ReplaceSelection("");
      }
      break;
    case keys::kInsert:
      // Ctrl+Insert copies and Shift+Insert pastes; with both held, both run.
      if (shift.Has(ShiftState::kCtrl))
        CopyToClipboard();
      if (shift.Has(ShiftState::kShift))
        PasteFromClipboard();
      break;
    default:
      break;
  }
}

void TextBox::DefaultChar(char ch) {
  switch (ch) {
    case 3:  // Ctrl+C
      CopyToClipboard();
      return;
    case 22:  // Ctrl+V
      PasteFromClipboard();
      return;
    case 24:  // Ctrl+X
      CutToClipboard();
      return;
    case 8:  // Backspace
      if (read_only_)
        return;
      // With no selection, Backspace selects the previous step (a whole CR LF pair) and removes
      // it, leaving the caret where that step began; at position 0 nothing happens.
      if (sel_length_ == 0) {
        int prev = StepLeft(sel_start_);
        if (prev == sel_start_)
          return;
        sel_length_ = sel_start_ - prev;
        sel_start_ = anchor_ = prev;
      }
      ReplaceSelection("");
      return;
    default:
      break;
  }
  // Every other character is typed only when this control's AcceptsChar takes it.
  if (AcceptsChar(ch))
    TypeText(std::string(1, ch));
}

void TextBox::DefaultDblClick(int, int) {
  // The click position is not used, only the caret the first click placed.
  if (!Focused())
    return;
  const int caret = anchor_ == sel_start_ ? sel_start_ + sel_length_ : sel_start_;
  const TextSpan word = WordAt(Text(), caret);
  // An empty span (an empty text or a line break at the caret) leaves the selection as it is.
  if (word.length == 0)
    return;
  sel_start_ = anchor_ = word.start;
  sel_length_ = word.length;
  Changed(Prop::kSelection);
}

// ---- Edit ---------------------------------------------------------------------------------

Edit::Edit(Control& parent, std::string name, Rect bounds)
    : TextBox(parent, std::move(name), bounds) {}

// ---- Memo ---------------------------------------------------------------------------------

Memo::Memo(Control& parent, std::string name, Rect bounds)
    : TextBox(parent, std::move(name), bounds) {}

// Splits on CR LF only, so a lone LF stays inside a line. The loop stops once start reaches the
// end, so "a\r\nb\r\n" gives {"a", "b"} and an empty text gives no lines.
std::vector<std::string> Memo::Lines() const {
  std::vector<std::string> lines;
  const std::string& s = Text();
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(s.substr(start));
      break;
    }
    lines.push_back(s.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The whole line list is rebuilt on each call, here and in Line.
int Memo::LineCount() const {
  return static_cast<int>(Lines().size());
}

std::string Memo::Line(int index) const {
  std::vector<std::string> lines = Lines();
  if (index < 0 || index >= static_cast<int>(lines.size()))
    return "";
  return lines[index];
}

void Memo::AddLine(std::string_view line) {
  std::string s = Text();
  // Example: "a\r\n" plus "b" gives "a\r\nb\r\n", while "a" plus "b" gives "a\r\nb" with no
  // trailing break.
  if (s.empty() || s.back() == '\n') {
    s.append(line);
    s.append("\r\n");
  } else {
    s.append("\r\n");
    s.append(line);
  }
  SetText(s);
}

void Memo::SetLines(const std::vector<std::string>& lines) {
  std::string s;
  // Each line, the last one included, is followed by CR LF; SetText then resets the caret and runs
  // OnChange if the text changed.
  for (const std::string& line : lines) {
    s += line;
    s += "\r\n";
  }
  SetText(s);
}

Point Memo::CaretPos() const {
  const std::string& s = Text();
  int caret = SelStart();
  // The row is the count of LFs before the selection start, and the column is its distance from
  // that line's start. With a selection this is the start, not the moving end.
  int line = static_cast<int>(std::count(s.begin(), s.begin() + caret, '\n'));
  return {caret - LineStart(caret), line};
}

void Memo::SetWordWrap(bool on) {
  word_wrap_ = on;
  Changed(Prop::kOptions);
}

bool Memo::WantsKey(Key key, ShiftState) const {
  return key == keys::kReturn && want_returns_;
}

void Memo::DefaultChar(char ch) {
  // Return inserts a CR LF pair when WantReturns is on and is dropped otherwise; a bare LF is
  // always dropped, so lines break only as CR LF.
  if (ch == '\r') {
    if (want_returns_)
      TypeText("\r\n");
    return;
  }
  if (ch == '\n')
    return;
  TextBox::DefaultChar(ch);
}

int Memo::LineStart(int pos) const {
  const std::string& s = Text();
  pos = std::clamp(pos, 0, Len(s));
  while (pos > 0 && s[pos - 1] != '\n')
    --pos;
  return pos;
}

int Memo::LineEnd(int pos) const {
  const std::string& s = Text();
  pos = std::clamp(pos, 0, Len(s));
  // Stops at the first CR or LF, so the line end excludes the break.
  while (pos < Len(s) && s[pos] != '\r' && s[pos] != '\n')
    ++pos;
  return pos;
}

int Memo::LineMove(int pos, int direction) const {
  const std::string& s = Text();
  int start = LineStart(pos);
  // The column is kept and clipped to the target line. In "abcd\r\nxy", going down from 3 gives
  // end 4, target start 6 and target end 8, so the caret lands at min(9, 8) = 8.
  int column = pos - start;
  int target_start = 0;
  if (direction < 0) {
    // There is no line above the first or below the last, so the position comes back unchanged.
    if (start == 0)
      return pos;
    // One step left from a line start lands before its CR LF, at the end of the line above, whose
    // start is then found.
    target_start = LineStart(StepLeft(start));
  } else {
    int end = LineEnd(pos);
    if (end >= Len(s))
      return pos;
    target_start = StepRight(end);
  }
  return std::min(target_start + column, LineEnd(target_start));
}

// ---- Spin edit -----------------------------------------------------------------------------

SpinEdit::SpinEdit(Control& parent, std::string name, Rect bounds)
    : TextBox(parent, std::move(name), bounds) {
  StoreText("0");
}

int SpinEdit::Clamp(int value) const {
  // Equal bounds mean no limit. Swapped bounds still form a range: min 10 and max 0 clamp to
  // 0..10.
  if (max_ == min_)
    return value;
  return std::clamp(value, std::min(min_, max_), std::max(min_, max_));
}

int SpinEdit::Value() const {
  std::optional<int32_t> v = text::TryStrToInt(Text());
  // Typed text is not clamped; text that does not parse reads as MinValue.
  return v ? *v : min_;
}

void SpinEdit::SetValue(int value) {
  SetText(text::IntToStr(Clamp(value)));
}

void SpinEdit::Step(bool up) {
  // The sum is formed in 64 bits so stepping past the int extremes cannot overflow: INT_MAX plus 1
  // is clamped back to INT_MAX, and SetValue then clamps it to the min..max range.
  const int64_t sum = int64_t{Value()} + (up ? int64_t{increment_} : -int64_t{increment_});
  SetValue(static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

bool SpinEdit::AcceptsChar(char ch) const {
  // Digits and signs are taken at any position; whether the result parses is left to Value.
  return (ch >= '0' && ch <= '9') || ch == '-' || ch == '+';
}

bool SpinEdit::WantsKey(Key, ShiftState) const {
  return false;
}

void SpinEdit::DefaultKeyDown(Key key, ShiftState shift) {
  // Up and Down change the value instead of moving the caret; a read-only box swallows them.
  if (key == keys::kUp || key == keys::kDown) {
    if (!ReadOnly())
      Step(key == keys::kUp);
    return;
  }
  TextBox::DefaultKeyDown(key, shift);
}

}  // namespace ui
