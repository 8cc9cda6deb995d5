/*
 * Ties each SQLite handle to one owning object that frees it: Connection closes the database,
 * Statement finalizes its query, Transaction ends what it began. Statement and Transaction borrow
 * the connection, so they must be destroyed before it. Ownership passes by move only, and the
 * source is left with a null that its destructor accepts.
 */
#pragma once
// A small RAII wrapper over the SQLite C API; every failure carries the engine's own text.
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace dovrika::core::sqlite {

class Statement;

class Connection {
 public:
  static Result<Connection> open(const std::string& path);
  Connection(Connection&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Connection& operator=(Connection&&) = delete;
  Connection(const Connection&) = delete;
  ~Connection();

  Status execute(const char* sql);
  Result<Statement> prepare(std::string_view sql);
  Failure failure() const;
  // SQLite turns autocommit off from BEGIN until COMMIT or ROLLBACK, so 0 means a transaction is
  // open.
  bool inTransaction() const { return sqlite3_get_autocommit(handle_) == 0; }
  sqlite3* handle() const { return handle_; }

 private:
  explicit Connection(sqlite3* handle) : handle_(handle) {}
  sqlite3* handle_;
};

class Statement {
 public:
  Statement(Statement&& other) noexcept : db_(other.db_), handle_(other.handle_) { other.handle_ = nullptr; }
  Statement& operator=(Statement&&) = delete;
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle_); }

  // Parameters count from 1, while the columns read below count from 0.
  Status bind(int index, std::string_view text);
  Status bind(int index, std::int64_t value);
  // SQLITE_ROW: true, SQLITE_DONE: false.
  Result<bool> step();
  std::optional<std::string> text(int column) const;
  std::string_view textView(int column) const;
  // NULL reads as 0 here. Ask isNull first to tell them apart, as SQLite leaves the type undefined
  // after a conversion.
  std::int64_t integer(int column) const { return sqlite3_column_int64(handle_, column); }
  bool isNull(int column) const { return sqlite3_column_type(handle_, column) == SQLITE_NULL; }

 private:
  friend class Connection;
  Statement(sqlite3* db, sqlite3_stmt* handle) : db_(db), handle_(handle) {}
  sqlite3* db_;
  sqlite3_stmt* handle_;
};

// Rolls back unless committed, so no failure path leaves a transaction open.
class Transaction {
 public:
  static Result<Transaction> begin(Connection& connection);
  Transaction(Transaction&& other) noexcept : connection_(other.connection_) { other.connection_ = nullptr; }
  Transaction& operator=(Transaction&&) = delete;
  ~Transaction();
  Status commit();

 private:
  explicit Transaction(Connection* connection) : connection_(connection) {}
  // Points at the Connection object, not its handle: moving that object while a Transaction lives
  // would leave this on an emptied one. Null after commit or a move.
  Connection* connection_;
};

}  // namespace dovrika::core::sqlite
