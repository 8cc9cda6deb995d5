#pragma once
// The state database "lumeta.sqlite3": the register in one row with its revision count, and the
// internal backups. A connection serves one command, or a run of commands (DatabaseSession).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/sqlite.h"

namespace dovrika::core {

// FULL makes an acknowledged save survive a power cut (one flush of the journal per commit);
// NORMAL only a killed process. FULL is the default.
enum class Durability { Full, Normal };

// 64 KB pages: a 20 MB register is 320 pages to write instead of 5 000.
inline constexpr int kPageSize = 65536;

struct DatabaseInfo {
  std::string path;
  std::optional<std::string> updatedAt;
  std::optional<std::int64_t> revision;

  std::string toJson() const;
};

struct StoredBackup {
  std::string id;
  std::string createdAt;
  std::string reason;
  std::string dataJson;
};

inline constexpr int kInternalBackupsKept = 12;

// Which write of the register the row holds: revision 0 when there is none.
struct RegisterStamp {
  std::int64_t revision = 0;
  std::string updatedAt;
};

class StateDatabase {
 public:
  // Refuses another program's database (other tables and no app_state) without touching it.
  // A database with smaller pages is rebuilt once with kPageSize pages when no other
  // connection uses it; when that cannot be done it is used as it is.
  static Result<StateDatabase> open(const std::filesystem::path& path, Durability durability = Durability::Full);

  // Reads the stored text into `text` (replacing its content, keeping its memory); false
  // when no register is stored.
  Result<bool> readRegister(std::string& text);
  // The stored text, or nothing when no register is stored.
  Result<std::optional<std::string>> loadRegister();
  // Answers the revision this write gave the row, read inside its transaction.
  Result<std::int64_t> saveRegister(const std::string& compactJson, const std::string& updatedAt);
  Result<RegisterStamp> stamp();
  // updatedAt and revision of the row, both empty without one.
  Result<DatabaseInfo> info(const std::string& path);

  // Stores the backup and prunes to the newest kInternalBackupsKept in one transaction.
  Status addBackup(const StoredBackup& backup);
  Result<std::vector<StoredBackup>> listBackups();

  // Copies what the write-ahead log holds into the database file, waiting for nobody.
  Status checkpoint();

  sqlite::Connection& connection() { return connection_; }

 private:
  explicit StateDatabase(sqlite::Connection connection) : connection_(std::move(connection)) {}
  sqlite::Connection connection_;
};

}  // namespace dovrika::core
