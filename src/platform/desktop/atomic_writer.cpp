/*
 * Implements the writer. The constructor resolves a symbolic link, checks the target, removes
 * stale temporaries and creates a fresh temporary file with O_EXCL, or switches to in-place mode
 * when the folder refuses it. Append buffers up to 64 KiB and sends larger writes straight to the
 * temporary file. Commit flushes, copies the old mode, syncs, closes, renames and then syncs the
 * folder. Every failure records its message in error_ through Fail, which makes ok() false and
 * turns the later steps into no-ops until Discard removes the temporary file. The free functions
 * keep the decisions and the /proc parsing apart from the file operations.
 */
#include "platform/desktop/atomic_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <system_error>

namespace desktop {
namespace {

// 64 KiB: the most buffer_ holds before it is written out, except in place.
constexpr std::size_t kBufferBytes = std::size_t{64} << 10;
// Only EEXIST leads to another try with a new tag.
constexpr int kNameAttempts = 100;
// Room left in a 255-byte file name for the dot, the tag and ".tmp".
constexpr std::size_t kTempStemBytes = 200;
// Sixteen hex digits cover all 64 bits of a tag.
constexpr std::size_t kTagDigits = 16;
constexpr std::string_view kTempSuffix = ".tmp";

// Fixed-width lowercase hex with the lowest digit last: 255 gives fourteen zeros and then "ff".
std::string Hex(std::uint64_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(kTagDigits, '0');
  for (int i = static_cast<int>(kTagDigits) - 1; i >= 0; --i) {
    out[static_cast<std::size_t>(i)] = kDigits[value & 15];
    value >>= 4;
  }
  return out;
}

// Cuts a long name to 200 bytes, so "." + stem + "." + tag + ".tmp" is at most 1+200+1+16+4 = 222
// bytes.
std::string TempStem(std::string_view target_name) {
  return std::string(target_name.substr(0, kTempStemBytes));
}

// The file a write to `target` really replaces: a symbolic link is followed to its file.
std::filesystem::path ResolveTarget(const std::filesystem::path& target) {
  std::error_code ec;
  // Only a link is resolved; on any error the path stays as given.
  if (std::filesystem::is_symlink(target, ec)) {
    std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ec);
    if (!ec) {
      return resolved;
    }
  }
  return target;
}

// Makes the directory entry of a rename durable; a failure here loses nothing already written.
void SyncFolder(const std::filesystem::path& folder) {
  // An empty parent means the target was a bare name in the working folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// These errors mean the folder refuses a new file, so in-place writing may be tried. Others, such
// as ENOSPC, lead to a refusal.
bool IsPermissionError(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

// Compares seconds, then nanoseconds; equal times are not before.
bool Before(const std::timespec& a, const std::timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Writes all of `bytes` at `offset`; the error number of a failure, or 0.
int WriteAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (wrote > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(wrote));
      offset += wrote;
      continue;
    }
    // A zero-byte write makes no progress, so it is reported as a full disk rather than looping.
    // EINTR retries.
    const int error = wrote == 0 ? ENOSPC : errno;
    if (error != EINTR) {
      return error;
    }
  }
  return 0;
}

// The whole content of an open file, read from its start; false when it cannot be read.
bool ReadAll(int fd, std::string& out) {
  // pread from offset 0 ignores the descriptor's own position.
  out.clear();
  char chunk[1 << 16];
  off_t offset = 0;
  for (;;) {
    const ssize_t got = ::pread(fd, chunk, sizeof chunk, offset);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if (got == 0) {
      return true;
    }
    out.append(chunk, static_cast<std::size_t>(got));
    offset += got;
  }
}

// Puts `bytes` as the whole content of an open file; the error number of a failure, or 0.
int PutContent(int fd, std::string_view bytes) {
  int error = WriteAt(fd, bytes, 0);
  // Truncating after the write drops the old tail when the new content is shorter.
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    error = errno;
  }
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) {
    error = errno;
  }
  return error;
}

}  // namespace

// An existing target that may not be written is refused whatever temp_error is. A created
// temporary gives kReplace. EACCES on the temporary gives kInPlace with a writable existing
// target, but kRefuse when there is no target to write over.
WriteWay ChooseWriteWay(bool target_exists, bool target_writable, int temp_error) {
  if (target_exists && !target_writable) {
    return WriteWay::kRefuse;
  }
  if (temp_error == 0) {
    return WriteWay::kReplace;
  }
  return target_exists && IsPermissionError(temp_error) ? WriteWay::kInPlace : WriteWay::kRefuse;
}

bool IsWritableFile(unsigned mode, bool access_allows) {
  // 0222 masks all three write bits, so mode 0444 is refused even when access says yes, as it does
  // for the superuser.
  return (mode & 0222) != 0 && access_allows;
}

