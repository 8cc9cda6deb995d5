#include "core/backup_service.h"

#include <algorithm>
#include <vector>

#include "core/backup_settings.h"
#include "core/files.h"
#include "core/platform.h"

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

bool isExternalCopyName(std::string_view name) {
  return name.size() >= kExternalCopyPrefix.size() + kExternalCopySuffix.size() &&
         name.starts_with(kExternalCopyPrefix) && name.ends_with(kExternalCopySuffix);
}

}  // namespace

std::string externalCopyFileName(std::string_view createdAt, std::string_view reason) {
  std::string stamp(createdAt);
  replaceAll(stamp, ':', "-");
  replaceAll(stamp, 'T', "_");
  replaceAll(stamp, 'Z', "");
  replaceAll(stamp, '+', "_");
  std::string safeReason(reason);
  for (char& c : safeReason)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
  return std::string(kExternalCopyPrefix) + stamp + "_" + safeReason + std::string(kExternalCopySuffix);
}

void pruneExternalCopies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> copies;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; it != end; it.increment(error)) {
    if (error) return;
    std::error_code ignored;
    if (!it->is_regular_file(ignored)) continue;
    if (isExternalCopyName(platform::pathText(it->path().filename()))) copies.push_back(it->path());
  }
  if (error || copies.size() <= kExternalCopiesKept) return;
  std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
    return platform::pathText(a) < platform::pathText(b);
  });
  for (size_t i = 0; i + kExternalCopiesKept < copies.size(); ++i) {
    std::error_code ignored;
    std::filesystem::remove(copies[i], ignored);
  }
}

void makeExternalCopy(const DataDirectory& dataDirectory, const JsonValue& data, std::string_view reason,
                      const std::string& createdAt) {
  auto settingsPath = dataDirectory.settingsPath();
  if (!settingsPath) return;
  auto config = readBackupConfig(*settingsPath);
  if (!config || !config->backupDirectory) return;
  const std::filesystem::path folder = platform::pathFromText(*config->backupDirectory);
  if (auto status = ensureDirectory(folder); !status) {
    config->lastError = status.error();
  } else {
    const std::filesystem::path target = folder / platform::pathFromText(externalCopyFileName(createdAt, reason));
    removeLeftoverTemporaries(folder);
    std::string text;
    data.writeIndented(text);
    if (auto written = replaceFileContent(target, text); !written) {
      config->lastError = written.error();
    } else {
      pruneExternalCopies(folder);
      config->lastExternalBackupAt = createdAt;
      config->lastExternalBackupFile = platform::pathText(target);
      config->lastError.reset();
    }
  }
  writeBackupConfig(*settingsPath, *config).ok();
}

Status checkBackupFolder(const std::filesystem::path& folder) {
  if (auto status = ensureDirectory(folder); !status) return status;
  const std::filesystem::path probe = folder / ".orventa-dovrika-write-test";
  if (auto written = platform::writeFile(probe, "ok"); !written)
    return fail("Mapa nije dostupna za spremanje: " + written.error());
  std::error_code ignored;
  std::filesystem::remove(probe, ignored);
  return Done{};
}

}  // namespace dovrika::core
