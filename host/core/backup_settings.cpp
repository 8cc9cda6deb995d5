/*
 * Turns the backup settings into JSON text and back. Reading replaces lone surrogates, parses the
 * text and fetches the four known members as optional strings, where a parsing or type error
 * becomes a failure instead of an exception. Writing goes through backupConfigText and a temporary
 * file, after leftover temporaries in the same folder are removed.
 */
#include "core/backup_settings.h"

#include <map>

#include <nlohmann/json.hpp>

#include "core/files.h"
#include "core/json.h"
#include "core/platform.h"

namespace dovrika::core {
namespace {

// A value of another kind, such as a number, makes get throw a type error, so this may only be
// called inside readBackupConfig's try block.
std::optional<std::string> member(const nlohmann::json& object, const char* key) {
  auto found = object.find(key);
  if (found == object.end() || found->is_null()) return std::nullopt;
  return found->get<std::string>();
}

void appendMember(std::string& out, const char* key, const std::optional<std::string>& value, bool last) {
  out += "  ";
  appendJsonString(out, key);
  out += ": ";
  if (value)
    appendJsonString(out, *value);
  else
    out += "null";
  out += last ? "\n" : ",\n";
}

}  // namespace

Result<BackupConfig> readBackupConfig(const std::filesystem::path& file) {
  std::error_code error;
  // Looks at the entry itself without following a link, and an error other than "not found" counts
  // as present. A dangling link or a folder that denies access therefore goes on to readFile and
  // is not taken for empty settings.
  const bool present = std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
  if (!present) return BackupConfig{};
  auto text = platform::readFile(file);
  if (!text) return text.failure();
  // The same texts as the register's reader: half a surrogate pair reads as U+FFFD.
  if (auto replaced = withLoneSurrogatesReplaced(*text)) *text = std::move(*replaced);
  try {
    const auto parsed = nlohmann::json::parse(*text);
    // Throws the reader's type error when the text is not an object.
    parsed.get<std::map<std::string, nlohmann::json>>();
    return BackupConfig{member(parsed, "backupDirectory"), member(parsed, "lastExternalBackupAt"),
                        member(parsed, "lastExternalBackupFile"), member(parsed, "lastError")};
  } catch (const nlohmann::json::exception& e) {
    return fail(e.what());
  }
}

std::string backupConfigText(const BackupConfig& config) {
  std::string out = "{\n";
  appendMember(out, "backupDirectory", config.backupDirectory, false);
  appendMember(out, "lastExternalBackupAt", config.lastExternalBackupAt, false);
  appendMember(out, "lastExternalBackupFile", config.lastExternalBackupFile, false);
  appendMember(out, "lastError", config.lastError, true);
  out += "}";
  return out;
}

Status writeBackupConfig(const std::filesystem::path& file, const BackupConfig& config) {
  removeLeftoverTemporaries(file.parent_path());
  // The settings live in the data directory itself.
  return replaceFileContent(file, backupConfigText(config), temporaryOwnerOf(file.parent_path()));
}

}  // namespace dovrika::core
