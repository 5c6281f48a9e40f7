/*
 * Associates SubRip files with the running program on a Linux desktop. AssociateSubRipFiles checks
 * the program path, writes the text from DesktopEntryText with WriteFileAtomic, has xdg-mime make
 * that entry the default through setup.run, and then reads the default back through
 * DefaultEntryNow. The read-back asks `xdg-mime query default` through setup.read first and falls
 * back to parsing the user's mimeapps.list with DefaultInMimeAppsList. The three path helpers at
 * the end give a caller the program, folder and list to put into an AssociationSetup.
 */
#include "platform/desktop/association.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/desktop/atomic_writer.h"
#include "platform/desktop/file_probes.h"
#include "platform/desktop/line_reader.h"

namespace desktop {
namespace {

// One argument of an Exec key. Quoted only when it holds a character that the key reserves,
// with the characters that quoting leaves special escaped: xdg-open without a desktop
// environment takes the key's first word as the program as it stands, quotes and all. Then
// written as a desktop entry string (backslashes doubled) with '%' doubled as field codes
// require.
std::string ExecArgument(std::string_view argument) {
  // Shell and quoting characters. A blank, a tab or a newline also forces quotes, and so does an
  // empty argument, which would otherwise vanish from the Exec line.
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string quoted;
  if (argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos) {
    quoted = "\"";
    for (const char c : argument) {
      // Inside double quotes only these four stay special, so each one gets a backslash.
      if (c == '"' || c == '`' || c == '$' || c == '\\') {
        quoted += '\\';
      }
      quoted += c;
    }
    quoted += '"';
  } else {
    quoted = argument;
  }
  std::string out;
  // The second pass runs over the already quoted text, so backslashes added by the first pass are
  // doubled too: /a$b becomes "/a\$b" and then "/a\\$b".
  for (const char c : quoted) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '%') {
      out += "%%";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

// The program path is escaped, while the " %f" after it is a real field code standing for one file
// name. Both MIME types end with ';', as list values require.
std::string DesktopEntryText(const std::filesystem::path& program) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Vemko\n"
         "Exec=" +
         ExecArgument(program.string()) +
         " %f\n"
         "Icon=vemko\n"
         "Terminal=false\n"
         "MimeType=" +
         std::string(kSubRipMimeType) + ";" + std::string(kFrameBasedMimeType) +
         ";\n"
         "Categories=AudioVideo;Video;\n";
}

namespace {

// Strips blanks, tabs and line ends from both ends; text made only of those gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    return {};
  }
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Takes the result by value, so fields already set, such as desktop_file, stay in the returned
// failure.
AssociationResult Failed(AssociationResult result, AssociationFailure failure, std::string error) {
  result.ok = false;
  result.failure = failure;
  result.error = std::move(error);
  return result;
}

// The default for the SubRip type as the desktop sees it now.
std::string DefaultEntryNow(const AssociationSetup& setup) {
  // An empty read function goes straight to the list file.
  if (setup.read) {
    const CommandOutput asked = setup.read({"xdg-mime", "query", "default", kSubRipMimeType});
    if (asked.outcome == RunOutcome::kSucceeded) {
      const std::string_view output = asked.output;
      // Only the first line counts. Without a newline, find gives npos and substr keeps the whole
      // output.
      const std::string_view first_line = output.substr(0, output.find('\n'));
      return std::string(Trimmed(first_line));
    }
  }
  // When xdg-mime cannot answer and no list path is known, the default is reported as unset.
  if (setup.mimeapps_list.empty()) {
    return "";
  }
  const FileBytes list = ReadFileBytes(setup.mimeapps_list);
  // An unreadable list counts as giving no default.
  return list.ok() ? DefaultInMimeAppsList(list.bytes, kSubRipMimeType) : std::string();
}

}  // namespace

std::string DefaultInMimeAppsList(std::string_view text, std::string_view mime_type) {
  // Keys before any group header, or in any other group, are ignored.
  bool in_defaults = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // Moves past the current line; a last line without a newline empties the text and ends the
    // loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.starts_with('[')) {
      // Every header switches the group, so a later group ends the defaults section.
      in_defaults = line == "[Default Applications]";
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!in_defaults || equals == std::string_view::npos ||
        Trimmed(line.substr(0, equals)) != mime_type) {
      continue;
    }
    // The value is a semicolon list whose empty items are skipped: " ; a.desktop;b.desktop" yields
    // a.desktop.
    std::string_view entries = line.substr(equals + 1);
    while (!entries.empty()) {
      const std::size_t semicolon = entries.find(';');
      const std::string_view entry = Trimmed(entries.substr(0, semicolon));
      if (!entry.empty()) {
        return std::string(entry);
      }
      entries =
          semicolon == std::string_view::npos ? std::string_view() : entries.substr(semicolon + 1);
    }
    // The first matching key decides even when its list is empty; later lines with the same key
    // are not read.
    return "";
  }
  return "";
}

