// The kept connection of a run of commands and when it is given up.
#include "core/database_session.h"

#include <sqlite3.h>

#include "core/log.h"

namespace dovrika::core {
namespace {

std::filesystem::path logPath(const std::filesystem::path& database) {
  std::filesystem::path log = database;
  log += "-wal";
  return log;
}

}  // namespace

bool DatabaseSession::stillServes(const std::filesystem::path& path) {
  if (!database_ || path != path_) return false;
  // True when the path names another file now, or none (checked by the engine's own file layer).
  // Where the engine cannot tell (Windows), an open database file cannot be replaced either.
  int moved = 0;
  const int rc = sqlite3_file_control(database_->connection().handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  if (rc == SQLITE_NOTFOUND) return true;
  return rc == SQLITE_OK && moved == 0;
}

Result<StateDatabase*> DatabaseSession::acquire(const std::filesystem::path& path) {
  if (stillServes(path)) return &*database_;
  discard();
  auto opened = StateDatabase::open(path, durability_);
  if (!opened) return opened.failure();
  database_.emplace(std::move(*opened));
  path_ = path;
  log_ = platform::fileIdentity(logPath(path));
  return &*database_;
}

void DatabaseSession::discard() {
  if (!database_) return;
  // The engine neither checkpoints nor deletes the log when it closes a file that was moved or
  // replaced. Left behind, our log would be read as part of whatever file takes the name next:
  // so while the log at the name is still ours, it is emptied into the file this connection
  // opened (which, moved aside, so becomes whole on its own). Another file's log stays untouched.
  if (!stillServes(path_) && log_ && platform::fileIdentity(logPath(path_)) == log_) {
    if (sqlite3_wal_checkpoint_v2(database_->connection().handle(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                  nullptr) != SQLITE_OK)
      logWarning("the log of the replaced database " + platform::pathText(path_) +
                 " could not be emptied: " + database_->connection().failure().text);
  }
  database_.reset();
  log_.reset();
}

void DatabaseSession::checkpoint() {
  if (!database_) return;
  if (!stillServes(path_)) {
    discard();
    return;
  }
  if (auto done = database_->checkpoint(); !done) {
    logWarning("idle checkpoint of " + platform::pathText(path_) + " failed: " + done.error());
    discard();
  }
}

void DatabaseSession::release() {
  checkpoint();
  discard();
}

}  // namespace dovrika::core
