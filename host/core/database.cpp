#include "core/database.h"

#include <sqlite3.h>

#include "core/json.h"
#include "core/platform.h"

namespace dovrika::core {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS app_state (\n"
    "  id INTEGER PRIMARY KEY CHECK (id = 1),\n"
    "  data_json TEXT NOT NULL,\n"
    "  revision INTEGER NOT NULL DEFAULT 1,\n"
    "  updated_at TEXT NOT NULL\n"
    ");\n"
    "CREATE TABLE IF NOT EXISTS backups (\n"
    "  id TEXT PRIMARY KEY,\n"
    "  created_at TEXT NOT NULL,\n"
    "  reason TEXT NOT NULL,\n"
    "  data_json TEXT NOT NULL\n"
    ");\n"
    "CREATE INDEX IF NOT EXISTS idx_backups_created_at ON backups(created_at DESC);\n"
    "PRAGMA optimize;";

constexpr std::string_view kUpsert =
    "INSERT INTO app_state (id, data_json, revision, updated_at) VALUES (1, ?1, 1, ?2)\n"
    "ON CONFLICT(id) DO UPDATE SET data_json = excluded.data_json, revision = app_state.revision + 1, "
    "updated_at = excluded.updated_at";

}  // namespace

std::string DatabaseInfo::toJson() const {
  std::string out = "{\"path\":";
  appendJsonString(out, path);
  out += ",\"revision\":";
  out += revision ? std::to_string(*revision) : "null";
  out += ",\"updatedAt\":";
  if (updatedAt)
    appendJsonString(out, *updatedAt);
  else
    out += "null";
  out += '}';
  return out;
}

Result<StateDatabase> StateDatabase::open(const std::filesystem::path& path, Durability durability) {
  auto connection = sqlite::Connection::open(platform::pathText(path));
  if (!connection) return connection.failure();
  sqlite3_busy_timeout(connection->handle(), 5000);
  const char* setup[] = {
      "PRAGMA journal_mode = WAL",
      durability == Durability::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL",
      "PRAGMA foreign_keys = ON",
      kSchema,
  };
  for (const char* sql : setup)
    if (auto status = connection->execute(sql); !status) return status.failure();
  return StateDatabase(std::move(*connection));
}

Result<std::optional<std::string>> StateDatabase::loadRegister() {
  auto statement = connection_.prepare("SELECT data_json FROM app_state WHERE id = 1");
  if (!statement) return statement.failure();
  auto row = statement->step();
  if (!row) return row.failure();
  if (!*row) return std::optional<std::string>();
  // Room for the JSON parser's padding, so that checking the text needs no second copy.
  const std::string_view stored = statement->textView(0);
  std::string text;
  text.reserve(stored.size() + 64);
  text.assign(stored);
  return std::optional<std::string>(std::move(text));
}

Status StateDatabase::saveRegister(const std::string& compactJson, const std::string& updatedAt) {
  auto transaction = sqlite::Transaction::begin(connection_);
  if (!transaction) return transaction.failure();
  {
    auto statement = connection_.prepare(kUpsert);
    if (!statement) return statement.failure();
    if (auto s = statement->bind(1, compactJson); !s) return s;
    if (auto s = statement->bind(2, updatedAt); !s) return s;
    if (auto done = statement->step(); !done) return done.failure();
  }
  return transaction->commit();
}

Result<DatabaseInfo> StateDatabase::info(const std::string& path) {
  auto statement = connection_.prepare("SELECT updated_at, revision FROM app_state WHERE id = 1");
  if (!statement) return statement.failure();
  auto row = statement->step();
  if (!row) return row.failure();
  DatabaseInfo info{path, std::nullopt, std::nullopt};
  if (*row) {
    info.updatedAt = statement->text(0);
    if (!statement->isNull(1)) info.revision = statement->integer(1);
  }
  return info;
}

Status StateDatabase::addBackup(const StoredBackup& backup) {
  auto transaction = sqlite::Transaction::begin(connection_);
  if (!transaction) return transaction.failure();
  {
    auto insert =
        connection_.prepare("INSERT INTO backups (id, created_at, reason, data_json) VALUES (?1, ?2, ?3, ?4)");
    if (!insert) return insert.failure();
    if (auto s = insert->bind(1, backup.id); !s) return s;
    if (auto s = insert->bind(2, backup.createdAt); !s) return s;
    if (auto s = insert->bind(3, backup.reason); !s) return s;
    if (auto s = insert->bind(4, backup.dataJson); !s) return s;
    if (auto done = insert->step(); !done) return done.failure();
  }
  if (auto s = connection_.execute(
          "DELETE FROM backups WHERE id NOT IN (SELECT id FROM backups ORDER BY created_at DESC LIMIT 12)");
      !s)
    return s;
  return transaction->commit();
}

Result<std::vector<StoredBackup>> StateDatabase::listBackups() {
  auto statement =
      connection_.prepare("SELECT id, created_at, reason, data_json FROM backups ORDER BY created_at DESC LIMIT 12");
  if (!statement) return statement.failure();
  std::vector<StoredBackup> backups;
  for (;;) {
    auto row = statement->step();
    if (!row) return row.failure();
    if (!*row) break;
    backups.push_back({statement->text(0).value_or(""), statement->text(1).value_or(""),
                       statement->text(2).value_or(""), statement->text(3).value_or("")});
  }
  return backups;
}

}  // namespace dovrika::core
