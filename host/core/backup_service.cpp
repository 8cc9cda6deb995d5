/*
 * Writes each backup as a dated file into the folder named in the backup settings, and thins out
 * the older copies there. makeExternalCopy leads: it reads the settings, checks the folder, writes
 * the file, prunes, and stores the outcome back in the settings. Its failures end in the log or in
 * lastError, not with the caller. The file name carries the time: externalCopyFileName writes it
 * and externalCopyTime reads it back, so the two must change together.
 */
#include "core/backup_service.h"

#include <algorithm>
#include <vector>

#include "core/backup_settings.h"
#include "core/files.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/texts.h"

namespace dovrika::core {
namespace {

void replaceAll(std::string& text, char from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == from)
      out += to;
    else
      out += c;
  }
  text = std::move(out);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits at the positions of `shape` marked '9', the other characters exactly as in `shape`.
bool hasShape(std::string_view text, std::string_view shape) {
  if (text.size() < shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    if (shape[i] == '9' ? !isDigit(text[i]) : text[i] != shape[i]) return false;
  }
  return true;
}

int number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

struct OwnCopy {
  std::string time;
  std::filesystem::path path;
};

// A failure at the backup folder in the office's words where the system's would be unclear there
// ("Read-only file system", "Not a directory").
std::string backupFolderFailure(const Failure& failure, const std::filesystem::path& folder) {
  switch (platform::kindOf(failure.code)) {
    case platform::FileFailure::ReadOnly: return std::string(kBackupFolderReadOnlyText);
    case platform::FileFailure::NotADirectory:
      return "Mapa kopija " + platform::pathText(folder) + std::string(kNotAFolderText);
    default: return failure.text;
  }
}

// Times compare as text, which works because externalCopyTime gives every key the same width. The
// file name settles equal times, so the order does not depend on how the folder is listed.
bool newerFirst(const OwnCopy& a, const OwnCopy& b) {
  if (a.time != b.time) return a.time > b.time;
  return platform::pathText(a.path.filename()) > platform::pathText(b.path.filename());
}

}  // namespace

// 2024-05-01T10:20:30.123+00:00 with the reason "manual" gives
// 2024-05-01_10-20-30.123_00-00_manual between prefix and suffix.
std::string externalCopyFileName(std::string_view createdAt, std::string_view reason) {
  std::string stamp(createdAt);
  replaceAll(stamp, ':', "-");
  replaceAll(stamp, 'T', "_");
  replaceAll(stamp, 'Z', "");
  replaceAll(stamp, '+', "_");
  std::string safeReason(reason);
  // Separators would turn the reason into a path; the cast keeps the bytes of UTF-8 letters,
  // negative in a signed char, from counting as control characters.
  for (char& c : safeReason)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
  return std::string(kExternalCopyPrefix) + stamp + "_" + safeReason + std::string(kExternalCopySuffix);
}

// Answers a sortable time, or nothing for a file not named as the host names its copies; pruning
// leaves such files alone. 2024-05-01_10-20-30.123_00-00_manual between prefix and suffix gives
// 2024-05-01_10-20-30.123000000.
std::optional<std::string> externalCopyTime(std::string_view fileName) {
  if (!fileName.starts_with(kExternalCopyPrefix) || !fileName.ends_with(kExternalCopySuffix)) return std::nullopt;
  std::string_view rest = fileName.substr(kExternalCopyPrefix.size());
  rest.remove_suffix(kExternalCopySuffix.size());
  constexpr std::string_view kDateTime = "9999-99-99_99-99-99";
  if (!hasShape(rest, kDateTime)) return std::nullopt;
  const int month = number(rest.substr(5, 2)), day = number(rest.substr(8, 2));
  const int hour = number(rest.substr(11, 2)), minute = number(rest.substr(14, 2)), second = number(rest.substr(17, 2));
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  std::string key(rest.substr(0, kDateTime.size()));
  rest.remove_prefix(kDateTime.size());
  std::string fraction;
  if (rest.starts_with('.')) {
    rest.remove_prefix(1);
    // Takes up to ten digits, so that a fraction longer than nine is noticed and refused instead
    // of cut.
    while (!rest.empty() && isDigit(rest.front()) && fraction.size() < 10) {
      fraction += rest.front();
      rest.remove_prefix(1);
    }
    if (fraction.empty() || fraction.size() > 9) return std::nullopt;
  }
  // The host writes every time in UTC; the reason follows the offset.
  if (!rest.starts_with("_00-00_")) return std::nullopt;
  // Padding gives a missing fraction, .5 and .500 the same width, so that equal times give equal
  // keys.
  fraction.resize(9, '0');
  return key + "." + fraction;
}

