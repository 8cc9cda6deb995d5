#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/commands.h"
#include "core/log.h"
#include "fixed_clock.h"

namespace dovrika::test {

// A fresh folder under the system's temporary folder, removed with its content afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

core::Instant at(int year, unsigned month, unsigned day, int hour, int minute, int second,
                 std::chrono::nanoseconds fraction = {});

std::string readText(const std::filesystem::path& file);
void writeText(const std::filesystem::path& file, const std::string& text);
// Runs one SQL statement against the file with a connection of its own; answers the first column.
std::optional<std::string> queryText(const std::filesystem::path& database, const std::string& sql);

// The lines the core logs while it lives.
class CapturedLog {
 public:
  CapturedLog();
  ~CapturedLog();
  const std::vector<std::string>& lines() const { return lines_; }
  bool mentions(std::string_view text) const;

 private:
  std::vector<std::string> lines_;
  core::LogSink previous_;
};

// A command table over a temporary data directory with a fixed clock, a recorded folder opener
// and a save dialog that answers what the test sets.
struct Host {
  TempDir temp;
  std::filesystem::path dataDir;
  test::FixedClock clock;
  std::vector<std::filesystem::path> openedFolders;
  std::vector<core::SaveDialogRequest> dialogRequests;
  std::optional<std::string> dialogAnswer;
  core::CommandTable table;

  Host();
  core::Result<std::string> run(std::string_view command, const std::string& arguments = "{}");
  // Runs and expects success.
  std::string ok(std::string_view command, const std::string& arguments = "{}");
  // Runs and expects failure; answers its text.
  std::string failure(std::string_view command, const std::string& arguments = "{}");
  std::filesystem::path database() const { return dataDir / "lumeta.sqlite3"; }
};

}  // namespace dovrika::test
