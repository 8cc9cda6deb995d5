// The kept connection of a run of commands and when it is given up.
#include "core/database_session.h"

#include <sqlite3.h>

#include "core/log.h"
#include "core/platform.h"

namespace dovrika::core {

bool DatabaseSession::stillServes(const std::filesystem::path& path) {
  if (!database_ || path != path_) return false;
  // True when the path names another file now, or none (checked by the engine's own file layer).
  int moved = 0;
  if (sqlite3_file_control(database_->connection().handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
    return false;
  return moved == 0;
}

Result<StateDatabase*> DatabaseSession::acquire(const std::filesystem::path& path) {
  if (stillServes(path)) return &*database_;
  discard();
  auto opened = StateDatabase::open(path, durability_);
  if (!opened) return opened.failure();
  database_.emplace(std::move(*opened));
  path_ = path;
  return &*database_;
}

void DatabaseSession::discard() {
  if (!database_) return;
  // Closing checkpoints and deletes the log by its name; when our file was replaced, that name
  // may belong to the new file's log, so close without touching it.
  if (!stillServes(path_)) sqlite3_db_config(database_->connection().handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database_.reset();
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
