// The backup commands with twelve backups of one large register stored: making a backup, the
// list with every document, the list without them, and reading one backup.
// Usage: dovrika_backup_bench <work folder> <register.json>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/json.h"

namespace {

using namespace dovrika;
// An odd number, so the median is one measured time: the fifth of the nine once sorted.
constexpr int kRuns = 9;

// answerBytes is the size of the last run's answer; the runs of one command are not averaged.
struct Timing {
  double medianMs;
  size_t answerBytes;
};

// Exits with status 1 straight away, so the clean-up at the end of main is skipped and the folders
// stay until the next run removes them.
void check(bool ok, const std::string& what) {
  if (!ok) {
    std::fprintf(stderr, "benchmark failed: %s\n", what.c_str());
    std::exit(1);
  }
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Calls the command ten times and keeps nine timings. The arguments come from a callback asked
// again before each call, so they can depend on what the table holds by then.
Timing measure(core::CommandTable& table, const std::string& command, const std::function<std::string()>& arguments) {
  std::vector<double> times;
  size_t answerBytes = 0;
  for (int i = 0; i < kRuns + 1; ++i) {
    // Built before the clock starts: copying a register-sized text, or looking up an id, must not
    // count as time of the command.
    const std::string args = arguments();
    const auto start = std::chrono::steady_clock::now();
    auto answer = table.invoke(command, args);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The message is put together before check looks at its first argument, on success too, so
    // error() may be read only when the answer has failed.
    check(answer.ok(), command + ": " + (answer.ok() ? std::string() : answer.error()));
    answerBytes = answer->size();
    if (i > 0) times.push_back(ms);  // the first warms the caches and the file
  }
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], answerBytes};
}

// The id of the newest backup, from the list without documents.
std::string newestId(core::CommandTable& table) {
  auto answer = table.invoke("list_backup_summaries", "{}");
  check(answer.ok(), "list_backup_summaries");
  // The searched text is six characters long, so start is the first character of the id. In
  // [{"id":"a1" it is found at 2, start is 8 and the closing quote is at 10, which gives two
  // characters. This needs at least one backup in the list, the newest first, and no space after
  // the colon.
  const auto start = answer->find("\"id\":\"") + 6;
  return answer->substr(start, answer->find('"', start) - start);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <work folder> <register.json>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path work = argv[1];
  const std::string document = readFile(argv[2]);
  // The file's text goes in unquoted as the value of data, so it must be valid JSON by itself.
  const std::string createArguments = "{\"data\":" + document + ",\"reason\":\"ručna\"}";
  const std::string createLightArguments = "{\"data\":" + document + ",\"reason\":\"ručna\",\"withoutDocuments\":true}";
  core::SystemClock clock;
  const auto dataDir = work / "backup-bench";
  // Backups left by an earlier run would add to the twelve made below.
  std::filesystem::remove_all(dataDir);
  core::CommandTable table(core::HostServices{core::DataDirectory(dataDir), &clock, nullptr, nullptr,
                                              core::Durability::Full});
  for (int i = 0; i < 12; ++i) check(table.invoke("create_backup", createArguments).ok(), "filling twelve backups");

  const auto create = measure(table, "create_backup", [&] { return createArguments; });
  const auto createLight = measure(table, "create_backup", [&] { return createLightArguments; });
  const auto list = measure(table, "list_backups", [] { return std::string("{}"); });
  const auto summaries = measure(table, "list_backup_summaries", [] { return std::string("{}"); });
  // newestId runs inside the arguments callback, so its own command is called before every load
  // but never timed.
  const auto one = measure(table, "load_backup", [&] { return "{\"id\":" + core::quoteJson(newestId(table)) + "}"; });

  const auto folder = work / "backup-bench-copies";
  std::filesystem::remove_all(folder);
  // Set only after the plain create_backup runs, which have to be measured without a folder for
  // copies.
  check(table.invoke("set_backup_directory", "{\"path\":" + core::quoteJson(folder.string()) + "}").ok(), "folder");
  const auto createWithCopy = measure(table, "create_backup", [&] { return createArguments; });
  const auto createLightWithCopy = measure(table, "create_backup", [&] { return createLightArguments; });

  // Read after the last measurement. On Linux ru_maxrss is the peak in kilobytes for the whole
  // process, so it includes the document and the argument texts held here.
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf("Backup commands with 12 backups of a %.1f MB register stored, median of %d runs\n",
              static_cast<double>(document.size()) / 1048576.0, kRuns);
  std::printf("%-42s %10s %12s\n", "command", "ms", "answer MB");
  const auto row = [](const char* name, const Timing& t) {
    std::printf("%-42s %10.1f %12.2f\n", name, t.medianMs, static_cast<double>(t.answerBytes) / 1048576.0);
  };
  row("create_backup (answers every document)", create);
  row("create_backup withoutDocuments", createLight);
  row("create_backup with the external copy", createWithCopy);
  row("  the same, withoutDocuments", createLightWithCopy);
  row("list_backups (every document)", list);
  row("list_backup_summaries (no documents)", summaries);
  row("load_backup (one document)", one);
  std::printf("peak memory of the benchmark process: %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  std::filesystem::remove_all(dataDir);
  std::filesystem::remove_all(folder);
  return 0;
}
