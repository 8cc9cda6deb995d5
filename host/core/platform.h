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

// This computer's name as the system gives it, and this process's number.
std::string machineName();
std::uint64_t processId();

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
// scanner, a synchronising client) briefly holds the target open, and names a program that
// keeps it open (a workbook open in Excel) in a text of its own.
Status replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes a rename in the folder durable (a no-op where the system does it itself).
void syncDirectory(const std::filesystem::path& folder);

// Starts the file manager on the folder without waiting for it; refuses a path that is not full.
// On Windows that is %WINDIR%\explorer.exe by its full path, never one found beside the program.
Status openInFileManager(const std::filesystem::path& folder);

// A path that names the same place whatever the current folder and drive: /… here; C:\… or a
// shared folder \\server\share\… on Windows (where C:… and \… depend on the current ones).
bool isFullPath(const std::filesystem::path& path);

// For a full path on Windows: fails with a text of its own when its drive or shared folder is not
// there, which the folders below it cannot tell. Elsewhere the root is always there.
Status checkVolume(const std::filesystem::path& path);

// True where a file that a program keeps open cannot be renamed or deleted by another (Windows):
// the host then closes its database whenever it is idle.
bool openFilesBlockOthers();

// Which file a path names now (device and file number), to tell one file from another that took
// its name; nothing when the path names none or the system cannot tell.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t number = 0;
  bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path);

// The failures of the file system that the office is told about in its own words.
enum class FileFailure { Other, DiskFull, ReadOnly, NotADirectory };
FileFailure kindOf(const std::error_code& error);

// The error behind a failure of the database engine, from the system's number it reports.
std::error_code engineSystemError(int systemErrno);

// The system's text for an error of the file system; a full disk in the office's words. On Windows a C library error number is told
// by the system's text for the same failure, so that the texts do not depend on the library.
std::string systemErrorText(const std::error_code& error);

// A path as UTF-8 text, as it is shown and stored.
std::string pathText(const std::filesystem::path& path);
// A path from UTF-8 text, with the system's own separators (Qt hands Windows paths with '/').
std::filesystem::path pathFromText(std::string_view text);

}  // namespace dovrika::core::platform
