// How one side of the translation workspace is checked and written back as a file.
//
// A side in Frame mode is written as a frame-based file, one line a row; a side in Time mode
// as a SubRip file whose entries are spread over the rows as the loaders read them (see
// side_parse.h). Every line, the last one too, ends with CR LF; the texts are written as they
// are held (Windows-1250 bytes).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/notice.h"
#include "timecode/checks.h"
#include "translation/rows/side_parse.h"

namespace translation::rows {

// The check of a side before it is written or when it is asked for.
struct SideCheck {
  bool ok = true;
  // The failing row (from 0) and its message; unset when every row passed.
  std::size_t failed_row = 0;
  std::optional<text::Notice> notice;
};

// Checks the rows in order and stops at the first that fails. In Time mode a row with neither
// time passes and any other row needs two time codes; in any other mode a row needs both frame
// numbers. An empty side is checked as one empty row: it passes in Time mode only.
// `progress` is told the count of rows checked so far plus one after each passing row.
SideCheck CheckSideRows(std::span<const Row> rows, std::string_view mode,
                        const Progress& progress = {});

// "{start}{end}text" and CR LF for every row.
std::string FrameSideBytes(std::span<const Row> rows, const Progress& progress = {});

// A SubRip file that every reader reads as the entries the rows show. An entry is a row with both
// times and the rows without times after it: its number, its time line, the texts of its rows
// in order, then a blank line for each of its rows without text (the blank lines between
// entries, and the empty lines SubRip cannot hold inside a text), at least one before the next
// entry (two after an entry without text: its empty text line and the blank line that ends it).
// Read back, an entry keeps its row count, its texts in its first rows; a blank line added where
// the rows held none comes back as a separator row. The last entry ends with its last text line
// (an entry without text with its empty text line). Rows before the first entry give their texts
// only: the reader passes over them.
std::string SubRipSideBytes(std::span<const Row> rows, const Progress& progress = {});

// The first row (from 0) holding a text that would not come back if the side were written in
// `mode` and read again in its order: a text the reader passes over (a row of text before the
// first subtitle row) or one the reader takes for something else (a text of digits followed by
// one that reads as a time line starts an entry). Unset when every text would come back, and for
// a mode that is neither Time nor Frame.
std::optional<std::size_t> FirstTextLostOnReading(std::span<const Row> rows, std::string_view mode);

}  // namespace translation::rows
