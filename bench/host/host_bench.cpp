// The host's save and load of whole registers, as ratios to the floor of the same machine and
// run, beside the same work done with nlohmann/json.
// Usage: dovrika_host_bench <work folder> <register.json>...
// Files named <class>-<n>.json form one size class; a class's saves take its documents in turn,
// so that every save writes a changed text of another length, as the page's saves do.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "core/commands.h"
#include "core/database.h"
#include "core/json.h"

namespace {

using namespace dovrika;
// Even, so medianMs averages the two middle times. Twelve also divides evenly among 2, 3, 4 or 6
// documents, so each document of such a class is timed equally often.
constexpr int kRuns = 12;

void check(bool ok, const std::string& what) {
  if (!ok) {
    std::fprintf(stderr, "benchmark failed: %s\n", what.c_str());
    std::exit(1);
  }
}

// Median of kRuns timed calls after one untimed; the call gets its run's number. `between`
// runs untimed before each call, as the host's idle time does between the page's saves.
double medianMs(const std::function<void(int)>& work, const std::function<void()>& between = [] {}) {
  between();
  // The warm-up run gets the number after the last timed one. Callers take their document by
  // remainder, so any run number is valid: with five documents, run 12 takes the one at index 2.
  work(kRuns);
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    between();
    // The clock starts only after between has returned, so a checkpoint or a save done there does
    // not count.
    const auto start = std::chrono::steady_clock::now();
    work(i);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  // With twelve sorted times these are the ones at index 5 and 6.
  return (times[kRuns / 2 - 1] + times[kRuns / 2]) / 2;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads the whole file into a buffer the caller keeps between runs, so once it has grown to the
// largest file, later reads need no new memory.
void readWithSyscalls(const std::filesystem::path& file, std::string& buffer) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  check(fd >= 0, "open " + file.string());
  const auto size = static_cast<size_t>(std::filesystem::file_size(file));
  buffer.resize(size);
  size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, buffer.data() + got, size - got, static_cast<off_t>(got));
    // pread may return fewer bytes than asked, so the loop goes on from got. Zero would mean the
    // file ended before its expected size, and the loop would never finish without this check.
    check(n > 0, "read");
    got += static_cast<size_t>(n);
  }
  ::close(fd);
}

// One write of the bytes over a file of the same size, made durable: what a save must at least pay.
void writeDurably(const std::filesystem::path& file, const std::string& bytes) {
  // Opened without O_TRUNC, so the write goes over the bytes already there. After a longer
  // document its tail stays in the file, which does no harm as the file is never read back. The
  // untimed first run creates it.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  check(fd >= 0, "open " + file.string());
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    check(n > 0, "pwrite");
    done += static_cast<size_t>(n);
  }
  // Without the sync the time would cover only the copy into the page cache.
  check(::fdatasync(fd) == 0, "fdatasync");
  ::close(fd);
}

// The table gets a pointer to the clock, which must outlive it. A static clock does, and all
// tables share it.
core::CommandTable tableFor(const std::filesystem::path& folder, core::Durability durability) {
  static core::SystemClock clock;
  return core::CommandTable(core::HostServices{core::DataDirectory(folder), &clock, nullptr, nullptr, durability});
}

// documents and arguments run in parallel: the same index is the same register, bare and wrapped.
// megabytes is the mean size of the documents and orders the classes in the output.
struct SizeClass {
  std::string name;
  std::vector<std::string> documents;
  std::vector<std::string> arguments;  // {"data":document}, with the parser's padding behind
  double megabytes = 0;
};

// Times are medians in milliseconds. floor is the sum of parse, minify and durableWrite; read is
// shown but is not part of it.
struct Row {
  std::string name;
  double megabytes;
  double read, parse, minify, durableWrite, floor;
  double save, saveNormal, saveAfterClose, idleCheckpoint, load, parseAndWrite, nlSave, nlLoad;
  double commit, commitAndCheckpoint;
};

