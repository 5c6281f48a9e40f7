/*
 * Turns the rows, in table order, into the bytes of a frame-based or a SubRip file, and lists each
 * row that the file will not give back. MicroDvdBytes and SubRipBytes each walk the rows once.
 * They write a row only when HasTimes holds, and they report progress through the counter.
 * SubRipBytes also passes each written row to a Checks object bound to its result, which adds
 * report entries and raises the problem counts. The summary functions build one message line from
 * those counts and the lost rows, with the parts joined by AppendPart.
 */
#include "formats/native_writers.h"

#include <algorithm>

#include "platform/text/text.h"
#include "timecode/timecode.h"

namespace formats {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kValueLabel = "      Érték: ";

bool HasTimes(const NativeRow& row) {
  return !row.start.empty() && !row.end.empty();
}

std::string TimesText(const NativeRow& row) {
  std::string times(row.start);
  times += "-->";
  times += row.end;
  return times;
}

// The index counts from 0 and the number shown counts from 1, so index 4 gives "5".
std::string RowNumber(size_t index) {
  return text::IntToStr(static_cast<int64_t>(index) + 1);
}

LostRow LostOf(const NativeRow& row, size_t index, LostRow::Why why) {
  return {why, static_cast<int>(index) + 1, std::string(row.start), std::string(row.end),
          std::string(row.text)};
}

// The empty-line reason is tested first. A kNoTimes row has at least one empty time, so it reaches
// the both-empty test and then the start-empty test, and any other row falls through to the
// end-empty text.
std::string_view LostReason(const LostRow& row) {
  if (row.why == LostRow::Why::kEmptyLineInText)
    return "Hiba oka: üres sor a szövegben->a file visszaolvasásakor az üres sor utáni rész elvész";
  if (row.start.empty() && row.end.empty())
    return "Hiba oka: hiányzik a kezdő és a befejező érték->a sor kimaradt a mentésből";
  if (row.start.empty())
    return "Hiba oka: hiányzik a kezdő érték->a sor kimaradt a mentésből";
  return "Hiba oka: hiányzik a befejező érték->a sor kimaradt a mentésből";
}

// "; "-separated parts of a summary line.
void AppendPart(std::string& line, std::string_view part) {
  if (part.empty())
    return;
  if (!line.empty())
    line += "; ";
  line += part;
}

// The text cut at every "|": each piece before a "|" ends with CR LF; the piece after the last
// "|" is left out when the text ends with "|", and has no line end on the table's last row. An
// empty text is one empty line.
void AppendTextLines(std::string& out, std::string_view text, bool last_row) {
  if (text.empty()) {
    out += kLineEnd;
    return;
  }
  size_t start = 0;
  for (size_t bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|', start)) {
    out += text.substr(start, bar - start);
    out += kLineEnd;
    start = bar + 1;
  }
  // Here the text ends with "|", so the empty last piece and its line end are both skipped. For
  // example, "ab|" gives "ab" plus CR LF even on the last row, while "ab|cd" on the last row gives
  // "ab", CR LF, "cd".
  if (start == text.size())
    return;
  out += text.substr(start);
  if (!last_row)
    out += kLineEnd;
}

class Checks {
 public:
  explicit Checks(SubRipFile& file) : file_(file) {}

  // The caller keeps previous and previous_index across calls, and only rows that are written and
  // checked reach here. A row can get both entries, the overlap and the start-after-end entry, and
  // each adds one to time_problems. The row then becomes the previous row for the next call.
  void Times(std::span<const NativeRow> rows, size_t index, const NativeRow*& previous,
             size_t& previous_index) {
    const NativeRow& row = rows[index];
    const int64_t start = timecode::TimeCodeToMs(row.start);
    const int64_t end = timecode::TimeCodeToMs(row.end);
    // On the first checked row there is no previous row, so no overlap is tested.
    if (previous != nullptr && start < timecode::TimeCodeToMs(previous->end)) {
      Add({"Sor száma: " + RowNumber(previous_index) + std::string(kValueLabel) +
               TimesText(*previous),
           "Sor száma: " + RowNumber(index) + std::string(kValueLabel) + TimesText(row),
           "A " + RowNumber(index) + ". sor kezdő értéke kisebb, mint az " +
               RowNumber(previous_index) + ". sor befejező értéke!"});
      ++file_.time_problems;
    }
    if (start > end) {
      Add({"Sor száma: " + RowNumber(index) + std::string(kValueLabel) + TimesText(row),
           "A " + RowNumber(index) + ". sor kezdő értéke nagyobb, mint a befejező értéke!"});
      ++file_.time_problems;
    }
    previous = &row;
    previous_index = index;
  }

  // Only a leading blank or a leading "|" makes an entry. An empty text is skipped.
  void FirstCharacter(const NativeRow& row, size_t index) {
    if (row.text.empty())
      return;
    std::string_view heading;
    if (row.text.front() == ' ')
      heading = "Ebben a sorban az első karakter \"space\"!";
    else if (row.text.front() == '|')
      heading = "Hiba oka: sorelválasztó probléma";
    else
      return;
    Add({std::string(heading), "Sor száma: " + RowNumber(index), TimesText(row),
         std::string(row.text)});
    ++file_.other_problems;
  }

 private:
  // Each entry is an empty line followed by its lines, which is how the report's entries are
  // separated.
  void Add(std::initializer_list<std::string> lines) {
    file_.report.emplace_back();
    for (const std::string& line : lines)
      file_.report.push_back(line);
  }

