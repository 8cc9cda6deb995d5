#pragma once
// The state database "lumeta.sqlite3": the register in one row with its revision count, and the
// internal backups. A connection lives for one command only.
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

class StateDatabase {
 public:
  static Result<StateDatabase> open(const std::filesystem::path& path, Durability durability = Durability::Full);

  // The stored text, or nothing when no register is stored.
  Result<std::optional<std::string>> loadRegister();
  Status saveRegister(const std::string& compactJson, const std::string& updatedAt);
  // updatedAt and revision of the row, both empty without one.
  Result<DatabaseInfo> info(const std::string& path);

  // Stores the backup and prunes to the newest twelve in one transaction.
  Status addBackup(const StoredBackup& backup);
  Result<std::vector<StoredBackup>> listBackups();

  sqlite::Connection& connection() { return connection_; }

 private:
  explicit StateDatabase(sqlite::Connection connection) : connection_(std::move(connection)) {}
  sqlite::Connection connection_;
};

}  // namespace dovrika::core