// Measures one size class from the floor up to the final comparison. The steps on fullTable share
// one database, so their order matters: the load reads what the saves before it stored.
Row measure(const std::filesystem::path& work, const SizeClass& size) {
  Row row{};
  row.name = size.name;
  row.megabytes = size.megabytes;
  // Three documents are taken as 0, 1, 2, 0, 1 and so on, so with more than one document two timed
  // runs in a row never save the same one.
  const auto pick = [&](int run) -> const std::string& { return size.arguments[run % size.arguments.size()]; };
  const auto document = [&](int run) -> const std::string& { return size.documents[run % size.documents.size()]; };

  // The floor: reading the bytes, simdjson's parse and minify, one durable write.
  std::string buffer;
  const auto floorFile = work / (size.name + "-floor.bin");
  std::vector<std::filesystem::path> files;
  for (size_t i = 0; i < size.documents.size(); ++i) {
    files.push_back(work / (size.name + "-" + std::to_string(i) + ".txt"));
    // The stream is a temporary, closed at the end of the statement, so the whole text is in the
    // file before the timed reads open it.
    std::ofstream(files.back(), std::ios::binary) << size.documents[i];
  }
  row.read = medianMs([&](int run) { readWithSyscalls(files[run % files.size()], buffer); });
  // Kept outside the timed call so that its buffers are reused from run to run. The spare capacity
  // behind each argument text lets simdjson parse it in place; without it, parse would first copy
  // the text and the floor would rise.
  simdjson::dom::parser parser;
  row.parse = medianMs([&](int run) {
    simdjson::dom::element root;
    check(parser.parse(pick(run)).get(root) == simdjson::SUCCESS, "simdjson parse");
  });
  // One output buffer for all documents of the class. minify is not told its size and can write as
  // many bytes as it reads, so no document may be longer than twice the first argument text.
  std::string minified(size.arguments[0].size() * 2, '\0');
  row.minify = medianMs([&](int run) {
    size_t length = 0;
    check(simdjson::minify(document(run).data(), document(run).size(), minified.data(), length) == simdjson::SUCCESS,
          "minify");
  });
  row.durableWrite = medianMs([&](int run) { writeDurably(floorFile, document(run)); });
  row.floor = row.parse + row.minify + row.durableWrite;

  const auto full = work / (size.name + "-full");
  const auto normal = work / (size.name + "-normal");
  // Each durability has its own folder, so the FULL and NORMAL saves never work on the same
  // database.
  auto fullTable = tableFor(full, core::Durability::Full);
  auto normalTable = tableFor(normal, core::Durability::Normal);
  // The host checkpoints when idle after a save; the page saves after a user's change, later.
  row.save = medianMs([&](int run) { check(fullTable.invoke("save_app_state", pick(run)).ok(), "save"); },
                      [&] { fullTable.checkpointWhenIdle(); });
  row.saveNormal = medianMs([&](int run) { check(normalTable.invoke("save_app_state", pick(run)).ok(), "save normal"); },
                            [&] { normalTable.checkpointWhenIdle(); });
  // After a long pause the host has closed its connection: the save opens a new one.
  row.saveAfterClose = medianMs([&](int run) { check(fullTable.invoke("save_app_state", pick(run)).ok(), "save"); },
                                [&] { fullTable.closeWhenIdle(); });
  // Saves are counted here because between gets no run number. The roles are swapped for this
  // measurement: the save is the untimed part, so that every timed checkpoint has a fresh save to
  // work on.
  int saved = 0;
  row.idleCheckpoint = medianMs([&](int) { fullTable.checkpointWhenIdle(); },
                                [&] { check(fullTable.invoke("save_app_state", pick(saved++)).ok(), "save"); });
  // The answer is compact and may be shorter than the file, so only half the first document's size
  // is asked for. The stored text can be any document of the class, so their sizes should be
  // close.
  row.load = medianMs([&](int) {
    auto loaded = fullTable.invoke("load_app_state", "{}");
    check(loaded.ok() && loaded->size() > size.documents[0].size() / 2, "load");
  });
  // Declared outside and only cleared between runs, so the timing covers the writing and not the
  // growth of a new string each time.
  std::string out;
  row.parseAndWrite = medianMs([&](int run) {
    auto parsed = core::JsonDocument::parse(pick(run));
    check(parsed.ok(), "parse");
    out.clear();
    parsed->root().member("data")->writeCompact(out);
  });

  // What the checkpoint after every save costs: the commit of the compact text alone, and with
  // the checkpoint that makes the database file whole on its own.
  {
    const auto plain = work / (size.name + "-commit");
    std::filesystem::create_directories(plain);
    auto database = core::StateDatabase::open(plain / "lumeta.sqlite3");
    check(database.ok(), "open for the commit");
    std::vector<std::string> compact;
    // Made compact beforehand, so commitRun times the database alone and no JSON work.
    for (const auto& text : size.documents) compact.push_back(nlohmann::json::parse(text).dump());
    const auto commitRun = [&](int run) {
      check(database->saveRegister(compact[run % compact.size()], "2025-01-01T00:00:00+00:00").ok(), "commit");
    };
    // The checkpoint between runs is untimed and lets each commit start with the earlier ones
    // already moved into the database file.
    row.commit = medianMs(commitRun, [&] { check(database->checkpoint().ok(), "checkpoint between"); });
    // Needs no between, as every run ends with its own checkpoint. The commit left over from the
    // measurement above is dealt with in the untimed first run.
    row.commitAndCheckpoint = medianMs([&](int run) {
      commitRun(run);
      check(database->checkpoint().ok(), "checkpoint");
    });
  }

  // The same work with nlohmann/json alone: its object map keeps members sorted by key.
  const auto baseline = work / (size.name + "-nlohmann");
  std::filesystem::create_directories(baseline);
  const auto baselineDb = baseline / "lumeta.sqlite3";
  // Opens the database anew in each run, while the plain save measurement keeps using one table.
  // The save after a close, which also has to open a connection, is therefore the nearer match.
  row.nlSave = medianMs([&](int run) {
    const auto parsed = nlohmann::json::parse(pick(run));
    const std::string text = parsed.at("data").dump();
    auto database = core::StateDatabase::open(baselineDb);
    check(database.ok(), "open");
    check(database->saveRegister(text, "2025-01-01T00:00:00+00:00").ok(), "baseline save");
    check(database->info(baselineDb.string()).ok(), "baseline info");
  });
  row.nlLoad = medianMs([&](int) {
    auto database = core::StateDatabase::open(baselineDb);
    check(database.ok(), "open");
    auto stored = database->loadRegister();
    // The outer result tells whether the read worked, the optional inside it whether a register is
    // stored. Both are checked before the double dereference below.
    check(stored.ok() && stored->has_value(), "baseline load");
    const std::string answer = nlohmann::json::parse(**stored).dump();
    check(answer.size() > size.documents[0].size() / 2, "baseline answer");
  });

  // Both ways must store the same text, the last document saved.
  check(fullTable.invoke("save_app_state", size.arguments[0]).ok(), "last save");
  auto ours = fullTable.invoke("load_app_state", "{}");
  // The save just above stored the first document again, so that is the one to compare with.
  // nlohmann's dump sorts keys and leaves out white space, so the texts are equal only if our
  // writer orders members and writes numbers and strings in the same way.
  check(ours.ok() && *ours == nlohmann::json::parse(size.documents[0]).dump(), "both writers store the same text");
  return row;
}

