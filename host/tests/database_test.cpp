/*
 * Opens core::StateDatabase on files in various states and checks what it creates, rebuilds,
 * refuses or leaves alone. Raw SQLite connections prepare the files and play other programs, while
 * queryText reads the results from outside the object under test. Many checks run only after the
 * inner block has closed the database, because an open connection affects locks and whether the
 * pages can be rebuilt.
 */
#include <gtest/gtest.h>

#include "core/database.h"
#include "test_support.h"

namespace dovrika {
namespace {

using test::queryText;

TEST(StateDatabase, CreatesTheSchemaInWriteAheadModeWithFullSync) {
  test::TempDir temp;
  const auto file = temp.path() / "lumeta.sqlite3";
  auto database = core::StateDatabase::open(file);
  ASSERT_TRUE(database.ok()) << database.error();
  // Write-ahead mode is recorded in the file, so any connection can see it. The synchronous
  // setting belongs to a single connection and must be asked of the database's own, as done below.
  EXPECT_EQ(queryText(file, "PRAGMA journal_mode"), "wal");
  for (const char* name : {"app_state", "backups", "idx_backups_created_at"})
    EXPECT_EQ(queryText(file, std::string("SELECT count(*) FROM sqlite_master WHERE name = '") + name + "'"), "1")
        << name;
  auto synchronous = database->connection().prepare("PRAGMA synchronous");
  ASSERT_TRUE(synchronous.ok());
  ASSERT_TRUE(*synchronous->step());
  EXPECT_EQ(synchronous->integer(0), 2);  // FULL
}

TEST(StateDatabase, TheRowAllowsOnlyIdOne) {
  test::TempDir temp;
  const auto file = temp.path() / "lumeta.sqlite3";
  auto database = core::StateDatabase::open(file);
  ASSERT_TRUE(database.ok());
  // Every column has a value, so the id of 2 is the only thing left for the table to refuse.
  auto refused = database->connection().execute(
      "INSERT INTO app_state (id, data_json, revision, updated_at) VALUES (2, '{}', 1, 'x')");
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().find("CHECK constraint failed"), std::string::npos) << refused.error();
}

TEST(StateDatabase, AFileThatIsNotADatabaseIsRefusedAndLeftAlone) {
  test::TempDir temp;
  const auto file = temp.path() / "lumeta.sqlite3";
  const std::string content(4096, 'x');
  test::writeText(file, content);
  auto database = core::StateDatabase::open(file);
  ASSERT_FALSE(database.ok());
  EXPECT_EQ(database.error(), "file is not a database");
  EXPECT_EQ(test::readText(file), content);
}

TEST(StateDatabase, AFailedSaveLeavesTheStoredRegister) {
  test::TempDir temp;
  const auto file = temp.path() / "lumeta.sqlite3";
  {
    auto database = core::StateDatabase::open(file);
    // The block closes this connection, so the only lock in play later is the one taken on
    // purpose.
    ASSERT_TRUE(database->saveRegister("{\"a\":1}", "t1").ok());
  }
  // Another connection holds the write lock; the save waits its time-out out and fails.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(test::textOf(file).c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without having to change anything. Opening the
  // database below must still succeed while it is held.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    auto database = core::StateDatabase::open(file);
    ASSERT_TRUE(database.ok());
    // Cuts the wait for the lock to 50 ms so that the test stays quick; it has to be set after
    // opening, on the connection that saves.
    sqlite3_busy_timeout(database->connection().handle(), 50);
    auto saved = database->saveRegister("{\"a\":2}", "t2");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), "database is locked");
    // A transaction left open by the failed save would get in the way of the next one on this
    // connection.
    EXPECT_FALSE(database->connection().inTransaction());
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(queryText(file, "SELECT data_json || '|' || revision || '|' || updated_at FROM app_state"), "{\"a\":1}|1|t1");
}

