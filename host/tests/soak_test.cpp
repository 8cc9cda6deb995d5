// Long runs of the database under crashes: a writer killed at random moments, again and again,
// must always leave a database that opens and holds one whole register it saved. `make soak`.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>

#include "test_support.h"

namespace dovrika {
namespace {

std::string registerNumber(int number, size_t bytes) {
  std::string text = "{\"employees\":[";
  for (int i = 0; text.size() < bytes; ++i)
    text += (i ? "," : "") + std::string("{\"id\":") + std::to_string(i) + ",\"v\":" + std::to_string(number) + "}";
  return text + "],\"number\":" + std::to_string(number) + "}";
}

TEST(Soak, AWriterKilledAtAnyMomentLeavesAWholeRegister) {
  test::TempDir temp;
  const auto dataDir = temp.path() / "data";
  std::mt19937 random(20251230);
  int lastStarted = 0;
  for (int round = 0; round < 40; ++round) {
    const int first = lastStarted + 1;
    lastStarted += 50;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      test::FixedClock clock(test::at(2025, 3, 14, 9, 0, 0));
      core::CommandTable table(core::HostServices{core::DataDirectory(dataDir), &clock, nullptr, nullptr,
                                                  core::Durability::Full});
      for (int n = first; n < first + 50; ++n) {
        const std::string arguments = "{\"data\":" + registerNumber(n, 1'000'000 + 37'000 * (n % 7)) + "}";
        if (!table.invoke("save_app_state", arguments).ok()) ::_exit(1);
        if (n % 3 == 0) table.checkpointWhenIdle();
        if (n % 11 == 0) table.closeWhenIdle();
      }
      ::_exit(0);
    }
    ::usleep(std::uniform_int_distribution<int>(20'000, 400'000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "a save failed in round " << round;

    test::FixedClock clock(test::at(2025, 3, 14, 10, 0, 0));
    core::CommandTable table(core::HostServices{core::DataDirectory(dataDir), &clock, nullptr, nullptr,
                                                core::Durability::Full});
    auto loaded = table.invoke("load_app_state", "{}");
    ASSERT_TRUE(loaded.ok()) << "round " << round << ": " << loaded.error();
    if (*loaded == "null") continue;
    const auto at = loaded->rfind("\"number\":");
    ASSERT_NE(at, std::string::npos);
    const int number = std::stoi(loaded->substr(at + 9));
    EXPECT_LE(number, lastStarted);
    EXPECT_EQ(*loaded, registerNumber(number, 1'000'000 + 37'000 * (number % 7))) << "round " << round;
    EXPECT_EQ(test::queryText(dataDir / "lumeta.sqlite3", "PRAGMA integrity_check"), "ok");
  }
}

}  // namespace
}  // namespace dovrika
