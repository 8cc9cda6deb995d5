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
    ASSERT_TRUE(database->saveRegister("{\"a\":1}", "t1").ok());
  }
  // Another connection holds the write lock; the save waits its time-out out and fails.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    auto database = core::StateDatabase::open(file);
    ASSERT_TRUE(database.ok());
    sqlite3_busy_timeout(database->connection().handle(), 50);
    auto saved = database->saveRegister("{\"a\":2}", "t2");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), "database is locked");
    EXPECT_FALSE(database->connection().inTransaction());
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(queryText(file, "SELECT data_json || '|' || revision || '|' || updated_at FROM app_state"), "{\"a\":1}|1|t1");
}

}  // namespace
}  // namespace dovrika
