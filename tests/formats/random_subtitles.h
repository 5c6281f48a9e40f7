// Random subtitle files in the shapes real files come in, with the rows a reader is to find in
// them and the problems it is to list.
//
// SubRip files: block numbers with blanks after (or before) them, as several subtitle programs
// write them; a first block without its number; a title line before the first block; "." as
// the millisecond separator; LF or CR LF; one or two blank lines, or a line of one blank,
// between blocks; empty texts; texts of up to three lines with accented letters, style tags and
// an empty line inside; a line break written as a CR alone inside a line; a last block with or
// without a line end.
//
// Frame-based files: a first subtitle that starts before the film (negative frames, as another
// editor's library writes them); decimal frames; doubled opening braces; empty lines between
// the lines; a title line before the first subtitle; texts with "|" breaks (also empty lines and
// a leading break, and a break written as a CR alone), blanks as they are typed, MicroDVD and
// SubRip style tags, empty texts.
//
// Every text is one the format can carry: a SubRip text line is never empty at the start or the
// end of a text, never a number or a time line, never begins or ends with a blank, and holds
// no "|"; a frame-based text holds no line end. Both stay within the 220 bytes of a row's text.
#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "timecode/timecode.h"

namespace formats::testing {

struct ExpectedRow {
  std::string start;
  std::string end;
  std::string text;
  bool operator==(const ExpectedRow&) const = default;
};

inline void PrintTo(const ExpectedRow& row, std::ostream* out) {
  *out << "{" << row.start << ", " << row.end << ", \"" << row.text << "\"}";
}

struct RandomFile {
  std::string bytes;
  std::vector<ExpectedRow> rows;
  // The "Hiba oka: ..." line of every entry the read is to list, in order.
  std::vector<std::string> reasons;
};

inline constexpr std::string_view kSkippedTextReason =
    "Hiba oka: szöveg az első felirat előtt->kihagyva";
inline constexpr std::string_view kNoNumberReason = "Hiba oka: sorszámprobléma";
inline constexpr std::string_view kFrameRepairReason = "Hiba oka: hibás képkockaszám->javítva";
inline constexpr std::string_view kBarReason = "Hiba oka: \"|\" jel a szövegben->sortörés lett";

// The "Hiba oka: ..." lines of a result list.
inline std::vector<std::string> ReasonsOf(const std::vector<std::string>& entries) {
  std::vector<std::string> reasons;
  for (const std::string& line : entries) {
    if (line.starts_with("Hiba oka:"))
      reasons.push_back(line);
  }
  return reasons;
}

class RandomSubtitles {
 public:
  explicit RandomSubtitles(unsigned seed) : random_(seed) {}

