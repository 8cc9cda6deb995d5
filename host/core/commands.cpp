/*
 * Turns a command name and a JSON argument text into a JSON answer. CommandTable::invoke finds the
 * name in kCommands, parses the arguments and packs them with the services and the database
 * session into a Call, which it passes to the handler. Handlers that need the register or its
 * backups go through openDatabase and so share one kept connection, which invoke drops when a
 * handler fails. Stored documents are spliced into answers as they are, so handlers check them
 * first. The backup settings are read from disk anew by each command that needs them.
 */
#include "core/commands.h"

#include <array>
#include <exception>

#include "core/backup_catalogue.h"
#include "core/backup_service.h"
#include "core/backup_settings.h"
#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/platform.h"

namespace dovrika::core {
namespace {

// What one handler run works with. The services and the session are references into the
// CommandTable, so a Call must not outlive the invoke that made it.
struct Call {
  std::string_view command;
  JsonValue arguments;
  HostServices& services;
  DatabaseSession& session;

  Failure argumentFailure(std::string_view name, std::string_view expected) const {
    return fail("Naredba " + std::string(command) + ": argument \"" + std::string(name) + "\" " +
                std::string(expected));
  }

  // Checks only that the argument is there; its kind is left to the caller, because "data" may be
  // any JSON value while "bytes" has a check of its own.
  Result<JsonValue> required(std::string_view name) const {
    auto value = arguments.member(name);
    if (!value) return fail("Naredba " + std::string(command) + ": nedostaje argument \"" + std::string(name) + "\".");
    return *value;
  }

