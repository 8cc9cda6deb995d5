#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/backup_service.h"
#include "core/json.h"
#include "test_support.h"

namespace dovrika {
namespace {

using namespace std::chrono;
using test::queryText;

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string chooseFolder(test::Host& host, const std::filesystem::path& folder) {
  return host.ok("set_backup_directory", "{\"path\":" + core::quoteJson(folder.string()) + "}");
}

TEST(Backups, NamesCopiesAndIdsFromTheTimeAndReason) {
  EXPECT_EQ(core::externalCopyFileName("2025-03-14T09:26:53.589+00:00", "ručna"),
            "ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589_00-00_ručna.json");
  EXPECT_EQ(core::externalCopyFileName("2025-03-14T09:26:53+00:00", "automatska"),
            "ORVENTA_Dovrika_backup_2025-03-14_09-26-53_00-00_automatska.json");
  test::Host host;
  const auto list = nlohmann::json::parse(host.ok("create_backup", R"({"data":{"b":1,"a":2},"reason":"ručna"})"));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["id"], "ručna-2025-03-14T09:26:53.589+00:00");
  EXPECT_EQ(list[0]["createdAt"], "2025-03-14T09:26:53.589+00:00");
  EXPECT_EQ(list[0]["reason"], "ručna");
  EXPECT_EQ(list[0]["data"], nlohmann::json::parse(R"({"a":2,"b":1})"));
  EXPECT_EQ(queryText(host.database(), "SELECT data_json FROM backups"), R"({"a":2,"b":1})");
}

TEST(Backups, KeepsTheNewestTwelveAndAnswersThemNewestFirst) {
  test::Host host;
  nlohmann::json list;
  for (int i = 1; i <= 13; ++i) {
    list = nlohmann::json::parse(host.ok("create_backup", "{\"data\":{\"n\":" + std::to_string(i) + "},\"reason\":\"automatska\"}"));
    host.clock.advance(minutes(1));
  }
  ASSERT_EQ(list.size(), 12u);
  EXPECT_EQ(list[0]["data"]["n"], 13);
  EXPECT_EQ(list[11]["data"]["n"], 2);
  EXPECT_EQ(queryText(host.database(), "SELECT count(*) FROM backups"), "12");
  EXPECT_EQ(queryText(host.database(), "SELECT count(*) FROM backups WHERE data_json = '{\"n\":1}'"), "0");
  EXPECT_EQ(nlohmann::json::parse(host.ok("list_backups")), list);
}

TEST(Backups, ARepeatedIdFailsAndAddsNoCopy) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  host.ok("create_backup", R"({"data":1,"reason":"ručna"})");
  EXPECT_EQ(host.failure("create_backup", R"({"data":2,"reason":"ručna"})"), "UNIQUE constraint failed: backups.id");
  EXPECT_EQ(queryText(host.database(), "SELECT data_json FROM backups"), "1");
  EXPECT_EQ(namesIn(folder).size(), 1u);
}

TEST(Backups, AStoredBackupThatIsNotJsonFailsTheListButIsKept) {
  test::Host host;
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");
  queryText(host.database(), "UPDATE backups SET data_json = '{oops'");
  host.clock.advance(seconds(1));
  const std::string failure = host.failure("create_backup", R"({"data":{},"reason":"ručna"})");
  EXPECT_NE(failure.find("line 1, column 2"), std::string::npos) << failure;
  EXPECT_EQ(queryText(host.database(), "SELECT count(*) FROM backups"), "2");
  EXPECT_EQ(host.failure("list_backups"), failure);
}

TEST(Backups, WritesAnIndentedCopyAndRecordsIt) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  host.ok("create_backup", R"({"data":{"zaposlenici":[{"ime":"Ana","id":"e-1"}],"a":null},"reason":"ručna"})");
  const auto file = folder / "ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589_00-00_ručna.json";
  EXPECT_EQ(test::readText(file),
            "{\n  \"a\": null,\n  \"zaposlenici\": [\n    {\n      \"id\": \"e-1\",\n      \"ime\": \"Ana\"\n    }\n  ]\n}");
  const auto storage = nlohmann::json::parse(host.ok("backup_storage_info"));
  EXPECT_EQ(storage["lastExternalBackupAt"], "2025-03-14T09:26:53.589+00:00");
  EXPECT_EQ(storage["lastExternalBackupFile"], file.string());
  EXPECT_TRUE(storage["lastError"].is_null());
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{file.filename().string()});
}

