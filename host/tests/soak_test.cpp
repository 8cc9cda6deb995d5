// Long runs of the database under crashes: a writer killed at random moments, again and again,
// must always leave a database that opens and holds one whole register it saved. `make soak`.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>

#include "core/json.h"
#include "test_support.h"

namespace dovrika {
namespace {

// Builds the same text for the same arguments, so a check can rebuild what a save held instead of
// storing it. The number stands in each employee as well as at the end, so a mix of two saves
// would show. The text ends slightly above `bytes`, as whole employees are added until it is
// reached.
std::string registerNumber(int number, size_t bytes) {
  std::string text = "{\"employees\":[";
  for (int i = 0; text.size() < bytes; ++i)
    text += (i ? "," : "") + std::string("{\"id\":") + std::to_string(i) + ",\"v\":" + std::to_string(number) + "}";
  return text + "],\"number\":" + std::to_string(number) + "}";
}

TEST(Soak, AWriterKilledAtAnyMomentLeavesAWholeRegister) {
  test::TempDir temp;
  const auto dataDir = temp.path() / "data";
  // The fixed seed repeats the delays, but where a kill lands still depends on the machine's
  // speed.
  std::mt19937 random(20251230);
  int lastStarted = 0;
  for (int round = 0; round < 40; ++round) {
    // Each round has 50 numbers of its own, 1 to 50, then 51 to 100, however many were saved, so a
    // number found later tells which save it came from.
    const int first = lastStarted + 1;
    lastStarted += 50;
    // The table of the round before is already destroyed here; an open SQLite connection must not
    // be carried across a fork.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      test::FixedClock clock(test::at(2025, 3, 14, 9, 0, 0));
      core::CommandTable table(core::HostServices{core::DataDirectory(dataDir), &clock, nullptr, nullptr,
                                                  core::Durability::Full});
      for (int n = first; n < first + 50; ++n) {
        // The size changes with the number, from 1,000,000 to 1,222,000 bytes: number 8 gives 8 %
        // 7 = 1, so 1,037,000. Saves thus replace registers of other lengths.
        const std::string arguments = "{\"data\":" + registerNumber(n, 1'000'000 + 37'000 * (n % 7)) + "}";
        // _exit ends the child at once, without running the destructors and test reporting it
        // inherited from the parent.
        if (!table.invoke("save_app_state", arguments).ok()) ::_exit(1);
        // Checkpoints and closes are mixed in at different steps, so that a kill can also fall
        // into one of them or the save after it.
        if (n % 3 == 0) table.checkpointWhenIdle();
        if (n % 11 == 0) table.closeWhenIdle();
      }
      ::_exit(0);
    }
    ::usleep(std::uniform_int_distribution<int>(20'000, 400'000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waits until the writer is gone before the database is opened. A child that finished early
    // ends with 0 and a killed one has no exit code; code 1 alone means a failed save.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "a save failed in round " << round;

    test::FixedClock clock(test::at(2025, 3, 14, 10, 0, 0));
    core::CommandTable table(core::HostServices{core::DataDirectory(dataDir), &clock, nullptr, nullptr,
                                                core::Durability::Full});
    auto loaded = table.invoke("load_app_state", "{}");
    ASSERT_TRUE(loaded.ok()) << "round " << round << ": " << loaded.error();
    // The answer when no register is stored, as after a kill before the first save.
    if (*loaded == "null") continue;
    const auto at = loaded->rfind("\"number\":");
    ASSERT_NE(at, std::string::npos);
    // `"number":` is 9 characters long, so the digits start at at + 9; stoi stops at the closing
    // brace.
    const int number = std::stoi(loaded->substr(at + 9));
    EXPECT_LE(number, lastStarted);
    // Compares the whole text; the size formula must stay the same as in the child.
    EXPECT_EQ(*loaded, registerNumber(number, 1'000'000 + 37'000 * (number % 7))) << "round " << round;
    EXPECT_EQ(test::queryText(dataDir / "lumeta.sqlite3", "PRAGMA integrity_check"), "ok");
  }
}

bool isPartialFile(const std::filesystem::path& file) {
  return file.filename().string().starts_with(".dovrika-partial-");
}

// A backup killed at random moments, the external copy of a large register under way: no partial
// file of it outlives the next start, and every copy that is there is whole.
TEST(Soak, NoPartialCopyOfAKilledBackupOutlivesTheNextStart) {
  test::TempDir temp;
  const auto dataDir = temp.path() / "data";
  const auto folder = temp.path() / "kopije";
  {
    // The block closes this table before the first fork; the chosen folder stays in the settings
    // file for the children.
    test::FixedClock clock(test::at(2025, 3, 14, 9, 0, 0));
    core::CommandTable table(core::HostServices{core::DataDirectory(dataDir), &clock, nullptr, nullptr,
                                                core::Durability::Full});
    ASSERT_TRUE(table.invoke("set_backup_directory", "{\"path\":\"" + folder.string() + "\"}").ok());
  }
  std::mt19937 random(20260103);
  int killedWithAPartialFile = 0;
  for (int round = 0; round < 30; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The round is the minute and each backup adds a second, so copies get times of their own:
      // round 5 runs from 10:05:01 to 10:05:20.
      test::FixedClock clock(test::at(2025, 3, 14, 10, round, 0));
      core::CommandTable table(core::HostServices{core::DataDirectory(dataDir), &clock, nullptr, nullptr,
                                                  core::Durability::Full});
      for (int n = 0; n < 20; ++n) {
        clock.advance(std::chrono::seconds(1));
        // About 6 MB each, so that writing takes long enough for kills to fall into it.
        const std::string arguments = "{\"reason\":\"ručna\",\"data\":" + registerNumber(n, 6'000'000) + "}";
        if (!table.invoke("create_backup", arguments).ok()) ::_exit(1);
      }
      ::_exit(0);
    }
    ::usleep(std::uniform_int_distribution<int>(50'000, 900'000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "a backup failed in round " << round;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (isPartialFile(entry.path())) {
        // Counts rounds, not files, because of the break.
        ++killedWithAPartialFile;
        break;
      }

    // The next start.
    test::FixedClock clock(test::at(2025, 3, 14, 11, round, 0));
    core::CommandTable table(core::HostServices{core::DataDirectory(dataDir), &clock, nullptr, nullptr,
                                                core::Durability::Full});
    // Runs after the child has been waited for, so no partial file here belongs to a living
    // writer.
    table.removeLeftoversOfEarlierRuns();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      EXPECT_FALSE(isPartialFile(entry.path())) << "round " << round << ": " << entry.path();
      if (!isPartialFile(entry.path())) {
        // Parsing is enough to show a cut copy, since a register without its last brackets is not
        // valid JSON.
        auto copy = core::JsonDocument::parse(test::readText(entry.path()));
        EXPECT_TRUE(copy.ok()) << entry.path();
      }
    }
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
      EXPECT_FALSE(isPartialFile(entry.path())) << "round " << round << ": " << entry.path();
  }
  // Else the rounds did not test what they are for.
  EXPECT_GT(killedWithAPartialFile, 0);
}

}  // namespace
}  // namespace dovrika
