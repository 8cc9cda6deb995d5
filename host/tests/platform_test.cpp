#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/prctl.h>
#include <sys/wait.h>
#endif

#include "core/data_directory.h"
#include "core/platform.h"
#include "test_support.h"

namespace dovrika {
namespace {

using test::ScopedEnvironment;

#ifndef _WIN32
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

#else

TEST(DataDirectory, FollowsTheOverrideElseTheRoamingApplicationDataFolder) {
  test::TempDir temp;
  {
    const auto folder = temp.path() / test::pathOf("podaci Đurđa čćž");
    ScopedEnvironment data("DOVRIKA_DATA_DIR", test::textOf(folder));
    EXPECT_EQ(core::DataDirectory::fromEnvironment().databasePath().value(), folder / "lumeta.sqlite3");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
  }
  {
    // Written with '/', as Qt writes Windows paths: stored and shown with backslashes.
    ScopedEnvironment data("DOVRIKA_DATA_DIR", test::textOf(temp.path()) + "/a/b");
    EXPECT_EQ(test::textOf(core::DataDirectory::fromEnvironment().databasePath().value()),
              test::textOf(temp.path() / "a" / "b" / "lumeta.sqlite3"));
  }
  ScopedEnvironment unset("DOVRIKA_DATA_DIR", nullptr);
  const auto roaming = core::platform::environmentText("APPDATA");
  ASSERT_TRUE(roaming.has_value());
  EXPECT_EQ(core::platform::applicationDataRoot().value(), test::pathOf(*roaming));
  EXPECT_EQ(core::DataDirectory::fromEnvironment().ensure().value(), test::pathOf(*roaming) / "hr.orventa.dovrika");
}

// The folder of this test program; the build puts a stand-in explorer.exe there.
std::filesystem::path programFolder() {
  std::wstring name(32768, L'\0');
  name.resize(GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size())));
  return std::filesystem::path(name).parent_path();
}

// The stand-in explorer.exe (fake_explorer.cpp): once let go it records the program it was
// started as and its argument.
class FakeExplorer {
 public:
  explicit FakeExplorer(const test::TempDir& temp)
      : record_(temp.path() / "record.txt"),
        go_(temp.path() / "go"),
        recordVariable_("DOVRIKA_FAKE_EXPLORER_RECORD", test::textOf(record_)),
        goVariable_("DOVRIKA_FAKE_EXPLORER_GO", test::textOf(go_)) {}

  void plantIn(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(programFolder() / "explorer.exe", folder / "explorer.exe");
  }
  void letGo() const { test::writeText(go_, "go"); }
  bool recorded() const { return std::filesystem::exists(record_); }
  // The program's path and its argument, or nothing when it has not recorded them in 30 s.
  std::optional<std::pair<std::string, std::string>> waitForRecord() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!recorded() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!recorded()) return std::nullopt;
    const std::string text = test::readText(record_);
    const size_t line = text.find('\n');
    if (line == std::string::npos) return std::nullopt;
    return std::pair{text.substr(0, line), text.substr(line + 1)};
  }

 private:
  std::filesystem::path record_;
  std::filesystem::path go_;
  ScopedEnvironment recordVariable_;
  ScopedEnvironment goVariable_;
};

class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

TEST(FileManager, StartsExplorerFromTheWindowsFolderWithTheFolderInTheSystemsFormAndDoesNotWait) {
  test::TempDir temp;
  const FakeExplorer fake(temp);
  const auto windows = temp.path() / "Windows";
  fake.plantIn(windows);
  ScopedEnvironment windir("WINDIR", test::textOf(windows));
  // Planted where a bare "explorer.exe" is looked for first, as the build planted one beside this program.
  const auto current = temp.path() / "trenutna";
  fake.plantIn(current);
  const CurrentFolder in(current);

  const auto folder = temp.path() / test::pathOf("mapa s razmakom čćž");
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(core::platform::openInFileManager(std::filesystem::path(folder.generic_wstring())).ok());
  EXPECT_FALSE(fake.recorded());  // answered before the opener went on
  fake.letGo();
  const auto record = fake.waitForRecord();
  ASSERT_TRUE(record.has_value());
  EXPECT_TRUE(std::filesystem::equivalent(test::pathOf(record->first), windows / "explorer.exe")) << record->first;
  EXPECT_EQ(record->second, test::textOf(folder));
}

TEST(FileManager, AnExplorerThatIsMissingIsTheSystemsFailure) {
  test::TempDir temp;
  ScopedEnvironment windir("WINDIR", test::textOf(temp.path()));
  auto opened = core::platform::openInFileManager(temp.path());
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error(), test::systemText(test::SystemFailure::FileNotFound));
}

TEST(FileManager, NeverStartsExplorerWithAPathThatIsNotFull) {
  test::TempDir temp;
  const FakeExplorer fake(temp);
  const auto windows = temp.path() / "Windows";
  fake.plantIn(windows);
  ScopedEnvironment windir("WINDIR", test::textOf(windows));
  fake.letGo();
  // On the current drive, in the current folder of a drive, or a server without a share.
  for (const char* notFull : {"--help", "/select,C:\\x", "kopije", "C:kopije", "\\kopije", "\\\\posluzitelj"}) {
    auto opened = core::platform::openInFileManager(test::pathOf(notFull));
    ASSERT_FALSE(opened.ok()) << notFull;
    EXPECT_EQ(opened.error(), "Mapa se može otvoriti samo punom putanjom: " + test::textOf(test::pathOf(notFull)));
  }
  EXPECT_FALSE(fake.recorded());
}

#endif

}  // namespace
}  // namespace dovrika
