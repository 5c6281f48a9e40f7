// What kind of subtitle a file holds, judged from its lines, and the byte forms a subtitle
// file may come in (UTF-8 with or without a byte-order mark, UTF-16 and UTF-32 with one, lines
// ended by CR alone), decoded before the lines are looked at.
//
// Kind codes: "1" frame-based ({start}{end}text), "2" SubRip, "3" SubRip in a UTF-16/UTF-32 file
// (ClassifyFileLine), "4" SubViewer-like time lines (hh:mm:ss.cc,hh:mm:ss.cc), "" no kind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace formats {

inline constexpr std::string_view kFrameKind = "1";
inline constexpr std::string_view kSubRipKind = "2";
inline constexpr std::string_view kUnicodeSubRipKind = "3";
inline constexpr std::string_view kSubViewerKind = "4";

// True for the kinds the editor reads ("1", "2", "3").
bool IsEditorKind(std::string_view kind);

// The kind one line shows to the readers, first matching rule:
//   - an empty line has none;
//   - a line beginning with "{" is "1";
//   - a line with a NUL byte has none (a Unicode file is decoded before its lines are looked at,
//     DecodeSubtitleBytes);
//   - a line in the SubViewer time form is "4";
//   - a block number (IsBlockNumber: "1 ", as many files have them, is one, "-3" or "$5" is not)
//     or a SubRip time line of the wide form (a file whose blocks have no numbers) is "2";
//   - any other line has none.
// A whole number of another form is a block number only where a time line follows it
// (IsNumberOfBlock); a reader that finds the kind at a time line asks that of the line before.
// SubRip read from UTF-16 or UTF-32 text is "3": the reader gives that kind from the file's
// encoding (DecodeSubtitleBytes).
std::string ClassifyReadLine(std::string_view line);

// The time base a kind fixes: "Frame" for "1", "Time" for "2" and "3", "" for any other.
std::string_view TimeBaseOfKind(std::string_view kind);

// The SubViewer time form: ":" at positions 3, 6, 15 and 18, "." at 9 and 21, "," at 12,
// in a line long enough for the whole form (23 characters).
bool IsSubViewerTimeLine(std::string_view line);

// A 32-bit whole number as the class library reads one (text::TryStrToInt): leading blanks, an
// optional sign, decimal digits or hexadecimal digits after "$" or "0x", nothing after them.
bool IsWholeNumber(std::string_view line);
// A SubRip block number wherever a line is judged alone: decimal digits of a value up to
// 2147483647 (leading zeros do not count), blanks (and tabs) around them allowed. No sign and no
// hexadecimal form: "-3", "+7", "$5" and "0x1F" are text.
bool IsBlockNumber(std::string_view line);
// A SubRip block number where the line after it is known: a block number, or any whole number
// (IsWholeNumber) right before a time line of the wide form ("+2" before its block's time line).
bool IsNumberOfBlock(std::string_view line, std::string_view next_line);

// The bytes without a leading UTF-8 byte-order mark (EF BB BF).
std::string_view StripUtf8Bom(std::string_view bytes);

// UTF-8 bytes as Windows-1250 text (text::DecodeUtf8Leniently): a character outside the code page
// becomes its close letter or "?", a byte that is no well-formed UTF-8 the Windows-1250 letter it
// is (a file edited with a Windows-1250 editor); byte-order marks (also inside, where files were
// put together) are dropped. The substitutions name every place that differs from the file.
text::DecodedText DecodeUtf8Text(std::string_view bytes);

// A file's bytes as the Windows-1250 text they hold when they are UTF-8; nullopt for any other
// bytes, which are read as they are:
//   - with a byte-order mark, or without one when they hold a multi-byte UTF-8 sequence and
//     nothing that is not UTF-8 (Windows-1250 text with accented letters practically never is),
//     decoded by DecodeUtf8Text;
//   - without a byte-order mark, when they hold UTF-8 lines and lines that are not UTF-8 (files
//     put together from two sources): a line (up to a CR or an LF) that is well-formed UTF-8 is
//     decoded as UTF-8, any other is taken as the Windows-1250 text it is, each of its bytes from
//     80 on noted (text::Substitution::Kind::kWindows1250Line). Such bytes count as UTF-8 lines
//     only where a line writes a letter of Windows-1250 in UTF-8: Windows-1250 text alone stays as
//     it is.
std::optional<text::DecodedText> DecodeIfUtf8Text(std::string_view bytes);

// What a subtitle file's bytes were read as.
enum class TextEncoding {
  kWindows1250,  // the bytes as they are
  kUtf8,         // UTF-8, with a byte-order mark or without one (DecodeIfUtf8Text); without one,
                 // lines that are not UTF-8 may have been read as Windows-1250 text
  kUtf16,        // UTF-16 of either byte order, with its byte-order mark
  kUtf32,        // UTF-32 of either byte order, with its byte-order mark
};

// The kind a file's first line that shows one gives the file (ClassifyReadLine), read from text of
// `encoding`: SubRip read from UTF-16 or UTF-32 text is "3".
std::string ClassifyFileLine(std::string_view line, TextEncoding encoding);

// The kind of a file's bytes as ParseSubtitle finds it: the first line that shows one, the bytes
// decoded as DecodeSubtitleBytes decodes them. Only as many of the first lines are decoded as
// tell the kind, when they tell it without the rest of the file.
std::string KindOfSubtitleBytes(std::string_view bytes);
// The kind, as KindOfSubtitleBytes gives it, from the first bytes of a file: nullopt when no whole
// line of them shows one, or when one before it reads as the rest of the file decides (a CR
// alone; without a byte-order mark, a byte from 80 on).
std::optional<std::string> KindOfFirstLines(std::string_view bytes);

struct SubtitleText {
  TextEncoding encoding = TextEncoding::kWindows1250;
  // The Windows-1250 text, its lines ended by LF or CR LF, with every place where it differs
  // from what the file held (only in decoded text).
  text::DecodedText decoded;
  // The number of LFs in the text, where they were counted on the way (asked for, in Windows-1250
  // text whose line ends stayed as they were).
  std::optional<std::size_t> line_feeds;
};

// A subtitle file's bytes as the text every reader reads, decoded before any line is looked at:
// UTF-16 and UTF-32 with a byte-order mark (characters as text::ComposingDecoder takes them; a
// lone half of a UTF-16 surrogate pair is a character the code page lacks, a UTF-32 value that
// is no character is U+FFFD, U+0000 and U+FEFF are dropped, a last incomplete unit is ignored) and
// UTF-8 (DecodeIfUtf8Text) become the Windows-1250 text they hold, other bytes stay as they are;
// then the line ends are those of EndLinesForReading. With `count_line_feeds`, the LFs are counted
// where that costs no pass of its own.
SubtitleText DecodeSubtitleBytes(std::string bytes, bool count_line_feeds = false);

// The line ends of a text made LF or CR LF, decided from its lines. Where more lines end in a CR
// alone than in LF (an old Mac file, also one that got a CR LF at its end), every CR alone ends a
// line; otherwise a CR alone inside a line (a line break pasted from elsewhere) is a line break
// of its text, "|" as a row holds one, so that the line reads the same on every read. A CR right
// before CR LF (CR CR LF, a CR LF written through a text-mode stream) belongs to that line end,
// and a CR that ends the text ends its last line. The substitutions' places follow the text.
void EndLinesForReading(text::DecodedText& decoded);

}  // namespace formats
