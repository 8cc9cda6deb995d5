/*
 * Settles which folder holds the host's files and builds the paths of the database and the
 * settings in it. Both paths go through ensure, so the folder exists before a path is handed out,
 * and a folder deleted while the program runs is made again at the next request.
 */
#include "core/data_directory.h"

#include "core/files.h"
#include "core/platform.h"

namespace dovrika::core {

DataDirectory::DataDirectory(std::optional<std::filesystem::path> folder) {
  if (folder) {
    std::error_code error;
    // A relative folder is fixed against the working directory now, so a later change of that
    // directory does not move the data. If this fails, the folder is kept as given.
    auto absolute = platform::isFullPath(*folder) ? *folder : std::filesystem::absolute(*folder, error);
    folder_ = error ? *folder : absolute;
  }
}

DataDirectory DataDirectory::fromEnvironment() {
  const auto set = platform::environmentText("DOVRIKA_DATA_DIR");
  if (set && !set->empty()) return DataDirectory(platform::pathFromText(*set));
  return DataDirectory();
}

Result<std::filesystem::path> DataDirectory::ensure() const {
  std::filesystem::path folder;
  if (folder_) {
    folder = *folder_;
  } else {
    auto root = platform::applicationDataRoot();
    if (!root) return root.failure();
    folder = *root / kApplicationId;
  }
  if (auto status = ensureDirectory(folder); !status) return status.failure();
  return folder;
}

Result<std::filesystem::path> DataDirectory::databasePath() const {
  auto folder = ensure();
  if (!folder) return folder;
  return *folder / kDatabaseFileName;
}

Result<std::filesystem::path> DataDirectory::settingsPath() const {
  auto folder = ensure();
  if (!folder) return folder;
  return *folder / kSettingsFileName;
}

}  // namespace dovrika::core
