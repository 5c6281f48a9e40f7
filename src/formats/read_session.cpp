#include "formats/read_session.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "formats/line_parsers.h"
#include "formats/subtitle_kind.h"
#include "platform/text/text.h"
#include "timecode/timecode.h"

namespace formats {

namespace {

std::string_view Cut(std::string_view value, std::size_t width) {
  return width > 0 && value.size() > width ? value.substr(0, width) : value;
}

}  // namespace

ReadSession::ReadSession(const ReadInput& input_in, ReadResult& result_in)
    : input(input_in),
      result(result_in),
      second_text(input_in.second_text),
      input_end_ms(timecode::TimeCodeToMs(input_in.current_end)),
      second_row(input_in.second_text ? input_in.current_row : 0) {
  result.rows = ReadRows(input.layout);
}

void ReadSession::AddEntry(std::initializer_list<std::string_view> lines) {
  AddEntry(std::span<const std::string_view>(lines.begin(), lines.size()));
}

void ReadSession::AddEntry(std::span<const std::string_view> lines) {
  result.entries.push_back("");
  for (std::string_view line : lines)
    result.entries.push_back(line);
}

void ReadSession::StoreSecondText(std::string_view text) {
  if (second_complete || input.row_count == 0) {
    second_complete = true;
    return;
  }
  const std::string_view kept = Cut(text, input.second_width);
  result.second_texts.emplace_back(kept);
  if (kept.size() != text.size())
    AddCutTextEntry(text.substr(kept.size()), input.second_width);
  if (second_row >= input.row_count)
    second_complete = true;
  else
    ++second_row;
}

int ReadSession::CurrentRow() const {
  if (second_text)
    return second_row;
  return result.rows.empty() ? input.current_row
                             : input.row_count + static_cast<int>(result.rows.size());
}

std::string ReadSession::RowNumberText() const {
  return text::IntToStr(CurrentRow());
}

std::string ReadSession::NextRowNumberText() const {
  return text::IntToStr(second_text ? second_row : CurrentRow() + 1);
}

std::string_view ReadSession::CurrentEnd() const {
  if (!result.rows.empty())
    return result.rows.back().end;
  return input.current_row > 0 ? std::string_view(input.current_end) : std::string_view();
}

std::int64_t ReadSession::CurrentEndMs() const {
  if (!result.rows.empty())
    return result.rows.back().end_ms;
  return input.current_row > 0 ? input_end_ms : 0;
}

ReadRow& ReadSession::AppendRow() {
  return result.rows.Append();
}

void ReadSession::SetStart(std::string_view value) {
  ReadRow& row = result.rows.back();
  CopyInto(row.start, Cut(value, input.start_width));
  row.start_ms = timecode::TimeCodeToMs(row.start);
}

void ReadSession::SetEnd(std::string_view value) {
  ReadRow& row = result.rows.back();
  CopyInto(row.end, Cut(value, input.end_width));
  row.end_ms = timecode::TimeCodeToMs(row.end);
}

void ReadSession::CutTimes(std::int64_t start_ms, std::int64_t end_ms) {
  ReadRow& row = result.rows.back();
  row.start_ms = start_ms;
  row.end_ms = end_ms;
  if (Cut(row.start, input.start_width).size() != row.start.size())
    SetStart(std::string(row.start));
  if (Cut(row.end, input.end_width).size() != row.end.size())
    SetEnd(std::string(row.end));
}

void ReadSession::SetText(std::string_view value) {
  if (input.drop_leading_breaks)
    value = WithoutLeadingBreaks(value);
  ReadRow& row = result.rows.back();
  const std::string_view kept = Cut(value, input.text_width);
  CopyInto(row.text, kept);
  row.text_set = true;
  if (kept.size() != value.size())
    AddCutTextEntry(value.substr(kept.size()), input.text_width);
}

void ReadSession::TakeText(std::string& value) {
  // A text the rules leave as it is moves into the row whole.
  if (value.starts_with('|') || Cut(value, input.text_width).size() != value.size()) {
    SetText(value);
  } else {
    ReadRow& row = result.rows.back();
    row.text.swap(value);
    row.text_set = true;
  }
  value.clear();
}

void ReadSession::AddCutTextEntry(std::string_view cut_off, std::size_t width) {
  AddEntry({"Hiba oka: a szöveg hosszabb mint " + text::IntToStr(static_cast<std::int64_t>(width)) +
                " karakter->levágva a vége",
            "Ebben a sorban fordult elő a hiba: " + RowNumberText(), "A levágott rész:", cut_off});
}

// ---- Row checks ---------------------------------------------------------------------------

std::int64_t ValidateAndFixTimeCode(ReadSession& session, std::string& code, std::int64_t ms) {
  // Minutes and seconds below 60 keep the code as it is.
  if (ms == timecode::kNoTimeCode || (code[3] < '6' && code[6] < '6'))
    return ms;
  const std::string fixed = timecode::MsToTimeCode(ms);
  if (fixed != code) {
    session.AddEntry({"Hiba oka: időeltérés",
                      "Ebben a sorban fordult elő a hiba: " + session.RowNumberText(),
                      "Beolvasott idő: " + code, "Javított idő:      " + fixed});
    code = fixed;
  }
  return timecode::TimeCodeToMs(code);
}

void CheckReadRow(ReadSession& session) {
  const int row = session.CurrentRow();
  const ReadRow& current = session.result.rows.back();
  const std::string& start = current.start;
  const std::string& end = current.end;
  const std::int64_t start_ms = current.start_ms;
  const std::int64_t end_ms = current.end_ms;
  // Where the row's time line held no time code, the entries quote what it holds.
  const UnreadTimes& unread = session.unread_times;
  if (start_ms > end_ms && row != session.last_reported_row) {
    session.AddEntry({"Hiba oka: a kezdő idő nagyobb mint a befejező idő",
                      "Ebben a sorban fordult elő a hiba: " + text::IntToStr(row),
                      "A hibás sor: " + (unread.row == row ? unread.line : start + " --> " + end)});
    session.last_reported_row = row;
  }
  if (start_ms < session.prev_row_end_ms && row != session.last_reported_row) {
    session.AddEntry(
        {"Hiba oka: a kezdő idő kevesebb mint az előző sor befejező ideje",
         "A/Az " + text::IntToStr(row - 1) + ". sor Befejező ideje: " + session.prev_row_end_text,
         "A/Az " + text::IntToStr(row) + ". sor Kezdő ideje:     " +
             (unread.row == row && !unread.start.empty() ? unread.start : start)});
    session.last_reported_row = row;
  }
  const std::string_view row_text = current.text;
  if (row_text.starts_with('|')) {
    session.AddEntry({"Hiba oka: sorelválasztó probléma",
                      "Ebben a sorban fordult elő a hiba: " + text::IntToStr(row),
                      "A sor: " + std::string(row_text)});
  }
}

// ---- Frame-based lines --------------------------------------------------------------------

namespace {

// A join moves part 2's frames either way; none goes below frame 0. A frame that moves is
// written into `moved`; the frame as it is is given back without a copy.
std::string_view WithOffset(const std::string& frame, std::int64_t offset, std::string& moved) {
  if (offset == 0)
    return frame;
  const std::optional<std::int64_t> value = timecode::ParseFrameNumber(frame);
  if (!value)
    return frame;
  moved = text::IntToStr(std::max<std::int64_t>(*value + offset, 0));
  return moved;
}

bool GivesFrame(FrameValueRead read) {
  return read != FrameValueRead::kEmpty && read != FrameValueRead::kUnreadable;
}

bool IsRepaired(FrameValueRead read) {
  return read == FrameValueRead::kNegative || read == FrameValueRead::kDecimal;
}

// A line that gives a row of the main text: a start frame or none (empty braces), and an end
// frame or none.
bool GivesRow(const FrameLine& frame) {
  return (frame.shape == FrameLineShape::kStartOnly ||
          frame.shape == FrameLineShape::kStartAndEnd) &&
         frame.start_read != FrameValueRead::kUnreadable &&
         frame.end_read != FrameValueRead::kUnreadable;
}

// The line as it would have been written with the frames read.
std::string RepairedFrameLine(const FrameLine& frame) {
  std::string line = "{" + frame.start + "}";
  if (frame.shape == FrameLineShape::kStartAndEnd)
    line += "{" + frame.end + "}";
  line += frame.text;
  return line;
}

void AddSkippedFrameLineEntry(ReadSession& session, std::string_view line) {
  session.AddEntry({"Hiba oka: olvashatatlan képkockaszám->a sor kimaradt",
                    "Ebben a sorban fordult elő a hiba: " + session.NextRowNumberText(),
                    "A kihagyott sor: " + std::string(line)});
}

}  // namespace

bool ParseMicroDvdLine(ReadSession& session, std::string_view line, std::int64_t join_offset) {
  const FrameLine frame = ParseFrameLine(line);
  if (frame.shape == FrameLineShape::kRefused)
    return true;
  // A line with one "}" and something after it keeps that as its text.
  const bool has_text = frame.shape == FrameLineShape::kStartAndEnd || !frame.text.empty();
  if (session.second_text) {
    // The second text's frames are not used: its text is all that a line gives.
    if (frame.shape == FrameLineShape::kNoFrame)
      AddSkippedFrameLineEntry(session, line);
    else if (has_text)
      session.StoreSecondText(frame.text);
    return false;
  }
  if (!GivesRow(frame)) {
    AddSkippedFrameLineEntry(session, line);
    return false;
  }
  session.AppendRow();
  std::string moved;
  session.SetStart(WithOffset(frame.start, join_offset, moved));
  if (frame.shape == FrameLineShape::kStartAndEnd)
    session.SetEnd(WithOffset(frame.end, join_offset, moved));
  if (IsRepaired(frame.start_read) || IsRepaired(frame.end_read)) {
    session.AddEntry({"Hiba oka: hibás képkockaszám->javítva",
                      "Ebben a sorban fordult elő a hiba: " + session.RowNumberText(),
                      "A hibás sor: " + std::string(line),
                      "Javított sor: " + RepairedFrameLine(frame)});
  }
  if (frame.start.empty()) {
    session.AddEntry({"Hiba oka: hiányzik a kezdő képkockaszám",
                      "Ebben a sorban fordult elő a hiba: " + session.RowNumberText(),
                      "A hibás sor: " + std::string(line)});
  }
  if (has_text && frame.end.empty()) {
    session.AddEntry({"Hiba oka: hiányzik a befejező képkockaszám",
                      "Ebben a sorban fordult elő a hiba: " + session.RowNumberText(),
                      "A hibás sor: " + std::string(line)});
  }
  if (has_text)
    session.SetText(frame.text);
  return false;
}

FrameJoinOffset ComputeFrameJoinOffset(std::string_view line, std::int64_t typed_start) {
  FrameJoinOffset result;
  const FrameLine frame = ParseFrameLine(line);
  if (frame.shape == FrameLineShape::kRefused) {
    result.stop = true;
  } else if (GivesRow(frame) && GivesFrame(frame.start_read)) {
    result.offset = typed_start - timecode::ParseFrameNumber(frame.start).value_or(0);
    result.done = true;
  }
  return result;
}

// ---- SubRip lines -------------------------------------------------------------------------

namespace {

void RememberRowEnd(ReadSession& session) {
  if (session.CurrentRow() == 0)
    return;
  CopyInto(session.prev_row_end_text, session.CurrentEnd());
  session.prev_row_end_ms = session.CurrentEndMs();
}

// What a time line (of the wide form) holds before its arrow ("-->" at 14-16), without the
// blanks after it.
std::string_view WrittenStart(std::string_view line) {
  std::string_view start = line.substr(0, 13);
  while (!start.empty() && start.back() == ' ')
    start.remove_suffix(1);
  return start;
}

// A time line whose start or end holds no time code: the row keeps "00:00:00,000" there, and the
// line is listed as the file holds it.
[[gnu::cold, gnu::noinline]] void NoteUnreadTimes(ReadSession& session, std::string_view line,
                                                  bool start_unread) {
  UnreadTimes& unread = session.unread_times;
  unread.row = session.CurrentRow();
  unread.line.assign(line);
  unread.start.assign(start_unread ? WrittenStart(line) : std::string_view());
  session.AddEntry({"Hiba oka: olvashatatlan időkód->00:00:00,000 lett",
                    "Ebben a sorban fordult elő a hiba: " + session.RowNumberText(),
                    "A hibás sor: " + unread.line});
}

// A time code read from a time line, from `written` on, with its milliseconds, as
// ValidateAndFixTimeCode leaves it; the common code, of the time-code shape with minutes and
// seconds below 60 (judged on the line's own bytes), without a call.
std::int64_t CheckedTimeCode(ReadSession& session, std::string_view written, std::string& code,
                             std::int64_t ms) {
  // A code of the shape was read whole from the line.
  if (ms != timecode::kNoTimeCode && written[3] < '6' && written[6] < '6')
    return ms;
  return ValidateAndFixTimeCode(session, code, ms);
}

// A time line starts a new row of the main text, waiting for its text.
void AcceptTimeLine(ReadSession& session, std::string_view line, SubRipContext& context) {
  RememberRowEnd(session);
  // The times are read straight into the new row.
  ReadRow& row = session.AppendRow();
  std::int64_t start_ms = ReadTimeLineTime(line, 0, row.start);
  std::int64_t end_ms = ReadTimeLineTime(line, 17, row.end);
  context.empty_after_time_line = false;
  context.pending = true;
  start_ms = CheckedTimeCode(session, line, row.start, start_ms);
  const bool start_unread = start_ms == timecode::kNoTimeCode;
  if (start_unread) {
    row.start = timecode::kZeroTimeCode;
    start_ms = 0;
  }
  end_ms = CheckedTimeCode(session, line.substr(std::min<std::size_t>(17, line.size())), row.end,
                           end_ms);
  const bool end_unread = end_ms == timecode::kNoTimeCode;
  if (end_unread) {
    row.end = timecode::kZeroTimeCode;
    end_ms = 0;
  }
  if (start_unread || end_unread)
    NoteUnreadTimes(session, line, start_unread);
  if (context.offset_ready && context.join_offset_ms != 0) {
    const timecode::RowTimes moved =
        timecode::ShiftRowTimes(row.start, row.end, context.join_offset_ms);
    session.SetStart(moved.start);
    session.SetEnd(moved.end);
    return;
  }
  session.CutTimes(start_ms, end_ms);
}

// The gathered text under the blank rules; only what was added since the last trim is looked at.
[[gnu::noinline]] void TrimGatheredText(SubRipContext& context) {
  TrimSubtitleTextFrom(context.text, context.trimmed);
  context.trimmed = context.text.size();
}

// Whether a line holds a "|", searched for in the line itself, or, when the line lies in the text
// the lines lie in, found from the line's start there: the search looks a stretch ahead (which
// the lines then read from the cache), so that most lines after it need none of their own.
[[gnu::noinline]] bool SearchBar(SubRipContext& context, std::string_view line) {
  const std::string_view in = context.lines_in;
  const std::less<const char*> before;
  if (in.empty() || before(line.data(), in.data()) ||
      before(in.data() + in.size(), line.data() + line.size())) {
    return line.find('|') != std::string_view::npos;
  }
  constexpr std::size_t kAhead = 16 * 1024;
  const auto from = static_cast<std::size_t>(line.data() - in.data());
  const std::size_t to = from + line.size();
  const std::string_view ahead = in.substr(from, std::max(line.size(), kAhead));
  const std::size_t bar = ahead.find('|');
  context.next_bar = bar == std::string_view::npos ? std::string_view::npos : from + bar;
  context.bars_known_from = from;
  context.bars_known_to = from + ahead.size();
  return context.next_bar < to;
}

// Whether a line holds a "|": a text's lines cost one search for each "|" or stretch of the text,
// not one each.
bool HoldsBar(SubRipContext& context, std::string_view line) {
  // The common case: the line lies in the stretch searched last, at or before the "|" found.
  const std::string_view in = context.lines_in;
  const std::less_equal<const char*> not_after;
  if (!in.empty() && not_after(in.data(), line.data())) {
    const auto from = static_cast<std::size_t>(line.data() - in.data());
    const std::size_t to = from + line.size();
    if (from >= context.bars_known_from && context.next_bar >= from && to <= context.bars_known_to)
      return context.next_bar < to;
  }
  return SearchBar(context, line);
}

// The entries NoteTextLine makes: seldom made, and kept out of its way.
[[gnu::cold, gnu::noinline]] void AddBarInTextEntry(ReadSession& session, std::string_view line) {
  session.AddEntry({"Hiba oka: \"|\" jel a szövegben->sortörés lett",
                    "Ebben a sorban fordult elő a hiba: " + session.RowNumberText(),
                    "A sor: " + std::string(line)});
}

// A line as long as a time line or longer: when it is one, it hides a row.
[[gnu::noinline]] void NoteLongTextLine(ReadSession& session, std::string_view line) {
  if (IsWideTimeLine(line)) {
    session.AddEntry({"Hiba oka: időkódsor a szövegben->a szöveg része lett",
                      "Ebben a sorban fordult elő a hiba: " + session.RowNumberText(),
                      "A sor: " + std::string(line)});
  }
}

// A line of the file becomes a line of the waiting row's text. The row table keeps line breaks
// as "|", so a "|" of the line becomes a line break; a time line taken as text hides a row: the
// result list says so.
void NoteTextLine(ReadSession& session, std::string_view line, SubRipContext& context) {
  context.last_line = line;
  if (HoldsBar(context, line)) [[unlikely]]
    AddBarInTextEntry(session, line);
  // Most text lines are shorter than a time line.
  if (line.size() >= kTimeLineLength) [[unlikely]]
    NoteLongTextLine(session, line);
}

void SetGatheredText(SubRipContext& context, std::string_view line) {
  CopyInto(context.text, line);
  context.trimmed = 0;
  context.last_line = {};
}

void StartGatheredText(ReadSession& session, std::string_view line, SubRipContext& context) {
  SetGatheredText(context, line);
  NoteTextLine(session, line, context);
}

// The line follows the gathered text after `breaks` line breaks.
void AddGatheredLine(ReadSession& session, int breaks, std::string_view line,
                     SubRipContext& context) {
  for (int i = 0; i < breaks; ++i)
    context.text.push_back('|');
  context.text += line;
  NoteTextLine(session, line, context);
}

// The gathered text's last line is the next block's number (the blank line before it is
// missing, and a time line follows): it goes, with an entry. True when it did.
bool TakeBlockNumberOffText(ReadSession& session, SubRipContext& context) {
  if (!IsBlockNumber(std::exchange(context.last_line, {})))
    return false;
  // A number holds no "|": the last one in the text stands before it.
  const std::size_t bar = context.text.rfind('|');
  const std::size_t cut = bar == std::string::npos ? 0 : bar;
  const std::string number = context.text.substr(bar == std::string::npos ? 0 : bar + 1);
  context.text.resize(cut);
  context.trimmed = std::min(context.trimmed, cut);
  session.AddEntry({"Hiba oka: hiányzik az üres sor a sorszám előtt",
                    "Ebben a sorban fordult elő a hiba: " + session.RowNumberText(),
                    "A sorszám: " + number});
  return true;
}

// The gathered text goes into the waiting row; it is set anew after.
void StoreText(ReadSession& session, SubRipContext& context) {
  if (session.second_text) {
    session.StoreSecondText(context.text);
  } else {
    session.TakeText(context.text);
    CheckReadRow(session);
  }
}

// State '1': a time line, or a line that should have been one. The broken line becomes the
// first text line of a new row that takes the previous row's end as its start and end.
[[gnu::noinline]] void HandleExpectedTimeLine(ReadSession& session, std::string_view line,
                                              SubRipContext& context) {
  context.number_waiting = false;
  if (session.second_text) {
    context.state = '2';
    return;
  }
  if (IsWideTimeLine(line)) {
    AcceptTimeLine(session, line, context);
    context.state = '2';
    return;
  }
  std::string end(session.CurrentRow() > 0 ? session.CurrentEnd() : std::string_view());
  if (end.empty())
    end = timecode::kZeroTimeCode;
  RememberRowEnd(session);
  session.AppendRow();
  session.SetStart(end);
  session.SetEnd(end);
  session.AddEntry(
      {"Hiba oka: számformátumhiba",
       "Ebben a sorban fordult elő a hiba: " + session.RowNumberText(),
       std::string("Ezelőtt a sor előtt rossz volt a számformátum/Pl.:0:00:01,135/: ") +
           std::string(line),
       "Javítás utáni sor így néz ki: " + end + " --> " + end});
  StartGatheredText(session, line, context);
  context.pending = true;
  context.empty_after_time_line = false;
  context.state = '3';
}

[[gnu::noinline]] void HandleFirstTextLine(ReadSession& session, std::string_view line,
                                           SubRipContext& context) {
  if (line.front() == ' ') {
    const std::string_view without_blank = line.substr(1);
    session.AddEntry({"Hiba oka: sor elején space van->törölve a space",
                      "Ebben a sorban fordult elő a hiba: " + session.RowNumberText(),
                      "A hibás sor:", line, "Új sor:", without_blank});
    line = without_blank;
  }
  StartGatheredText(session, line, context);
  context.pending = true;
  context.state = '3';
}

[[gnu::noinline]] void HandleFurtherTextLine(ReadSession& session, std::string_view line,
                                             SubRipContext& context) {
  if (!IsNarrowTimeLine(line)) {
    AddGatheredLine(session, 1, line, context);
    context.pending = true;
    return;
  }
  // The blank line and the block number are missing: the time line starts the next row.
  TakeBlockNumberOffText(session, context);
  TrimGatheredText(context);
  StoreText(session, context);
  SetGatheredText(context, {});
  context.pending = false;
  context.empty_after_time_line = false;
  if (!session.second_text) {
    AcceptTimeLine(session, line, context);
    CheckReadRow(session);
  }
  context.state = '2';
}

// The block number last read had no time line after it: it gives no row.
void AddStrayNumberEntry(ReadSession& session, const SubRipContext& context) {
  session.AddEntry({"Hiba oka: sorszám után nem jött időkód->a sorszám kimaradt",
                    "Ebben a sorban fordult elő a hiba: " + session.NextRowNumberText(),
                    "A kihagyott sor: " + std::string(context.number_line)});
}

// A block number after a blank line: the waiting text goes into its row, and a time line is
// expected.
void TakeBlockNumber(ReadSession& session, std::string_view line, SubRipContext& context) {
  if (std::exchange(context.number_waiting, false))
    AddStrayNumberEntry(session, context);
  if (context.pending)
    StoreText(session, context);
  context.pending = false;
  SetGatheredText(context, {});
  context.number_waiting = true;
  context.number_line = line;
  context.state = '1';
}

// A line after a blank line that is no block number and no time line.
void TakeTextAfterBlank(ReadSession& session, std::string_view line, SubRipContext& context) {
  context.number_waiting = false;
  if (!context.pending && !session.second_text) {
    // No row is waiting (a block number came, then a blank line): the rows stored so far keep
    // their texts, and the line is taken where a time line was expected.
    HandleExpectedTimeLine(session, line, context);
    return;
  }
  // A blank line inside a row's text stays an empty line of the text.
  AddGatheredLine(session, context.empty_after_time_line ? 1 : 2, line, context);
  context.pending = true;
  context.state = '3';
}

[[gnu::noinline]] void HandleLineAfterBlank(ReadSession& session, std::string_view line,
                                            SubRipContext& context) {
  if (IsBlockNumber(line)) {
    TakeBlockNumber(session, line, context);
    return;
  }
  // After a blank line a time line of either form starts a block, so that a file whose blocks
  // have no numbers reads block by block whatever its millisecond separator.
  if (IsWideTimeLine(line)) {
    context.number_waiting = false;
    // The block number is missing, or it was taken for the text's last line when the blank line
    // came after it.
    const bool number_on_text = context.pending && TakeBlockNumberOffText(session, context);
    if (number_on_text)
      TrimGatheredText(context);
    if (context.pending)
      StoreText(session, context);
    SetGatheredText(context, {});
    context.empty_after_time_line = false;
    context.pending = false;
    if (!session.second_text) {
      AcceptTimeLine(session, line, context);
      if (!number_on_text) {
        session.AddEntry(
            {"Hiba oka: sorszámprobléma",
             "Ebben a sorban fordult elő a hiba: " + session.RowNumberText(),
             std::string("Ezelőtt a sor előtt nem volt sorszám: ") + std::string(line)});
      }
    }
    context.state = '2';
    return;
  }
  // A number of another form waits for the line after it.
  if (IsWholeNumber(line)) {
    context.held_line = line;
    context.state = '5';
    return;
  }
  TakeTextAfterBlank(session, line, context);
}

// The whole number held after a blank line, now that `next_line` tells what it is.
void TakeHeldNumber(ReadSession& session, std::string_view next_line, SubRipContext& context) {
  if (IsNumberOfBlock(context.held_line, next_line))
    TakeBlockNumber(session, context.held_line, context);
  else
    TakeTextAfterBlank(session, context.held_line, context);
}

// A whole number held after a blank line is told by the line after it, which is then handled in
// the state that gives. Rare: kept out of the line loop.
[[gnu::cold, gnu::noinline]] void ProcessLineAfterHeldNumber(ReadSession& session,
                                                             std::string_view line,
                                                             SubRipContext& context) {
  TakeHeldNumber(session, line, context);
  ProcessSubRipLine(session, line, context);
}

}  // namespace

void ProcessSubRipLine(ReadSession& session, std::string_view line, SubRipContext& context) {
  // The handlers stand apart: each line costs only the work of its own state.
  const char state = context.state;
  if (line.empty()) {
    if (state == '2')
      context.empty_after_time_line = true;
    else if (state == '5')
      return ProcessLineAfterHeldNumber(session, line, context);
    context.state = '4';
    if (state == '3')
      TrimGatheredText(context);
    return;
  }
  switch (state) {
    case '1':
      return HandleExpectedTimeLine(session, line, context);
    case '2':
      return HandleFirstTextLine(session, line, context);
    case '3':
      return HandleFurtherTextLine(session, line, context);
    case '4':
      return HandleLineAfterBlank(session, line, context);
    default:
      return ProcessLineAfterHeldNumber(session, line, context);
  }
}

void EndSubRipRead(ReadSession& session, SubRipContext& context, bool at_file_end) {
  if (context.state == '5')
    TakeHeldNumber(session, {}, context);
  if (context.pending) {
    if (session.second_text) {
      session.StoreSecondText(context.text);
    } else {
      session.SetText(context.text);
      CheckReadRow(session);
    }
  }
  if (at_file_end && context.number_waiting)
    AddStrayNumberEntry(session, context);
}

// ---- SubViewer-like entries ---------------------------------------------------------------

bool ParseSubViewerEntry(ReadSession& session, std::string_view time_line,
                         std::string_view text_line) {
  const std::optional<TimeLineTimes> times = ReadSubViewerTimes(time_line);
  if (!times) {
    session.result.error = "Az idő intervalluma rosszul van megadva a sorban!";
    return true;
  }
  session.AppendRow();
  session.SetStart(times->start);
  session.SetEnd(times->end);
  if (!text_line.empty()) {
    ReadRow& row = session.result.rows.back();
    row.text.assign(ReplaceBrTags(text_line).substr(
        0, session.input.text_width > 0 ? session.input.text_width : std::string::npos));
  }
  return false;
}

}  // namespace formats
