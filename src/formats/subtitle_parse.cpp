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
  // The text the lines are cut from.
  std::string_view Text() const { return bytes_; }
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

// The number of lines LineSource gives of `bytes`, which hold `line_feeds` LFs (counted here when
// not given).
std::size_t CountLines(std::string_view bytes, std::optional<std::size_t> line_feeds) {
  if (bytes.empty())
    return 0;
  const std::size_t count = line_feeds ? *line_feeds : text::CountByte(bytes, '\n');
  return bytes.back() == '\n' ? count : count + 1;
}

// The gauge moves once per hundredth of the file's lines, and never for fewer than 100.
class ReadGauge {
 public:
  ReadGauge(const ReadProgress& progress, std::size_t line_count)
      : progress_(progress),
        step_(static_cast<std::int64_t>(line_count / 100)),
        moves_(step_ >= 1 && progress_) {}

  // One more line handled; `lines_per_count` lines stand behind each count.
  void Count(std::int64_t lines_per_count = 1) {
    ++counter_;
    if (!moves_)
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
  bool moves_;  // a gauge is shown, and the file has lines enough to move it
  std::int64_t counter_ = 1;
  int shown_ = -1;             // no position is below 0
  std::int64_t next_for_ = 0;  // `next_` holds for this many lines per count
  std::int64_t next_ = 0;
};

// The notices of a file that was not Windows-1250 text.
void AddUnicodeNotice(ReadSession& session) {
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
  // A join's part moves by the offset of the first row that has a start frame; the lines are
  // looked at ahead, so that rows before it (an end and no start) move too.
  std::int64_t offset = 0;
  if (session.input.join && !session.second_text) {
    const std::int64_t typed_start =
        timecode::ParseFrameNumber(session.input.join_start).value_or(0);
    LineSource ahead = source;
    for (std::string_view line = kind_line;; line = ahead.Next()) {
      if (!line.empty()) {
        const FrameJoinOffset join = ComputeFrameJoinOffset(line, typed_start);
        if (join.stop)
          break;
        if (join.done) {
          offset = join.offset;
          break;
        }
      }
      if (ahead.AtEnd())
        break;
    }
  }
  const auto parse = [&](std::string_view line) {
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
void ReadSubRip(ReadSession& session, std::string_view kind_line, bool from_time_line,
                LineSource& source, ReadGauge& gauge, LineSubstitutions& notes) {
  ReadResult& result = session.result;
  SubRipContext context;
  context.lines_in = source.Text();
  if (!from_time_line) {
    context.number_waiting = true;
    context.number_line = kind_line;
  }
  bool number_missing = from_time_line;
  bool join_pending = session.input.join && !session.second_text;
  bool at_file_end = true;
  while (!source.AtEnd()) {
    const std::string_view read_line = source.Next();
    std::string_view line = read_line;
    if (line == " ")
      line = {};
    if (session.second_text &&
        (session.second_complete ||
         (session.CurrentRow() == session.input.row_count && context.state == '4'))) {
      at_file_end = false;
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
      ReadRow& first = result.rows.back();
      const std::int64_t offset = first.start_ms - timecode::TimeCodeToMs(session.input.join_start);
      const timecode::RowTimes moved = timecode::ShiftRowTimes(first.start, first.end, offset);
      session.SetStart(moved.start);
      session.SetEnd(moved.end);
      context.join_offset_ms = offset;
      context.offset_ready = true;
    }
    gauge.Count();
  }
  EndSubRipRead(session, context, at_file_end);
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
  // Unicode text is read as the Windows-1250 text it holds, decoded before its lines are looked
  // at; the line ends are those of the file's lines.
  // A gauge counts the lines, where it can on the way.
  SubtitleText read = DecodeSubtitleBytes(std::move(bytes), static_cast<bool>(progress));
  const std::string_view text = read.decoded.text;

  LineSource raw(text);
  std::string_view kind_line;
  std::string_view line_before;  // the line before the kind line
  // Of the lines before the kind line: where the first that holds something begins.
  const char* skipped_from = nullptr;
  while (result.kind.empty() && !raw.AtEnd()) {
    line_before = kind_line;
    kind_line = raw.Next();
    result.kind = ClassifyFileLine(kind_line, read.encoding);
    if (result.kind.empty() && skipped_from == nullptr && !IsBlankLine(kind_line))
      skipped_from = kind_line.data();
  }
  if (result.kind.empty())
    return result;
  LineSource source = raw;
  // A SubRip kind shown by a time line: the lines are read from the time line on. A whole number
  // right before it ("+1") is the first block's number, and the kind line; otherwise the first
  // block has no number, and its time line is read as the block's first line.
  bool from_time_line = (result.kind == kSubRipKind || result.kind == kUnicodeSubRipKind) &&
                        IsWideTimeLine(kind_line);
  if (from_time_line) {
    source = LineSource(text.substr(static_cast<std::size_t>(kind_line.data() - text.data())));
    if (IsNumberOfBlock(line_before, kind_line)) {
      kind_line = line_before;
      from_time_line = false;
    }
  }
  // What is left out before the first subtitle: the lines before the kind line.
  const char* const skipped_until = kind_line.data();
  // What decoding changed is listed by the row each line went to.
  LineSubstitutions notes(text, read.decoded.substitutions);
  // Without a gauge to move the lines need no count.
  ReadGauge gauge(progress, progress ? CountLines(text, read.line_feeds) : 0);
  if ((read.encoding == TextEncoding::kUtf16 || read.encoding == TextEncoding::kUtf32) &&
      IsEditorKind(result.kind)) {
    AddUnicodeNotice(session);
  }
  if (read.encoding == TextEncoding::kUtf8 && IsEditorKind(result.kind))
    AddUtf8Notice(session);
  if (IsEditorKind(result.kind) && skipped_from != nullptr && skipped_from < skipped_until) {
    AddSkippedTextEntry(
        session,
        std::string_view(skipped_from, static_cast<std::size_t>(skipped_until - skipped_from)));
  }
  if (result.kind == kFrameKind) {
    ReadFrameBased(session, kind_line, source, gauge, notes);
  } else if (result.kind == kSubRipKind || result.kind == kUnicodeSubRipKind) {
    ReadSubRip(session, kind_line, from_time_line, source, gauge, notes);
  } else if (!session.second_text) {
    // A second text of this kind is not read: the rows stay as they are.
    ReadSubViewer(session, kind_line, source, gauge, notes);
  }
  return result;
}

}  // namespace formats
