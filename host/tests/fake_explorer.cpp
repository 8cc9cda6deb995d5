// Stands in for explorer.exe in the file manager's tests on Windows. Once the file named by
// DOVRIKA_FAKE_EXPLORER_GO exists, it writes the path it was started from and its argument, as
// two lines of UTF-8, to the file named by DOVRIKA_FAKE_EXPLORER_RECORD.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::wstring variable(const wchar_t* name) {
  std::wstring value(32768, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
  return value;
}

std::string utf8(const std::wstring& text) {
  std::string out(text.size() * 3, '\0');
  out.resize(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                     out.data(), static_cast<int>(out.size()), nullptr, nullptr)));
  return out;
}

}  // namespace

int main() {
  const std::wstring record = variable(L"DOVRIKA_FAKE_EXPLORER_RECORD");
  const std::wstring go = variable(L"DOVRIKA_FAKE_EXPLORER_GO");
  if (record.empty()) return 2;
  // Never outlives a test that stopped before letting it go.
  const ULONGLONG deadline = GetTickCount64() + 60'000;
  while (!go.empty() && GetFileAttributesW(go.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (GetTickCount64() > deadline) return 3;
    Sleep(10);
  }
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::wstring self(32768, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  const std::string text = utf8(self) + "\n" + (count > 1 ? utf8(arguments[1]) : std::string());
  LocalFree(arguments);

  // Written aside and renamed, so that the test never reads half of it.
  const std::wstring partial = record + L".partial";
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 4;
  DWORD written = 0;
  const BOOL wrote = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  if (!wrote || !MoveFileExW(partial.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING)) return 5;
  return 0;
}
