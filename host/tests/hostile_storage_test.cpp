// The database commands when the file or its folder turns against them while the host runs:
// another program, a crash, a replaced file, a full or read-only file system.
#include <gtest/gtest.h>

#include <sqlite3.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstring>

#include <nlohmann/json.hpp>

#include "core/json.h"
#include "core/platform.h"
#include "test_support.h"

namespace dovrika {
namespace {

using test::queryText;

const std::string kDiskFull = "Disk je pun, pa se podaci ne mogu zapisati; oslobodite prostor na disku i pokušajte ponovno";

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

#ifdef _WIN32
// Runs this test program again for the test it is in, with `role` in DOVRIKA_TEST_CHILD and its
// output discarded; answers the child's exit code.
DWORD exitCodeOfChild(const std::string& role) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::wstring program(32768, L'\0');
  program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
  std::wstring command = L"\"" + program + L"\" --gtest_filter=" +
                         test::pathOf(std::string(test->test_suite_name()) + "." + test->name()).native();
  const test::ScopedEnvironment child("DOVRIKA_TEST_CHILD", role);
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                               OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = startup.hStdOutput = startup.hStdError = nothing;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                      &startup, &process);
  CloseHandle(nothing);
  if (!started) {
    ADD_FAILURE() << "child not started: " << GetLastError();
    return ~DWORD{0};
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}
#endif

TEST(KeptConnection, ACrashAfterASaveLosesNothing) {
  const std::string document = registerOf(300'000, "Ana");
#ifdef _WIN32
  if (const auto childDataDir = core::platform::environmentText("DOVRIKA_TEST_CHILD")) {
    test::FixedClock clock(test::at(2025, 3, 14, 9, 0, 0));
    core::CommandTable table(core::HostServices{core::DataDirectory(test::pathOf(*childDataDir)), &clock, nullptr,
                                                nullptr, core::Durability::Full});
    const bool saved = table.invoke("save_app_state", saveArguments(document)).ok();
    // Ends like a crash: no destructor, no checkpoint, no close.
    TerminateProcess(GetCurrentProcess(), saved ? 0 : 1);
  }
#endif
  test::TempDir temp;
  const auto dataDir = temp.path() / "data";
#ifdef _WIN32
  ASSERT_EQ(exitCodeOfChild(test::textOf(dataDir)), 0u);
#else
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
#endif
  EXPECT_TRUE(std::filesystem::exists(dataDir / "lumeta.sqlite3-wal"));  // left behind by the crash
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

// The office copies "lumeta.sqlite3" alone the moment the page says "Spremljeno": the copy must
// hold that save, and the last backup, not only the log file beside it.
TEST(KeptConnection, TheDatabaseFileAloneHoldsEveryWriteOnceItIsAnswered) {
  test::Host host;
  const auto copy = host.temp.path() / "kopija.sqlite3";
  int lacking = 0;
  for (int n = 1; n <= 16; ++n) {
    const std::string document = registerOf(20'000 + 3'000 * n, "Ana " + std::to_string(n));
    host.ok("save_app_state", saveArguments(document));
    host.ok("create_backup", "{\"reason\":\"ručna\",\"data\":" + document + "}");
    std::filesystem::remove(copy);
    std::filesystem::copy_file(host.database(), copy);
    if (queryText(copy, "SELECT data_json FROM app_state") != document ||
        queryText(copy, "SELECT count(*) FROM backups") != std::to_string(std::min(n, 12)))
      ++lacking;
    host.clock.advance(std::chrono::seconds(1));
  }
  EXPECT_EQ(lacking, 0) << "of 16 copies of the file alone";
}

// The file is moved aside and something else put at its name; then it is put back.
class ReplacedFile : public ::testing::TestWithParam<bool> {};

TEST_P(ReplacedFile, FailsClearlyLosesNothingAndRecovers) {
  const bool byDirectory = GetParam();
  test::Host host;
  host.ok("save_app_state", saveArguments(R"({"v":"A"})"));
#ifdef _WIN32
  // Windows lets another program move the file only while the host, idle, has closed it.
  host.table.checkpointWhenIdle();
#endif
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

std::string deletedText(const test::Host& host) {
  return "Datoteka baze podataka " + test::textOf(host.database()) +
         " uklonjena je dok je program radio. Vratite je na njezino mjesto ili ponovno pokrenite program";
}

// The program started again over the same data directory.
core::CommandTable startedAgain(test::Host& host) {
  return core::CommandTable(
      core::HostServices{core::DataDirectory(host.dataDir), &host.clock, nullptr, nullptr, core::Durability::Full});
}

// A file deleted under the running program took its internal backups with it: a new empty one is
// not made in its place without a word, nor is anything written into the deleted one. The next
// start makes the new one.
TEST(KeptConnection, ADeletedFileIsNotCreatedAnewWhileRunningNorWrittenIntoTheDeletedOne) {
  test::Host host;
  host.ok("save_app_state", saveArguments(R"({"v":"A"})"));
  host.table.checkpointWhenIdle();
  for (const char* suffix : {"", "-wal", "-shm"}) {
    auto file = host.database();
    std::filesystem::remove(file += suffix);
  }
  EXPECT_EQ(host.failure("load_app_state"), deletedText(host));
  EXPECT_EQ(host.failure("save_app_state", saveArguments(R"({"v":"B"})")), deletedText(host));
  EXPECT_EQ(host.failure("create_backup", R"({"reason":"ručna","data":{"v":"B"}})"), deletedText(host));
  EXPECT_FALSE(std::filesystem::exists(host.database()));
  auto next = startedAgain(host);
  EXPECT_EQ(next.invoke("load_app_state", "{}").value(), "null");
  ASSERT_TRUE(next.invoke("save_app_state", saveArguments(R"({"v":"B"})")).ok());
  EXPECT_EQ(queryText(host.database(), "SELECT data_json || '|' || revision FROM app_state"), R"({"v":"B"}|1)");
}

// An older copy put in place of the file (while the host is idle, as Windows lets only then):
// neither its register loaded nor the page's saved into it; it stays as it was.
TEST(KeptConnection, AnOlderCopyPutInPlaceOfTheFileIsLeftAsItIsAndTheOfficeTold) {
  test::Host host;
  host.ok("save_app_state", saveArguments(R"({"v":"A"})"));
  host.table.closeWhenIdle();
  const auto older = host.temp.path() / "starija.sqlite3";
  std::filesystem::copy_file(host.database(), older);
  host.clock.advance(std::chrono::seconds(1));
  host.ok("save_app_state", saveArguments(R"({"v":"B"})"));
  host.ok("create_backup", R"({"reason":"ručna","data":{"v":"B"}})");
  host.table.closeWhenIdle();
  // Copied over it: the same file on the disk, with the older content.
  test::writeText(host.database(), test::readText(older));

  const std::string replaced = "Datoteka baze podataka " + test::textOf(host.database()) +
                               " zamijenjena je drugom datotekom dok je program radio (možda starijom kopijom) i "
                               "ostavljena je kakva jest. Vratite izvornu datoteku na njezino mjesto ili ponovno "
                               "pokrenite program";
  EXPECT_EQ(host.failure("load_app_state"), replaced);
  EXPECT_EQ(host.failure("save_app_state", saveArguments(R"({"v":"C"})")), replaced);
  EXPECT_EQ(host.failure("list_backup_summaries"), replaced);
  EXPECT_EQ(queryText(host.database(), "SELECT data_json || '|' || revision FROM app_state"), R"({"v":"A"}|1)");
  EXPECT_EQ(queryText(host.database(), "SELECT count(*) FROM backups"), "0");
  // Started again, the program takes the file it finds.
  auto next = startedAgain(host);
  EXPECT_EQ(next.invoke("load_app_state", "{}").value(), R"({"v":"A"})");
}

// What an idle host leaves the office free to do with the file (on Windows the kept connection
// would block all three with a sharing violation).
TEST(KeptConnection, AfterTheIdleCheckpointTheFileCanBeCopiedRenamedAndDeleted) {
  test::Host host;
  const std::string document = registerOf(50'000, "Ena");
  host.ok("save_app_state", saveArguments(document));
  host.table.checkpointWhenIdle();
  const auto copy = host.temp.path() / "kopija.sqlite3";
  std::filesystem::copy_file(host.database(), copy);
  EXPECT_EQ(queryText(copy, "SELECT length(data_json) FROM app_state"), std::to_string(document.size()));
  const auto renamed = host.temp.path() / "preimenovana.sqlite3";
  std::error_code error;
  std::filesystem::rename(host.database(), renamed, error);
  ASSERT_FALSE(error) << core::platform::systemErrorText(error);
  std::filesystem::rename(renamed, host.database(), error);
  ASSERT_FALSE(error) << core::platform::systemErrorText(error);
  EXPECT_EQ(host.ok("load_app_state"), document);
  host.table.checkpointWhenIdle();
  EXPECT_TRUE(std::filesystem::remove(host.database(), error)) << core::platform::systemErrorText(error);
  EXPECT_EQ(host.failure("load_app_state"), deletedText(host));
}

#ifdef _WIN32
// A small file system of its own needs tmpfs in a private mount namespace, which Windows does not have.
class SmallFileSystem : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_SKIP() << "no tmpfs or mount namespace on Windows to fill or make read-only"; }
  void remount(const std::string&) {}
  void remountReadOnly(const std::string&) {}
  void mountElsewhere(const std::filesystem::path&, const std::string&) {}
  void remountElsewhereReadOnly(const std::filesystem::path&, const std::string&) {}
  static void fill(const std::filesystem::path&) {}

  test::Host host;
};
#else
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
  void remountReadOnly(const std::string& options) { remount(options, MS_RDONLY); }
  // Another small file system, for a backup folder; unmounted with the namespace.
  void mountElsewhere(const std::filesystem::path& at, const std::string& options) {
    std::filesystem::create_directories(at);
    ASSERT_EQ(::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()), 0) << std::strerror(errno);
  }
  void remountElsewhereReadOnly(const std::filesystem::path& at, const std::string& options) {
    ASSERT_EQ(::mount("tmpfs", at.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, options.c_str()), 0) << std::strerror(errno);
  }
  // Fills the file system that holds `folder` to the last byte.
  static void fill(const std::filesystem::path& folder) {
    std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
    std::FILE* rest = std::fopen((folder / "filler-rest").c_str(), "wb");
    if (rest) {
      while (std::fputc('x', rest) != EOF && std::fflush(rest) == 0) {
      }
      std::fclose(rest);
    }
  }

  test::Host host;
};
#endif

TEST_F(SmallFileSystem, AFullDiskFailsTheSaveKeepsTheRegisterAndRecovers) {
  const std::string small = registerOf(100'000, "Mali");
  const std::string large = registerOf(3'000'000, "Veliki");
  host.ok("save_app_state", saveArguments(small));
  EXPECT_EQ(host.failure("save_app_state", saveArguments(large)), kDiskFull);
  EXPECT_EQ(host.failure("create_backup", "{\"reason\":\"ručna\",\"data\":" + large + "}"), kDiskFull);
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
  remountReadOnly("size=2m");
  EXPECT_EQ(host.failure("save_app_state", saveArguments(R"({"v":"B"})")), "unable to open database file");
  // Reading may or may not work on a read-only disk; either way the register is as it was.
  if (auto loaded = host.run("load_app_state"); loaded.ok()) EXPECT_EQ(*loaded, R"({"v":"A"})");
  remount("size=2m");
  EXPECT_EQ(host.ok("load_app_state"), R"({"v":"A"})");
  EXPECT_NE(host.ok("save_app_state", saveArguments(R"({"v":"B"})")).find("\"revision\":2"), std::string::npos);
  EXPECT_EQ(host.ok("load_app_state"), R"({"v":"B"})");
}

TEST_F(SmallFileSystem, AReadOnlyDiskBeforeTheFirstStartFailsEveryDatabaseCommandClearly) {
  remountReadOnly("size=2m");
  for (const char* command : {"load_app_state", "database_info", "list_backups"})
    EXPECT_EQ(host.failure(command), "unable to open database file") << command;
  remount("size=2m");
  EXPECT_EQ(host.ok("load_app_state"), "null");
}

// A full disk in the office's words, whichever of the engine's failures it gives: "database or
// disk is full" for a write, "disk I/O error" for its shared memory file at a start.
TEST_F(SmallFileSystem, AFullDiskIsSaidInTheOfficesWordsAlsoAtAStart) {
  host.ok("save_app_state", saveArguments(R"({"v":"A"})"));
  host.table.closeWhenIdle();
  for (const char* suffix : {"-wal", "-shm"}) {
    auto file = host.database();
    std::filesystem::remove(file += suffix);
  }
  fill(host.dataDir);
  test::FixedClock clock(test::at(2025, 3, 14, 10, 0, 0));
  core::CommandTable started(core::HostServices{core::DataDirectory(host.dataDir), &clock, nullptr, nullptr,
                                                core::Durability::Full});
  auto loaded = started.invoke("load_app_state", "{}");
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error(), kDiskFull);
  auto saved = started.invoke("save_app_state", saveArguments(registerOf(200'000, "Puno")));
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.error(), kDiskFull);
  std::filesystem::remove(host.dataDir / "filler");
  EXPECT_EQ(started.invoke("load_app_state", "{}").value(), R"({"v":"A"})");
}

TEST_F(SmallFileSystem, AnExternalCopyOnAFullOrReadOnlyDiskIsSaidInTheOfficesWords) {
  const auto disk = host.temp.path() / "usb";
  mountElsewhere(disk, "size=1m");
  const auto folder = disk / "kopije";
  host.ok("set_backup_directory", "{\"path\":" + core::quoteJson(test::textOf(folder)) + "}");
  fill(disk);
  host.ok("create_backup", "{\"reason\":\"ručna\",\"data\":" + registerOf(100'000, "Kopija") + "}");
  const auto lastError = [&] { return nlohmann::json::parse(host.ok("backup_storage_info"))["lastError"]; };
  EXPECT_EQ(lastError(), kDiskFull);

  std::filesystem::remove(disk / "filler");
  std::filesystem::remove(disk / "filler-rest");
  remountElsewhereReadOnly(disk, "size=1m");
  host.clock.advance(std::chrono::seconds(1));
  host.ok("create_backup", R"({"reason":"ručna","data":{}})");
  const std::string readOnly = "Mapa kopija je samo za čitanje, pa se kopija u nju ne može zapisati; odaberite drugu mapu";
  EXPECT_EQ(lastError(), readOnly);
  EXPECT_EQ(host.failure("set_backup_directory", "{\"path\":" + core::quoteJson(test::textOf(folder)) + "}"),
            "Mapa nije dostupna za spremanje: " + readOnly);
}

}  // namespace
}  // namespace dovrika
