// Caption-house layouts: fixed columns, byte records, numbered captions, and the layouts
// whose last text line carries the times.
#include <string>

#include "formats/export_formats.h"
#include "formats/export_writer_support.h"
#include "platform/text/text.h"

namespace formats {

using export_detail::FileBytes;
using export_detail::ForEachWrittenRow;
using export_detail::Tags;
using export_detail::TextLines;
using export_detail::WrittenRow;

namespace {

// Column width shared by both helpers below: the first text line is cut and padded to it, so the
// second line of every row starts at the same place.
constexpr int kCaptions32Width = 33;

// The first `kCaptions32Width` characters of a line.
std::string CutToColumns(std::string line) {
  DeleteChars(line, kCaptions32Width + 1, text::Length(line));
  return line;
}

// The line cut and padded with blanks to the column width, with "|" as the next character.
std::string FixedColumns(const std::string& line) {
  std::string column = CutToColumns(line);
  // Only pads: a line that CutToColumns already brought to the width is left as it is. A
  // 5-character line such as "Hello" gains 28 blanks to reach 33.
  column.resize(kCaptions32Width, ' ');
  InsertAt34("|", column);
  return column;
}

// The two "Captions DAT" layouts differ in the time record's letter and the line prefix.
std::string WriteCaptionsDatLayout(std::span<const ExportRow> rows, std::string_view time_mark,
                                   std::string_view line_prefix) {
  FileBytes out;
  // Leading bytes, written before any row. The closing bytes go out after the loop, so an empty
  // row list still gives a file holding both.
  out.Bytes(std::string_view("\x00\x0A", 2));
  ForEachWrittenRow(rows, TimeForm::kHMmSsMmm, Tags::kRemoved, [&](const WrittenRow& r) {
    // The duration comes from the row's own time codes, not from the formatted r.start. An end
    // earlier than the start is written as its absolute value: start 5000 and end 3500 from
    // ExportTimeCodeToMs give 1500.
    int64_t duration = ExportTimeCodeToMs(r.row.end) - ExportTimeCodeToMs(r.row.start);
    if (duration < 0) {
      duration = -duration;
    }
    // Time record: the mark, the start, a "0", the duration digits, then "0" and a line feed. With
    // mark "#T" and a duration of 1500, the record ends in "015000" and a line feed.
    out.Bytes(std::string(time_mark) + r.start + "0" + text::IntToStr(duration) + "0\x0A");
    // Each text line becomes its own record behind the layout's prefix, ending in a line feed like
    // the time record.
    auto record = [&](const std::string& line) {
      out.Bytes(std::string(line_prefix) + line + "\x0A");
    };
    record(r.lines.line1);
    // line1 is written even when the count is 0. Lines two and three are written only when the
    // count reaches them, so at most three text records follow a time record.
    if (r.lines.count > 1) {
      record(r.lines.line2);
    }
    if (r.lines.count > 2) {
      record(r.lines.line3);
    }
  });
  out.Bytes(std::string_view("\x00\r\n", 3));
  return out.Take();
}

// "@@9 " + line, the last line of the row with its times.
void InscriberLines(FileBytes& out, const WrittenRow& r) {
  // The times go in angle brackets on the row's last written text line only; earlier lines carry
  // just the prefix.
  const std::string times = "<" + r.start + "><" + r.end + ">";
  // A count of 0 or 1 puts line1 alone with the times. A count above 3 takes the three-line path,
  // the same as 3.
  if (r.lines.count <= 1) {
    out.Line("@@9 " + r.lines.line1 + times);
    return;
  }
  out.Line("@@9 " + r.lines.line1);
  if (r.lines.count == 2) {
    out.Line("@@9 " + r.lines.line2 + times);
    return;
  }
  out.Line("@@9 " + r.lines.line2);
  out.Line("@@9 " + r.lines.line3 + times);
}

}  // namespace

std::string WriteCaptions32(std::span<const ExportRow> rows, const ExportContext&) {
  FileBytes out;
  ForEachWrittenRow(rows, TimeForm::kHhMmSsColonCc, Tags::kRemoved, [&](const WrittenRow& r) {
    // The two times come first, each followed by " , ", then the text columns.
    std::string line = r.start + " , " + r.end + " , ";
    if (r.lines.count >= 1) {
      // With no lines, the row is the two times alone.
      line += FixedColumns(r.lines.line1);
    }
    // Two lines fit the layout; a row of three writes its first two.
    if (r.lines.count >= 2) {
      // Cut but not padded, so the row ends where the second line's text ends.
      line += CutToColumns(r.lines.line2);
    }
    out.Line(line);
  });
  return out.Take();
}

std::string WriteCaptionsDat(std::span<const ExportRow> rows, const ExportContext&) {
  // Same layout as the text variant below, but with the "#S" time mark and a 16-byte prefix given
  // as raw bytes with an explicit length.
  return WriteCaptionsDatLayout(rows, "#S",
                                std::string_view("\x42\xF0\x20\xE9\x20\x30\x31\x35"
                                                 "\x20\x41\xF4\x20\x20\x20\x20\x20",
                                                 16));
}

std::string WriteCaptionsDatText(std::span<const ExportRow> rows, const ExportContext&) {
  return WriteCaptionsDatLayout(rows, "#T", "BG @015 A ");
}

std::string WriteCaptionsInc(std::span<const ExportRow> rows, const ExportContext&) {
  FileBytes out;
  out.Lines({"*Timecode type: PAL/EBU", ""});
  ForEachWrittenRow(rows, TimeForm::kHhMmSsColonCc, Tags::kRemoved, [&](const WrittenRow& r) {
    // r.text with each "|" replaced by a blank, so the row's text goes out on one line after "{0
    // [1 ".
    std::string all_lines = r.text;
    for (char& c : all_lines) {
      if (c == '|') {
        c = ' ';
      }
    }
    out.Line(r.start + " " + r.end);
    out.Line("{0 [1 " + all_lines);
    // A blank line closes each row's block of three lines.
    out.Line("");
  });
  return out.Take();
}

std::string WriteCheetah(std::span<const ExportRow> rows, const ExportContext&) {
  FileBytes out;
  out.Lines({"*NonDropFrame", "*Width 32", ""});
  // Counts captions, not rows. Each row uses two numbers: one at the start carrying its text, and
  // one at the end with no text. Rows 1 and 2 become captions 1 to 4.
  int caption = 0;
  ForEachWrittenRow(rows, TimeForm::kHhMmSsColonCc, Tags::kRemoved, [&](const WrittenRow& r) {
    ++caption;
    out.Line("** Caption Number " + text::IntToStr(caption));
    out.Line("*PopOn");
    out.Line("*T " + r.start);
    out.Lines({"*BottomUp", "*Lf01"});
    TextLines(out, r.lines);
    out.Line("");
    // The row's second caption, at the end time, has no text lines and is followed by two blank
    // lines.
    ++caption;
    out.Line("** Caption Number " + text::IntToStr(caption));
    out.Line("*PopOn");
    out.Line("*T " + r.end);
    out.Lines({"*BottomUp", "*Lf01", "", ""});
  });
  return out.Take();
}

std::string WriteInscriberCg(std::span<const ExportRow> rows, const ExportContext&) {
  FileBytes out;
  out.Lines({"@@9 Title", "@@9 Created by Vemko program", "@@9 STORY:", "@@9 LANG: ENG", "@@9",
             "@@9", "@@9", "@@9"});
  ForEachWrittenRow(rows, TimeForm::kHhMmSsColonCc, Tags::kRemoved, [&](const WrittenRow& r) {
    InscriberLines(out, r);
    out.Line("");
  });
  return out.Take();
}

std::string WritePhilipsSvcdDesigner(std::span<const ExportRow> rows, const ExportContext&) {
  FileBytes out;
  out.Lines({"# PHILIPS SVCD DESIGNER 1.5 - 2.0 SUBTITLES FILE", "#", "[HEADER]", "TITLE",
             "FRAMERATE\tPAL", "CONTRAST\t(0 15 15 15)", "", "[LIST]"});
  ForEachWrittenRow(rows, TimeForm::kHhMmSsColonCc, Tags::kRemoved, [&](const WrittenRow& r) {
    // The times and fixed fields follow only the row's last text line, as in InscriberLines. For
    // example, two lines give line1 alone, then line2 plus the tail.
    const std::string tail = " " + r.start + " " + r.end + " 001 001 000 000";
    if (r.lines.count <= 1) {
      out.Line(r.lines.line1 + tail);
      return;
    }
    out.Line(r.lines.line1);
    if (r.lines.count == 2) {
      out.Line(r.lines.line2 + tail);
      return;
    }
    out.Line(r.lines.line2);
    out.Line(r.lines.line3 + tail);
  });
  return out.Take();
}

}  // namespace formats