// Groups the files from the third argument on by class name and returns the classes from the
// smallest mean size to the largest.
std::vector<SizeClass> sizeClasses(int argc, char** argv) {
  std::map<std::string, SizeClass> byName;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path file = argv[i];
    std::string stem = file.stem().string();
    const auto dash = stem.rfind('-');
    // Only the last dash separates the number: big-office-3.json belongs to class big-office. A
    // name without a dash is a class of its own.
    const std::string name = dash == std::string::npos ? stem : stem.substr(0, dash);
    SizeClass& size = byName[name];
    size.name = name;
    size.documents.push_back(readFile(file));
    std::string arguments;
    // The wrapper adds nine characters, which fit in the 16; the other 64 stay unused behind the
    // text for the parser to read into.
    arguments.reserve(size.documents.back().size() + 16 + 64);
    arguments += "{\"data\":";
    arguments += size.documents.back();
    arguments += '}';
    // Moved, not copied: a copy need not keep the spare capacity reserved above.
    size.arguments.push_back(std::move(arguments));
  }
  std::vector<SizeClass> classes;
  for (auto& [name, size] : byName) {
    double total = 0;
    for (const auto& d : size.documents) total += static_cast<double>(d.size());
    // A class exists only once a file was added to it, so the divisor is at least one.
    size.megabytes = total / static_cast<double>(size.documents.size()) / 1048576.0;
    classes.push_back(std::move(size));
  }
  std::sort(classes.begin(), classes.end(), [](const auto& a, const auto& b) { return a.megabytes < b.megabytes; });
  return classes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <work folder> <register.json>...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path work = argv[1];
  std::vector<Row> rows;
  // All documents are loaded before the first class is measured and stay in memory until the loop
  // ends, so they count in the peak memory printed last.
  for (const SizeClass& size : sizeClasses(argc, argv)) rows.push_back(measure(work, size));

  std::printf("Host save and load of changed registers, median of %d runs, ms; (×) = ratio to the floor\n", kRuns);
  std::printf("%-14s %6s | %6s %6s %6s %6s %6s | %14s %14s %14s %14s %13s %13s | %8s %8s %6s\n", "register", "MB",
              "read", "parse", "minify", "write", "floor", "save FULL", "save NORMAL", "after close", "idle ckpt",
              "load", "parse+write", "nl. save", "nl. load", "nl./us");
  // 30 ms over a floor of 20 ms gives 30.0 (1.50×). That is 14 characters on screen with the
  // padding but 15 bytes, since × takes two bytes in UTF-8 and printf counts widths in bytes.
  const auto cell = [](double ms, double floor) {
    char text[32];
    std::snprintf(text, sizeof text, "%6.1f (%4.2f×)", ms, ms / floor);
    return std::string(text);
  };
  // The strings returned by cell are temporaries that live until the printf call is over, so their
  // c_str() pointers stay valid for it. In the last column a value above 1 means our save is
  // faster than the one with nlohmann/json.
  for (const Row& r : rows)
    std::printf("%-14s %6.2f | %6.1f %6.1f %6.1f %6.1f %6.1f | %14s %14s %14s %14s %13s %13s | %8.1f %8.1f %5.1f×\n",
                r.name.c_str(), r.megabytes, r.read, r.parse, r.minify, r.durableWrite, r.floor,
                cell(r.save, r.floor).c_str(), cell(r.saveNormal, r.floor).c_str(),
                cell(r.saveAfterClose, r.floor).c_str(), cell(r.idleCheckpoint, r.floor).c_str(), cell(r.load, r.floor).c_str(),
                cell(r.parseAndWrite, r.floor).c_str(), r.nlSave, r.nlLoad, r.nlSave / r.save);
  std::printf("\nThe checkpoint after every save (the database file alone holds the save), median of %d runs, ms\n", kRuns);
  std::printf("%-14s %6s | %8s %12s %8s\n", "register", "MB", "commit", "commit+ckpt", "ckpt");
  // The last column is the difference of two medians taken in separate runs, not a time measured
  // by itself, so noise can push it slightly off or even below zero.
  for (const Row& r : rows)
    std::printf("%-14s %6.2f | %8.1f %12.1f %8.1f\n", r.name.c_str(), r.megabytes, r.commit, r.commitAndCheckpoint,
                r.commitAndCheckpoint - r.commit);
  std::printf(
      "floor = simdjson parse + simdjson minify + one pwrite and fdatasync of the document over a file of its size;\n"
      "read = pread of the document from the page cache; save = the save_app_state command (parse, sorted compact\n"
      "write, SQLite commit, checkpoint, answer) with the host's idle checkpoint between saves; after close = the same\n"
      "save when the host has closed its connection after a long pause; idle ckpt = that idle checkpoint after\n"
      "a save; parse+write = simdjson parse + our sorted compact write;\n"
      "nl. = the same save or load with nlohmann/json (FULL); nl./us = nlohmann's save / ours;\n"
      "commit = the compact text's SQLite commit alone (FULL), commit+ckpt = with the checkpoint after it.\n");
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // Covers every class and the nlohmann/json runs too, so it is not the memory need of a single
  // save.
  std::printf("peak memory of the benchmark process: %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
