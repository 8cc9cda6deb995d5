#pragma once
// Copies of backups in the folder the user chose, and their retention.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/data_directory.h"
#include "core/json.h"
#include "core/result.h"

namespace dovrika::core {

inline constexpr std::string_view kExternalCopyPrefix = "ORVENTA_Dovrika_backup_";
inline constexpr std::string_view kExternalCopySuffix = ".json";
inline constexpr size_t kExternalCopiesKept = 30;

// "ORVENTA_Dovrika_backup_" + stamp + "_" + reason + ".json". The reason is the caller's text;
// separators and control characters in it become "_", so the name never leaves the folder.
std::string externalCopyFileName(std::string_view createdAt, std::string_view reason);

// Keeps the 30 copies whose full paths sort last; touches nothing else. Failures are silent.
void pruneExternalCopies(const std::filesystem::path& folder);

// Writes the copy when a folder is chosen and records the outcome in the settings; never fails.
void makeExternalCopy(const DataDirectory& dataDirectory, const JsonValue& data, std::string_view reason,
                      const std::string& createdAt);

// Creates the folder and proves it writable, with the failure texts the user sees.
Status checkBackupFolder(const std::filesystem::path& folder);

}  // namespace dovrika::core
