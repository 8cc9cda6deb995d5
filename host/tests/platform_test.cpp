#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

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
  std::filesystem::create_directories(bin);
  const auto seen = temp.path() / "seen";
  test::writeText(bin / "xdg-open", "#!/bin/sh\nsleep 0.2\nprintf '%s' \"$1\" > '" + seen.string() + "'\n");
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  ScopedEnvironment path("PATH", (bin.string() + ":/usr/bin:/bin").c_str());

  const auto folder = temp.path() / "mapa s razmakom";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(core::platform::openInFileManager(folder).ok());
  EXPECT_FALSE(std::filesystem::exists(seen));  // answered before the opener finished
  for (int i = 0; i < 100 && test::readText(seen).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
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
  std::filesystem::create_directories(bin);
  const auto seen = temp.path() / "seen";
  test::writeText(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + seen.string() + "'\n");
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  ScopedEnvironment path("PATH", (bin.string() + ":/usr/bin:/bin").c_str());
  auto opened = core::platform::openInFileManager("--help");
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error(), "Mapa se može otvoriti samo punom putanjom: --help");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(std::filesystem::exists(seen));
}

}  // namespace
}  // namespace dovrika
