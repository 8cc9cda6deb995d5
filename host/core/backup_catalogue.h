#pragma once
// The internal backups listed without their documents, and one backup read by its id: the page
// needs a document only to restore it, and twelve whole registers are slow to carry.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database.h"
#include "core/result.h"

namespace dovrika::core {

struct BackupSummary {
  std::string id;
  std::string createdAt;
  std::string reason;
};

// The newest kInternalBackupsKept, newest first, as list_backups orders them. The documents are
// not read: checking twelve large ones would cost more than the whole list is for.
Result<std::vector<BackupSummary>> listBackupSummaries(StateDatabase& database);

// The backup with this id, or nothing when there is none.
Result<std::optional<StoredBackup>> findBackup(StateDatabase& database, std::string_view id);

// {"createdAt","id","reason"} objects in a JSON list.
std::string backupSummariesJson(const std::vector<BackupSummary>& summaries);

}  // namespace dovrika::core