  // The view owns no text, so whatever has to last is copied, as createBackup does with the
  // reason.
  Result<std::string_view> requiredText(std::string_view name) const {
    auto value = required(name);
    if (!value) return value.failure();
    auto text = value->string();
    if (!text) return argumentFailure(name, "mora biti tekst.");
    return *text;
  }
};

using Handler = Result<std::string> (*)(Call&);

std::string nullableJson(const std::optional<std::string>& text) {
  return text ? quoteJson(*text) : std::string("null");
}

// The pointer is borrowed from the session and is good only within the current command, since the
// connection may be discarded or released afterwards. The path is handed out before the connection
// is acquired, and asking for it also creates the data folder when that is missing.
Result<StateDatabase*> openDatabase(Call& call, std::filesystem::path* pathOut = nullptr) {
  auto path = call.services.dataDirectory.databasePath();
  if (!path) return path.failure();
  if (pathOut) *pathOut = *path;
  return call.session.acquire(*path);
}

Result<std::string> databaseInfoJson(StateDatabase& database, const std::filesystem::path& path) {
  auto info = database.info(platform::pathText(path));
  if (!info) return info.failure();
  return info->toJson();
}

// Right after a write, so that the database file alone holds it: the office may copy just
// "lumeta.sqlite3" the moment the page says it is saved. The write itself stands either way.
void checkpointAfterWrite(StateDatabase& database, const std::filesystem::path& path) {
  // Another connection still reading an older state makes this fail with, say, 12 of 40 pages
  // copied; the rest stays in the log for a later checkpoint.
  if (auto done = database.checkpoint(); !done)
    logWarning("checkpoint after a write of " + platform::pathText(path) + " failed: " + done.error());
}

// Answers the stored text itself, without building it anew from parsed values. A database with no
// register row yet answers "null", which is a success and differs from a register that cannot be
// read.
Result<std::string> loadAppState(Call& call) {
  auto database = openDatabase(call);
  if (!database) return database.failure();
  std::string text;
  auto found = (*database)->readRegister(text);
  if (!found) return found.failure();
  if (!*found) return std::string("null");
  // The text becomes the command's answer unchanged, so a damaged one has to be stopped here or
  // the caller would receive an answer that is not JSON.
  if (auto readable = checkStoredJson(text); !readable) return readable.failure();
  return text;
}

Result<std::string> saveAppState(Call& call) {
  auto data = call.required("data");
  if (!data) return data.failure();
  // One text serves both the stored row and the answer, so the two agree and no second query is
  // needed.
  const std::string updatedAt = formatRfc3339(call.services.clock->now());
  // Kept between saves: writing 20 MB into fresh memory costs a page fault every 4 KB.
  static thread_local std::string text;
  // The buffer outlives the call, so without this it would still hold the register of the previous
  // save when writing starts.
  text.clear();
  data->writeCompact(text);
  std::filesystem::path path;
  auto database = openDatabase(call, &path);
  if (!database) return database.failure();
  auto revision = (*database)->saveRegister(text, updatedAt);
  if (!revision) return revision.failure();
  checkpointAfterWrite(**database, path);
  // The revision is the one the upsert returned: 1 for the first save into an empty table, 2 for
  // the next.
  return DatabaseInfo{platform::pathText(path), updatedAt, *revision}.toJson();
}

Result<std::string> databaseInfo(Call& call) {
  std::filesystem::path path;
  auto database = openDatabase(call, &path);
  if (!database) return database.failure();
  return databaseInfoJson(**database, path);
}

// The document goes in as a JSON value, not as a quoted string, and is not checked here. Callers
// run validateJson first, because one broken document would make the whole answer unreadable.
void appendBackupEntry(std::string& out, const StoredBackup& backup) {
  out += "{\"createdAt\":";
  appendJsonString(out, backup.createdAt);
  out += ",\"data\":";
  out += backup.dataJson;
  out += ",\"id\":";
  appendJsonString(out, backup.id);
  out += ",\"reason\":";
  appendJsonString(out, backup.reason);
  out += '}';
}

// A backup whose document cannot be read is left out, so that every entry can be restored;
// list_backup_summaries still lists it, and load_backup names the damage.
Result<std::string> listBackupsJson(StateDatabase& database) {
  auto backups = database.listBackups();
  if (!backups) return backups.failure();
  std::string out = "[";
  for (const StoredBackup& backup : *backups) {
    if (auto valid = validateJson(backup.dataJson); !valid) {
      logWarning("backup " + backup.id + " left out of the list, its document cannot be read: " + valid.error());
      continue;
    }
    // The length tells whether an entry has been written, since "[" alone has length 1. Counting
    // loop turns would not do: with the first of three backups left out, the second must start
    // without a comma.
    if (out.size() > 1) out += ',';
    appendBackupEntry(out, backup);
  }
  out += ']';
  return out;
}

// Only opens the database; the list is built apart so that createBackup can answer it from the
// connection it already holds.
Result<std::string> listBackups(Call& call) {
  auto database = openDatabase(call);
  if (!database) return database.failure();
  return listBackupsJson(**database);
}

Result<std::string> listBackupSummariesJson(StateDatabase& database) {
  auto summaries = listBackupSummaries(database);
  if (!summaries) return summaries.failure();
  return backupSummariesJson(*summaries);
}

Result<std::string> listBackupSummariesCommand(Call& call) {
  auto database = openDatabase(call);
  if (!database) return database.failure();
  return listBackupSummariesJson(**database);
}

// Tells three cases apart: a failed lookup, an id that is not stored, and a stored backup whose
// document is damaged. Each is a failure with its own text, so a caller never gets an entry it
// could not restore.
Result<std::string> loadBackup(Call& call) {
  auto id = call.requiredText("id");
  if (!id) return id.failure();
  auto database = openDatabase(call);
  if (!database) return database.failure();
  auto found = findBackup(**database, *id);
  if (!found) return found.failure();
  if (!*found) return fail("Sigurnosna kopija nije pronađena.");
  if (auto valid = validateJson((*found)->dataJson); !valid)
    return fail("Sigurnosna kopija je oštećena i ne može se vratiti: " + valid.error());
  std::string out;
  appendBackupEntry(out, **found);
  return out;
}

// Stores the backup in the database first and then makes the copy in the chosen folder. A failed
// insert ends the command before any copy is made, while a failed copy does not fail the command:
// its outcome goes into the settings, where backup_storage_info shows it.
Result<std::string> createBackup(Call& call) {
  auto data = call.required("data");
  if (!data) return data.failure();
  auto reason = call.requiredText("reason");
  if (!reason) return reason.failure();
  // Optional: answer the list without the documents, which is all a caller that only made a
  // backup needs; without it the answer is list_backups' as it always was.
  bool withoutDocuments = false;
  // A missing member and an explicit null both mean "not given". Any other kind is refused here,
  // before anything is stored.
  if (auto value = call.arguments.member("withoutDocuments"); value && value->kind() != JsonValue::Kind::Null) {
    if (value->kind() != JsonValue::Kind::Boolean)
      return call.argumentFailure("withoutDocuments", "mora biti true ili false.");
    withoutDocuments = value->compact() == "true";
  }
  StoredBackup backup;
  backup.createdAt = formatRfc3339(call.services.clock->now());
  backup.reason = std::string(*reason);
  // The reason "manual" at 08:30 on 1 May 2024 gives "manual-2024-05-01T08:30:00+00:00". The id is
  // the table's primary key, so a second backup with the same reason and the same instant is
  // refused by the insert.
  backup.id = backup.reason + "-" + backup.createdAt;
  data->writeCompact(backup.dataJson);
  std::filesystem::path path;
  auto database = openDatabase(call, &path);
  if (!database) return database.failure();
  if (auto stored = (*database)->addBackup(backup); !stored) return stored.failure();
  checkpointAfterWrite(**database, path);
  // Gets the reason and time of the stored row, so that the copy and the row describe the same
  // backup.
  makeExternalCopy(call.services.dataDirectory, *data, backup.reason, backup.createdAt);
  return withoutDocuments ? listBackupSummariesJson(**database) : listBackupsJson(**database);
}

// Reads the settings file itself and takes no configuration from the caller, so after a change
// setBackupDirectory answers what the file now holds.
Result<std::string> backupStorageInfoJson(HostServices& services) {
  auto settingsPath = services.dataDirectory.settingsPath();
  if (!settingsPath) return settingsPath.failure();
  auto config = readBackupConfig(*settingsPath);
  if (!config) return config.failure();
  auto databasePath = services.dataDirectory.databasePath();
  if (!databasePath) return databasePath.failure();
  return "{\"backupDirectory\":" + nullableJson(config->backupDirectory) +
         ",\"databasePath\":" + quoteJson(platform::pathText(*databasePath)) +
         ",\"lastError\":" + nullableJson(config->lastError) +
         ",\"lastExternalBackupAt\":" + nullableJson(config->lastExternalBackupAt) +
         ",\"lastExternalBackupFile\":" + nullableJson(config->lastExternalBackupFile) + "}";
}

Result<std::string> backupStorageInfo(Call& call) { return backupStorageInfoJson(call.services); }

// Gives a view into the caller's text. For "  D:/Kopije " the first kept character is at 2 and the
// last at 10, so 9 characters remain; a text of blanks alone gives an empty view.
std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A missing path, null and a text of blanks all clear the chosen folder. A new folder is checked
// before the settings are written, so a refused one leaves the earlier choice in force.
Result<std::string> setBackupDirectory(Call& call) {
  std::optional<std::string_view> requested;
  if (auto value = call.arguments.member("path"); value && value->kind() != JsonValue::Kind::Null) {
    requested = value->string();
    if (!requested) return call.argumentFailure("path", "mora biti tekst ili null.");
  }
  auto settingsPath = call.services.dataDirectory.settingsPath();
  if (!settingsPath) return settingsPath.failure();
  auto config = readBackupConfig(*settingsPath);
  if (!config) return config.failure();
  const std::string_view folder = requested ? trimmed(*requested) : std::string_view();
  if (!folder.empty()) {
    // Has to come before checkBackupFolder, which may create the folder: a relative path would be
    // made under whatever directory the program runs in.
    if (auto absolute = requireAbsoluteFolder(folder); !absolute) return absolute.failure();
    const std::filesystem::path chosen = platform::pathFromText(folder);
    if (auto usable = checkBackupFolder(chosen); !usable) return usable.failure();
    // Kept as the system writes it, whatever separators the dialog gave.
    config->backupDirectory = platform::pathText(chosen);
  } else {
    config->backupDirectory.reset();
  }
  // The recorded error concerned the earlier choice and would otherwise be shown for the new one.
  // The time and file of the last copy stay.
  config->lastError.reset();
  if (auto written = writeBackupConfig(*settingsPath, *config); !written) return written.failure();
  return backupStorageInfoJson(call.services);
}

// Only "backup" selects the backup folder; any other target text opens the data folder.
Result<std::string> openStorageDirectory(Call& call) {
  auto target = call.requiredText("target");
  if (!target) return target.failure();
  std::filesystem::path folder;
  if (*target == "backup") {
    auto settingsPath = call.services.dataDirectory.settingsPath();
    if (!settingsPath) return settingsPath.failure();
    auto config = readBackupConfig(*settingsPath);
    if (!config) return config.failure();
    if (!config->backupDirectory) return fail("Mapa za sigurnosne kopije još nije odabrana.");
    if (auto absolute = requireAbsoluteFolder(*config->backupDirectory); !absolute) return absolute.failure();
    folder = platform::pathFromText(*config->backupDirectory);
  } else {
    // Asking for this path creates the data folder when needed, so the existence check below
    // matters mostly for a backup folder.
    auto databasePath = call.services.dataDirectory.databasePath();
    if (!databasePath) return databasePath.failure();
    if (!databasePath->has_parent_path()) return fail("Mapa podataka nije dostupna.");
    folder = databasePath->parent_path();
  }
  std::error_code error;
  // With the error code given, a folder that cannot be examined, such as one on a disconnected
  // drive, reads as absent and does not throw.
  if (!std::filesystem::exists(folder, error)) return fail("Odabrana mapa više nije dostupna.");
  if (auto opened = call.services.openFolder(folder); !opened) return opened.failure();
  return std::string("null");
}

// Checks its arguments before the dialog opens, so a malformed call never asks the user for a
// place to save. Cancelling answers "null" as a success, which also keeps the database connection.
Result<std::string> saveExportFile(Call& call) {
  auto suggestedName = call.requiredText("suggestedName");
  if (!suggestedName) return suggestedName.failure();
  auto bytesValue = call.required("bytes");
  if (!bytesValue) return bytesValue.failure();
  auto bytes = bytesValue->byteArray();
  if (!bytes) return call.argumentFailure("bytes", "mora biti popis cijelih brojeva od 0 do 255.");
  // Optional: the register file the office keeps ("json") is saved the same way as a workbook.
  bool registerFile = false;
  if (auto value = call.arguments.member("fileType"); value && value->kind() != JsonValue::Kind::Null) {
    auto type = value->string();
    if (!type || (*type != "xlsx" && *type != "json")) return call.argumentFailure("fileType", "mora biti \"xlsx\" ili \"json\".");
    registerFile = *type == "json";
  }
  const SaveDialogRequest request =
      registerFile ? SaveDialogRequest{"Spremi datoteku podataka", std::string(*suggestedName), "JSON datoteka", "json"}
                   : SaveDialogRequest{"Spremi Excel izvještaj", std::string(*suggestedName), "Excel radna knjiga", "xlsx"};
  auto chosen = call.services.saveDialog(request);
  if (!chosen) return std::string("null");
  std::filesystem::path path = platform::pathFromText(*chosen);
  // Adds the ending to the file name itself, where "/=" would add a path component: "popis"
  // becomes "popis.xlsx". A name with any extension stays as chosen, even "popis 1.2", whose
  // extension is ".2".
  if (!path.has_extension()) path += platform::pathFromText("." + request.extension);
  // Never in place: a crash or a full disk must leave the previous file as it was.
  auto dataFolder = call.services.dataDirectory.ensure();
  // An export does not depend on the data folder: when that cannot be made, the file is still
  // written, with "0" as the owner of its temporary.
  const std::string owner = dataFolder ? temporaryOwnerOf(*dataFolder) : std::string("0");
  if (auto written = replaceFileContent(path, *bytes, owner); !written) return written.failure();
  return quoteJson(platform::pathText(path));
}

struct Entry {
  std::string_view name;
  Handler handler;
};

// The array size has to match the list. A larger size would leave entries with an empty name and a
// null handler, which an empty command name would then find.
constexpr std::array<Entry, 11> kCommands = {{
    {"load_app_state", loadAppState},
    {"save_app_state", saveAppState},
    {"database_info", databaseInfo},
    {"list_backups", listBackups},
    {"create_backup", createBackup},
    {"backup_storage_info", backupStorageInfo},
    {"set_backup_directory", setBackupDirectory},
    {"open_storage_directory", openStorageDirectory},
    {"save_export_file", saveExportFile},
    {"list_backup_summaries", listBackupSummariesCommand},
    {"load_backup", loadBackup},
}};

}  // namespace

// Relies on services_ being declared before session_ in the class: members are initialised in that
// order, and the durability is read from services_ after the parameter has been moved into it.
CommandTable::CommandTable(HostServices services)
    : services_(std::move(services)), session_(std::make_unique<DatabaseSession>(services_.durability)) {
  // The table does not own its clock, so one passed in must outlive it; the static default lasts
  // until the program ends.
  if (!services_.clock) {
    static SystemClock systemClock;
    services_.clock = &systemClock;
  }
  if (!services_.openFolder) services_.openFolder = platform::openInFileManager;
  // Without a dialog every request counts as cancelled, so save_export_file answers "null" and
  // writes nothing.
  if (!services_.saveDialog) services_.saveDialog = [](const SaveDialogRequest&) { return std::nullopt; };
}

// Problems are logged and never stop the start. The data folder is cleaned before the settings are
// read, so unreadable settings cost only the cleaning of the backup folder. Both places are
// searched for the same owner, derived from the data folder.
void CommandTable::removeLeftoversOfEarlierRuns() {
  auto settingsPath = services_.dataDirectory.settingsPath();
  if (!settingsPath) {
    logWarning("temporary files of earlier runs not looked for, no data directory: " + settingsPath.error());
    return;
  }
  const std::filesystem::path dataFolder = settingsPath->parent_path();
  const std::string owner = temporaryOwnerOf(dataFolder);
  removeOwnEarlierTemporaries(dataFolder, owner);
  auto config = readBackupConfig(*settingsPath);
  if (!config) {
    logWarning("backup folder not cleaned of temporary files, the settings cannot be read: " + config.error());
    return;
  }
  // A relative folder is passed over, since it would lead to some place under the current working
  // directory.
  if (config->backupDirectory && requireAbsoluteFolder(*config->backupDirectory).ok())
    removeOwnEarlierTemporaries(platform::pathFromText(*config->backupDirectory), owner);
}

// Where an open file blocks other programs the connection is given up, and the next command's
// acquire has to open a new one. Elsewhere it is kept, which spares that opening.
void CommandTable::checkpointWhenIdle() {
  if (platform::openFilesBlockOthers())
    session_->release();
  else
    session_->checkpoint();
}

// An unknown name or unusable arguments are refused before a handler runs and leave the connection
// alone. A command that needs no arguments still has to be given an object, such as "{}". Standard
// exceptions from parsing or from a handler end here as failures.
Result<std::string> CommandTable::invoke(std::string_view command, const std::string& arguments) {
  const Entry* entry = nullptr;
  for (const Entry& candidate : kCommands)
    if (candidate.name == command) entry = &candidate;
  if (!entry) return fail("Nepoznata naredba \"" + std::string(command) + "\".");
  try {
    auto document = JsonDocument::parse(arguments);
    if (!document)
      return fail("Naredba " + std::string(command) + ": argumenti nisu valjan JSON: " + document.error());
    JsonValue root = document->root();
    if (root.kind() != JsonValue::Kind::Object)
      return fail("Naredba " + std::string(command) + ": argumenti moraju biti JSON objekt.");
    Call call{command, root, services_, *session_};
    auto answer = entry->handler(call);
    // Whatever failed (a full disk, a replaced file), the next command starts from a new connection.
    if (!answer) session_->discard();
    return answer;
  } catch (const std::exception& e) {
    // Out of memory and the like: the command fails, the host keeps running.
    session_->discard();
    return fail(e.what());
  }
}

}  // namespace dovrika::core
