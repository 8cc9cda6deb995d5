/*
 * Queries the backups table for a list without the documents or for one whole backup by its id,
 * and turns the list into JSON text. Each query prepares, binds and steps a statement; the first
 * failure among these ends it and goes to the caller.
 */
#include "core/backup_catalogue.h"

#include "core/json.h"

namespace dovrika::core {

Result<std::vector<BackupSummary>> listBackupSummaries(StateDatabase& database) {
  auto statement = database.connection().prepare(
      "SELECT id, created_at, reason FROM backups ORDER BY created_at DESC LIMIT ?1");
  if (!statement) return statement.failure();
  if (auto bound = statement->bind(1, std::int64_t{kInternalBackupsKept}); !bound) return bound.failure();
  std::vector<BackupSummary> summaries;
  for (;;) {
    // `row` carries two answers: no value is a failure of the database, a false value the end of
    // the rows.
    auto row = statement->step();
    if (!row) return row.failure();
    if (!*row) break;
    summaries.push_back(
        {statement->text(0).value_or(""), statement->text(1).value_or(""), statement->text(2).value_or("")});
  }
  return summaries;
}

Result<std::optional<StoredBackup>> findBackup(StateDatabase& database, std::string_view id) {
  auto statement =
      database.connection().prepare("SELECT id, created_at, reason, data_json FROM backups WHERE id = ?1");
  if (!statement) return statement.failure();
  if (auto bound = statement->bind(1, id); !bound) return bound.failure();
  auto row = statement->step();
  if (!row) return row.failure();
  // An unknown id is a success with an empty optional, kept apart from a failed query.
  if (!*row) return std::optional<StoredBackup>();
  return std::optional<StoredBackup>(StoredBackup{statement->text(0).value_or(""), statement->text(1).value_or(""),
                                                  statement->text(2).value_or(""), statement->text(3).value_or("")});
}

std::string backupSummariesJson(const std::vector<BackupSummary>& summaries) {
  std::string out = "[";
  for (const BackupSummary& summary : summaries) {
    // Longer than the opening bracket means an object is already there.
    if (out.size() > 1) out += ',';
    out += "{\"createdAt\":";
    appendJsonString(out, summary.createdAt);
    out += ",\"id\":";
    appendJsonString(out, summary.id);
    out += ",\"reason\":";
    appendJsonString(out, summary.reason);
    out += '}';
  }
  out += ']';
  return out;
}

}  // namespace dovrika::core
