#pragma once
// What differs between Windows and the rest: where per-user data lives, how a file reaches the
// disk and replaces another, how a folder is shown in the file manager, and the system's texts.
// platform_windows.cpp and platform_posix.cpp implement it; every failure is the system's text.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace dovrika::core::platform {

// An environment variable as UTF-8 text; nothing when it is not set.
std::optional<std::string> environmentText(const char* name);

// The per-user folder for application data: the roaming known folder on Windows,
// $XDG_DATA_HOME (default ~/.local/share) elsewhere.
Result<std::filesystem::path> applicationDataRoot();

// Creates a file that must not exist yet, writes the content and flushes it to the disk.
Status writeNewFileDurably(const std::filesystem::path& path, std::string_view content);

// The whole content of a file.
Result<std::string> readFile(const std::filesystem::path& path);

// Creates or truncates the file and writes the content (no flush to the disk).
Status writeFile(const std::filesystem::path& path, std::string_view content);

// Replaces `to` by `from` in one step; on Windows retries while another program (a virus
// scanner, a synchronising client) briefly holds the target open.
Status replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes a rename in the folder durable (a no-op where the system does it itself).
void syncDirectory(const std::filesystem::path& folder);

// Starts the file manager on the folder without waiting for it; refuses a relative path.
Status openInFileManager(const std::filesystem::path& folder);

// Which file a path names now (device and file number), to tell one file from another that took
// its name; nothing when the path names none or the system cannot tell.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t number = 0;
  bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path);

// The system's text for an error of the file system.
std::string systemErrorText(const std::error_code& error);

// A path as UTF-8 text, as it is shown and stored.
std::string pathText(const std::filesystem::path& path);
std::filesystem::path pathFromText(std::string_view text);

}  // namespace dovrika::core::platform
