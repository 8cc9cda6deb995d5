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

// Paths from UTF-8 text and back, as the core converts them: on Windows a narrow literal would
// otherwise be read in the local code page ("ručna" became "ruÄ\u008dna").
std::filesystem::path pathOf(std::string_view utf8);
std::string textOf(const std::filesystem::path& path);

// Sets an environment variable (unsets it for nullptr) for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value);
  ScopedEnvironment(const char* name, const std::string& value) : ScopedEnvironment(name, value.c_str()) {}
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Failures the tests expect in the system's words, which differ between the systems.
enum class SystemFailure { FileNotFound, PathNotFound, NotADirectory, AccessDenied };
// The platform's own text for the failure, as the core reports it.
std::string systemText(SystemFailure failure);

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