bool IsTemporaryNameFor(std::string_view name, std::string_view target_name) {
  const std::string stem = TempStem(target_name);
  // For target "a.srt" this is 1+5+1+16+4 = 27 bytes.
  const std::size_t length = 1 + stem.size() + 1 + kTagDigits + kTempSuffix.size();
  // Length is checked first, so the indexing below stays in range.
  if (stem.empty() || name.size() != length || name[0] != '.' ||
      name.substr(1, stem.size()) != stem || name[1 + stem.size()] != '.' ||
      !name.ends_with(kTempSuffix)) {
    return false;
  }
  const std::string_view tag = name.substr(2 + stem.size(), kTagDigits);
  return tag.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void RemoveStaleTemporaries(const std::filesystem::path& target, std::timespec program_start) {
  const std::string target_name = target.filename().string();
  if (target_name.empty()) {
    return;
  }
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::error_code ec;
  std::filesystem::directory_iterator entries(folder, ec);
  for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
    const std::filesystem::path& path = entries->path();
    if (!IsTemporaryNameFor(path.filename().string(), target_name)) {
      continue;
    }
    struct stat info {};
    // lstat keeps a matching link from being followed. A file changed since this program started
    // is kept, and with a start time at the epoch nothing is removed.
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        Before(info.st_mtim, program_start)) {
      ::unlink(path.c_str());
    }
  }
}

std::timespec ProgramStartTime() {
  // The process's start in clock ticks after boot (the 22nd field, counted after the command
  // name, which is in parentheses and may hold blanks), and the boot time in seconds.
  std::ifstream stat_file("/proc/self/stat");
  std::string line;
  std::getline(stat_file, line);
  // rfind, because the command name may itself hold ')'.
  const std::size_t name_end = line.rfind(')');
  if (name_end == std::string::npos) {
    return {};
  }
  std::istringstream fields(line.substr(name_end + 1));
  std::string field;
  // Counting from 3, the first field after the name, this leaves field holding field 22. A short
  // line fails the stream instead.
  for (int index = 3; index <= 22 && fields >> field; ++index) {
  }
  std::uint64_t ticks = 0;
  // A short line or a non-numeric field gives the epoch.
  if (!fields ||
      std::from_chars(field.data(), field.data() + field.size(), ticks).ec != std::errc{})
    return {};

  std::ifstream system_stat("/proc/stat");
  std::int64_t boot = -1;
  std::string key;
  // Reads each line's first word, skipping the rest of the line, until btime.
  while (system_stat >> key) {
    if (key == "btime") {
      system_stat >> boot;
      break;
    }
    system_stat.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  const long hz = ::sysconf(_SC_CLK_TCK);
  if (boot < 0 || hz <= 0) {
    return {};
  }
  const auto per_second = static_cast<std::uint64_t>(hz);
  std::timespec start{};
  // Boot at 1000 s with 250 ticks at 100 Hz gives 1002 s and 500000000 ns.
  start.tv_sec = static_cast<std::time_t>(boot + static_cast<std::int64_t>(ticks / per_second));
  start.tv_nsec = static_cast<long>((ticks % per_second) * 1000000000u / per_second);
  return start;
}

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& target)
    : target_(ResolveTarget(target)) {
  // A path such as "dir/" has no file name to write.
  if (target_.filename().empty()) {
    Fail("no file name in " + target.string(), EINVAL);
    return;
  }
  struct stat existing {};
  bool exists = false;
  bool writable = true;
  // A missing target is allowed: exists stays false and writable stays true.
  if (::stat(target_.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) {
      error_ = "cannot write " + target_.string() + ": not a regular file";
      return;
    }
    exists = true;
    keep_mode_ = true;
    // Includes the setuid, setgid and sticky bits; Commit puts them on the new file.
    mode_ = existing.st_mode & 07777;
    // AT_EACCESS checks the effective user, the one that will open the file.
    writable = IsWritableFile(mode_, ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) == 0);
  }
  // A temp_error of 0 asks only whether the target itself may be written.
  if (ChooseWriteWay(exists, writable, 0) == WriteWay::kRefuse) {
    Fail("cannot write " + target_.string(), EACCES);
    return;
  }

  RemoveStaleTemporaries(target_, ProgramStartTime());
  const std::string stem = TempStem(target_.filename().string());
  std::random_device random;
  const std::filesystem::path folder = target_.parent_path();
  int temp_error = 0;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::uint64_t tag =
        (std::uint64_t{random()} << 32) ^ random() ^ static_cast<std::uint64_t>(::getpid());
    temp_ = folder / ("." + stem + "." + Hex(tag) + std::string(kTempSuffix));
    // O_EXCL with O_NOFOLLOW fails on any existing name or link, so nothing already there is
    // reused. The umask reduces 0666, and an existing target's mode replaces it in Commit.
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    temp_error = fd_ >= 0 ? 0 : errno;
    if (temp_error != EEXIST) {
      break;
    }
  }
  if (fd_ >= 0) {
    buffer_.reserve(kBufferBytes);
    return;
  }
  // Leaves Discard nothing to unlink.
  temp_.clear();
  if (ChooseWriteWay(exists, writable, temp_error) == WriteWay::kInPlace) {
    // fd_ stays -1; CommitInPlace opens the target itself.
    in_place_ = true;
    return;
  }
  Fail("cannot create a file beside " + target_.string(), temp_error);
}

