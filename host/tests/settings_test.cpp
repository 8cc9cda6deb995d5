#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/backup_settings.h"
#include "core/json.h"
#include "test_support.h"

namespace dovrika {
namespace {

using namespace std::chrono;

std::string setFolder(test::Host& host, const std::string& pathJson) {
  return host.ok("set_backup_directory", "{\"path\":" + pathJson + "}");
}

TEST(BackupSettings, WritesTheFourMembersInTheirOrder) {
  const core::BackupConfig config{"C:\\Kopije \"A\"", std::nullopt, "/k/ORVENTA.json", "Disk je pun"};
  EXPECT_EQ(core::backupConfigText(config),
            "{\n"
            "  \"backupDirectory\": \"C:\\\\Kopije \\\"A\\\"\",\n"
            "  \"lastExternalBackupAt\": null,\n"
            "  \"lastExternalBackupFile\": \"/k/ORVENTA.json\",\n"
            "  \"lastError\": \"Disk je pun\"\n"
            "}");
  test::TempDir temp;
  ASSERT_TRUE(core::writeBackupConfig(temp.path() / "backup-settings.json", config).ok());
  EXPECT_EQ(core::readBackupConfig(temp.path() / "backup-settings.json").value(), config);
}

TEST(BackupSettings, ReadsMissingFilesAndMembersAsNullAndIgnoresOthers) {
  test::TempDir temp;
  const auto file = temp.path() / "backup-settings.json";
  EXPECT_EQ(core::readBackupConfig(file).value(), core::BackupConfig{});
  test::writeText(file, R"({"backupDirectory":"/k","lastError":null,"extra":5})");
  EXPECT_EQ(core::readBackupConfig(file).value(), (core::BackupConfig{"/k", std::nullopt, std::nullopt, std::nullopt}));
}

TEST(BackupSettings, RefusesFilesThatAreNotSettingsWithTheReadersMessage) {
  const struct {
    const char* content;
    const char* mentions;
  } cases[] = {
      {R"({"backupDirectory": "/k", "lastErr)", "parse error at line 1"},
      {"", "parse error"},
      {R"({"backupDirectory": 5})", "type must be string, but is number"},
      {"[]", "type must be object, but is array"},
  };
  for (const auto& c : cases) {
    test::Host host;
    std::filesystem::create_directories(host.dataDir);
    test::writeText(host.dataDir / "backup-settings.json", c.content);
    const std::string failure = host.failure("backup_storage_info");
    EXPECT_NE(failure.find(c.mentions), std::string::npos) << failure;
    EXPECT_EQ(host.failure("set_backup_directory", R"({"path":null})"), failure);
    EXPECT_EQ(test::readText(host.dataDir / "backup-settings.json"), c.content);
    // External copies stop silently; the internal backup is still made.
    EXPECT_EQ(nlohmann::json::parse(host.ok("create_backup", R"({"data":{},"reason":"ručna"})")).size(), 1u);
    EXPECT_EQ(test::readText(host.dataDir / "backup-settings.json"), c.content);
  }
}

TEST(BackupSettings, AnswersTheStorageInfoWithoutAFile) {
  test::Host host;
  EXPECT_EQ(host.ok("backup_storage_info"),
            "{\"backupDirectory\":null,\"databasePath\":" + core::quoteJson(host.database().string()) +
                ",\"lastError\":null,\"lastExternalBackupAt\":null,\"lastExternalBackupFile\":null}");
  EXPECT_FALSE(std::filesystem::exists(host.dataDir / "backup-settings.json"));
}

TEST(SetBackupDirectory, StoresTheTrimmedFolderAndClearsOnBlankKeepingTheLastCopy) {
  test::Host host;
  const auto folder = host.temp.path() / "nova" / "kopije";
  auto storage = nlohmann::json::parse(setFolder(host, core::quoteJson("  " + folder.string() + "\t ")));
  EXPECT_EQ(storage["backupDirectory"], folder.string());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_FALSE(std::filesystem::exists(folder / ".orventa-dovrika-write-test"));
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");

  for (const std::string& arguments : {std::string(R"({"path":"   "})"), std::string(R"({"path":null})"), std::string("{}")}) {
    setFolder(host, core::quoteJson(folder.string()));
    auto cleared = nlohmann::json::parse(host.ok("set_backup_directory", arguments));
    EXPECT_TRUE(cleared["backupDirectory"].is_null()) << arguments;
    EXPECT_TRUE(cleared["lastError"].is_null());
    EXPECT_EQ(cleared["lastExternalBackupAt"], "2025-03-14T09:26:53.589+00:00");
    EXPECT_EQ(cleared["lastExternalBackupFile"],
              (folder / "ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589_00-00_ručna.json").string());
  }
  EXPECT_EQ(test::readText(host.dataDir / "backup-settings.json"),
            "{\n  \"backupDirectory\": null,\n  \"lastExternalBackupAt\": \"2025-03-14T09:26:53.589+00:00\",\n"
            "  \"lastExternalBackupFile\": " +
                core::quoteJson((folder / "ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589_00-00_ručna.json").string()) +
                ",\n  \"lastError\": null\n}");
}

TEST(SetBackupDirectory, ChoosingAFolderClearsTheLastError) {
  test::Host host;
  std::filesystem::create_directories(host.dataDir);
  ASSERT_TRUE(core::writeBackupConfig(host.dataDir / "backup-settings.json",
                                      core::BackupConfig{"/gone", "t", "/gone/f.json", "No space left on device"})
                  .ok());
  auto storage = nlohmann::json::parse(setFolder(host, core::quoteJson((host.temp.path() / "k").string())));
  EXPECT_TRUE(storage["lastError"].is_null());
  EXPECT_EQ(storage["lastExternalBackupAt"], "t");
}

TEST(SetBackupDirectory, AFolderThatCannotBeUsedKeepsThePreviousOne) {
  test::Host host;
  const auto good = host.temp.path() / "kopije";
  setFolder(host, core::quoteJson(good.string()));
  const std::string before = test::readText(host.dataDir / "backup-settings.json");

  const auto aFile = host.temp.path() / "datoteka";
  test::writeText(aFile, "x");
  // Root may write anywhere but in /sys; others are stopped by the folder's rights.
  std::filesystem::path readOnly = "/sys";
  if (::geteuid() != 0) {
    readOnly = host.temp.path() / "samo-za-citanje";
    std::filesystem::create_directories(readOnly);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }
  const struct {
    std::filesystem::path folder;
    std::string failure;
  } cases[] = {
      {aFile, "Not a directory"},
      {aFile / "ispod", "Not a directory"},
      {readOnly, "Mapa nije dostupna za spremanje: Permission denied"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host.failure("set_backup_directory", "{\"path\":" + core::quoteJson(c.folder.string()) + "}"), c.failure);
    EXPECT_EQ(test::readText(host.dataDir / "backup-settings.json"), before);
  }
  EXPECT_EQ(nlohmann::json::parse(host.ok("backup_storage_info"))["backupDirectory"], good.string());
}

TEST(SetBackupDirectory, ACrashedSettingsWriteNeverLeavesAHalfFile) {
  test::Host host;
  setFolder(host, core::quoteJson((host.temp.path() / "a").string()));
  // What a write cut short leaves behind is a temporary file, never the settings themselves.
  const auto leftover = host.dataDir / ".dovrika-partial-9-9-9-backup-settings.json.tmp";
  test::writeText(leftover, "{\n  \"backupDirectory\": \"/");
  std::filesystem::last_write_time(leftover, std::filesystem::file_time_type::clock::now() - hours(1));
  setFolder(host, core::quoteJson((host.temp.path() / "b").string()));
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_EQ(core::readBackupConfig(host.dataDir / "backup-settings.json")->backupDirectory,
            (host.temp.path() / "b").string());
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(host.dataDir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"backup-settings.json"}));
}

}  // namespace
}  // namespace dovrika
