// The state database: opening with its pragmas, the one-time page-size migration, the register
// row and the internal backups.
#include "core/database.h"

#include <sqlite3.h>

#include "core/json.h"
#include "core/log.h"
#include "core/platform.h"

namespace dovrika::core {
namespace {

// The revision and the time come before the text: the upsert's revision + 1 and the reads of
// the row's information then never walk the 20 MB text's chain of pages.
#define DOVRIKA_APP_STATE_COLUMNS                \
  "  id INTEGER PRIMARY KEY CHECK (id = 1),\n"   \
  "  revision INTEGER NOT NULL DEFAULT 1,\n"     \
  "  updated_at TEXT NOT NULL,\n"                \
  "  data_json TEXT NOT NULL\n"

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS app_state (\n" DOVRIKA_APP_STATE_COLUMNS
    ");\n"
    "CREATE TABLE IF NOT EXISTS backups (\n"
    "  id TEXT PRIMARY KEY,\n"
    "  created_at TEXT NOT NULL,\n"
    "  reason TEXT NOT NULL,\n"
    "  data_json TEXT NOT NULL\n"
    ");\n"
    "CREATE INDEX IF NOT EXISTS idx_backups_created_at ON backups(created_at DESC);\n"
    "PRAGMA optimize;";

// RETURNING reads the revision inside the write, so the answer is never another writer's.
constexpr std::string_view kUpsert =
    "INSERT INTO app_state (id, data_json, revision, updated_at) VALUES (1, ?1, 1, ?2)\n"
    "ON CONFLICT(id) DO UPDATE SET data_json = excluded.data_json, revision = app_state.revision + 1, "
    "updated_at = excluded.updated_at RETURNING revision";

Result<std::int64_t> queryInteger(sqlite::Connection& connection, const char* sql) {
  auto statement = connection.prepare(sql);
  if (!statement) return statement.failure();
  auto row = statement->step();
  if (!row) return row.failure();
  return *row ? statement->integer(0) : 0;
}

Result<std::string> queryText(sqlite::Connection& connection, const char* sql) {
  auto statement = connection.prepare(sql);
  if (!statement) return statement.failure();
  auto row = statement->step();
  if (!row) return row.failure();
  return *row ? statement->text(0).value_or("") : std::string();
}

// Another program's database keeps its own tables; ours may be new, empty or half created.
Status refuseForeignDatabase(sqlite::Connection& connection, const std::filesystem::path& path) {
  auto ours = queryInteger(connection, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'app_state'");
  if (!ours) return ours.failure();
  if (*ours > 0) return Done{};
  auto others = queryInteger(connection,
                             "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT IN "
                             "('app_state', 'backups') AND name NOT LIKE 'sqlite!_%' ESCAPE '!'");
  if (!others) return others.failure();
  if (*others == 0) return Done{};
  return fail("Datoteka " + platform::pathText(path) +
              " nije baza podataka ove aplikacije (sadrži tablice drugog programa); ostavljena je kakva jest");
}

// A table of the first layout, the text before the revision, is rebuilt in the new one within
// one transaction; when that fails the old layout serves as before.
void migrateColumnOrder(sqlite::Connection& connection, const std::filesystem::path& path) {
  auto order = queryText(connection, "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('app_state') ORDER BY cid)");
  if (!order || *order != "id,data_json,revision,updated_at") return;
  auto transaction = sqlite::Transaction::begin(connection);
  Status rebuilt = transaction ? Status(Done{}) : Status(transaction.failure());
  if (rebuilt)
    rebuilt = connection.execute(
        "CREATE TABLE app_state_rebuilt (\n" DOVRIKA_APP_STATE_COLUMNS
        ");\n"
        "INSERT INTO app_state_rebuilt (id, revision, updated_at, data_json)\n"
        "  SELECT id, revision, updated_at, data_json FROM app_state;\n"
        "DROP TABLE app_state;\n"
        "ALTER TABLE app_state_rebuilt RENAME TO app_state;");
  if (rebuilt) rebuilt = transaction->commit();
  if (!rebuilt) logWarning("database " + platform::pathText(path) + " kept its first table layout: " + rebuilt.error());
}

// Rebuilds the file with larger pages: the page size of a database in write-ahead mode cannot
// change, so it leaves that mode for the rebuild. VACUUM is one transaction: a failure (a full
// disk, another connection) leaves every row as it was.
void migratePageSize(sqlite::Connection& connection, const std::filesystem::path& path) {
  auto mode = queryText(connection, "PRAGMA journal_mode = DELETE");
  if (!mode || *mode != "delete") {
    // Another connection (a second instance) still uses the log; next time.
    if (auto back = queryText(connection, "PRAGMA journal_mode = WAL"); !back || *back != "wal")
      logWarning("database " + platform::pathText(path) + " could not return to write-ahead mode: " +
                 (back ? "journal mode " + *back : back.error()));
    return;
  }
  Status rebuilt = connection.execute(("PRAGMA page_size = " + std::to_string(kPageSize)).c_str());
  if (rebuilt) rebuilt = connection.execute("VACUUM");
  if (!rebuilt) logWarning("database " + platform::pathText(path) + " kept its page size: " + rebuilt.error());
  if (auto back = queryText(connection, "PRAGMA journal_mode = WAL"); !back || *back != "wal")
    logWarning("database " + platform::pathText(path) + " left in rollback-journal mode after its rebuild");
}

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
  if (auto refused = refuseForeignDatabase(*connection, path); !refused) return refused.failure();
  // The page size takes effect only in a file that is still empty.
  const std::string pageSize = "PRAGMA page_size = " + std::to_string(kPageSize);
  const char* setup[] = {
      pageSize.c_str(),
      "PRAGMA journal_mode = WAL",
      durability == Durability::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL",
      "PRAGMA foreign_keys = ON",
      // Debian builds SQLite with secure deletion: zeroing the old 20 MB on every save
      // doubles what is written. FAST still zeroes what shares a page with live rows.
      "PRAGMA secure_delete = FAST",
      kSchema,
  };
  for (const char* sql : setup)
    if (auto status = connection->execute(sql); !status) return status.failure();
  migrateColumnOrder(*connection, path);
  auto size = queryInteger(*connection, "PRAGMA page_size");
  if (!size) return size.failure();
  if (*size < kPageSize) migratePageSize(*connection, path);
  return StateDatabase(std::move(*connection));
}

Result<bool> StateDatabase::readRegister(std::string& text) {
  sqlite3_blob* blob = nullptr;
  if (sqlite3_blob_open(connection_.handle(), "main", "app_state", "data_json", 1, 0, &blob) != SQLITE_OK) {
    const Failure failure = connection_.failure();
    sqlite3_blob_close(blob);
    auto rows = queryInteger(connection_, "SELECT count(*) FROM app_state WHERE id = 1");
    if (!rows) return rows.failure();
    if (*rows == 0) return false;
    return failure;
  }
  const int size = sqlite3_blob_bytes(blob);
  // Room for the JSON parser's padding, so that checking the text needs no second copy.
  text.reserve(static_cast<size_t>(size) + 64);
  text.resize(static_cast<size_t>(size));
  const int rc = sqlite3_blob_read(blob, text.data(), size, 0);
  sqlite3_blob_close(blob);
  if (rc != SQLITE_OK) return fail(sqlite3_errstr(rc));
  return true;
}

Result<std::optional<std::string>> StateDatabase::loadRegister() {
  std::string text;
  auto found = readRegister(text);
  if (!found) return found.failure();
  if (!*found) return std::optional<std::string>();
  return std::optional<std::string>(std::move(text));
}

Result<std::int64_t> StateDatabase::saveRegister(const std::string& compactJson, const std::string& updatedAt) {
  auto transaction = sqlite::Transaction::begin(connection_);
  if (!transaction) return transaction.failure();
  std::int64_t revision = 0;
  {
    auto statement = connection_.prepare(kUpsert);
    if (!statement) return statement.failure();
    if (auto s = statement->bind(1, compactJson); !s) return s.failure();
    if (auto s = statement->bind(2, updatedAt); !s) return s.failure();
    auto row = statement->step();
    if (!row) return row.failure();
    if (*row) revision = statement->integer(0);
    if (auto done = statement->step(); !done) return done.failure();
  }
  if (auto committed = transaction->commit(); !committed) return committed.failure();
  return revision;
}

Result<RegisterStamp> StateDatabase::stamp() {
  auto statement = connection_.prepare("SELECT revision, updated_at FROM app_state WHERE id = 1");
  if (!statement) return statement.failure();
  auto row = statement->step();
  if (!row) return row.failure();
  if (!*row) return RegisterStamp{};
  return RegisterStamp{statement->integer(0), statement->text(1).value_or("")};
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
  {
    auto prune =
        connection_.prepare("DELETE FROM backups WHERE id NOT IN (SELECT id FROM backups ORDER BY created_at DESC LIMIT ?1)");
    if (!prune) return prune.failure();
    if (auto s = prune->bind(1, std::int64_t{kInternalBackupsKept}); !s) return s;
    if (auto done = prune->step(); !done) return done.failure();
  }
  return transaction->commit();
}

Result<std::vector<StoredBackup>> StateDatabase::listBackups() {
  auto statement =
      connection_.prepare("SELECT id, created_at, reason, data_json FROM backups ORDER BY created_at DESC LIMIT ?1");
  if (!statement) return statement.failure();
  if (auto bound = statement->bind(1, std::int64_t{kInternalBackupsKept}); !bound) return bound.failure();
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

Status StateDatabase::checkpoint() {
  int logged = 0;
  int copied = 0;
  if (sqlite3_wal_checkpoint_v2(connection_.handle(), "main", SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) != SQLITE_OK)
    return connection_.failure();
  // Another program reading an older state keeps its pages in the log; the next checkpoint takes them.
  if (copied < logged)
    return fail("only " + std::to_string(copied) + " of " + std::to_string(logged) + " pages of the log reached the file");
  return Done{};
}

}  // namespace dovrika::core
