#pragma once
// One connection to the state database kept across a run of commands, so that a save pays
// neither the opening nor the checkpoint of the write-ahead log. Between commands it holds no
// lock and no transaction: a second instance reads and writes the file as before, and a crash
// leaves only committed, durable transactions that the next opener finds. It is given up when
// the file at the path is no longer the one it opened (replaced, moved or deleted), after any
// failure, and when the host has been idle a while, so that nothing stays open for long. Once a
// file has been served, another file at the path, or none, is refused until the program starts again.
#include <filesystem>
#include <optional>

#include "core/database.h"
#include "core/platform.h"
#include "core/result.h"

namespace dovrika::core {

class DatabaseSession {
 public:
  explicit DatabaseSession(Durability durability) : durability_(durability) {}
  DatabaseSession(const DatabaseSession&) = delete;
  DatabaseSession& operator=(const DatabaseSession&) = delete;
  ~DatabaseSession() { release(); }

  // The connection for `path`: the kept one while it still serves that file, otherwise a new one.
  Result<StateDatabase*> acquire(const std::filesystem::path& path);
  // After a failed command: the next one opens anew.
  void discard();
  // When the host is idle: moves the log into the database file, so the next save writes its
  // log from the start instead of growing it. Keeps the connection.
  void checkpoint();
  // When the host has long been idle: checkpoints and closes.
  void release();
  bool isOpen() const { return database_.has_value(); }

 private:
  bool stillServes(const std::filesystem::path& path);
  Status refuseAnotherRegister(const std::filesystem::path& path);

  Durability durability_;
  std::optional<StateDatabase> database_;
  std::filesystem::path path_;
  // The log this connection writes, to know whether the log at its name is still ours.
  std::optional<platform::FileIdentity> log_;
  // The register row and the file this run last saw, kept after the connection is closed.
  struct Known {
    RegisterStamp stamp;
    std::optional<platform::FileIdentity> identity;
  };
  std::optional<Known> known_;
};

}  // namespace dovrika::core
