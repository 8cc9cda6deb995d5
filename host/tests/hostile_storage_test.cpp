// The database commands when the file or its folder turns against them while the host runs:
// another program, a crash, a replaced file, a full or read-only file system.
#include <gtest/gtest.h>

#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "test_support.h"

namespace dovrika {
namespace {

using test::queryText;

std::string saveArguments(const std::string& document) { return "{\"data\":" + document + "}"; }

// A register of about `bytes` bytes, its members already in order.
std::string registerOf(size_t bytes, const std::string& name) {
  std::string text = "{\"employees\":[";
  for (int i = 0; text.size() < bytes; ++i)
    text += (i ? "," : "") + std::string("{\"id\":") + std::to_string(i) + ",\"name\":\"" + name + "\"}";
  return text + "]}";
}

TEST(KeptConnection, AnotherProgramReadsAndWritesBetweenCommands) {
  test::Host host;
  host.ok("save_app_state", saveArguments(R"({"by":"host"})"));
  // Our connection stays open; a second program writes the row all the same.
  EXPECT_EQ(queryText(host.database(), "UPDATE app_state SET data_json = '{\"by\":\"other\"}' RETURNING revision"), "1");
  EXPECT_EQ(host.ok("load_app_state"), R"({"by":"other"})");
  EXPECT_NE(host.ok("save_app_state", saveArguments(R"({"by":"host again"})")).find("\"revision\":2"), std::string::npos);
  EXPECT_EQ(queryText(host.database(), "SELECT data_json FROM app_state"), R"({"by":"host again"})");
}

TEST(KeptConnection, ACrashAfterASaveLosesNothing) {
  test::TempDir temp;
  const auto dataDir = temp.path() / "data";
  const std::string document = registerOf(300'000, "Ana");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    test::FixedClock clock(test::at(2025, 3, 14, 9, 0, 0));
    core::CommandTable table(core::HostServices{core::DataDirectory(dataDir), &clock, nullptr, nullptr,
                                                core::Durability::Full});
    const bool saved = table.invoke("save_app_state", saveArguments(document)).ok();
    // Ends like a crash: no destructor, no checkpoint, no close.
    ::_exit(saved ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(std::filesystem::exists(dataDir / "lumeta.sqlite3-wal"));  // the save is in the log only
  test::FixedClock clock(test::at(2025, 3, 14, 9, 1, 0));
  core::CommandTable table(core::HostServices{core::DataDirectory(dataDir), &clock, nullptr, nullptr,
                                              core::Durability::Full});
  auto loaded = table.invoke("load_app_state", "{}");
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_EQ(*loaded, document);
}

TEST(KeptConnection, IdleTimeMovesTheLogIntoTheFileAndThenClosesIt) {
  test::Host host;
  const std::string document = registerOf(200'000, "Iva");
  host.ok("save_app_state", saveArguments(document));
  host.table.checkpointWhenIdle();
  // The file alone now holds the register, as a copy of it taken now would.
  const auto copy = host.temp.path() / "copy.sqlite3";
  std::filesystem::copy_file(host.database(), copy);
  EXPECT_EQ(queryText(copy, "SELECT length(data_json) FROM app_state"), std::to_string(document.size()));
  host.table.closeWhenIdle();
  EXPECT_FALSE(std::filesystem::exists(host.dataDir / "lumeta.sqlite3-wal"));
  EXPECT_EQ(host.ok("load_app_state"), document);
}

// The file is moved aside and something else put at its name; then it is put back.
class ReplacedFile : public ::testing::TestWithParam<bool> {};

TEST_P(ReplacedFile, FailsClearlyLosesNothingAndRecovers) {
  const bool byDirectory = GetParam();
  test::Host host;
  host.ok("save_app_state", saveArguments(R"({"v":"A"})"));
  const auto aside = host.temp.path() / "aside.sqlite3";
  std::filesystem::rename(host.database(), aside);
  if (byDirectory)
    std::filesystem::create_directory(host.database());
  else
    test::writeText(host.database(), std::string(8192, 'x'));

  const std::string saveFailure = host.failure("save_app_state", saveArguments(R"({"v":"B"})"));
  const std::string loadFailure = host.failure("load_app_state");
  if (byDirectory) {
    EXPECT_EQ(saveFailure, "unable to open database file");
  } else {
    EXPECT_EQ(saveFailure, "file is not a database");
    EXPECT_EQ(test::readText(host.database()), std::string(8192, 'x'));
  }
  EXPECT_EQ(loadFailure, saveFailure);

  std::filesystem::remove_all(host.database());
  std::filesystem::rename(aside, host.database());
  EXPECT_EQ(host.ok("load_app_state"), R"({"v":"A"})");
  EXPECT_NE(host.ok("save_app_state", saveArguments(R"({"v":"B"})")).find("\"revision\":2"), std::string::npos);
  EXPECT_EQ(host.ok("load_app_state"), R"({"v":"B"})");
}

INSTANTIATE_TEST_SUITE_P(ByADirectoryOrAFile, ReplacedFile, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Directory" : "NotADatabase"; });

TEST(KeptConnection, ADeletedFileIsCreatedAnewNotWrittenIntoTheDeletedOne) {
  test::Host host;
  host.ok("save_app_state", saveArguments(R"({"v":"A"})"));
  host.table.checkpointWhenIdle();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(host.database().string() + suffix);
  EXPECT_EQ(host.ok("load_app_state"), "null");
  host.ok("save_app_state", saveArguments(R"({"v":"B"})"));
  EXPECT_EQ(queryText(host.database(), "SELECT data_json || '|' || revision FROM app_state"), R"({"v":"B"}|1)");
}

// A small file system of its own for the data directory, mounted in a mount namespace of this
// test process only, so that nothing outlives the test even when it crashes.
class SmallFileSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      GTEST_SKIP() << "no private mount namespace here (needs root): " << std::strerror(errno);
    std::filesystem::create_directories(host.dataDir);
    mountAt("size=2m");
  }
  void TearDown() override { ::umount2(host.dataDir.c_str(), MNT_DETACH); }

  void mountAt(const std::string& options) {
    ASSERT_EQ(::mount("tmpfs", host.dataDir.c_str(), "tmpfs", 0, options.c_str()), 0) << std::strerror(errno);
  }
  void remount(const std::string& options, unsigned long flags = 0) {
    ASSERT_EQ(::mount("tmpfs", host.dataDir.c_str(), "tmpfs", MS_REMOUNT | flags, options.c_str()), 0)
        << std::strerror(errno);
  }

  test::Host host;
};

TEST_F(SmallFileSystem, AFullDiskFailsTheSaveKeepsTheRegisterAndRecovers) {
  const std::string small = registerOf(100'000, "Mali");
  const std::string large = registerOf(3'000'000, "Veliki");
  host.ok("save_app_state", saveArguments(small));
  EXPECT_EQ(host.failure("save_app_state", saveArguments(large)), "database or disk is full");
  EXPECT_EQ(host.failure("create_backup", "{\"reason\":\"ručna\",\"data\":" + large + "}"), "database or disk is full");
  EXPECT_EQ(host.ok("load_app_state"), small);
  EXPECT_EQ(host.ok("list_backup_summaries"), "[]");
  remount("size=32m");
  EXPECT_NE(host.ok("save_app_state", saveArguments(large)).find("\"revision\":2"), std::string::npos);
  EXPECT_EQ(host.ok("load_app_state"), large);
  EXPECT_EQ(queryText(host.database(), "PRAGMA integrity_check"), "ok");
}

TEST_F(SmallFileSystem, AReadOnlyDiskFailsTheSaveKeepsTheRegisterAndRecovers) {
  host.ok("save_app_state", saveArguments(R"({"v":"A"})"));
  // A file system goes read-only only with no file open for writing.
  host.table.closeWhenIdle();
  remount("size=2m", MS_RDONLY);
  EXPECT_EQ(host.failure("save_app_state", saveArguments(R"({"v":"B"})")), "unable to open database file");
  // Reading may or may not work on a read-only disk; either way the register is as it was.
  if (auto loaded = host.run("load_app_state"); loaded.ok()) EXPECT_EQ(*loaded, R"({"v":"A"})");
  remount("size=2m");
  EXPECT_EQ(host.ok("load_app_state"), R"({"v":"A"})");
  EXPECT_NE(host.ok("save_app_state", saveArguments(R"({"v":"B"})")).find("\"revision\":2"), std::string::npos);
  EXPECT_EQ(host.ok("load_app_state"), R"({"v":"B"})");
}

TEST_F(SmallFileSystem, AReadOnlyDiskBeforeTheFirstStartFailsEveryDatabaseCommandClearly) {
  remount("size=2m", MS_RDONLY);
  for (const char* command : {"load_app_state", "database_info", "list_backups"})
    EXPECT_EQ(host.failure(command), "unable to open database file") << command;
  remount("size=2m");
  EXPECT_EQ(host.ok("load_app_state"), "null");
}

}  // namespace
}  // namespace dovrika
