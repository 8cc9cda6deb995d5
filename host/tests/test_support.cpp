#include "test_support.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <sqlite3.h>

#ifdef _WIN32
#include <stdlib.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdlib>
#endif

#include "core/platform.h"

namespace dovrika::test {

std::filesystem::path pathOf(std::string_view utf8) { return core::platform::pathFromText(utf8); }

std::string textOf(const std::filesystem::path& path) { return core::platform::pathText(path); }

namespace {

#ifdef _WIN32
std::wstring wideOf(std::string_view utf8) {
  // UTF-16 never needs more units than UTF-8 has bytes, so this size suffices. The call returns
  // the units written, and resize trims to that: "č" reserves 2 and keeps 1.
  std::wstring out(utf8.size(), L'\0');
  out.resize(static_cast<size_t>(
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), static_cast<int>(out.size()))));
  return out;
}
#endif

void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  // _wputenv_s changes the C library's copy and the process's own, which child processes inherit;
  // an empty value removes the variable.
  _wputenv_s(wideOf(name).c_str(), value ? wideOf(value).c_str() : L"");
#else
  if (value)
    ::setenv(name, value, 1);
  else
    ::unsetenv(name);
#endif
}

}  // namespace

// The old value is read in the initializer list, before the body overwrites it. Only the name's
// pointer is kept, so its text must outlive this object.
ScopedEnvironment::ScopedEnvironment(const char* name, const char* value)
    : name_(name), old_(core::platform::environmentText(name)) {
  setEnvironment(name, value);
}

ScopedEnvironment::~ScopedEnvironment() { setEnvironment(name_, old_ ? old_->c_str() : nullptr); }

std::string systemText(SystemFailure failure) {
#ifdef _WIN32
  DWORD code = ERROR_SUCCESS;
  switch (failure) {
    case SystemFailure::FileNotFound: code = ERROR_FILE_NOT_FOUND; break;
    case SystemFailure::PathNotFound: code = ERROR_PATH_NOT_FOUND; break;
    case SystemFailure::NotADirectory: code = ERROR_DIRECTORY; break;
    case SystemFailure::AccessDenied: code = ERROR_ACCESS_DENIED; break;
  }
  return core::platform::systemErrorText(std::error_code(static_cast<int>(code), std::system_category()));
#else
  // Both missing-path cases share one POSIX error, whereas Windows has a separate code for each.
  std::errc code{};
  switch (failure) {
    case SystemFailure::FileNotFound:
    case SystemFailure::PathNotFound: code = std::errc::no_such_file_or_directory; break;
    case SystemFailure::NotADirectory: code = std::errc::not_a_directory; break;
    case SystemFailure::AccessDenied: code = std::errc::permission_denied; break;
  }
  return core::platform::systemErrorText(std::make_error_code(code));
#endif
}

TempDir::TempDir() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("dovrika-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // A test may have taken rights away from the folder, which would block its removal. The
  // error_code overloads keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

core::Instant at(int year, unsigned month, unsigned day, int hour, int minute, int second,
                 std::chrono::nanoseconds fraction) {
  using namespace std::chrono;
  return sys_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute} + seconds{second} + fraction;
}

// Binary mode keeps line endings as stored. A file that can't be opened reads as an empty string.
std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

std::optional<std::string> queryText(const std::filesystem::path& database, const std::string& sql) {
  sqlite3* db = nullptr;
  std::optional<std::string> answer;
  // Without SQLITE_OPEN_CREATE a missing database stays missing and the answer is empty.
  if (sqlite3_open_v2(textOf(database).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      // Only the first row is read, and SQL NULL answers like no row. SQLite converts numbers to
      // text, so a count of 3 comes back as "3".
      if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
        answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
      ADD_FAILURE() << sqlite3_errmsg(db);
    }
    // The statement must go before the connection, which sqlite3_close would otherwise refuse to
    // close. Both calls accept null.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return answer;
}

CapturedLog::CapturedLog()
    : previous_(core::setLogSink([this](std::string_view line) { lines_.emplace_back(line); })) {}

CapturedLog::~CapturedLog() { core::setLogSink(std::move(previous_)); }

bool CapturedLog::mentions(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

Host::Host()
    : dataDir(temp.path() / "nested" / "data"),
      clock(at(2025, 3, 14, 9, 26, 53, std::chrono::milliseconds(589))),
      table(core::HostServices{
          core::DataDirectory(dataDir),
          &clock,
          [this](const core::SaveDialogRequest& request) {
            dialogRequests.push_back(request);
            // Read at call time, so a test can set the answer after construction; until then it is
            // empty.
            return dialogAnswer;
          },
          [this](const std::filesystem::path& folder) -> core::Status {
            openedFolders.push_back(folder);
            return core::Done{};
          },
          core::Durability::Full}) {}

core::Result<std::string> Host::run(std::string_view command, const std::string& arguments) {
  return table.invoke(command, arguments);
}

std::string Host::ok(std::string_view command, const std::string& arguments) {
  auto answer = run(command, arguments);
  // EXPECT_TRUE lets the test continue, hence the second check below. The streamed message is
  // evaluated only on failure, so error() isn't asked of a successful result.
  EXPECT_TRUE(answer.ok()) << command << " failed: " << answer.error();
  return answer.ok() ? *answer : std::string();
}

std::string Host::failure(std::string_view command, const std::string& arguments) {
  auto answer = run(command, arguments);
  EXPECT_FALSE(answer.ok()) << command << " answered " << *answer;
  return answer.ok() ? std::string() : answer.error();
}

}  // namespace dovrika::test
