#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>

#include "core/data_directory.h"
#include "core/platform.h"
#include "test_support.h"

namespace dovrika {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The opener is the grandchild of the call, left to the system once its parent ends. With the test
// process as the reaper of such orphans it becomes the test's child instead, so the test can see it
// running, wait for its end, or be sure that none was started.
class AdoptedOrphans {
 public:
  AdoptedOrphans() : adopting_(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0) {}
  ~AdoptedOrphans() {
    if (adopting_) ::prctl(PR_SET_CHILD_SUBREAPER, 0);
  }
  bool adopting() const { return adopting_; }

 private:
  bool adopting_;
};

// "none", "running" or "ended", without reaping an ended child.
std::string childrenOfTheTest() {
  siginfo_t info{};
  if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno == ECHILD ? "none" : "unknown";
  return info.si_pid == 0 ? "running" : "ended";
}

// A fake xdg-open with this shell body, in a folder the test puts first on the path.
void installOpener(const std::filesystem::path& bin, const std::string& body) {
  std::filesystem::create_directories(bin);
  test::writeText(bin / "xdg-open", "#!/bin/sh\n" + body);
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
}

TEST(DataDirectory, FollowsTheOverrideElseTheUsersDataFolder) {
  test::TempDir temp;
  {
    ScopedEnvironment data("DOVRIKA_DATA_DIR", (temp.path() / "a" / "b").c_str());
    EXPECT_EQ(core::DataDirectory::fromEnvironment().databasePath().value(), temp.path() / "a" / "b" / "lumeta.sqlite3");
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "a" / "b"));
  }
  ScopedEnvironment unset("DOVRIKA_DATA_DIR", "");
  {
    ScopedEnvironment xdg("XDG_DATA_HOME", (temp.path() / "xdg").c_str());
    EXPECT_EQ(core::DataDirectory::fromEnvironment().ensure().value(), temp.path() / "xdg" / "hr.orventa.dovrika");
  }
  ScopedEnvironment relative("XDG_DATA_HOME", "relative/ignored");
  ScopedEnvironment home("HOME", (temp.path() / "home").c_str());
  EXPECT_EQ(core::DataDirectory::fromEnvironment().ensure().value(),
            temp.path() / "home" / ".local" / "share" / "hr.orventa.dovrika");
}

TEST(FileManager, StartsTheDesktopsOpenerWithTheFolderAndDoesNotWait) {
  test::TempDir temp;
  const auto bin = temp.path() / "bin";
  const auto seen = temp.path() / "seen";
  const auto release = temp.path() / "release";
  // The opener holds on until the test lets it go. A call that waited for it would only return
  // once the opener gave up, after a minute, and find it ended.
  installOpener(bin, "i=0\n"
                     "while [ ! -e '" + release.string() + "' ]; do\n"
                     "  i=$((i + 1)); [ $i -gt 1200 ] && exit 1; sleep 0.05\n"
                     "done\n"
                     "printf '%s' \"$1\" > '" + seen.string() + "'\n");
  ScopedEnvironment path("PATH", (bin.string() + ":/usr/bin:/bin").c_str());
  AdoptedOrphans adopted;
  ASSERT_TRUE(adopted.adopting());
  ASSERT_EQ(childrenOfTheTest(), "none");

  const auto folder = temp.path() / "mapa s razmakom";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(core::platform::openInFileManager(folder).ok());
  EXPECT_EQ(childrenOfTheTest(), "running");  // answered before the opener finished
  EXPECT_FALSE(std::filesystem::exists(seen));

  test::writeText(release, "");
  int status = 0;
  ASSERT_GT(::waitpid(-1, &status, 0), 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(test::readText(seen), folder.string());
}

TEST(FileManager, AnOpenerThatIsMissingIsTheSystemsFailure) {
  test::TempDir temp;
  ScopedEnvironment path("PATH", temp.path().c_str());
  auto opened = core::platform::openInFileManager(temp.path());
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error(), "No such file or directory");
}

TEST(FileManager, NeverStartsTheOpenerWithARelativePath) {
  test::TempDir temp;
  const auto bin = temp.path() / "bin";
  const auto seen = temp.path() / "seen";
  installOpener(bin, "printf '%s' \"$1\" > '" + seen.string() + "'\n");
  ScopedEnvironment path("PATH", (bin.string() + ":/usr/bin:/bin").c_str());
  AdoptedOrphans adopted;
  ASSERT_TRUE(adopted.adopting());
  ASSERT_EQ(childrenOfTheTest(), "none");

  auto opened = core::platform::openInFileManager("--help");
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error(), "Mapa se može otvoriti samo punom putanjom: --help");
  // An opener started by the call would be the test's child now, running or ended.
  EXPECT_EQ(childrenOfTheTest(), "none");
  EXPECT_FALSE(std::filesystem::exists(seen));
}

}  // namespace
}  // namespace dovrika