  SubRipFile& file_;
};

}  // namespace

bool HasEmptyLineBeforeMoreText(std::string_view text) {
  // The first empty line is either a leading "|" (an empty first line) or a "||". There must then
  // be text other than "|" after it: "a||b" gives true, "a||" gives false, and "|a" gives true.
  const size_t empty_line = text.starts_with('|') ? 0 : text.find("||");
  return empty_line != std::string_view::npos &&
         text.find_first_not_of('|', empty_line) != std::string_view::npos;
}

std::vector<std::string> LostRowEntries(std::span<const LostRow> rows) {
  std::vector<std::string> lines;
  for (const LostRow& row : rows) {
    lines.emplace_back();
    lines.emplace_back(LostReason(row));
    lines.push_back("Sor száma: " + text::IntToStr(row.number) + std::string(kValueLabel) +
                    row.start + "-->" + row.end);
    lines.push_back("Szöveg: " + row.text);
  }
  return lines;
}

std::vector<NativeRow> RowsOfTable(const dataset::RowTable& table, int text_field) {
  std::vector<NativeRow> rows;
  const int count = table.RecordCount();
  rows.reserve(static_cast<size_t>(count));
  // The table's rows are read by position from 1, and each NativeRow keeps views of their cells.
  for (int row = 1; row <= count; ++row) {
    rows.push_back({table.Cell(row, dataset::subtitle_field::kKezdes),
                    table.Cell(row, dataset::subtitle_field::kBefejezes),
                    table.Cell(row, text_field)});
  }
  return rows;
}

MicroDvdFile MicroDvdBytes(std::span<const NativeRow> rows, const RowCounter& counted) {
  MicroDvdFile file;
  std::string& out = file.bytes;
  for (size_t i = 0; i < rows.size(); ++i) {
    const NativeRow& row = rows[i];
    if (!HasTimes(row)) {
      file.lost.push_back(LostOf(row, i, LostRow::Why::kNoTimes));
    } else {
      out += '{';
      out += row.start;
      out += "}{";
      out += row.end;
      out += '}';
      out += row.text;
      // The check is against the table's last index, not the last written row. So when the last
      // row is left out, the line written before it keeps its CR LF.
      if (i + 1 != rows.size())
        out += kLineEnd;
    }
    // The counter is called for every row, left out or not, with its table position.
    if (counted)
      counted(static_cast<int>(i) + 1);
  }
  return file;
}

SubRipFile SubRipBytes(std::span<const NativeRow> rows, const SubRipOptions& options,
                       const RowCounter& counted) {
  SubRipFile file;
  Checks checks(file);
  const NativeRow* previous = nullptr;
  size_t previous_index = 0;
  // Blocks are numbered only over the written rows, and the counter is given this number.
  int block = 1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const NativeRow& row = rows[i];
    // The option's own leaving out is what the user asked for: it is not reported.
    if (options.skip_empty_text && row.text.empty())
      continue;
    if (!HasTimes(row)) {
      file.lost.push_back(LostOf(row, i, LostRow::Why::kNoTimes));
      continue;
    }
    // The row is still written, but it is also listed as lost because reading the file stops its
    // text at the empty line.
    if (HasEmptyLineBeforeMoreText(row.text))
      file.lost.push_back(LostOf(row, i, LostRow::Why::kEmptyLineInText));
    // A CR LF before every block except the first makes the blank line between entries. This works
    // because a text's last line already ends with CR LF, except on the table's last row.
    if (block > 1)
      file.bytes += kLineEnd;
    file.bytes += text::IntToStr(block);
    file.bytes += kLineEnd;
    file.bytes += row.start;
    file.bytes += " --> ";
    file.bytes += row.end;
    file.bytes += kLineEnd;
    if (options.check_times)
      checks.Times(rows, i, previous, previous_index);
    checks.FirstCharacter(row, i);
    // The last-row test uses the table position, as the frame-based writer does.
    AppendTextLines(file.bytes, row.text, i + 1 == rows.size());
    if (counted)
      counted(block);
    ++block;
  }
  return file;
}

// With 2 time problems and 1 other problem, the line holds both counts joined by "; ", and the
// lost-row parts follow. The line is empty when nothing was found.
std::string SubRipSummaryLine(const SubRipFile& file) {
  std::string line;
  if (file.time_problems > 0) {
    line = "Ennyi átfedési hibát találtam: " + text::IntToStr(file.time_problems);
    if (file.other_problems > 0)
      line += "; Egyéb hiba: " + text::IntToStr(file.other_problems);
  } else if (file.other_problems > 0) {
    line = "Ennyi hibát találtam: " + text::IntToStr(file.other_problems);
  }
  AppendPart(line, LostRowsSummaryLine(file.lost));
  return line;
}

std::string LostRowsSummaryLine(std::span<const LostRow> rows) {
  // Rows are counted by their reason. Every lost row that is not kNoTimes is kEmptyLineInText, so
  // with 3 lost rows of which 2 are kNoTimes, left_out is 2 and cut is 1.
  const auto left_out = std::ranges::count(rows, LostRow::Why::kNoTimes, &LostRow::why);
  const auto cut = static_cast<int64_t>(rows.size()) - left_out;
  std::string line;
  if (left_out > 0)
    AppendPart(line, "Ennyi sort nem mentettem ki: " + text::IntToStr(left_out));
  if (cut > 0)
    AppendPart(line, "Ennyi sor nem olvasható vissza változatlanul: " + text::IntToStr(cut));
  return line;
}

}  // namespace formats
