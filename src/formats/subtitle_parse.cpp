#include "formats/subtitle_parse.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/decode_notes.h"
#include "formats/line_parsers.h"
#include "formats/read_session.h"
#include "formats/subtitle_kind.h"
#include "platform/text/byte_search.h"
#include "platform/text/text.h"
#include "timecode/timecode.h"

namespace formats {

namespace {

// The lines of a text, cut one at a time where they are asked for: a line ends at LF or CR LF,
// a last line without a line end is a line, an empty text has none. Past the end a read gives "".
class LineSource {
 public:
  explicit LineSource(std::string_view bytes) : bytes_(bytes), line_ends_(bytes, '\n') {}
  bool AtEnd() const { return next_ >= bytes_.size(); }
  std::string_view Next() {
    if (AtEnd())
      return {};
    const char* const begin = bytes_.data() + next_;
    const std::size_t left = bytes_.size() - next_;
    // Most lines are short: they are found many at a time, not by a search each.
    const std::size_t found = line_ends_.Next();
    if (found == std::string_view::npos) {
      next_ = bytes_.size();
      return {begin, left};
    }
    std::size_t length = found - next_;
    next_ += length + 1;
    if (length > 0 && begin[length - 1] == '\r')
      --length;
    return {begin, length};
  }

 private:
  std::string_view bytes_;
  text::ByteFinder line_ends_;
  std::size_t next_ = 0;
};

// The number of lines LineSource gives of `bytes`.
std::size_t CountLines(std::string_view bytes) {
  if (bytes.empty())
    return 0;
  const std::size_t count = text::CountByte(bytes, '\n');
  return bytes.back() == '\n' ? count : count + 1;
}

// The gauge moves once per hundredth of the file's lines, and never for fewer than 100.
class ReadGauge {
 public:
  ReadGauge(const ReadProgress& progress, std::size_t line_count)
      : progress_(progress), step_(static_cast<std::int64_t>(line_count / 100)) {}

  // One more line handled; `lines_per_count` lines stand behind each count.
  void Count(std::int64_t lines_per_count = 1) {
    ++counter_;
    if (step_ < 1 || !progress_)
      return;
    // The position only grows: below `next_` it is still the one shown, and no division is
    // needed for the line.
    if (lines_per_count == next_for_ && counter_ < next_)
      return;
    const int position = static_cast<int>(lines_per_count * counter_ / step_);
    if (position != shown_) {
      shown_ = position;
      progress_(position);
    }
    // The first count at which lines_per_count * count / step_ passes the position shown.
    next_for_ = lines_per_count;
    next_ = ((std::int64_t{shown_} + 1) * step_ + lines_per_count - 1) / lines_per_count;
  }

