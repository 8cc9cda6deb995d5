/*
 * Carries out the platform functions through the Windows API, converting between the UTF-8 text of
 * the callers and the UTF-16 text of the system with utf8 and wide. Failed calls become failures
 * through lastErrorFailure, whose text systemErrorText fetches from the system. Error numbers of
 * the C library are first mapped by windowsCodeOf, so kindOf and systemErrorText work on one set
 * of codes. driveOf and shareOf take the root off a path, and isFullPath and checkVolume build on
 * them. The last error belongs to the thread and later calls may change it, so it is read before
 * handles are closed.
 */
#include "core/platform.h"

#include "core/texts.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <cerrno>
#include <thread>

namespace dovrika::core::platform {
namespace {

// The first call measures and the second fills. The length is passed explicitly, so no terminating
// zero is counted or written. Empty text returns early because the conversion treats a length of 0
// as an error.
std::string utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

std::wstring wide(std::string_view text) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  return out;
}

std::string windowsErrorText(DWORD code) {
  return systemErrorText(std::error_code(static_cast<int>(code), std::system_category()));
}

// The default argument is evaluated at the call, before anything in the body can change the last
// error. A caller that must clean up first saves the code and passes it in.
Failure lastErrorFailure(DWORD code = GetLastError()) {
  const std::error_code error(static_cast<int>(code), std::system_category());
  return fail(error, systemErrorText(error));
}

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }
bool isDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// "X:" when the path starts with a drive.
std::optional<std::wstring> driveOf(const std::wstring& path) {
  if (path.size() < 2 || !isDriveLetter(path[0]) || path[1] != L':') return std::nullopt;
  return path.substr(0, 2);
}

// "\\server\share" when the path starts with a shared folder.
std::optional<std::wstring> shareOf(const std::wstring& path) {
  if (path.size() < 5 || !isSeparator(path[0]) || !isSeparator(path[1]) || path[2] == L'?' || path[2] == L'.' ||
      isSeparator(path[2]))
    return std::nullopt;
  // For \\srv\docs\a the server ends at 5 and the share at 10, which gives \\srv\docs. For \\srv
  // alone the share would end at 6, no further than where it starts, so there is none.
  size_t serverEnd = 2;
  while (serverEnd < path.size() && !isSeparator(path[serverEnd])) ++serverEnd;
  size_t shareEnd = serverEnd + 1;
  while (shareEnd < path.size() && !isSeparator(path[shareEnd])) ++shareEnd;
  if (shareEnd <= serverEnd + 1) return std::nullopt;
  return L"\\\\" + path.substr(2, serverEnd - 2) + L"\\" + path.substr(serverEnd + 1, shareEnd - serverEnd - 1);
}

// The system's own number for a C library error, where one means the same failure.
DWORD windowsCodeOf(int number) {
  switch (number) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTDIR: return ERROR_DIRECTORY;
    case ENOSPC: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case EBUSY: return ERROR_BUSY;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EMFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EFBIG: return ERROR_FILE_TOO_LARGE;
    // Means that no counterpart is known: kindOf then answers Other, and systemErrorText falls
    // back to the error's own message.
    default: return ERROR_SUCCESS;
  }
}

