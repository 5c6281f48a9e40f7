// Reading a subtitle file's bytes: the kind, the rows and the problems, as data.
//
// The kind is that of the first line showing one (subtitle_kind.h); the lines are read by the
// parser of their kind (read_session.h), which repairs what it can and lists every problem.
// The bytes are decoded before any line is looked at (DecodeSubtitleBytes): UTF-8 (with a
// byte-order mark, or without one when it holds UTF-8 text, DecodeIfUtf8Text) and UTF-16 and
// UTF-32 with a byte-order mark are read as the Windows-1250 text they hold, with a notice that
// the file is to be saved again (SubRip in UTF-16 or UTF-32 is kind "3", ClassifyFileLine), and
// the line ends are decided from the file's lines (EndLinesForReading). A character the code page
// lacks, a byte of a UTF-8 file that is no UTF-8, and a line of a UTF-8 file read as Windows-1250
// text get an entry naming the row of their line (formats/decode_notes.h).
#pragma once

#include <functional>
#include <string>

#include "formats/read_rows.h"

namespace formats {

// Told the gauge's position as the read goes on: a hundred steps over the file's lines (none
// for a file of fewer than 100 lines). Positions may run past 100.
using ReadProgress = std::function<void(int position)>;

ReadResult ParseSubtitle(std::string bytes, const ReadInput& input, const ReadProgress& progress);

}  // namespace formats
