// Small questions about the file system. None of them throws; a path that cannot be examined
// counts as absent.
#pragma once

#include <filesystem>
#include <optional>

namespace desktop {

// A folder is at the path (also behind a symbolic link).
bool IsFolder(const std::filesystem::path& path);

// `folder` itself when it exists, else its nearest existing parent; nullopt for an empty path or
// a relative one none of whose parents exists.
std::optional<std::filesystem::path> NearestExistingFolder(const std::filesystem::path& folder);

// Where a file window starts: `wanted` or its nearest existing parent, else `home`, else "/".
std::filesystem::path StartFolder(const std::filesystem::path& wanted,
                                  const std::filesystem::path& home);

// The folder the process works in: the one the program was started from, as nothing changes it
// while the program runs; empty when it cannot be told.
std::filesystem::path WorkingFolder();

// Where a file window starts: the document's folder while one is known (StartFolder of it),
// else the working folder, else the home folder, else "/".
std::filesystem::path FileWindowStart(const std::filesystem::path& document_folder);

// The user's home folder: $HOME when it is an absolute path, else the password database's entry;
// empty when neither is known.
std::filesystem::path HomeFolder();

}  // namespace desktop