// Another program has the file open without letting it be deleted, which a rename over it needs.
bool heldOpenByAnotherProgram(const std::filesystem::path& file) {
  // Asks for the right to delete while sharing everything itself, so a sharing violation points to
  // another handle that does not share deletion. Nothing is deleted, as the handle is just closed
  // again. Other failures, such as a missing file, answer false.
  HANDLE handle = CreateFileW(file.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
  CloseHandle(handle);
  return false;
}

// The Windows folder as the system names it: %WINDIR%, else the system's own answer.
Result<std::filesystem::path> windowsFolder() {
  // A relative WINDIR is passed over, since it would depend on the current folder.
  if (auto set = environmentText("WINDIR"); set && isFullPath(pathFromText(*set))) return pathFromText(*set);
  std::wstring folder(MAX_PATH, L'\0');
  const UINT length = GetSystemWindowsDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  // With too small a buffer the call returns the size it needs instead of the length written,
  // hence the second test.
  if (length == 0 || length >= folder.size()) return lastErrorFailure();
  folder.resize(length);
  return std::filesystem::path(folder);
}

// One argument as the C runtime's rules read it; a Windows path holds no quotes, but a trailing
// backslash would escape the closing one.
std::wstring quotedArgument(const std::wstring& text) {
  size_t trailing = 0;
  while (trailing < text.size() && text[text.size() - 1 - trailing] == L'\\') ++trailing;
  return L"\"" + text + std::wstring(trailing, L'\\') + L"\"";
}

Status writeWith(const std::filesystem::path& path, std::string_view content, DWORD disposition, bool durable) {
  // Share mode 0 keeps others from opening the file until it is closed, so no one reads it half
  // written.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastErrorFailure();
  Status status;
  const char* data = content.data();
  size_t left = content.size();
  while (left > 0 && status) {
    DWORD written = 0;
    // WriteFile counts in 32 bits, so larger content goes out in pieces of at most 1 GiB: 2.5 GiB
    // takes pieces of 1, 1 and 0.5.
    const DWORD chunk = static_cast<DWORD>(left > (1u << 30) ? (1u << 30) : left);
    if (!WriteFile(file, data, chunk, &written, nullptr)) status = lastErrorFailure();
    data += written;
    left -= written;
  }
  if (status && durable && !FlushFileBuffers(file)) status = lastErrorFailure();
  CloseHandle(file);
  return status;
}

}  // namespace

std::string machineName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  // Goes in as the room including the terminating zero and comes back as the length without it.
  DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
  if (!GetComputerNameW(name, &size)) return {};
  return utf8(std::wstring_view(name, size));
}

std::uint64_t processId() { return GetCurrentProcessId(); }

std::optional<std::string> environmentText(const char* name) {
  const std::wstring wideName = wide(name);
  // This size includes the terminating zero, so a variable set to empty text gives 1 and is told
  // apart from an unset one, which gives 0. The second call returns the length without the zero,
  // and the resize drops it.
  const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
  value.resize(length);
  return utf8(value);
}

Result<std::filesystem::path> applicationDataRoot() {
  PWSTR folder = nullptr;
  const HRESULT hr = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder);
  if (FAILED(hr)) {
    CoTaskMemFree(folder);
    // Takes the Windows error number out of the low 16 bits: 0x80070005 gives 5,
    // ERROR_ACCESS_DENIED.
    return lastErrorFailure(static_cast<DWORD>(HRESULT_CODE(hr)));
  }
  std::filesystem::path path(folder);
  CoTaskMemFree(folder);
  return path;
}

Result<std::string> readFile(const std::filesystem::path& path) {
  // Sharing everything lets other programs write, rename or delete the file while it is read here.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastErrorFailure();
  std::string content;
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
      const DWORD code = GetLastError();
      CloseHandle(file);
      return lastErrorFailure(code);
    }
    if (got == 0) break;
    content.append(buffer, got);
  }
  CloseHandle(file);
  return content;
}

Status writeNewFileDurably(const std::filesystem::path& path, std::string_view content) {
  return writeWith(path, content, CREATE_NEW, true);
}

Status writeFile(const std::filesystem::path& path, std::string_view content) {
  return writeWith(path, content, CREATE_ALWAYS, false);
}

Status replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Virus scanners and synchronising clients open new files for a moment; wait them out.
  constexpr int kAttempts = 20;
  DWORD code = ERROR_SUCCESS;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return Done{};
    code = GetLastError();
    // Just these three codes can come from a file briefly held open; others end the loop at once.
    // Twenty attempts with 50 ms after each make about one second of waiting before the failure is
    // reported.
    if (code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION && code != ERROR_LOCK_VIOLATION) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // "Access denied." alone does not tell the office that closing the file in the other program helps.
  if ((code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION) && heldOpenByAnotherProgram(to))
    return fail("Datoteku " + pathText(to) + " drži otvorenom drugi program, pa se ne može zamijeniti; zatvorite je ondje i pokušajte ponovno.");
  // Uses the code saved from the rename, because the check above makes calls that may change the
  // last error.
  return lastErrorFailure(code);
}

void syncDirectory(const std::filesystem::path&) {
  // MOVEFILE_WRITE_THROUGH already waits until the rename is on the disk.
}

