// The host's save and load of whole registers, beside the same work done with nlohmann/json.
// Usage: dovrika_host_bench <work folder> <register.json>...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/commands.h"
#include "core/database.h"
#include "core/json.h"

namespace {

using namespace dovrika;
constexpr int kRuns = 10;

double medianMs(const std::function<void()>& work) {
  work();  // warm the caches and the file
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return (times[kRuns / 2 - 1] + times[kRuns / 2]) / 2;
}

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

core::CommandTable tableFor(const std::filesystem::path& folder, core::Durability durability) {
  static core::SystemClock clock;
  return core::CommandTable(core::HostServices{core::DataDirectory(folder), &clock, nullptr, nullptr, durability});
}

struct Row {
  std::string name;
  double megabytes;
  double save, saveNormal, load, jsonOnly, baselineSave, baselineLoad;
};

Row measure(const std::filesystem::path& work, const std::filesystem::path& file) {
  const std::string document = readFile(file);
  // The bridge hands the host the arguments with room for the parser's padding; so does this.
  std::string arguments;
  arguments.reserve(document.size() + 16 + 64);
  arguments += "{\"data\":";
  arguments += document;
  arguments += '}';

  Row row{file.stem().string(), document.size() / 1048576.0, 0, 0, 0, 0, 0, 0};
  const auto full = work / (row.name + "-full");
  const auto normal = work / (row.name + "-normal");
  const auto baseline = work / (row.name + "-nlohmann");
  auto fullTable = tableFor(full, core::Durability::Full);
  auto normalTable = tableFor(normal, core::Durability::Normal);

  row.save = medianMs([&] { check(fullTable.invoke("save_app_state", arguments).ok(), "save"); });
  row.saveNormal = medianMs([&] { check(normalTable.invoke("save_app_state", arguments).ok(), "save normal"); });
  row.load = medianMs([&] {
    auto loaded = fullTable.invoke("load_app_state", "{}");
    check(loaded.ok() && loaded->size() > document.size() / 2, "load");
  });
  row.jsonOnly = medianMs([&] {
    auto parsed = core::JsonDocument::parse(arguments);
    check(parsed.ok(), "parse");
    std::string out;
    out.reserve(arguments.size());
    parsed->root().member("data")->writeCompact(out);
  });

  // The same work with nlohmann/json alone: its object map keeps members sorted by key.
  std::filesystem::create_directories(baseline);
  const auto baselineDb = baseline / "lumeta.sqlite3";
  row.baselineSave = medianMs([&] {
    const auto parsed = nlohmann::json::parse(arguments);
    const std::string text = parsed.at("data").dump();
    auto database = core::StateDatabase::open(baselineDb);
    check(database.ok(), "open");
    check(database->saveRegister(text, "2025-01-01T00:00:00+00:00").ok(), "baseline save");
    check(database->info(baselineDb.string()).ok(), "baseline info");
  });
  row.baselineLoad = medianMs([&] {
    auto database = core::StateDatabase::open(baselineDb);
    check(database.ok(), "open");
    auto stored = database->loadRegister();
    check(stored.ok() && stored->has_value(), "baseline load");
    const std::string answer = nlohmann::json::parse(**stored).dump();
    check(answer.size() > document.size() / 2, "baseline answer");
  });

  // Both ways must store the same text.
  auto ours = core::StateDatabase::open(full / "lumeta.sqlite3");
  auto theirs = core::StateDatabase::open(baselineDb);
  check(ours.ok() && theirs.ok(), "reopen");
  check(**ours->loadRegister() == **theirs->loadRegister(), "both writers store the same text");
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <work folder> <register.json>...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path work = argv[1];
  std::vector<Row> rows;
  for (int i = 2; i < argc; ++i) rows.push_back(measure(work, argv[i]));

  std::printf("Host save and load, median of %d runs, ms (save = parse + sorted compact write + SQLite commit)\n", kRuns);
  std::printf("%-14s %7s | %9s %11s %8s | %9s %9s | %9s %9s | %7s %7s\n", "register", "MB", "save FULL",
              "save NORMAL", "FULL+", "load", "JSON only", "nl. save", "nl. load", "save ×", "load ×");
  for (const Row& r : rows)
    std::printf("%-14s %7.2f | %9.1f %11.1f %8.1f | %9.1f %9.1f | %9.1f %9.1f | %6.1fx %6.1fx\n", r.name.c_str(),
                r.megabytes, r.save, r.saveNormal, r.save - r.saveNormal, r.load, r.jsonOnly, r.baselineSave,
                r.baselineLoad, r.baselineSave / r.save, r.baselineLoad / r.load);
  std::printf("FULL+ = cost of synchronous=FULL over NORMAL per save; nl. = nlohmann/json baseline (FULL);\n"
              "JSON only = simdjson parse + sorted compact write; × = baseline time / host time.\n");
  return 0;
}
