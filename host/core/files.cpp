/*
 * Saves whole files by way of temporary ones, creates folders and clears away temporaries that
 * were never renamed. A write takes a fresh name in the target's folder, fills that file and then
 * puts it in the target's place; a failure on the way deletes the temporary and reports the first
 * error. The parts of that name, in fixed order, are the only state the writer and the two sweeps
 * share: one sweep judges by age, the other by owner and run.
 */
#include "core/files.h"

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/platform.h"

namespace dovrika::core {
namespace {

constexpr std::string_view kTemporaryPrefix = ".dovrika-partial-";
constexpr std::string_view kTemporarySuffix = ".tmp";

Failure notADirectory() {
  const std::error_code error = std::make_error_code(std::errc::not_a_directory);
  return fail(error, platform::systemErrorText(error));
}

Failure systemFailure(const std::error_code& error) { return fail(error, platform::systemErrorText(error)); }

// This run of the program, to tell its temporary files from those a killed run left; the process
// number tells a forked child from its parent.
std::string currentRun() {
  static const unsigned seed = std::random_device{}();
  return std::to_string(platform::processId()) + "x" + std::to_string(seed);
}

}  // namespace

std::string temporaryOwnerOf(const std::filesystem::path& dataDirectory) {
  const std::string key = platform::machineName() + "\n" + platform::pathText(dataDirectory);
  std::uint64_t hash = 14695981039346656037ULL;
  // FNV-1a over the bytes of the key. The newline between machine name and folder keeps "ab" with
  // "c" apart from "a" with "bc".
  for (unsigned char c : key) hash = (hash ^ c) * 1099511628211ULL;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string tag(16, '0');
  // Fills the tag from its last digit: a hash ending in 2f puts 'f' at 15 and '2' at 14. The
  // length is fixed and leading zeros stay.
  for (int i = 15; i >= 0; --i, hash >>= 4) tag[static_cast<size_t>(i)] = kHex[hash & 15];
  return tag;
}

std::filesystem::path temporaryPathFor(const std::filesystem::path& target, std::string_view owner) {
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // Owner and run come first because removeOwnEarlierTemporaries matches them as a prefix. For
  // process 41 with seed 7 the run part reads "41x7". The counter separates two names made in the
  // same clock tick.
  const std::string name = std::string(kTemporaryPrefix) + std::string(owner) + "-" + currentRun() + "-" +
                           std::to_string(stamp) + "-" + std::to_string(counter++) + "-" +
                           platform::pathText(target.filename()) + std::string(kTemporarySuffix);
  return target.parent_path() / platform::pathFromText(name);
}

// Folder by folder from the first that exists: a library's own walk may climb above a shared
// folder (\\server\share) and says different things for a file in the way.
Status ensureDirectory(const std::filesystem::path& folder) {
  if (auto volume = platform::checkVolume(folder); !volume) return volume;
  std::vector<std::filesystem::path> missing;
  // Climbs until a folder exists, noting the missing ones deepest first: with only /a present,
  // /a/b/c gives /a/b/c, then /a/b.
  for (std::filesystem::path at = folder;;) {
    std::error_code error;
    const auto status = std::filesystem::status(at, error);
    if (std::filesystem::is_directory(status)) break;
    if (status.type() != std::filesystem::file_type::not_found) {
      // Something that exists here is not a folder, such as a file in the way; otherwise the query
      // itself failed and its error is passed on.
      if (std::filesystem::exists(status)) return notADirectory();
      return systemFailure(error);
    }
    missing.push_back(at);
    std::filesystem::path parent = at.parent_path();
    // A relative path runs out of parents and a root is its own parent; without this test the walk
    // would not end.
    if (parent.empty() || parent == at) break;
    at = std::move(parent);
  }
  // Backwards, because create_directory makes one level and needs the parent to be there.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    std::error_code error;
    std::filesystem::create_directory(*it, error);
    // Another instance may have made it meanwhile.
    if (error && !std::filesystem::is_directory(*it)) return systemFailure(error);
  }
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return notADirectory();
  return Done{};
}

bool isTemporaryName(std::string_view name) {
  return name.size() > kTemporaryPrefix.size() + kTemporarySuffix.size() && name.starts_with(kTemporaryPrefix) &&
         name.ends_with(kTemporarySuffix);
}

Status replaceFileContent(const std::filesystem::path& target, std::string_view content, std::string_view owner) {
  const std::filesystem::path temporary = temporaryPathFor(target, owner);
  // Until the rename the target is untouched. The clean-up has its own error code, so the caller
  // gets the cause of the failed write.
  if (auto status = platform::writeNewFileDurably(temporary, content); !status) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return status;
  }
  if (auto status = platform::replaceFile(temporary, target); !status) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return status;
  }
  platform::syncDirectory(target.parent_path());
  return Done{};
}

void removeLeftoverTemporaries(const std::filesystem::path& folder) {
  std::error_code error;
  // Taken from the file clock, so it compares directly with last_write_time. At 12:00 a file
  // written at 11:49 goes and one from 11:50 stays.
  const auto cutoff = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10);
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!isTemporaryName(platform::pathText(it->path().filename()))) continue;
    std::error_code fileError;
    if (!it->is_regular_file(fileError)) continue;
    const auto written = it->last_write_time(fileError);
    if (fileError || written >= cutoff) continue;
    if (std::filesystem::remove(it->path(), fileError); fileError)
      logWarning("leftover temporary file not removed: " + platform::pathText(it->path()) + ": " +
                 platform::systemErrorText(fileError));
  }
}

void removeOwnEarlierTemporaries(const std::filesystem::path& folder, std::string_view owner) {
  const std::string own = std::string(kTemporaryPrefix) + std::string(owner) + "-";
  // The closing dash matters: "41x7-" does not match a run named "41x71-".
  const std::string thisRun = own + currentRun() + "-";
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = platform::pathText(it->path().filename());
    if (!isTemporaryName(name) || !name.starts_with(own) || name.starts_with(thisRun)) continue;
    std::error_code fileError;
    if (!it->is_regular_file(fileError)) continue;
    if (std::filesystem::remove(it->path(), fileError); fileError)
      logWarning("temporary file of an earlier run not removed: " + platform::pathText(it->path()) + ": " +
                 platform::systemErrorText(fileError));
  }
  // A folder that does not exist yet has nothing to clear and passes silently. Other errors,
  // including one that ended the loop midway, are logged.
  if (error && error != std::errc::no_such_file_or_directory)
    logWarning("temporary files of earlier runs not looked for in " + platform::pathText(folder) + ": " +
               platform::systemErrorText(error));
}

}  // namespace dovrika::core