// A database as the host wrote it before it used larger pages: 4 KB pages in write-ahead mode.
void writeOldDatabase(const std::filesystem::path& file, const std::string& register_) {
  // The ASSERTs here return only from this helper, so its caller runs on after a failure.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(test::textOf(file).c_str(), &db), SQLITE_OK);
  // The page size must come first, since SQLite cannot change it once the file is in write-ahead
  // mode. The register is pasted between single quotes and so must not contain one.
  const std::string sql =
      "PRAGMA page_size = 4096; PRAGMA journal_mode = WAL;"
      "CREATE TABLE app_state (id INTEGER PRIMARY KEY CHECK (id = 1), data_json TEXT NOT NULL,"
      " revision INTEGER NOT NULL DEFAULT 1, updated_at TEXT NOT NULL);"
      "CREATE TABLE backups (id TEXT PRIMARY KEY, created_at TEXT NOT NULL, reason TEXT NOT NULL,"
      " data_json TEXT NOT NULL);"
      "CREATE INDEX idx_backups_created_at ON backups(created_at DESC);"
      "INSERT INTO app_state VALUES (1, '" + register_ + "', 41, 't41');"
      "INSERT INTO backups VALUES ('ručna-t1', 't1', 'ručna', '" + register_ + "');";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// About 68 KB of text, far more than one 4 KB page, so the rebuild has to carry over a row that
// spans many pages.
std::string bigRegister() {
  std::string text = "{\"employees\":[";
  for (int i = 0; i < 3000; ++i) text += (i ? "," : "") + std::string("{\"name\":\"Radnik ") + std::to_string(i) + "\"}";
  return text + "]}";
}

TEST(StateDatabase, NewDatabasesUseLargePages) {
  test::TempDir temp;
  const auto file = temp.path() / "lumeta.sqlite3";
  // The opened database is a temporary that closes at the end of this statement, before the file
  // is queried.
  ASSERT_TRUE(core::StateDatabase::open(file).ok());
  EXPECT_EQ(queryText(file, "PRAGMA page_size"), std::to_string(core::kPageSize));
}

TEST(StateDatabase, RebuildsAnOldDatabaseWithLargePagesKeepingEveryRow) {
  test::TempDir temp;
  const auto file = temp.path() / "lumeta.sqlite3";
  const std::string stored = bigRegister();
  writeOldDatabase(file, stored);
  {
    auto database = core::StateDatabase::open(file);
    ASSERT_TRUE(database.ok()) << database.error();
    auto loaded = database->loadRegister();
    ASSERT_TRUE(loaded.ok() && loaded->has_value());
    EXPECT_EQ(**loaded, stored);
  }
  EXPECT_EQ(queryText(file, "PRAGMA page_size"), std::to_string(core::kPageSize));
  EXPECT_EQ(queryText(file, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(queryText(file, "PRAGMA integrity_check"), "ok");
  // The rebuild is not a save: revision 41 and its time must come through unchanged.
  EXPECT_EQ(queryText(file, "SELECT revision || '|' || updated_at FROM app_state"), "41|t41");
  // The old table had data_json second and now it is last, so the table itself was rebuilt, not
  // only its pages. SQLite can then reach the short columns without walking through the long text.
  EXPECT_EQ(queryText(file, "SELECT group_concat(name) FROM pragma_table_info('app_state')"),
            "id,revision,updated_at,data_json");
  // The rebuild's working table must not outlive it.
  EXPECT_EQ(queryText(file, "SELECT count(*) FROM sqlite_master WHERE name = 'app_state_rebuilt'"), "0");
  EXPECT_EQ(queryText(file, "SELECT data_json = (SELECT data_json FROM app_state) FROM backups"), "1");
}

TEST(StateDatabase, LeavesTheOldPagesWhileAnotherProgramUsesTheDatabase) {
  test::TempDir temp;
  const auto file = temp.path() / "lumeta.sqlite3";
  writeOldDatabase(file, "{\"a\":1}");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(test::textOf(file).c_str(), &other), SQLITE_OK);
  // sqlite3_open alone does not touch the file yet; this query makes the other connection really
  // use it.
  ASSERT_EQ(sqlite3_exec(other, "SELECT count(*) FROM app_state", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    auto database = core::StateDatabase::open(file);
    ASSERT_TRUE(database.ok()) << database.error();
    EXPECT_EQ(**database->loadRegister(), "{\"a\":1}");
    auto saved = database->saveRegister("{\"a\":2}", "t42");
    ASSERT_TRUE(saved.ok()) << saved.error();
    // The old pages do not hinder saving: the revision goes on from 41 to 42.
    EXPECT_EQ(*saved, 42);
  }
  sqlite3_close(other);
  EXPECT_EQ(queryText(file, "PRAGMA page_size"), "4096");
  EXPECT_EQ(queryText(file, "PRAGMA journal_mode"), "wal");
  // The next opening, alone with the file, rebuilds it.
  ASSERT_TRUE(core::StateDatabase::open(file).ok());
  EXPECT_EQ(queryText(file, "PRAGMA page_size"), std::to_string(core::kPageSize));
  // The later rebuild must carry the row as last saved, not as first written.
  EXPECT_EQ(queryText(file, "SELECT data_json || '|' || revision FROM app_state"), "{\"a\":2}|42");
}

TEST(StateDatabase, RefusesAnotherProgramsDatabaseAndLeavesItAsItWas) {
  test::TempDir temp;
  const auto file = temp.path() / "lumeta.sqlite3";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(test::textOf(file).c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL); INSERT INTO invoices VALUES (1, 9.5)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  // Taken after the connection is closed, when the file holds everything that was written.
  const std::string before = test::readText(file);
  auto database = core::StateDatabase::open(file);
  ASSERT_FALSE(database.ok());
  EXPECT_EQ(database.error(), "Datoteka " + test::textOf(file) +
                                  " nije baza podataka ove aplikacije (sadrži tablice drugog programa); ostavljena je "
                                  "kakva jest");
  EXPECT_EQ(test::readText(file), before);
  // Switching to write-ahead mode would already change the file, so the foreign tables must be
  // noticed before that.
  EXPECT_FALSE(std::filesystem::exists(test::pathOf(test::textOf(file) + "-wal")));
}

TEST(StateDatabase, AdoptsAnEmptyFileOrAHalfCreatedDatabaseOfOurOwn) {
  test::TempDir temp;
  const auto empty = temp.path() / "empty.sqlite3";
  // SQLite treats a file of zero bytes as a new, empty database.
  test::writeText(empty, "");
  const auto half = temp.path() / "half.sqlite3";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(test::textOf(half).c_str(), &db), SQLITE_OK);
  // One of our tables without app_state or the index, as an interrupted creation could leave it;
  // it must not count as another program's.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE backups (id TEXT PRIMARY KEY, created_at TEXT NOT NULL, reason TEXT NOT NULL,"
                             " data_json TEXT NOT NULL)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  for (const auto& file : {empty, half}) {
    auto database = core::StateDatabase::open(file);
    ASSERT_TRUE(database.ok()) << file << ": " << database.error();
    // Opening completes the schema but adds no row, so there is no register yet.
    EXPECT_FALSE(database->loadRegister()->has_value());
  }
}

}  // namespace
}  // namespace dovrika
