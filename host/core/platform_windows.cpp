#include "core/platform.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <thread>

namespace dovrika::core::platform {
namespace {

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

Failure lastErrorFailure(DWORD code = GetLastError()) {
  return fail(systemErrorText(std::error_code(static_cast<int>(code), std::system_category())));
}

Status writeWith(const std::filesystem::path& path, std::string_view content, DWORD disposition, bool durable) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastErrorFailure();
  Status status;
  const char* data = content.data();
  size_t left = content.size();
  while (left > 0 && status) {
    DWORD written = 0;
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

std::optional<std::string> environmentText(const char* name) {
  const std::wstring wideName = wide(name);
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
    return lastErrorFailure(static_cast<DWORD>(HRESULT_CODE(hr)));
  }
  std::filesystem::path path(folder);
  CoTaskMemFree(folder);
  return path;
}

Result<std::string> readFile(const std::filesystem::path& path) {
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
    if (code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION && code != ERROR_LOCK_VIOLATION) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return lastErrorFailure(code);
}

void syncDirectory(const std::filesystem::path&) {
  // MOVEFILE_WRITE_THROUGH already waits until the rename is on the disk.
}

Status openInFileManager(const std::filesystem::path& folder) {
  // explorer.exe takes no end-of-options marker; an absolute path can never be read as a switch.
  if (!folder.is_absolute()) return fail("Mapa se može otvoriti samo punom putanjom: " + utf8(folder.native()));
  std::wstring command = L"explorer.exe \"" + folder.native() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return lastErrorFailure();
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return Done{};
}

std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path) {
  HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL got = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  if (!got) return std::nullopt;
  return FileIdentity{info.dwVolumeSerialNumber,
                      (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

std::string systemErrorText(const std::error_code& error) {
  if (error.category() != std::system_category()) return error.message();
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(error.value()), 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
  std::wstring text = length ? std::wstring(buffer, length) : std::wstring();
  LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
  return text.empty() ? error.message() : utf8(text);
}

std::string pathText(const std::filesystem::path& path) { return utf8(path.native()); }

std::filesystem::path pathFromText(std::string_view text) { return std::filesystem::path(wide(text)); }

}  // namespace dovrika::core::platform
