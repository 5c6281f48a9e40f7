/*
 * Tests the routine that makes the program the desktop's default for SubRip files. The routine
 * writes a desktop entry into an applications folder, runs xdg-mime to set the default, and then
 * asks for the default back; when that query cannot run, it reads the user's mimeapps.list
 * instead. The Association fixture swaps both command runners for lambdas that record each argv in
 * runs_ and return scripted outcomes, so the commands and their order can be checked without a
 * desktop. FakeDesktop instead points HOME, the XDG folders and PATH at a temporary folder, so
 * folder lookup and a scripted or installed xdg-mime run end to end.
 */
#include "platform/desktop/association.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/temp_folder.h"

namespace desktop {
namespace {

using desktop_test::ReadBytes;
using desktop_test::TempFolder;
using desktop_test::WriteBytes;

// Returns the Exec line without its line break, or an empty string if no line after the first
// starts with Exec=. The search includes the leading "\n", so a key on the very first line is
// never found. For "[Desktop Entry]\nExec=/a %f\nIcon=x\n", at points at the break before Exec,
// and the length runs up to the next break.
std::string ExecLine(const std::string& entry) {
  const std::size_t at = entry.find("\nExec=");
  return at == std::string::npos ? "" : entry.substr(at + 1, entry.find('\n', at + 1) - at - 1);
}

TEST(DesktopEntryText, DescribesTheProgramForSubRipFiles) {
  // The expected text fixes every key and the key order; %f is the desktop-entry field code for
  // one file name.
  EXPECT_EQ(DesktopEntryText("/opt/vemko/bin/vemko"),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Vemko\n"
            "Exec=/opt/vemko/bin/vemko %f\n"
            "Icon=vemko\n"
            "Terminal=false\n"
            "MimeType=application/x-subrip;text/x-microdvd;\n"
            "Categories=AudioVideo;Video;\n");
}

// The association's entry has the name of the entry that an install puts in share/applications
// (src/app/vemko.desktop.in), and the user's entry hides the installed one: every key it
// writes but Exec, which names the program where it runs, has the installed entry's value, so
// the menu keeps the icon and the program keeps its file types after the association.
TEST(DesktopEntryText, SaysWhatTheInstalledEntrySays) {
  // The template is reached by going two folders up from the fixtures folder, so the source tree
  // must be present when the test runs.
  const std::filesystem::path installed =
      std::filesystem::path(VEMKO_FIXTURES_DIR) / ".." / ".." / "src" / "app" / "vemko.desktop.in";
  const std::string installed_text = ReadBytes(installed);
  ASSERT_FALSE(installed_text.empty()) << installed;
  const std::string entry = DesktopEntryText("/opt/vemko/bin/vemko");
  // Every line of the generated entry except Exec must appear as a whole line of the template.
  // Putting "\n" in front of the template lets its first line match. Wrapping the searched line in
  // breaks stops a value from matching only the start of a longer line.
  std::size_t start = 0;
  while (start < entry.size()) {
    const std::size_t end = entry.find('\n', start);
    const std::string line = entry.substr(start, end - start);
    start = end + 1;
    if (line.starts_with("Exec="))
      continue;
    EXPECT_NE(("\n" + installed_text).find("\n" + line + "\n"), std::string::npos)
        << "the installed entry lacks: " << line;
  }
}

// The path is quoted only when it holds a character the Exec key reserves: xdg-open without a
// desktop environment (as under a bare window manager) runs the key's first word as it stands.
TEST(DesktopEntryText, QuotesAndEscapesTheProgramPath) {
  struct Case {
    const char* program;
    const char* exec;
  };
  const std::vector<Case> cases = {
      {"/usr/local/bin/vemko", R"(Exec=/usr/local/bin/vemko %f)"},
      {"/home/ana/.local/bin/vemko-6.873", R"(Exec=/home/ana/.local/bin/vemko-6.873 %f)"},
      {"/home/ana/my programs/vemko", R"(Exec="/home/ana/my programs/vemko" %f)"},
      {"/home/ana/ana's/vemko", R"(Exec="/home/ana/ana's/vemko" %f)"},
      {"/opt/a;b/vemko", R"(Exec="/opt/a;b/vemko" %f)"},
      {"/opt/$x/vemko", R"(Exec="/opt/\\$x/vemko" %f)"},
      {"/opt/a\"b/vemko", R"(Exec="/opt/a\\"b/vemko" %f)"},
      {"/opt/a`b/vemko", R"(Exec="/opt/a\\`b/vemko" %f)"},
      {"/opt/back\\slash/vemko", R"(Exec="/opt/back\\\\slash/vemko" %f)"},
      {"/opt/100%/vemko", R"(Exec=/opt/100%%/vemko %f)"},
      {"/opt/100% a/vemko", R"(Exec="/opt/100%% a/vemko" %f)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    EXPECT_EQ(ExecLine(DesktopEntryText(c.program)), c.exec);
  }
}

// Setup gives a fixed absolute program path, an applications folder under the temporary folder,
// the list path config/mimeapps.list and two runners. The first runner returns outcome for the set
// command, and the second returns query, which by default succeeds with our entry's name and a
// trailing break. Both lambdas capture this, so the fixture must outlive every setup it hands out.
class Association : public testing::Test {
 protected:
  AssociationSetup Setup(RunOutcome outcome,
                         CommandOutput query = {RunOutcome::kSucceeded, "vemko.desktop\n"}) {
    return {"/opt/vemko/bin/vemko", folder_ / "share" / "applications",
            [this, outcome](const Argv& argv) {
              runs_.push_back(argv);
              return outcome;
            },
            [this, query](const Argv& argv) {
              runs_.push_back(argv);
              return query;
            },
            folder_ / "config" / "mimeapps.list"};
  }
  // The config folder is created here because nothing else makes it.
  void WriteMimeApps(const std::string& text) {
    std::filesystem::create_directories(folder_ / "config");
    WriteBytes(folder_ / "config" / "mimeapps.list", text);
  }
  TempFolder folder_;
  std::vector<Argv> runs_;
};

// These are the exact argvs: first the set command, then the query.
const Argv kSetDefault = {"xdg-mime", "default", "vemko.desktop", "application/x-subrip"};
const Argv kAskDefault = {"xdg-mime", "query", "default", "application/x-subrip"};

// The query output has its line break trimmed before it becomes default_entry. The entry file is
// named after the entry the set command uses.
TEST_F(Association, WritesTheEntrySetsTheDefaultAndChecksIt) {
  const AssociationResult result = AssociateSubRipFiles(Setup(RunOutcome::kSucceeded));
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.failure, AssociationFailure::kNone);
  EXPECT_EQ(result.default_entry, "vemko.desktop");
  EXPECT_EQ(result.desktop_file, folder_ / "share" / "applications" / "vemko.desktop");
  EXPECT_EQ(ReadBytes(result.desktop_file), DesktopEntryText("/opt/vemko/bin/vemko"));
  EXPECT_EQ(runs_, (std::vector<Argv>{kSetDefault, kAskDefault}));
}

// A stale entry is replaced whole, not merged with the new keys.
TEST_F(Association, ReplacesAnOlderEntry) {
  std::filesystem::create_directories(folder_ / "share" / "applications");
  WriteBytes(folder_ / "share" / "applications" / "vemko.desktop", "[Desktop Entry]\nExec=old\n");
  ASSERT_TRUE(AssociateSubRipFiles(Setup(RunOutcome::kSucceeded)).ok);
  EXPECT_EQ(ReadBytes(folder_ / "share" / "applications" / "vemko.desktop"),
            DesktopEntryText("/opt/vemko/bin/vemko"));
}

// Success only when the default names our entry afterwards.
TEST_F(Association, SucceedsOnlyWhenTheDefaultIsOursAfterwards) {
  // This stands for a query that never ran; its empty output must not decide anything.
  const CommandOutput not_asked = {RunOutcome::kNotStarted, ""};
  // Our entry also appears under Added Associations next to another one, but only the Default
  // Applications group counts.
  const std::string ours_listed =
      "[Added Associations]\napplication/x-subrip=other.desktop;\n"
      "[Default Applications]\napplication/x-subrip=vemko.desktop;\n";
  struct Case {
    const char* name;
    RunOutcome set;
    CommandOutput query;
    const char* mimeapps;  // nullptr: no file
    AssociationFailure failure;
    const char* default_entry;
  };
  // If xdg-mime cannot start, the result is kNoXdgMime. If it fails, the result is kDefaultNotSet,
  // and the list is never consulted even though it names ours. A query that fails has its output
  // ignored, even output naming ours, and the list's first entry decides instead. A blank answer
  // or a missing list gives an empty default_entry.
  const std::vector<Case> cases = {
      {"xdg-mime missing", RunOutcome::kNotStarted, not_asked, ours_listed.c_str(),
       AssociationFailure::kNoXdgMime, ""},
      {"xdg-mime fails", RunOutcome::kFailed, not_asked, ours_listed.c_str(),
       AssociationFailure::kDefaultNotSet, ""},
      {"the query names another program",
       RunOutcome::kSucceeded,
       {RunOutcome::kSucceeded, "other.desktop\n"},
       ours_listed.c_str(),
       AssociationFailure::kNotTheDefault,
       "other.desktop"},
      {"the query names none",
       RunOutcome::kSucceeded,
       {RunOutcome::kSucceeded, "\n"},
       nullptr,
       AssociationFailure::kNotTheDefault,
       ""},
      {"the query cannot run, the list names ours",
       RunOutcome::kSucceeded,
       {RunOutcome::kFailed, "vemko.desktop\n"},
       ours_listed.c_str(),
       AssociationFailure::kNone,
       "vemko.desktop"},
      {"the query cannot run, the list names another", RunOutcome::kSucceeded, not_asked,
       "[Default Applications]\napplication/x-subrip=other.desktop;vemko.desktop;\n",
       AssociationFailure::kNotTheDefault, "other.desktop"},
      {"the query cannot run, no list", RunOutcome::kSucceeded, not_asked, nullptr,
       AssociationFailure::kNotTheDefault, ""},
  };
  // The config folder is removed at the start of each case so that one case's list cannot leak
  // into the next. The applications folder persists, and the entry is rewritten every time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_ / "config");
    if (c.mimeapps != nullptr)
      WriteMimeApps(c.mimeapps);
    const AssociationResult result = AssociateSubRipFiles(Setup(c.set, c.query));
    // Three facts must agree in every case: ok, failure == kNone and an empty error.
    EXPECT_EQ(result.ok, c.failure == AssociationFailure::kNone) << result.error;
    EXPECT_EQ(result.failure, c.failure);
    EXPECT_EQ(result.ok, result.error.empty()) << result.error;
    EXPECT_EQ(result.default_entry, c.default_entry);
    // The entry file is left in place even when the default ends up being another program.
    EXPECT_TRUE(std::filesystem::is_regular_file(result.desktop_file));
  }
}

// When another program stays the default, the message names it (or says that none is set):
// the user learns which program still opens .srt files. The fixtures stand for a desktop
// whose query answers another program, answers nothing, or cannot run while the user's
// mimeapps.list names another program first.
TEST_F(Association, TheFailureMessageNamesTheDefaultFound) {
  struct Case {
    const char* name;
    CommandOutput query;
    const char* mimeapps;  // nullptr: no file
    const char* error;
  };
  // The message is "the default for .srt files is " followed by the entry found, or "not set" when
  // the answer is blank.
  const std::vector<Case> cases = {
      {"the query names another program",
       {RunOutcome::kSucceeded, "other.desktop\n"},
       nullptr,
       "the default for .srt files is other.desktop"},
      {"the query names none",
       {RunOutcome::kSucceeded, "\n"},
       nullptr,
       "the default for .srt files is not set"},
      {"the query cannot run, the list names another",
       {RunOutcome::kFailed, ""},
       "[Default Applications]\napplication/x-subrip=other-editor.desktop;vemko.desktop;\n",
       "the default for .srt files is other-editor.desktop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_ / "config");
    if (c.mimeapps != nullptr)
      WriteMimeApps(c.mimeapps);
    const AssociationResult result = AssociateSubRipFiles(Setup(RunOutcome::kSucceeded, c.query));
    EXPECT_EQ(result.failure, AssociationFailure::kNotTheDefault);
    EXPECT_EQ(result.error, c.error);
  }
}

// These inputs are rejected before any command runs, so runs_ stays empty across all cases. A
// relative path or a path with a line break is kBadProgramPath, an empty folder is
// kNoApplicationsFolder, and a folder under a file is kEntryNotWritten.
TEST_F(Association, RefusesWhatCannotBeWritten) {
  WriteBytes(folder_ / "a-file", "x");
  struct Case {
    const char* name;
    std::filesystem::path program;
    std::filesystem::path folder;
    AssociationFailure failure;
  };
  const std::vector<Case> cases = {
      {"relative program", "vemko", folder_ / "apps", AssociationFailure::kBadProgramPath},
      {"line break in the program's path", "/opt/ve\nmko", folder_ / "apps",
       AssociationFailure::kBadProgramPath},
      {"no folder", "/opt/vemko", "", AssociationFailure::kNoApplicationsFolder},
      {"folder under a file", "/opt/vemko", folder_ / "a-file" / "apps",
       AssociationFailure::kEntryNotWritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AssociationSetup setup = Setup(RunOutcome::kSucceeded);
    setup.program = c.program;
    setup.applications_dir = c.folder;
    const AssociationResult result = AssociateSubRipFiles(setup);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, c.failure);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(runs_.empty());
  }
  // No apps folder appears either, so the program path is checked before any folder is created.
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"a-file"});
}

TEST(DefaultInMimeAppsList, TheFirstEntryOfTheTypeInTheDefaultsGroup) {
  struct Case {
    const char* text;
    const char* entry;
  };
  // A trailing semicolon is optional. CRLF and spaces around = are tolerated, and empty items are
  // skipped. Other groups, other types, types that merely start with our type, keys outside any
  // group, comment lines and empty values are all ignored. The first matching entry wins, so a
  // later group is never consulted.
  const std::vector<Case> cases = {
      {"[Default Applications]\napplication/x-subrip=vemko.desktop\n", "vemko.desktop"},
      {"[Default Applications]\r\napplication/x-subrip = a.desktop;b.desktop;\r\n", "a.desktop"},
      {"[Default Applications]\napplication/x-subrip=;;b.desktop", "b.desktop"},
      {"[Added Associations]\napplication/x-subrip=vemko.desktop;\n", ""},
      {"[Default Applications]\ntext/plain=vemko.desktop;\n", ""},
      {"[Default Applications]\napplication/x-subrip2=vemko.desktop;\n", ""},
      {"[Default Applications]\napplication/x-subrip=\n", ""},
      {"application/x-subrip=vemko.desktop\n", ""},
      {"", ""},
      {"[Default Applications]\n# application/x-subrip=x.desktop\n"
       "application/x-subrip=vemko.desktop;\n[Other]\napplication/x-subrip=y.desktop\n",
       "vemko.desktop"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DefaultInMimeAppsList(c.text, "application/x-subrip"), c.entry) << c.text;
}

// ---- A desktop of its own: a temporary home and XDG folders, and a PATH chosen by the test ----

// Sets environment variables for its lifetime (nullopt unsets one) and puts the old values back.
class Environment {
 public:
  using Values = std::vector<std::pair<std::string, std::optional<std::string>>>;
  // Each old value is saved before its variable is changed, and the destructor writes the saved
  // values back in the given order. Copying is deleted, so the values are restored exactly once.
  // Enter can still return the guard by value because a prvalue return needs no copy or move in
  // C++17.
  explicit Environment(const Values& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }

 private:
  Values saved_;
};

// The guard from Enter must be held in a local for the test body. If it were discarded, the old
// environment would come back at once.
class FakeDesktop : public testing::Test {
 protected:
  // The user's folders under the temporary folder, no desktop named, and PATH as given.
  Environment Enter(const std::string& path) {
    // XDG_CONFIG_DIRS and XDG_DATA_DIRS point at the empty "none" folder, so no system-wide list
    // or entry affects the outcome.
    for (const char* name : {"home", "config", "data", "bin", "none"})
      std::filesystem::create_directories(folder_ / name);
    return Environment({
        {"HOME", (folder_ / "home").string()},
        {"XDG_CONFIG_HOME", (folder_ / "config").string()},
        {"XDG_DATA_HOME", (folder_ / "data").string()},
        {"XDG_CONFIG_DIRS", (folder_ / "none").string()},
        {"XDG_DATA_DIRS", (folder_ / "none").string()},
        {"PATH", path},
        {"XDG_CURRENT_DESKTOP", std::nullopt},
        {"DESKTOP_SESSION", std::nullopt},
        {"KDE_FULL_SESSION", std::nullopt},
        {"GNOME_DESKTOP_SESSION_ID", std::nullopt},
    });
  }
  // A fake xdg-mime in the temporary bin folder: a shell script of these lines.
  void FakeXdgMime(const std::string& script) {
    const std::filesystem::path file = folder_ / "bin" / "xdg-mime";
    WriteBytes(file, "#!/bin/sh\n" + script);
    // owner_all lets the test user run the script; the #!/bin/sh line above makes it executable as
    // a shell script.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }
  static AssociationSetup TheUsersSetup() {
    // The runners are left at the defaults AssociationSetup supplies, so real commands run. The
    // folder and the list come from the environment that Enter set up.
    return {.program = "/opt/vemko/bin/vemko",
            .applications_dir = UserApplicationsFolder(),
            .mimeapps_list = UserMimeAppsList()};
  }

  TempFolder folder_;
};

TEST_F(FakeDesktop, NoXdgMimeOnThePathIsAFailure) {
  // PATH holds only the empty bin folder, so xdg-mime cannot start. The entry is still written
  // under XDG_DATA_HOME/applications.
  const auto environment = Enter((folder_ / "bin").string());
  const AssociationResult result = AssociateSubRipFiles(TheUsersSetup());
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.failure, AssociationFailure::kNoXdgMime);
  EXPECT_EQ(result.desktop_file, folder_ / "data" / "applications" / "vemko.desktop");
}

TEST_F(FakeDesktop, AnXdgMimeThatSetsNothingIsAFailure) {
  const auto environment = Enter((folder_ / "bin").string());
  // The default command exits 0 but sets nothing, and the query answers another program.
  FakeXdgMime("case \"$1\" in query) echo other.desktop ;; esac\nexit 0\n");
  const AssociationResult result = AssociateSubRipFiles(TheUsersSetup());
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.failure, AssociationFailure::kNotTheDefault);
  EXPECT_EQ(result.default_entry, "other.desktop");
}

TEST_F(FakeDesktop, WithoutAnAnswerToTheQueryTheUsersListDecides) {
  const auto environment = Enter((folder_ / "bin").string());
  // Given kSetDefault's argv, $2 is the entry name and $3 the type. The script records them as the
  // user's list, which UserMimeAppsList must resolve to, and it fails every query so that the list
  // decides.
  FakeXdgMime(
      "case \"$1\" in\n"
      "  default) printf '[Default Applications]\\n%s=%s;\\n' \"$3\" \"$2\" "
      "> \"$XDG_CONFIG_HOME/mimeapps.list\" ;;\n"
      "  *) exit 1 ;;\n"
      "esac\n");
  const AssociationResult result = AssociateSubRipFiles(TheUsersSetup());
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.default_entry, "vemko.desktop");
}

TEST_F(FakeDesktop, TheRealXdgMimeMakesTheProgramTheDefault) {
  if (!std::filesystem::exists("/usr/bin/xdg-mime"))
    GTEST_SKIP() << "xdg-utils is not installed";
  // PATH is restricted to the system folders. With no desktop named, the test expects xdg-mime to
  // record the default in XDG_CONFIG_HOME/mimeapps.list, which is read back below.
  const auto environment = Enter("/usr/bin:/bin");
  const AssociationResult result = AssociateSubRipFiles(TheUsersSetup());
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.default_entry, "vemko.desktop");
  EXPECT_EQ(DefaultInMimeAppsList(ReadBytes(folder_ / "config" / "mimeapps.list"),
                                  "application/x-subrip"),
            "vemko.desktop");
}

TEST(ProgramFile, IsTheRunningProgram) {
  const std::filesystem::path program = ProgramFile();
  EXPECT_TRUE(program.is_absolute());
  // This is the name of the test binary itself, so ProgramFile must return the running executable
  // and not a fixed path.
  EXPECT_EQ(program.filename(), "platform_desktop_tests");
}

}  // namespace
}  // namespace desktop
