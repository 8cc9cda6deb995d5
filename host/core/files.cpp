#include "core/files.h"

#include <atomic>
#include <chrono>
#include <random>
#include <string>

#include "core/log.h"
#include "core/platform.h"

namespace dovrika::core {
namespace {

constexpr std::string_view kTemporaryPrefix = ".dovrika-partial-";
constexpr std::string_view kTemporarySuffix = ".tmp";

std::string temporaryName(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::string(kTemporaryPrefix) + std::to_string(seed) + "-" + std::to_string(stamp) + "-" +
         std::to_string(counter++) + "-" + platform::pathText(target.filename()) + std::string(kTemporarySuffix);
}

}  // namespace

Status ensureDirectory(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return fail(platform::systemErrorText(error));
  if (!std::filesystem::is_directory(folder, error))
    return fail(platform::systemErrorText(std::make_error_code(std::errc::not_a_directory)));
  return Done{};
}

bool isTemporaryName(std::string_view name) {
  return name.size() > kTemporaryPrefix.size() + kTemporarySuffix.size() && name.starts_with(kTemporaryPrefix) &&
         name.ends_with(kTemporarySuffix);
}

Status replaceFileContent(const std::filesystem::path& target, std::string_view content) {
  const std::filesystem::path temporary = target.parent_path() / temporaryName(target);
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

}  // namespace dovrika::core