  RandomFile SubRip() {
    RandomFile file;
    const std::string line_end = OneIn(2) ? "\r\n" : "\n";
    const char separator = OneIn(4) ? '.' : ',';
    // 0: plain numbers, 1: a blank after every number, 2: blanks here and there.
    const int numbers = Below(3);
    if (OneIn(6)) {
      file.bytes += "Fordította: Kovács Péter" + line_end + line_end;
      file.reasons.emplace_back(kSkippedTextReason);
    }
    const int count = 1 + Below(12);
    std::int64_t at = Below(5'000);
    for (int block = 1; block <= count; ++block) {
      const std::int64_t start = at + Below(3'000);
      const std::int64_t end = start + 1 + Below(5'000);
      at = end;
      const std::vector<std::string> lines = SubRipLines();
      // A line break written as a CR alone (pasted from elsewhere) inside a line.
      std::vector<std::string> lines_read = lines;
      std::vector<std::string> lines_written = lines;
      int bars = 0;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t blank = lines[i].find(' ');
        if (blank != std::string::npos && OneIn(8)) {
          lines_read[i][blank] = '|';
          lines_written[i][blank] = '\r';
          ++bars;
        }
      }
      ExpectedRow row{timecode::MsToTimeCode(start), timecode::MsToTimeCode(end),
                      Joined(lines_read)};
      if (block > 1)
        file.bytes += OneIn(5) ? line_end + line_end : OneIn(5) ? " " + line_end : line_end;
      // The file keeps a block number to show its kind.
      if (block == 1 && count > 1 && OneIn(6)) {
        file.reasons.emplace_back(kNoNumberReason);
      } else {
        std::string number = std::to_string(block);
        if (numbers == 1 || (numbers == 2 && OneIn(2)))
          number += OneIn(3) ? "  " : " ";
        if (numbers == 2 && OneIn(4))
          number = " " + number;
        file.bytes += number + line_end;
      }
      // The line is listed as it is read, after the time line.
      file.reasons.insert(file.reasons.end(), static_cast<std::size_t>(bars),
                          std::string(kBarReason));
      std::string time_line = row.start + " --> " + row.end;
      time_line[8] = separator;
      time_line[25] = separator;
      file.bytes += time_line;
      const bool last = block == count;
      for (const std::string& line : lines_written)
        file.bytes += line_end + line;
      if (!last || !OneIn(3))
        file.bytes += line_end;
      file.rows.push_back(std::move(row));
    }
    if (OneIn(4))
      file.bytes += line_end;
    return file;
  }

  RandomFile FrameBased() {
    RandomFile file;
    const std::string line_end = OneIn(2) ? "\r\n" : "\n";
    if (OneIn(8)) {
      file.bytes += "Fordította: Kovács Péter" + line_end;
      file.reasons.emplace_back(kSkippedTextReason);
    }
    const int count = 1 + Below(15);
    std::int64_t at = Below(500);
    for (int row = 1; row <= count; ++row) {
      const std::int64_t start = at + Below(50);
      const std::int64_t end = start + 1 + Below(100);
      at = end;
      ExpectedRow expected{std::to_string(start), std::to_string(end), FrameText()};
      std::string start_written = expected.start;
      std::string end_written = expected.end;
      if (row == 1 && OneIn(5)) {
        // Starts before the film.
        start_written = "-" + std::to_string(1 + Below(200));
        expected.start = "0";
        if (OneIn(2)) {
          end_written = "-" + std::to_string(Below(100));
          expected.end = "0";
        }
      }
      if (OneIn(10))
        start_written += OneIn(2) ? ".5" : ",25";
      if (OneIn(10))
        end_written += ".04";
      if (start_written != expected.start || end_written != expected.end)
        file.reasons.emplace_back(kFrameRepairReason);
      const bool line_end_after = row < count || !OneIn(3);
      std::string text_written = expected.text;
      // A line break written as a CR alone (pasted from elsewhere) reads as the line break it is.
      if (const std::size_t bar = text_written.find('|');
          line_end_after && bar != std::string::npos && bar + 1 < text_written.size() && OneIn(4)) {
        text_written[bar] = '\r';
      }
      file.bytes +=
          (OneIn(15) ? "{{" : "{") + start_written + "}{" + end_written + "}" + text_written;
      if (line_end_after)
        file.bytes += line_end;
      if (row < count && OneIn(10))
        file.bytes += line_end;
      file.rows.push_back(std::move(expected));
    }
    return file;
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool OneIn(int n) { return Below(n) == 0; }

  template <std::size_t N>
  std::string_view Pick(const std::string_view (&choices)[N]) {
    return choices[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }

  // A word: it begins with a letter, so that no line is a number or a time line.
  std::string Word() {
    static constexpr std::string_view kLetters[] = {"a", "e", "k", "s", "t", "z", "A",
                                                    "M", "á", "é", "í", "ó", "ö", "ő",
                                                    "ú", "ü", "ű", "Ő", "Ű"};
    static constexpr std::string_view kMore[] = {"a", "n", "r", "8", "0", "'", "-", "ő", "é", "?"};
    static constexpr std::string_view kEnds[] = {"", "", "", ".", ",", "!", "?", ":", "..."};
    std::string word(Pick(kLetters));
    for (int i = Below(6); i > 0; --i)
      word += Pick(kMore);
    word += Pick(kEnds);
    if (OneIn(8)) {
      static constexpr std::string_view kTags[] = {"i", "b", "u"};
      const std::string_view tag = Pick(kTags);
      word = "<" + std::string(tag) + ">" + word + "</" + std::string(tag) + ">";
    }
    return word;
  }

  std::string Words(int most, std::string_view blank) {
    std::string line = Word();
    for (int i = Below(most); i > 0; --i)
      line += std::string(blank) + Word();
    return line;
  }

  // The lines of a SubRip text: none (an empty text), or up to three, an empty line between
  // two of them now and then.
  std::vector<std::string> SubRipLines() {
    if (OneIn(8))
      return {""};
    std::vector<std::string> lines;
    for (int i = 1 + Below(3); i > 0; --i)
      lines.push_back(Words(3, " "));
    if (lines.size() >= 2 && OneIn(6))
      lines.insert(lines.begin() + 1, "");
    return lines;
  }

  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
      text += (i > 0 ? "|" : "") + lines[i];
    return text;
  }

  // A frame-based text: its lines joined by "|", blanks as typed.
  std::string FrameText() {
    if (OneIn(8))
      return "";
    static constexpr std::string_view kStarts[] = {"", "", "", "", "{y:i}", "{Y:b}", "|", " "};
    static constexpr std::string_view kBlanks[] = {" ", " ", " ", "  "};
    std::string text(Pick(kStarts));
    const int lines = 1 + Below(3);
    for (int i = 0; i < lines; ++i) {
      if (i > 0)
        text += OneIn(6) ? "||" : "|";
      text += Words(3, Pick(kBlanks));
    }
    return text;
  }

  std::mt19937 random_;
};

}  // namespace formats::testing
