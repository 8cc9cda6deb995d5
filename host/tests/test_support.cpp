#include "test_support.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace dovrika::test {

TempDir::TempDir() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("dovrika-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

core::Instant at(int year, unsigned month, unsigned day, int hour, int minute, int second,
                 std::chrono::nanoseconds fraction) {
  using namespace std::chrono;
  return sys_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute} + seconds{second} + fraction;
}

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
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
        answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
      ADD_FAILURE() << sqlite3_errmsg(db);
    }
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
  EXPECT_TRUE(answer.ok()) << command << " failed: " << answer.error();
  return answer.ok() ? *answer : std::string();
}

std::string Host::failure(std::string_view command, const std::string& arguments) {
  auto answer = run(command, arguments);
  EXPECT_FALSE(answer.ok()) << command << " answered " << *answer;
  return answer.ok() ? std::string() : answer.error();
}

}  // namespace dovrika::test