AtomicFileWriter::~AtomicFileWriter() {
  // A committed writer has already closed its file, and on failure removed it.
  if (!finished_) {
    Discard();
  }
}

void AtomicFileWriter::Fail(std::string_view what, int error) {
  // Only the first failure is kept, so the message names the step that broke.
  if (error_.empty()) {
    error_ = std::string(what) + ": " + std::generic_category().message(error);
  }
}

void AtomicFileWriter::Append(std::string_view bytes) {
  if (!ok() || finished_) {
    return;
  }
  // In place nothing reaches the target before Commit().
  if (!in_place_ && buffer_.size() + bytes.size() > kBufferBytes) {
    // The buffer would overflow, so it is written out first. A chunk of 64 KiB or more then goes
    // straight through without being copied.
    Flush();
    if (bytes.size() >= kBufferBytes) {
      WriteAll(bytes);
      return;
    }
  }
  buffer_.append(bytes);
}

void AtomicFileWriter::WriteAll(std::string_view bytes) {
  // Ends at the first error other than EINTR, since Fail makes ok() false.
  while (ok() && !bytes.empty()) {
    const ssize_t wrote = ::write(fd_, bytes.data(), bytes.size());
    if (wrote > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(wrote));
      continue;
    }
    const int error = wrote == 0 ? ENOSPC : errno;
    if (error != EINTR) {
      Fail("cannot write " + target_.string(), error);
    }
  }
}

void AtomicFileWriter::Flush() {
  WriteAll(buffer_);
  buffer_.clear();
}

// Both fields are reset, so a second call does nothing.
void AtomicFileWriter::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

void AtomicFileWriter::CommitInPlace() {
  // Read and write when allowed, so that the old content can be put back after a failure.
  bool can_restore = true;
  // O_NONBLOCK keeps the open from waiting on a FIFO placed at the name since the constructor ran;
  // the fstat check below rejects it.
  int fd = ::open(target_.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  // Only EACCES falls back to write-only, which gives up the restore.
  if (fd < 0 && errno == EACCES) {
    can_restore = false;
    fd = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  }
  if (fd < 0) {
    const int error = errno;
    Fail("cannot write " + target_.string(), error);
    return;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    error_ = "cannot write " + target_.string() + ": not a regular file";
    return;
  }
  std::string old;
  // The old content is read before anything is written; a failed read only disables the restore.
  can_restore = can_restore && ReadAll(fd, old);
  const int error = PutContent(fd, buffer_);
  if (error != 0) {
    Fail("cannot write " + target_.string(), error);
    if (can_restore && PutContent(fd, old) != 0) {
      error_ += "; its old content could not be written back";
    }
  }
  // A close error is reported only when the writes succeeded.
  if (::close(fd) != 0 && error == 0) {
    const int close_error = errno;
    Fail("cannot write " + target_.string(), close_error);
  }
  buffer_.clear();
}

WriteResult AtomicFileWriter::Commit() {
  // Later calls report the outcome of the first one.
  if (finished_) {
    return {ok(), error_};
  }
  // Set first, so the destructor does nothing; this call discards on failure itself.
  finished_ = true;
  if (ok() && in_place_) {
    CommitInPlace();
    return {ok(), error_};
  }
  if (ok()) {
    Flush();
  }
  // The mode goes onto the open temporary before the rename, so the target never appears with the
  // default mode.
  if (ok() && keep_mode_ && ::fchmod(fd_, static_cast<mode_t>(mode_)) != 0) {
    const int error = errno;
    Fail("cannot set the permissions of " + target_.string(), error);
  }
  // Some file systems cannot sync (EINVAL); their data still reaches the file on close.
  if (ok() && ::fsync(fd_) != 0 && errno != EINVAL) {
    const int error = errno;
    Fail("cannot write " + target_.string(), error);
  }
  if (ok()) {
    // fd_ is reset before closing, so Discard cannot close the descriptor a second time.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
      const int error = errno;
      Fail("cannot write " + target_.string(), error);
    }
  }
  // rename swaps the target in one step: readers see either the old content or the new.
  if (ok() && ::rename(temp_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    Fail("cannot replace " + target_.string(), error);
  }
  if (!ok()) {
    Discard();
    return {false, error_};
  }
  // After the rename the temporary name no longer exists.
  temp_.clear();
  SyncFolder(target_.parent_path());
  return {};
}

WriteResult WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes) {
  // The writer's destructor runs after Commit, so a failed write leaves no temporary file behind.
  AtomicFileWriter writer(target);
  writer.Append(bytes);
  return writer.Commit();
}

}  // namespace desktop