Status openInFileManager(const std::filesystem::path& folder) {
  // explorer.exe takes no end-of-options marker; a full path can never be read as a switch.
  if (!isFullPath(folder)) return fail("Mapa se može otvoriti samo punom putanjom: " + pathText(folder));
  // By its full path: a bare name is looked for beside the program and in the current folder first.
  auto windows = windowsFolder();
  if (!windows) return windows.failure();
  const std::filesystem::path explorer = *windows / L"explorer.exe";
  std::filesystem::path target = folder;
  target.make_preferred();
  // The command line repeats the program as its first argument, as programs expect. It must be a
  // writable string, because CreateProcessW may change the buffer.
  std::wstring command = quotedArgument(explorer.native()) + L" " + quotedArgument(target.native());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(explorer.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return lastErrorFailure();
  // Closing the handles does not end the process; it only gives up our hold on it, as nobody waits
  // for it.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return Done{};
}

bool isFullPath(const std::filesystem::path& path) {
  const std::wstring& text = path.native();
  // After a drive a separator must follow: C:\a is full, while C:a depends on the current folder
  // of that drive. A path such as \a has neither drive nor share and falls through to false.
  if (driveOf(text)) return text.size() > 2 && isSeparator(text[2]);
  if (text.size() >= 4 && isSeparator(text[0]) && isSeparator(text[1]) && (text[2] == L'?' || text[2] == L'.') &&
      isSeparator(text[3]))
    return true;
  return shareOf(text).has_value();
}

Status checkVolume(const std::filesystem::path& path) {
  const std::wstring& text = path.native();
  if (auto drive = driveOf(text)) {
    if (GetDriveTypeW((*drive + L"\\").c_str()) == DRIVE_NO_ROOT_DIR)
      return fail("Pogon " + utf8(*drive) + " nije dostupan na ovom računalu.");
  } else if (auto share = shareOf(text)) {
    if (GetFileAttributesW((*share + L"\\").c_str()) == INVALID_FILE_ATTRIBUTES)
      return fail("Dijeljena mapa " + utf8(*share) + " nije dostupna: " + windowsErrorText(GetLastError()));
  }
  return Done{};
}

bool openFilesBlockOthers() { return true; }

std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path) {
  // Access 0 asks for no right to the content, only for the file's attributes.
  // FILE_FLAG_BACKUP_SEMANTICS is needed to open a folder this way.
  HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL got = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  if (!got) return std::nullopt;
  // The two halves make one 64-bit number: high 1 and low 2 give 4294967298.
  return FileIdentity{info.dwVolumeSerialNumber,
                      (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

FileFailure kindOf(const std::error_code& error) {
  DWORD code = ERROR_SUCCESS;
  if (error.category() == std::system_category())
    code = static_cast<DWORD>(error.value());
  else if (error.category() == std::generic_category())
    code = windowsCodeOf(error.value());
  switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileFailure::DiskFull;
    case ERROR_WRITE_PROTECT: return FileFailure::ReadOnly;
    case ERROR_DIRECTORY: return FileFailure::NotADirectory;
    default: return FileFailure::Other;
  }
}

// The number counts as a Windows code here, so it goes into the system category and kindOf uses it
// without translation.
std::error_code engineSystemError(int systemErrno) {
  return {systemErrno, std::system_category()};
}

std::string systemErrorText(const std::error_code& error) {
  if (kindOf(error) == FileFailure::DiskFull) return std::string(kDiskFullText);
  DWORD code = ERROR_SUCCESS;
  if (error.category() == std::system_category())
    code = static_cast<DWORD>(error.value());
  else if (error.category() == std::generic_category())
    code = windowsCodeOf(error.value());
  if (code == ERROR_SUCCESS) return error.message();
  wchar_t* buffer = nullptr;
  // The system allocates the buffer, so LocalFree must release it after the text is copied; on
  // failure it stays null, which LocalFree accepts. IGNORE_INSERTS leaves placeholders such as %1
  // as they are, since no arguments are given for them.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
      reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
  std::wstring text = length ? std::wstring(buffer, length) : std::wstring();
  LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
  // System messages end in a line break, which the loop above strips so that the text fits inside
  // a sentence.
  return text.empty() ? error.message() : utf8(text);
}

// Converts from the native wide text, because path.string() would use the active code page and
// could lose characters.
std::string pathText(const std::filesystem::path& path) { return utf8(path.native()); }

std::filesystem::path pathFromText(std::string_view text) {
  // Built from wide text for the same reason: a narrow string would be read in the active code
  // page, not as UTF-8.
  std::filesystem::path path(wide(text));
  path.make_preferred();
  return path;
}

}  // namespace dovrika::core::platform