AssociationResult AssociateSubRipFiles(const AssociationSetup& setup) {
  AssociationResult result;
  const std::string program = setup.program.string();
  // A relative path would not name the program when it is launched, and a line break would end the
  // Exec key early.
  if (!setup.program.is_absolute() || program.find_first_of("\r\n") != std::string::npos) {
    return Failed(std::move(result), AssociationFailure::kBadProgramPath,
                  "the program's file name cannot go into a desktop entry: " + program);
  }
  if (setup.applications_dir.empty()) {
    return Failed(std::move(result), AssociationFailure::kNoApplicationsFolder,
                  "no folder for the desktop entry");
  }
  // Set before any later failure, so the result still names the entry's file.
  result.desktop_file = setup.applications_dir / kDesktopEntryName;
  std::error_code ec;
  // A folder that already exists is not an error; ec is set only when creation fails.
  std::filesystem::create_directories(setup.applications_dir, ec);
  if (ec) {
    return Failed(std::move(result), AssociationFailure::kEntryNotWritten,
                  "cannot create " + setup.applications_dir.string() + ": " + ec.message());
  }
  if (WriteResult written = WriteFileAtomic(result.desktop_file, DesktopEntryText(setup.program));
      !written) {
    return Failed(std::move(result), AssociationFailure::kEntryNotWritten, written.error);
  }
  // A missing run function is handled like xdg-mime not being found.
  const RunOutcome outcome =
      setup.run ? setup.run({"xdg-mime", "default", kDesktopEntryName, kSubRipMimeType})
                : RunOutcome::kNotStarted;
  if (outcome == RunOutcome::kNotStarted) {
    return Failed(std::move(result), AssociationFailure::kNoXdgMime, "xdg-mime is not installed");
  }
  if (outcome == RunOutcome::kFailed) {
    return Failed(std::move(result), AssociationFailure::kDefaultNotSet,
                  "xdg-mime could not make the program the default for .srt files");
  }
  // Checked because xdg-mime may report success while the default still names another entry. The
  // comparison is by exact name.
  result.default_entry = DefaultEntryNow(setup);
  if (result.default_entry != kDesktopEntryName) {
    // The message is made before the result is handed on: the arguments of one call may be
    // evaluated in any order.
    std::string error =
        "the default for .srt files is " +
        (result.default_entry.empty() ? std::string("not set") : result.default_entry);
    return Failed(std::move(result), AssociationFailure::kNotTheDefault, std::move(error));
  }
  result.ok = true;
  return result;
}

std::filesystem::path ProgramFile() {
  std::error_code ec;
  // The kernel's link to the running executable; ec is set when it cannot be read.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : program;
}

std::filesystem::path UserApplicationsFolder() {
  // Only an absolute XDG_DATA_HOME counts; an unset, empty or relative value falls back to the
  // home folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
    return std::filesystem::path(data) / "applications";
  }
  const std::filesystem::path home = HomeFolder();
  return home.empty() ? home : home / ".local" / "share" / "applications";
}

std::filesystem::path UserMimeAppsList() {
  // The same rule as for XDG_DATA_HOME: only an absolute value is used.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
    return std::filesystem::path(config) / "mimeapps.list";
  }
  const std::filesystem::path home = HomeFolder();
  return home.empty() ? home : home / ".config" / "mimeapps.list";
}

}  // namespace desktop