TEST(Backups, KeepsTheThirtyCopiesThatSortLastAndTouchesNothingElse) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  for (int day = 1; day <= 30; ++day) {
    char name[96];
    std::snprintf(name, sizeof name, "ORVENTA_Dovrika_backup_2025-01-%02d_08-00-00_00-00_automatska.json", day);
    test::writeText(folder / name, "{}");
  }
  test::writeText(folder / "ORVENTA_Dovrika_backup_notes.txt", "mine");
  test::writeText(folder / "bilješka.json", "mine");
  std::filesystem::create_directories(folder / "ORVENTA_Dovrika_backup_0000_folder.json");
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");
  const auto names = namesIn(folder);
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.ends_with(".json") && n.starts_with("ORVENTA_Dovrika_backup_2025"); }), 30);
  EXPECT_FALSE(std::filesystem::exists(folder / "ORVENTA_Dovrika_backup_2025-01-01_08-00-00_00-00_automatska.json"));
  EXPECT_TRUE(std::filesystem::exists(folder / "ORVENTA_Dovrika_backup_2025-01-02_08-00-00_00-00_automatska.json"));
  EXPECT_TRUE(std::filesystem::exists(folder / "ORVENTA_Dovrika_backup_notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder / "bilješka.json"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "ORVENTA_Dovrika_backup_0000_folder.json"));
}

TEST(Backups, AReasonWithSeparatorsNeverWritesOutsideTheFolder) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  for (const char* reason : {"../../izvan", "..\\\\izvan", "a/b", ".."}) {
    host.clock.advance(seconds(1));
    const auto list = nlohmann::json::parse(
        host.ok("create_backup", std::string(R"({"data":{},"reason":)") + core::quoteJson(reason) + "}"));
    EXPECT_EQ(list[0]["reason"], nlohmann::json::parse(core::quoteJson(reason)));
    const auto storage = nlohmann::json::parse(host.ok("backup_storage_info"));
    const std::filesystem::path written = storage["lastExternalBackupFile"].get<std::string>();
    EXPECT_EQ(written.parent_path(), folder) << reason;
    EXPECT_TRUE(std::filesystem::is_regular_file(written)) << reason;
  }
  EXPECT_EQ(namesIn(host.temp.path()), (std::vector<std::string>{"kopije", "nested"}));
}

TEST(Backups, RecreatesADeletedFolderAndRecordsACopyThatFails) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  std::filesystem::remove_all(folder);
  host.ok("create_backup", R"({"data":{},"reason":"automatska"})");
  EXPECT_EQ(namesIn(folder).size(), 1u);

  std::filesystem::remove_all(folder);
  test::writeText(folder, "a file in the way");
  host.clock.advance(seconds(1));
  const auto list = nlohmann::json::parse(host.ok("create_backup", R"({"data":{},"reason":"automatska"})"));
  EXPECT_EQ(list.size(), 2u);
  const auto storage = nlohmann::json::parse(host.ok("backup_storage_info"));
  EXPECT_EQ(storage["lastError"], "Not a directory");
  EXPECT_EQ(storage["lastExternalBackupAt"], "2025-03-14T09:26:53.589+00:00");

  std::filesystem::remove(folder);
  host.clock.advance(seconds(1));
  host.ok("create_backup", R"({"data":{},"reason":"automatska"})");
  EXPECT_TRUE(nlohmann::json::parse(host.ok("backup_storage_info"))["lastError"].is_null());
}

TEST(Backups, RemovesOnlyStaleTemporaryFilesOfOurOwn) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  const auto stale = folder / ".dovrika-partial-1-2-3-ORVENTA_Dovrika_backup_x.json.tmp";
  const auto fresh = folder / ".dovrika-partial-4-5-6-ORVENTA_Dovrika_backup_y.json.tmp";
  const auto foreign = folder / ".partial-someone-else.tmp";
  for (const auto& file : {stale, fresh, foreign}) test::writeText(file, "{\"trunc");
  std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(fresh));
  EXPECT_TRUE(std::filesystem::exists(foreign));
}

}  // namespace
}  // namespace dovrika
