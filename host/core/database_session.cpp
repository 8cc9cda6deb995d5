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
  if (!stillServes(path)) {
    discard();
    if (known_) {
      std::error_code error;
      if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
        return fail("Datoteka baze podataka " + platform::pathText(path) +
                    " uklonjena je dok je program radio. Vratite je na njezino mjesto ili ponovno pokrenite program");
    }
    auto opened = StateDatabase::open(path, durability_);
    if (!opened) return opened.failure();
    database_.emplace(std::move(*opened));
    path_ = path;
    log_ = platform::fileIdentity(logPath(path));
  }
  if (auto same = refuseAnotherRegister(path); !same) return same.failure();
  return &*database_;
}

// Once this run has used the database, a file put in its place (an older copy, another
// computer's) is never taken over without a word: the page's register would be saved into it or
// its register loaded, and the newer backups lost with the file. Another program may write the
// same file (its revision then grows), and the same file may be moved away and back.
Status DatabaseSession::refuseAnotherRegister(const std::filesystem::path& path) {
  auto stamp = database_->stamp();
  if (!stamp) return stamp.failure();
  const auto identity = platform::fileIdentity(path);
  if (known_) {
    const Known& was = *known_;
    const bool sameRow = stamp->revision == was.stamp.revision && stamp->updatedAt == was.stamp.updatedAt;
    const bool olderOrOther = stamp->revision < was.stamp.revision ||
                              (stamp->revision == was.stamp.revision && !sameRow);
    const bool anotherFile = identity != was.identity && !sameRow;
    if (olderOrOther || anotherFile)
      return fail("Datoteka baze podataka " + platform::pathText(path) +
                  " zamijenjena je drugom datotekom dok je program radio (možda starijom kopijom) i ostavljena je "
                  "kakva jest. Vratite izvornu datoteku na njezino mjesto ili ponovno pokrenite program");
  }
  known_ = Known{*stamp, identity};
  return Done{};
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
