#pragma once
// backup-settings.json: the chosen external backup folder and the outcome of the last copy.
#include <filesystem>
#include <optional>
#include <string>

#include "core/result.h"

namespace dovrika::core {

struct BackupConfig {
  std::optional<std::string> backupDirectory;
  std::optional<std::string> lastExternalBackupAt;
  std::optional<std::string> lastExternalBackupFile;
  std::optional<std::string> lastError;

  bool operator==(const BackupConfig&) const = default;
};

// A missing file is four nulls; a missing member is null; other members are ignored.
Result<BackupConfig> readBackupConfig(const std::filesystem::path& file);
// Two-space indented, members in their fixed order, no line break at the end.
std::string backupConfigText(const BackupConfig& config);
// Replaces the whole file in one step.
Status writeBackupConfig(const std::filesystem::path& file, const BackupConfig& config);

}  // namespace dovrika::core
