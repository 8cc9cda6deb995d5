#pragma once
// The per-user folder of the host's files; created by the first command that needs it.
#include <filesystem>
#include <optional>

#include "core/result.h"

namespace dovrika::core {

inline constexpr const char* kApplicationId = "hr.orventa.dovrika";
inline constexpr const char* kDatabaseFileName = "lumeta.sqlite3";
inline constexpr const char* kSettingsFileName = "backup-settings.json";

class DataDirectory {
 public:
  // A set folder (tests, portable use) or, without one, the platform's application-data folder.
  explicit DataDirectory(std::optional<std::filesystem::path> folder = std::nullopt);
  // DOVRIKA_DATA_DIR when set and not empty.
  static DataDirectory fromEnvironment();

  // The folder, created with its missing parents.
  Result<std::filesystem::path> ensure() const;
  Result<std::filesystem::path> databasePath() const;
  Result<std::filesystem::path> settingsPath() const;

 private:
  std::optional<std::filesystem::path> folder_;
};

}  // namespace dovrika::core
