#pragma once
// Copies of backups in the folder the user chose, and their retention.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/data_directory.h"
#include "core/json.h"
#include "core/result.h"

namespace dovrika::core {

inline constexpr std::string_view kExternalCopyPrefix = "ORVENTA_Dovrika_backup_";
inline constexpr std::string_view kExternalCopySuffix = ".json";
inline constexpr size_t kExternalCopiesKept = 30;

// Recorded as the last error when the copy was written but 30 copies dated after it fill the folder.
inline constexpr std::string_view kCopyOutsideRetention =
    "Kopija je zapisana, ali u mapi je 30 kopija s kasnijim vremenom od nje; provjerite datum i vrijeme na "
    "računalu.";

// "ORVENTA_Dovrika_backup_" + stamp + "_" + reason + ".json". The reason is the caller's text;
// separators and control characters in it become "_", so the name never leaves the folder.
std::string externalCopyFileName(std::string_view createdAt, std::string_view reason);

// For a name this service writes (prefix, date_hours-minutes-seconds, a fraction of up to nine
// digits, "_00-00_", the reason, ".json"): the time it encodes as a key that sorts in time order
// whatever the length of the fraction. Nothing for any other name, such as a register file
// the office saved into the folder.
std::optional<std::string> externalCopyTime(std::string_view fileName);

// Keeps the copy just written and, of the service's other copies, the newest by the time their
// names encode, 30 in all; touches nothing else. Answers false when the copy just written is
// not among the 30 newest, because copies dated after it fill the folder.
bool pruneExternalCopies(const std::filesystem::path& folder, const std::filesystem::path& justWritten);

// Writes the copy when a folder is chosen and records the outcome in the settings; never fails.
void makeExternalCopy(const DataDirectory& dataDirectory, const JsonValue& data, std::string_view reason,
                      const std::string& createdAt);

// The folder above a missing backup folder is missing too: a drive or network folder that is not
// connected, whose path must not be made anew on the local disk.
inline constexpr std::string_view kBackupFolderParentMissing =
    "Mapa kopija ne može se napraviti jer nema mape iznad nje (je li vanjski disk ili mrežna mapa priključena?):";

// Makes the backup folder when it is missing, never the folders above it.
Status ensureBackupFolder(const std::filesystem::path& folder);

// Refuses a folder given relative to wherever the program happens to run.
Status requireAbsoluteFolder(std::string_view folderText);

// Creates the folder and proves it writable, with the failure texts the user sees.
Status checkBackupFolder(const std::filesystem::path& folder);

}  // namespace dovrika::core
