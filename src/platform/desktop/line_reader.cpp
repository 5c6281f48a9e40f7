#include "platform/desktop/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/base/large_pages.h"

namespace desktop {
namespace {

std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

FileError KindOfOpenError(int error) {
  return error == ENOENT || error == ENOTDIR ? FileError::kNotFound : FileError::kUnreadable;
}

std::string NotRegularText(mode_t mode) {
  if (S_ISDIR(mode)) {
    return "a folder, not a file";
  }
  if (S_ISFIFO(mode)) {
    return "a pipe, not a file";
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return "a device, not a file";
  }
  return "not a regular file";
}

// Closes the descriptor it holds.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads at most `max_bytes`; `whole` makes a longer file an error instead of a prefix.
FileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t max_bytes, bool whole) {
  FileBytes result;
  auto fail = [&result](FileError error, std::string detail) {
    result.error = error;
    result.detail = std::move(detail);
    result.bytes.clear();
    return std::move(result);
  };

  // Look before opening: opening a FIFO for reading would wait for a writer.
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) {
    const int error = errno;
    return fail(KindOfOpenError(error), ErrnoText(error));
  }
  if (!S_ISREG(before.st_mode)) {
    return fail(FileError::kNotRegularFile, NotRegularText(before.st_mode));
  }

  // The path may have been replaced in between: open without blocking and look again.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    const int error = errno;
    return fail(KindOfOpenError(error), ErrnoText(error));
  }
  struct stat opened {};
  if (::fstat(fd.get(), &opened) != 0) {
    const int error = errno;
    return fail(FileError::kUnreadable, ErrnoText(error));
  }
  if (!S_ISREG(opened.st_mode)) {
    return fail(FileError::kNotRegularFile, NotRegularText(opened.st_mode));
  }

  const auto size = static_cast<std::size_t>(opened.st_size > 0 ? opened.st_size : 0);
  if (whole && size > max_bytes) {
    return fail(FileError::kUnreadable, "the file is too large");
  }
  // The size is a hint only: files under /proc report 0, and a file may change while read.
  const std::size_t expected = std::min(size, max_bytes) + 1;
  result.bytes.reserve(expected);
  // A large file's text is held in huge pages where the system gives them (only a hint).
  if (result.bytes.capacity() >= base::kLargeMemoryBytes)
    base::AdviseLargePages(result.bytes.data(), result.bytes.capacity());
  // Up to the size, the text grows a piece at a time just before each piece is read into: the
  // zeros a resize writes are still in the cache when the read writes over them, instead of a
  // pass of their own over the whole file. Past it, the room doubles.
  constexpr std::size_t kPiece = std::size_t{256} << 10;
  std::size_t filled = 0;
  for (;;) {
    if (filled == result.bytes.size()) {
      if (filled >= max_bytes + 1) {
        break;
      }
      const std::size_t room = filled < expected ? std::min(expected, filled + kPiece)
                                                 : std::max<std::size_t>(filled * 2, 4096);
      result.bytes.resize(std::min(max_bytes + 1, room));
    }
    const ssize_t got =
        ::read(fd.get(), result.bytes.data() + filled, result.bytes.size() - filled);
    if (got < 0) {
      const int error = errno;
      if (error == EINTR) {
        continue;
      }
      return fail(FileError::kUnreadable, ErrnoText(error));
    }
    if (got == 0) {
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  if (filled > max_bytes) {
    if (whole) {
      return fail(FileError::kUnreadable, "the file is too large");
    }
    filled = max_bytes;
  }
  result.bytes.resize(filled);
  return result;
}

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& path) {
  return ReadRegularFile(path, kMaxFileBytes, true);
}

FileBytes ReadFilePrefix(const std::filesystem::path& path, std::size_t max_bytes) {
  return ReadRegularFile(path, std::min(max_bytes, kMaxFileBytes), false);
}

std::size_t CountLines(std::string_view bytes) {
  if (bytes.empty()) {
    return 0;
  }
  std::size_t count = 0;
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
    ++count;
    at = static_cast<const char*>(found) + 1;
  }
  return at == end ? count : count + 1;
}

TextLines::TextLines(std::string bytes) : bytes_(std::move(bytes)) {
  if (bytes_.size() > std::numeric_limits<std::uint32_t>::max()) {
    bytes_.resize(std::numeric_limits<std::uint32_t>::max());
  }
  spans_.reserve(CountLines(bytes_));
  const char* const base = bytes_.data();
  const std::size_t total = bytes_.size();
  std::size_t begin = 0;
  while (begin < total) {
    const void* found = std::memchr(base + begin, '\n', total - begin);
    if (found == nullptr) {
      spans_.push_back(
          {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(total - begin)});
      break;
    }
    const auto newline = static_cast<std::size_t>(static_cast<const char*>(found) - base);
    std::size_t end = newline;
    if (end > begin && base[end - 1] == '\r') {
      --end;
    }
    spans_.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin)});
    begin = newline + 1;
  }
}

}  // namespace desktop
