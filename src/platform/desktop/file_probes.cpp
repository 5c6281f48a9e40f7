/*
 * Answers questions about folders without throwing: each probe passes a std::error_code, so a path
 * that cannot be examined reads as absent or empty. FileWindowStart chains the probes. It takes
 * the document folder, or else the working folder, and StartFolder walks it up to the nearest
 * existing folder, falling back to HomeFolder and then to "/".
 */
#include "platform/desktop/file_probes.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace desktop {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::optional<std::filesystem::path> NearestExistingFolder(const std::filesystem::path& folder) {
  std::filesystem::path at = folder.lexically_normal();
  // Each pass drops the last component. At the root, parent_path returns the path itself, which
  // ends the walk; a relative path such as "a/b" goes to "a" and then to "", which ends it too.
  while (!at.empty()) {
    if (IsFolder(at)) {
      // lexically_normal keeps a trailing separator as an empty filename. has_relative_path keeps
      // "/" itself from being cut down.
      if (!at.has_filename() && at.has_relative_path()) {
        at = at.parent_path();  // "a/b/" is shown as "a/b"
      }
      return at;
    }
    std::filesystem::path parent = at.parent_path();
    if (parent == at) {
      break;
    }
    at = std::move(parent);
  }
  return std::nullopt;
}

std::filesystem::path StartFolder(const std::filesystem::path& wanted,
                                  const std::filesystem::path& home) {
  if (std::optional<std::filesystem::path> found = NearestExistingFolder(wanted)) {
    return *found;
  }
  if (IsFolder(home)) {
    return home;
  }
  return "/";
}

std::filesystem::path WorkingFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::filesystem::path() : folder;
}

std::filesystem::path FileWindowStart(const std::filesystem::path& document_folder) {
  return StartFolder(document_folder.empty() ? WorkingFolder() : document_folder, HomeFolder());
}

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return home;
  }
  // sysconf returns -1 when the limit is indeterminate, and 16384 bytes are taken then.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return {};
}

}  // namespace desktop
