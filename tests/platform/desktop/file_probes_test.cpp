/*
 * Checks the desktop file probes IsFolder, NearestExistingFolder, StartFolder, FileWindowStart and
 * HomeFolder against a real temporary folder. The fixture fills the folder with a plain file, a
 * hidden file, nested folders, a link to a file, a link to a folder and a FIFO, so each probe
 * meets every kind of entry. Tests that depend on HOME or the working folder change them only for
 * their own scope, through ScopedEnv and WorkingFolderScope, which put the old values back.
 */
#include "platform/desktop/file_probes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/temp_folder.h"
#include "support/working_folder.h"

namespace desktop {
namespace {

using desktop_test::TempFolder;
using desktop_test::WriteBytes;

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied before anything changes, because the string getenv returns may be
  // overwritten by a later setenv or unsetenv. A null value unsets the variable, which lets a test
  // check the unset case.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    if (value == nullptr) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value, 1);
    }
  }
  // Copying is deleted so two destructors cannot both restore the same variable.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the caller's pointer is kept, so the name it points to must outlive this object; the
  // string literals used here do.
  const char* name_;
  // Empty when the variable was unset before, so the destructor unsets it instead of setting it to
  // an empty value.
  std::optional<std::string> old_;
};

class FileProbes : public testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(folder_ / "film cd1.srt", "x");
    WriteBytes(folder_ / ".hidden.srt", "x");
    std::filesystem::create_directory(folder_ / "sub");
    std::filesystem::create_directory(folder_ / "sub" / "deeper");
    // One link points at a file and one at a folder, so the cases below show that a link is judged
    // by what it points to.
    std::filesystem::create_symlink(folder_ / "film cd1.srt", folder_ / "link.srt");
    std::filesystem::create_symlink(folder_ / "sub", folder_ / "link-to-sub");
    ::mkfifo((folder_ / "fifo.srt").c_str(), 0600);
  }
  TempFolder folder_;
};

TEST_F(FileProbes, OnlyFoldersCountAsFolders) {
  struct Case {
    const char* name;
    std::filesystem::path path;
    bool folder;
  };
  // A trailing separator changes nothing. A path that continues past a file is simply not a
  // folder, and so are a missing path and an empty one.
  const std::vector<Case> cases = {
      {"plain file", folder_ / "film cd1.srt", false},
      {"hidden file", folder_ / ".hidden.srt", false},
      {"link to a file", folder_ / "link.srt", false},
      {"folder", folder_ / "sub", true},
      {"link to a folder", folder_ / "link-to-sub", true},
      {"folder with a trailing separator", folder_ / "sub" / "", true},
      {"FIFO", folder_ / "fifo.srt", false},
      {"missing", folder_ / "film cd2.srt", false},
      {"under a file", folder_ / "film cd1.srt" / "x", false},
      {"empty path", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsFolder(c.path), c.folder);
  }
}

TEST_F(FileProbes, NearestExistingFolderWalksUpToOneThatExists) {
  struct Case {
    const char* name;
    std::filesystem::path wanted;
    std::optional<std::filesystem::path> found;
  };
  // The expected answer for each wanted path. A file in the way is passed over like a missing
  // folder. The result comes back normalized, so sub/deeper/../gone gives sub and not
  // sub/deeper/... An absolute path ends at the root at worst, while an empty path or a relative
  // one that never meets an existing folder gives nullopt.
  const std::vector<Case> cases = {
      {"existing", folder_ / "sub" / "deeper", folder_ / "sub" / "deeper"},
      {"trailing separator", folder_ / "sub" / "", folder_ / "sub"},
      {"gone", folder_ / "sub" / "gone" / "too", folder_ / "sub"},
      {"a file in the way", folder_ / "film cd1.srt" / "x", folder_.path()},
      {"dot segments", folder_ / "sub" / "deeper" / ".." / "gone", folder_ / "sub"},
      {"nothing left", "/no-such-folder-vemko/x", std::filesystem::path("/")},
      {"empty", "", std::nullopt},
      {"relative and gone", "no-such-folder-vemko/x", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NearestExistingFolder(c.wanted), c.found);
  }
}

TEST_F(FileProbes, StartFolderFallsBackToHomeThenRoot) {
  const std::filesystem::path home = folder_ / "sub";
  // The nearest existing folder wins: a missing folder under folder_ gives folder_ itself, not
  // home. Only an empty wanted path falls back to home, and a home that is missing or empty falls
  // back to the root.
  EXPECT_EQ(StartFolder(folder_ / "sub" / "deeper", home), folder_ / "sub" / "deeper");
  EXPECT_EQ(StartFolder(folder_ / "gone", home), folder_.path());
  EXPECT_EQ(StartFolder("", home), home);
  EXPECT_EQ(StartFolder("", folder_ / "no-home"), std::filesystem::path("/"));
  EXPECT_EQ(StartFolder("", ""), std::filesystem::path("/"));
}

// A program started in the folder of the user's subtitles offers that folder until a subtitle
// gives its own; the home folder comes only when the working folder is gone.
TEST_F(FileProbes, FileWindowsStartInTheDocumentsFolderElseInTheWorkingFolder) {
  std::filesystem::create_directory(folder_ / "work");
  std::filesystem::create_directory(folder_ / "home");
  // HOME points at a folder made here, so the last case can tell the home fallback apart from any
  // other folder.
  ScopedEnv home("HOME", (folder_ / "home").c_str());
  struct Case {
    const char* name;
    std::filesystem::path document_folder;
    std::filesystem::path shown;
  };
  const std::vector<Case> cases = {
      {"no subtitle yet", "", folder_ / "work"},
      {"a subtitle's folder", folder_ / "sub", folder_ / "sub"},
      {"a subtitle's folder that is gone", folder_ / "sub" / "gone", folder_ / "sub"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The working folder is set anew for each case and restored after it, so no case runs in a
    // folder left by another.
    test_support::WorkingFolderScope started_in(folder_ / "work");
    EXPECT_EQ(WorkingFolder(), folder_ / "work");
    EXPECT_EQ(FileWindowStart(c.document_folder), c.shown);
  }
  {
    SCOPED_TRACE("working folder removed");
    std::filesystem::create_directory(folder_ / "gone");
    test_support::WorkingFolderScope started_in(folder_ / "gone");
    // Removing the folder the process stands in leaves the working folder unresolvable, which
    // WorkingFolder reports as an empty path; only then does FileWindowStart fall back to HOME.
    std::filesystem::remove(folder_ / "gone");
    EXPECT_EQ(WorkingFolder(), std::filesystem::path());
    EXPECT_EQ(FileWindowStart(""), folder_ / "home");
  }
}

TEST(HomeFolder, PrefersAnAbsoluteHomeVariable) {
  {
    ScopedEnv home("HOME", "/home/somebody");
    EXPECT_EQ(HomeFolder(), std::filesystem::path("/home/somebody"));
  }
  // An unset, empty or relative HOME is passed over. The answer then comes from elsewhere and may
  // be empty, but it must not be relative.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative"}) {
    SCOPED_TRACE(value == nullptr ? "unset" : value);
    ScopedEnv home("HOME", value);
    const std::filesystem::path found = HomeFolder();  // from the password database
    EXPECT_TRUE(found.empty() || found.is_absolute()) << found;
  }
}

}  // namespace
}  // namespace desktop