 private:
  const ReadProgress& progress_;
  std::int64_t step_;
  std::int64_t counter_ = 1;
  int shown_ = -1;             // no position is below 0
  std::int64_t next_for_ = 0;  // `next_` holds for this many lines per count
  std::int64_t next_ = 0;
};

// The notices of a file that was not Windows-1250 text.
void AddUtf16Notice(ReadSession& session) {
  const std::string bangs(49, '!');
  session.AddEntry({bangs, "Ez a felirat Unicode-os file-ból lett betöltve!!!",
                    "Kérem mentse el a file-t!", bangs});
}

void AddUtf8Notice(ReadSession& session) {
  const std::string bangs(49, '!');
  session.AddEntry({bangs, "Ez a felirat UTF-8-as file-ból lett betöltve!!!",
                    "Kérem mentse el a file-t!", "Mentéskor Windows-1250-es kódolású lesz!",
                    bangs});
}

// The entries of what decoding changed in a line, once the line was read. The row it went to is
// the current row then; for a second text, the row that was current before it (a frame-based
// line moves on to the next row).
void NoteLineSubstitutions(ReadSession& session, LineSubstitutions& notes, std::string_view line,
                           int row_before) {
  const std::span<const text::Substitution> in_line = notes.In(line);
  if (in_line.empty())
    return;
  session.result.letters_replaced = true;
  const int row = session.second_text ? row_before : session.CurrentRow();
  for (const std::string& entry :
       SubstitutionEntries(line, notes.OffsetOf(line), in_line, text::IntToStr(row))) {
    session.result.entries.push_back(entry);
  }
}

// As NoteLineSubstitutions, for every line read: most files needed no decoding, and their lines
// cost a test.
void NoteDecodedLine(ReadSession& session, LineSubstitutions& notes, std::string_view line,
                     int row_before) {
  if (notes.empty() || line.data() == nullptr)
    return;
  NoteLineSubstitutions(session, notes, line, row_before);
}

// The row current before a line, which the line's decoding entries name for a second text; only
// looked up when there are entries to make.
int RowBeforeLine(const ReadSession& session, const LineSubstitutions& notes) {
  return notes.empty() ? 0 : session.CurrentRow();
}

// A line that holds nothing but blanks.
bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The lines before the first subtitle that hold something: they give no row, and the result
// list names them.
void AddSkippedTextEntry(ReadSession& session, std::string_view text) {
  std::vector<std::string> lines = {"Hiba oka: szöveg az első felirat előtt->kihagyva"};
  LineSource source(text);
  while (!source.AtEnd()) {
    const std::string_view line = source.Next();
    if (!IsBlankLine(line))
      lines.push_back("A kihagyott sor: " + std::string(line));
  }
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  session.AddEntry(views);
}

void ReadFrameBased(ReadSession& session, std::string_view kind_line, LineSource& source,
                    ReadGauge& gauge, LineSubstitutions& notes) {
  // A join's part moves by the offset its first row gives.
  bool offset_pending = session.input.join && !session.second_text;
  const std::int64_t typed_start =
      offset_pending ? timecode::ParseFrameNumber(session.input.join_start).value_or(0) : 0;
  std::int64_t offset = 0;
  const auto parse = [&](std::string_view line) {
    if (offset_pending) {
      const FrameJoinOffset join = ComputeFrameJoinOffset(line, typed_start);
      if (join.stop)
        return true;
      offset_pending = !join.done;
      offset = join.offset;
    }
    return ParseMicroDvdLine(session, line, offset);
  };
  const int first_row = RowBeforeLine(session, notes);
  bool stop = parse(kind_line);
  if (!stop)
    NoteDecodedLine(session, notes, kind_line, first_row);
  while (!stop && !source.AtEnd()) {
    const std::string_view line = source.Next();
    const int row = RowBeforeLine(session, notes);
    if (!line.empty())
      stop = parse(line);
    if (!stop)
      NoteDecodedLine(session, notes, line, row);
    gauge.Count();
  }
  session.result.stopped = stop;
}

// `from_time_line`: the source begins with the first block's time line, which has no number
// before it; otherwise the source follows the kind line, the first block's number.
void ReadSubRip(ReadSession& session, std::string_view kind, std::string_view kind_line,
                bool from_time_line, LineSource& source, ReadGauge& gauge,
                LineSubstitutions& notes) {
  ReadResult& result = session.result;
  SubRipContext context;
  if (kind == kUnicodeSubRipKind)
    AddUtf16Notice(session);
  if (!from_time_line) {
    context.number_waiting = true;
    context.number_line.assign(kind_line);
  }
  bool number_missing = from_time_line;
  bool join_pending = session.input.join && !session.second_text;
  while (!source.AtEnd()) {
    const std::string_view read_line = source.Next();
    std::string_view line = read_line;
    if (line == " ")
      line = {};
    if (session.second_text &&
        (session.second_complete ||
         (session.CurrentRow() == session.input.row_count && context.state == '4'))) {
      break;
    }
    const int row = RowBeforeLine(session, notes);
    ProcessSubRipLine(session, line, context);
    NoteDecodedLine(session, notes, read_line, row);
    if (std::exchange(number_missing, false) && !session.second_text) {
      session.AddEntry({"Hiba oka: sorszámprobléma",
                        "Ebben a sorban fordult elő a hiba: " + session.RowNumberText(),
                        "Ezelőtt a sor előtt nem volt sorszám: " + std::string(line)});
    }
    if (join_pending && context.state == '2') {
      // The first row starts at the typed value; every later row moves with it.
      join_pending = false;
      ReadRow& row = result.rows.back();
      const std::int64_t offset = row.start_ms - timecode::TimeCodeToMs(session.input.join_start);
      const timecode::RowTimes moved = timecode::ShiftRowTimes(row.start, row.end, offset);
      session.SetStart(moved.start);
      session.SetEnd(moved.end);
      context.join_offset_ms = offset;
      context.offset_ready = true;
    }
    gauge.Count();
  }
  if (context.pending) {
    if (session.second_text)
      session.StoreSecondText(context.text);
    else
      session.SetText(context.text);
  }
}

void ReadSubViewer(ReadSession& session, std::string_view kind_line, LineSource& source,
                   ReadGauge& gauge, LineSubstitutions& notes) {
  std::string_view time_line = kind_line;
  bool stop = false;
  while (!stop && !source.AtEnd()) {
    const std::string_view text_line = source.Next();
    stop = ParseSubViewerEntry(session, time_line, text_line);
    if (!stop) {
      NoteDecodedLine(session, notes, time_line, 0);
      NoteDecodedLine(session, notes, text_line, 0);
    }
    gauge.Count(3);
    if (!stop) {
      source.Next();
      time_line = source.Next();
    }
  }
  session.result.stopped = stop;
}

}  // namespace

ReadResult ParseSubtitle(std::string bytes, const ReadInput& input, const ReadProgress& progress) {
  ReadResult result;
  ReadSession session(input, result);
  // UTF-16BE and UTF-32 are read as UTF-16LE is, lines ended by CR alone as lines.
  PrepareSubtitleBytes(bytes);
  // UTF-8 text is read as the Windows-1250 text it holds.
  std::vector<text::Substitution> substitutions;
  std::optional<text::DecodedText> utf8_text = DecodeIfUtf8Text(bytes);
  const bool utf8 = utf8_text.has_value();
  if (utf8) {
    bytes = std::move(utf8_text->text);
    substitutions = std::move(utf8_text->substitutions);
  }

  LineSource raw(bytes);
  std::size_t kind_lines = 0;
  std::string_view kind_line;
  // Of the lines before the kind line: where the first that holds something begins, and where
  // the first SubRip time line begins (a first block without its number).
  const char* skipped_from = nullptr;
  const char* time_line_from = nullptr;
  while (result.kind.empty() && !raw.AtEnd()) {
    kind_line = raw.Next();
    ++kind_lines;
    result.kind = ClassifyReadLine(kind_line);
    if (!result.kind.empty() || IsBlankLine(kind_line))
      continue;
    if (skipped_from == nullptr)
      skipped_from = kind_line.data();
    if (time_line_from == nullptr && IsWideTimeLine(kind_line))
      time_line_from = kind_line.data();
  }
  if (result.kind.empty())
    return result;
  const bool from_time_line = result.kind == kSubRipKind && time_line_from != nullptr;
  // What is left out before the first subtitle: up to the first block's time line, or the kind
  // line.
  const char* const skipped_until = from_time_line ? time_line_from : kind_line.data();

  // A UTF-16LE file is read as the text it holds, from its kind line on.
  std::string decoded;
  const bool utf16 = IsUtf16LeLine(kind_line);
  if (utf16) {
    text::DecodedText utf16_text = DecodeUtf16LeTextFrom(bytes, kind_line);
    decoded = std::move(utf16_text.text);
    substitutions = std::move(utf16_text.substitutions);
  }
  LineSource source = utf16 ? LineSource(decoded)
                      : from_time_line
                          ? LineSource(std::string_view(bytes).substr(
                                static_cast<std::size_t>(time_line_from - bytes.data())))
                          : raw;
  if (utf16)
    kind_line = source.Next();
  // What decoding changed is listed by the row each line went to.
  LineSubstitutions notes(utf16 ? std::string_view(decoded) : std::string_view(bytes),
                          substitutions);
  ReadGauge gauge(progress, utf16 ? kind_lines - 1 + CountLines(decoded) : CountLines(bytes));
  if (utf8 && IsEditorKind(result.kind))
    AddUtf8Notice(session);
  if (IsEditorKind(result.kind) && skipped_from != nullptr && skipped_from < skipped_until) {
    AddSkippedTextEntry(
        session,
        std::string_view(skipped_from, static_cast<std::size_t>(skipped_until - skipped_from)));
  }
  if (result.kind == kFrameKind) {
    ReadFrameBased(session, kind_line, source, gauge, notes);
  } else if (result.kind == kSubRipKind || result.kind == kUnicodeSubRipKind) {
    ReadSubRip(session, result.kind, kind_line, from_time_line, source, gauge, notes);
  } else if (!session.second_text) {
    // A second text of this kind is not read: the rows stay as they are.
    ReadSubViewer(session, kind_line, source, gauge, notes);
  }
  return result;
}

}  // namespace formats
