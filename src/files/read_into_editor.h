// Reading the chosen file into the editor's table as the open driver does it: the main text
// into an emptied table, or the second text onto the rows from the first one on, with the
// table's controls detached and InternalUpdate raised while the reader runs.
#pragma once

#include <filesystem>
#include <string>

#include "files/reader.h"
#include "platform/desktop/line_reader.h"

namespace shell {
class Program;
}

namespace files {

// Reads `file` as the text of TextSlot ("1" main, "2" second). Afterwards the first row is
// current, the gauge is hidden and InternalUpdate is as before; the result list of the problems
// found is shown then, over the rows read (ShowRowsReadAndReport).
SubtitleRead ReadFileIntoEditor(shell::Program& program, const std::filesystem::path& file);
// What a read put into the table, shown before the list of its problems comes over it: the
// gauge hidden, the grid from the first row and, for a file the editor reads, the row panel with
// that row and the commands of the rows' time base; then the list, when it is due. The cursor
// is put back where the read left it (a join reads its second part after the first).
void ShowRowsReadAndReport(shell::Program& program, const SubtitleRead& read);
// The same, giving the kind code only: for CurrentFilePath, and for a file given as a path
// (CurrentFilePath is left as it is).
std::string ReadIntoEditor(shell::Program& program);
std::string ReadIntoEditor(shell::Program& program, const std::filesystem::path& file);

// The message for a file of no usable kind ("" or "4").
void ShowUnusableFileMessage(shell::Program& program);

// The message for a file whose read ran out of memory, naming it.
void ShowOutOfMemoryMessage(shell::Program& program, const std::filesystem::path& file);

// The message for a file that could not be read at all (missing, a folder, no permission, over
// the size the reader takes), naming it.
void ShowUnreadableFileMessage(shell::Program& program, const std::filesystem::path& file,
                               desktop::FileError error);

// Why a read gave no rows: the file could not be read, memory ran out, or it holds no subtitle
// the editor reads. Each message but the last names the file.
void ShowReadFailure(shell::Program& program, const std::filesystem::path& file,
                     const SubtitleRead& read);

// Whether `file` is there to be read whole: a regular file that can be opened, within the size
// the reader takes. When it is not, says why, naming it.
bool CheckFileReadable(shell::Program& program, const std::filesystem::path& file);

}  // namespace files
