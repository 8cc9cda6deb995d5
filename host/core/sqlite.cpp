/*
 * Passes calls to the SQLite C API and turns a refused call into a Failure with readable text.
 * Connection::open gives the handle that prepare and Transaction::begin work on; a Statement is
 * bound, stepped, then read column by column. The engine's message belongs to the connection and
 * later calls on it may replace it, so it is copied into the Failure before anything else runs.
 */
#include "core/sqlite.h"

#include "core/platform.h"
#include "core/texts.h"

namespace dovrika::core::sqlite {
namespace {

// The engine's text, but a full disk in the office's words: SQLite says "database or disk is
// full" when a write found no room, and only "disk I/O error" when its shared memory file did not.
Failure engineFailure(sqlite3* db, std::string text) {
  if (!db) return fail(std::move(text));
  // The low byte of an extended code is its primary code: 778 (SQLITE_IOERR_WRITE) & 0xFF gives
  // 10, SQLITE_IOERR.
  const int primary = sqlite3_extended_errcode(db) & 0xFF;
  if (primary == SQLITE_FULL) return fail(std::string(kDiskFullText));
  if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) {
    const std::error_code system = platform::engineSystemError(sqlite3_system_errno(db));
    if (platform::kindOf(system) == platform::FileFailure::DiskFull) return fail(system, std::string(kDiskFullText));
  }
  return fail(std::move(text));
}

}  // namespace

Result<Connection> Connection::open(const std::string& path) {
  sqlite3* handle = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite may hand back a handle even when opening fails, so the message is read before the
    // handle is closed; with no handle, the text comes from the code alone.
    Failure failure = engineFailure(handle, handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
    sqlite3_close(handle);
    return failure;
  }
  sqlite3_extended_result_codes(handle, 1);
  return Connection(handle);
}

Connection::~Connection() { sqlite3_close(handle_); }

Failure Connection::failure() const { return engineFailure(handle_, sqlite3_errmsg(handle_)); }

Status Connection::execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(handle_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : sqlite3_errmsg(handle_);
    sqlite3_free(message);
    return engineFailure(handle_, std::move(text));
  }
  return Done{};
}

Result<Statement> Connection::prepare(std::string_view sql) {
  sqlite3_stmt* handle = nullptr;
  if (sqlite3_prepare_v2(handle_, sql.data(), static_cast<int>(sql.size()), &handle, nullptr) != SQLITE_OK)
    return failure();
  return Statement(handle_, handle);
}

Status Statement::bind(int index, std::string_view text) {
  // SQLITE_STATIC makes no copy: the caller's text must stay alive and unchanged until the
  // parameter is rebound or the statement finalized.
  if (sqlite3_bind_text64(handle_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK)
    return engineFailure(db_, sqlite3_errmsg(db_));
  return Done{};
}

Status Statement::bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(handle_, index, value) != SQLITE_OK) return fail(sqlite3_errmsg(db_));
  return Done{};
}

Result<bool> Statement::step() {
  const int rc = sqlite3_step(handle_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return engineFailure(db_, sqlite3_errmsg(db_));
}

std::string_view Statement::textView(int column) const {
  // The text is fetched before its length, since sqlite3_column_text may convert the value and
  // change its byte count. The view dies with the next step or finalize.
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
  if (!data) return {};
  return std::string_view(data, static_cast<size_t>(sqlite3_column_bytes(handle_, column)));
}

std::optional<std::string> Statement::text(int column) const {
  if (isNull(column)) return std::nullopt;
  return std::string(textView(column));
}

Result<Transaction> Transaction::begin(Connection& connection) {
  if (auto status = connection.execute("BEGIN DEFERRED"); !status) return status.failure();
  return Transaction(&connection);
}

Transaction::~Transaction() {
  // Some errors make SQLite roll back by itself; a ROLLBACK after that would fail, hence the
  // check.
  if (connection_ && connection_->inTransaction()) connection_->execute("ROLLBACK").ok();
}

Status Transaction::commit() {
  Status status = connection_->execute("COMMIT");
  // A COMMIT refused as busy leaves the transaction open. The status already holds its text, so
  // the ROLLBACK cannot overwrite it.
  if (!status && connection_->inTransaction()) connection_->execute("ROLLBACK").ok();
  connection_ = nullptr;
  return status;
}

}  // namespace dovrika::core::sqlite