// Answers false when so many other copies are dated later that the one just written falls outside
// the number kept, as can happen after the clock was set back. The new file itself is never
// removed here.
bool pruneExternalCopies(const std::filesystem::path& folder, const std::filesystem::path& justWritten) {
  const auto writtenTime = externalCopyTime(platform::pathText(justWritten.filename()));
  std::vector<OwnCopy> others;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (!it->is_regular_file(ignored) || it->path().filename() == justWritten.filename()) continue;
    if (auto time = externalCopyTime(platform::pathText(it->path().filename())))
      others.push_back({std::move(*time), it->path()});
  }
  // A folder that cannot be listed does not make the copy itself a failure.
  if (error) {
    logWarning("backup folder not pruned, it cannot be listed: " + platform::systemErrorText(error));
    return true;
  }
  std::sort(others.begin(), others.end(), newerFirst);
  const OwnCopy written{writtenTime.value_or(std::string()), justWritten};
  const auto datedLater = writtenTime ? static_cast<size_t>(std::count_if(others.begin(), others.end(),
                                                                          [&](const OwnCopy& other) {
                                                                            return newerFirst(other, written);
                                                                          }))
                                      : size_t{0};
  // The new copy takes one of the kept places, so the others get one fewer: were ten kept,
  // others[9] and later would go.
  for (size_t i = kExternalCopiesKept - 1; i < others.size(); ++i) {
    std::error_code removeError;
    std::filesystem::remove(others[i].path, removeError);
    if (removeError)
      logWarning("old backup copy not removed: " + platform::pathText(others[i].path) + ": " +
                 platform::systemErrorText(removeError));
  }
  return datedLater < kExternalCopiesKept;
}

void makeExternalCopy(const DataDirectory& dataDirectory, const JsonValue& data, std::string_view reason,
                      const std::string& createdAt) {
  auto settingsPath = dataDirectory.settingsPath();
  if (!settingsPath) {
    logWarning("no external backup copy, the data directory is not available: " + settingsPath.error());
    return;
  }
  auto config = readBackupConfig(*settingsPath);
  if (!config) {
    logWarning("no external backup copy, the backup settings cannot be read: " + config.error());
    return;
  }
  // Without a chosen folder there is no external copy, and the settings are not written either.
  if (!config->backupDirectory) return;
  const std::filesystem::path folder = platform::pathFromText(*config->backupDirectory);
  // From here on the outcome is kept in lastError and written to the settings at the end. A failed
  // attempt leaves lastExternalBackupAt and lastExternalBackupFile at the last copy that was
  // written.
  if (auto absolute = requireAbsoluteFolder(*config->backupDirectory); !absolute) {
    config->lastError = absolute.error();
  } else if (auto status = ensureBackupFolder(folder); !status) {
    config->lastError = backupFolderFailure(status.failure(), folder);
  } else {
    const std::filesystem::path target = folder / platform::pathFromText(externalCopyFileName(createdAt, reason));
    removeLeftoverTemporaries(folder);
    std::string text;
    data.writeIndented(text);
    if (auto written = replaceFileContent(target, text, temporaryOwnerOf(settingsPath->parent_path())); !written) {
      config->lastError = backupFolderFailure(written.failure(), folder);
    } else {
      config->lastExternalBackupAt = createdAt;
      config->lastExternalBackupFile = platform::pathText(target);
      if (pruneExternalCopies(folder, target)) {
        config->lastError.reset();
      } else {
        config->lastError = std::string(kCopyOutsideRetention);
      }
    }
  }
  if (config->lastError) logWarning("external backup copy: " + *config->lastError);
  if (auto written = writeBackupConfig(*settingsPath, *config); !written)
    logWarning("backup settings not written after a backup: " + written.error());
}

Status ensureBackupFolder(const std::filesystem::path& folder) {
  if (auto volume = platform::checkVolume(folder); !volume) return volume;
  std::error_code error;
  // symlink_status does not follow links, so a dangling link counts as present and goes on to
  // ensureDirectory. A missing parent is reported here instead, so that no folder is made under a
  // path that is gone.
  if (std::filesystem::symlink_status(folder, error).type() == std::filesystem::file_type::not_found) {
    const std::filesystem::path parent = folder.parent_path();
    std::error_code parentError;
    if (std::filesystem::symlink_status(parent, parentError).type() == std::filesystem::file_type::not_found)
      return fail(std::string(kBackupFolderParentMissing) + " " + platform::pathText(parent));
  }
  return ensureDirectory(folder);
}

Status requireAbsoluteFolder(std::string_view folderText) {
  if (platform::isFullPath(platform::pathFromText(folderText))) return Done{};
  return fail("Mapa za sigurnosne kopije mora biti zadana punom putanjom: " + std::string(folderText));
}

// Proves that the folder can be written by writing a small file there, as existence alone does not
// show it. A probe that cannot be removed is only logged, since the write has succeeded.
Status checkBackupFolder(const std::filesystem::path& folder) {
  if (auto status = ensureDirectory(folder); !status) return fail(backupFolderFailure(status.failure(), folder));
  const std::filesystem::path probe = folder / ".orventa-dovrika-write-test";
  if (auto written = platform::writeFile(probe, "ok"); !written)
    return fail("Mapa nije dostupna za spremanje: " + backupFolderFailure(written.failure(), folder));
  std::error_code removeError;
  std::filesystem::remove(probe, removeError);
  if (removeError) logWarning("write test file left in the backup folder: " + platform::systemErrorText(removeError));
  return Done{};
}

}  // namespace dovrika::core
