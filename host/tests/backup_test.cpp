/*
 * Checks the backup commands end to end: each test sends JSON commands to a test host, then looks
 * at the answers, the backups table and the files in a temporary folder. A backup goes into the
 * table first and foremost; the copy in the chosen folder is extra, and its trouble shows in
 * backup_storage_info while the command still succeeds. The host's clock starts at
 * 2025-03-14T09:26:53.589 and stands still until a test advances it. Ids are made of reason and
 * time, so two backups with one reason need an advance between them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/backup_service.h"
#include "core/files.h"
#include "core/json.h"
#include "test_support.h"

namespace dovrika {
namespace {

using namespace std::chrono;
using test::queryText;

// The order of directory_iterator is unspecified, so the names are sorted to let tests compare
// whole lists.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(test::textOf(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

// The path goes through quoteJson because it may hold characters that JSON must escape, such as
// the backslashes of a Windows path.
std::string chooseFolder(test::Host& host, const std::filesystem::path& folder) {
  return host.ok("set_backup_directory", "{\"path\":" + core::quoteJson(test::textOf(folder)) + "}");
}

// In the file name the T and the + become underscores and the colons become hyphens, while the dot
// of the fraction stays; a time without a fraction simply has none in the name. The id keeps the
// time as it is.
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
  // Comparing parsed JSON ignores the order of keys, so the stored text is checked as well: b,a
  // came in and a,b is stored, without spaces.
  EXPECT_EQ(queryText(host.database(), "SELECT data_json FROM backups"), R"({"a":2,"b":1})");
}

// Thirteen backups, one a minute, are one more than the table keeps. The last answer therefore
// runs from n = 13 down to n = 2, and the row with n = 1 is gone from the table, not just from the
// answer.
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

// The clock is not advanced, so the same reason gives the same id twice and the table's unique key
// refuses the second. The first row must keep its data, and the folder must still hold one file.
// The data here is a bare number, which is accepted as a document too.
TEST(Backups, ARepeatedIdFailsAndAddsNoCopy) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  host.ok("create_backup", R"({"data":1,"reason":"ručna"})");
  EXPECT_EQ(host.failure("create_backup", R"({"data":2,"reason":"ručna"})"), "UNIQUE constraint failed: backups.id");
  EXPECT_EQ(queryText(host.database(), "SELECT data_json FROM backups"), "1");
  EXPECT_EQ(namesIn(folder).size(), 1u);
}

TEST(Backups, ADamagedBackupIsLeftOutOfTheFullListAndNamedWhenItIsRead) {
  test::Host host;
  host.ok("create_backup", R"({"data":{"n":1},"reason":"ručna"})");
  host.clock.advance(seconds(1));
  host.ok("create_backup", R"({"data":{"n":2},"reason":"automatska"})");
  // Only the first backup has this reason so far, so one row is damaged. The third, made below
  // with the same reason, stays whole.
  queryText(host.database(), "UPDATE backups SET data_json = '{oops' WHERE reason = 'ručna'");
  test::CapturedLog log;
  host.clock.advance(seconds(1));
  const auto answered = nlohmann::json::parse(host.ok("create_backup", R"({"data":{"n":3},"reason":"ručna"})"));
  // Three rows exist but two are answered: the damaged one is skipped and its id goes to the log,
  // so one bad document does not cost the user the rest of the list.
  ASSERT_EQ(answered.size(), 2u);
  EXPECT_EQ(answered[0]["data"]["n"], 3);
  EXPECT_EQ(answered[1]["data"]["n"], 2);
  EXPECT_EQ(nlohmann::json::parse(host.ok("list_backups")), answered);
  EXPECT_TRUE(log.mentions("ručna-2025-03-14T09:26:53.589+00:00")) << ::testing::PrintToString(log.lines());
  // Skipping is not deleting: the damaged row stays in the table.
  EXPECT_EQ(queryText(host.database(), "SELECT count(*) FROM backups"), "3");

  const auto summaries = nlohmann::json::parse(host.ok("list_backup_summaries"));
  ASSERT_EQ(summaries.size(), 3u);
  // The summaries still list the damaged backup, last because it is the oldest, so it can be
  // picked and its load can say what is wrong.
  EXPECT_EQ(summaries[2]["id"], "ručna-2025-03-14T09:26:53.589+00:00");
  const std::string failure = host.failure("load_backup", R"({"id":"ručna-2025-03-14T09:26:53.589+00:00"})");
  EXPECT_TRUE(failure.starts_with("Sigurnosna kopija je oštećena i ne može se vratiti: ")) << failure;
  // In {oops the brace is column 1 and the o, where a quoted key should start, is column 2.
  EXPECT_NE(failure.find("line 1, column 2"), std::string::npos) << failure;
}

// Compares the two ways of listing entry by entry: a summary has the full entry's time, id and
// reason but no data, and loading by its id gives back the full entry. That lets a page list
// summaries and fetch one document on demand.
TEST(Backups, ListsSummariesWithoutDocumentsAndLoadsOneByItsId) {
  test::Host host;
  for (int i = 1; i <= 13; ++i) {
    host.ok("create_backup", "{\"data\":{\"n\":" + std::to_string(i) + "},\"reason\":\"automatska\"}");
    host.clock.advance(minutes(1));
  }
  const auto full = nlohmann::json::parse(host.ok("list_backups"));
  const auto summaries = nlohmann::json::parse(host.ok("list_backup_summaries"));
  ASSERT_EQ(summaries.size(), 12u);
  for (size_t i = 0; i < summaries.size(); ++i) {
    EXPECT_EQ(summaries[i],
              (nlohmann::json{{"createdAt", full[i]["createdAt"]}, {"id", full[i]["id"]}, {"reason", "automatska"}}));
    EXPECT_EQ(nlohmann::json::parse(host.ok("load_backup", nlohmann::json{{"id", full[i]["id"]}}.dump())), full[i]);
  }
  // The thirteenth backup was made after twelve advances of a minute: 09:26 + 12 = 09:38.
  EXPECT_EQ(summaries[0]["id"], "automatska-2025-03-14T09:38:53.589+00:00");
  // The first backup, from 09:26, was pushed out by the thirteenth, so its id is well formed but
  // no longer found. The two calls after it cover a missing id and one of the wrong type, each
  // with its own message.
  EXPECT_EQ(host.failure("load_backup", R"({"id":"automatska-2025-03-14T09:26:53.589+00:00"})"),
            "Sigurnosna kopija nije pronađena.");
  EXPECT_EQ(host.failure("load_backup", R"({})"), "Naredba load_backup: nedostaje argument \"id\".");
  EXPECT_EQ(host.failure("load_backup", R"({"id":7})"), "Naredba load_backup: argument \"id\" mora biti tekst.");
}

// The flag changes the answer only: with true it must equal list_backup_summaries byte for byte,
// with false list_backups. The texts are compared unparsed, so key order and spacing count too.
TEST(Backups, AnswersANewBackupWithTheListWithoutDocumentsWhenAsked) {
  test::Host host;
  host.ok("create_backup", R"({"data":{"n":1},"reason":"automatska"})");
  host.clock.advance(seconds(1));
  const std::string light = host.ok("create_backup", R"({"data":{"n":2},"reason":"ručna","withoutDocuments":true})");
  EXPECT_EQ(light, host.ok("list_backup_summaries"));
  EXPECT_EQ(nlohmann::json::parse(light).size(), 2u);
  host.clock.advance(seconds(1));
  const std::string full = host.ok("create_backup", R"({"data":{"n":3},"reason":"ručna","withoutDocuments":false})");
  EXPECT_EQ(full, host.ok("list_backups"));
  EXPECT_EQ(host.failure("create_backup", R"({"data":{},"reason":"ručna","withoutDocuments":"da"})"),
            "Naredba create_backup: argument \"withoutDocuments\" mora biti true ili false.");
  // The call with "da" in place of a boolean was refused before anything was stored, so the count
  // stays at the three good ones.
  EXPECT_EQ(queryText(host.database(), "SELECT count(*) FROM backups"), "3");
}

// The copy is meant to be readable: two spaces per level, keys sorted (a before zaposlenici, id
// before ime) and no line break at the end. The table's text, by contrast, is compact.
TEST(Backups, WritesAnIndentedCopyAndRecordsIt) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  host.ok("create_backup", R"({"data":{"zaposlenici":[{"ime":"Ana","id":"e-1"}],"a":null},"reason":"ručna"})");
  const auto file = folder / test::pathOf("ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589_00-00_ručna.json");
  EXPECT_EQ(test::readText(file),
            "{\n  \"a\": null,\n  \"zaposlenici\": [\n    {\n      \"id\": \"e-1\",\n      \"ime\": \"Ana\"\n    }\n  ]\n}");
  const auto storage = nlohmann::json::parse(host.ok("backup_storage_info"));
  EXPECT_EQ(storage["lastExternalBackupAt"], "2025-03-14T09:26:53.589+00:00");
  EXPECT_EQ(storage["lastExternalBackupFile"], test::textOf(file));
  EXPECT_TRUE(storage["lastError"].is_null());
  // Exactly one name in the folder also shows that no temporary file was left behind by the write.
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{test::textOf(file.filename())});
}

// Thirty January copies and the new one from March make 31, so the oldest, 2025-01-01, goes and
// 2025-01-02 becomes the oldest kept.
TEST(Backups, KeepsTheThirtyCopiesThatSortLastAndTouchesNothingElse) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  for (int day = 1; day <= 30; ++day) {
    char name[96];
    std::snprintf(name, sizeof name, "ORVENTA_Dovrika_backup_2025-01-%02d_08-00-00_00-00_automatska.json", day);
    test::writeText(folder / test::pathOf(name), "{}");
  }
  // Three decoys: a text file with the copies' prefix, a JSON file without it, and a folder whose
  // name has both prefix and extension and sorts before every copy. A cleanup that went by the
  // name's look alone would take the folder first.
  test::writeText(folder / "ORVENTA_Dovrika_backup_notes.txt", "mine");
  test::writeText(folder / test::pathOf("bilješka.json"), "mine");
  std::filesystem::create_directories(folder / "ORVENTA_Dovrika_backup_0000_folder.json");
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");
  const auto names = namesIn(folder);
  // The 2025 in the prefix keeps the decoy folder out of this count.
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.ends_with(".json") && n.starts_with("ORVENTA_Dovrika_backup_2025"); }), 30);
  EXPECT_FALSE(std::filesystem::exists(folder / "ORVENTA_Dovrika_backup_2025-01-01_08-00-00_00-00_automatska.json"));
  EXPECT_TRUE(std::filesystem::exists(folder / "ORVENTA_Dovrika_backup_2025-01-02_08-00-00_00-00_automatska.json"));
  EXPECT_TRUE(std::filesystem::exists(folder / "ORVENTA_Dovrika_backup_notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder / test::pathOf("bilješka.json")));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "ORVENTA_Dovrika_backup_0000_folder.json"));
}

// The reason becomes part of the file name, so separators and dots in it could lead the path
// elsewhere. Each copy must land directly in the chosen folder as a regular file.
TEST(Backups, AReasonWithSeparatorsNeverWritesOutsideTheFolder) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  for (const char* reason : {"../../izvan", "..\\\\izvan", "a/b", ".."}) {
    host.clock.advance(seconds(1));
    const auto list = nlohmann::json::parse(
        host.ok("create_backup", std::string(R"({"data":{},"reason":)") + core::quoteJson(reason) + "}"));
    // Only the file name is altered; the stored reason comes back exactly as sent.
    EXPECT_EQ(list[0]["reason"], nlohmann::json::parse(core::quoteJson(reason)));
    const auto storage = nlohmann::json::parse(host.ok("backup_storage_info"));
    const std::filesystem::path written = test::pathOf(storage["lastExternalBackupFile"].get<std::string>());
    EXPECT_EQ(written.parent_path(), folder) << reason;
    EXPECT_TRUE(std::filesystem::is_regular_file(written)) << reason;
  }
  // A file written one level above kopije would show here as a further entry.
  EXPECT_EQ(namesIn(host.temp.path()), (std::vector<std::string>{"kopije", "nested"}));
}

// First the folder is missing while its parent exists, so the copy makes it anew. Then a plain
// file takes its place, and the copy fails.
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
  // The failed copy does not undo the backup: both are in the table. The error is recorded beside
  // the time of the last copy that did succeed, which is still the first one's, a second earlier.
  EXPECT_EQ(list.size(), 2u);
  const auto storage = nlohmann::json::parse(host.ok("backup_storage_info"));
  EXPECT_EQ(storage["lastError"], "Mapa kopija " + test::textOf(folder) + " nije mapa");
  EXPECT_EQ(storage["lastExternalBackupAt"], "2025-03-14T09:26:53.589+00:00");

  // Once the file is out of the way, the next copy succeeds and clears the recorded error.
  std::filesystem::remove(folder);
  host.clock.advance(seconds(1));
  host.ok("create_backup", R"({"data":{},"reason":"automatska"})");
  EXPECT_TRUE(nlohmann::json::parse(host.ok("backup_storage_info"))["lastError"].is_null());
}

// The backup folder on a drive or mount that was removed: its path is not made anew on the local
// disk; once the drive is back, a missing backup folder on it is made again.
TEST(Backups, NeverMakesTheFoldersAboveAMissingBackupFolder) {
  test::Host host;
  const auto drive = host.temp.path() / "usb";
  const auto folder = drive / "kopije";
  chooseFolder(host, folder);
  // Removes the parent as well, which is what tells this case from a backup folder that was merely
  // deleted.
  std::filesystem::remove_all(drive);
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");
  EXPECT_FALSE(std::filesystem::exists(drive));
  auto storage = nlohmann::json::parse(host.ok("backup_storage_info"));
  EXPECT_EQ(storage["lastError"],
            "Mapa kopija ne može se napraviti jer nema mape iznad nje (je li vanjski disk ili mrežna mapa priključena?): " +
                test::textOf(drive));
  // Choosing a folder writes no copy, and the only attempt failed, so there is no time of a last
  // copy yet.
  EXPECT_TRUE(storage["lastExternalBackupAt"].is_null());

  // Only the parent comes back; the backup folder below it is left for the next copy to make.
  std::filesystem::create_directory(drive);
  host.clock.advance(seconds(1));
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");
  EXPECT_EQ(namesIn(folder).size(), 1u);
  EXPECT_TRUE(nlohmann::json::parse(host.ok("backup_storage_info"))["lastError"].is_null());
}

// Age and name decide together. The stale file bears our prefix and is set back an hour; the fresh
// one bears it too but was just written, as a copy still in progress would be; the third has
// another prefix and must be left alone.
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

// A copy killed midway leaves its partial file of tens of megabytes; the next start removes it,
// however fresh, and leaves another instance's (a shared folder) and this run's own alone.
TEST(Backups, RemovesItsOwnPartialFilesOfEarlierRunsAtTheNextStart) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  // The owner part of a temporary name is derived from the data folder, so the same installation
  // finds its own files again after a restart.
  const std::string owner = core::temporaryOwnerOf(host.dataDir);
  const std::string ours = test::textOf(core::temporaryPathFor(folder / "ORVENTA_Dovrika_backup_a.json", owner).filename());
  // The same owner in another run: another process number.
  std::string earlier = ours;
  // The offset of the first character after the prefix, the owner and the hyphen, where the part
  // that names the run begins. Inserting a 9 there makes it differ from this run's while the owner
  // stays the same.
  const size_t run = std::string(".dovrika-partial-").size() + owner.size() + 1;
  earlier.insert(run, "9");
  const auto killedCopy = folder / test::pathOf(earlier);
  // This one lies in the data folder, not among the copies, so the cleanup has to look in both
  // places.
  const auto killedSettings = host.dataDir / test::pathOf(".dovrika-partial-" + owner + "-1x2-3-4-backup-settings.json.tmp");
  const auto thisRun = folder / test::pathOf(ours);
  const auto otherInstance = folder / ".dovrika-partial-fedcba9876543210-1x2-3-4-ORVENTA_Dovrika_backup_b.json.tmp";
  for (const auto& file : {killedCopy, killedSettings, thisRun, otherInstance}) test::writeText(file, "{\"trunc");

  // All four files were written just now, so age cannot decide here: the first two go because the
  // owner matches and the run does not. The third matches in both and the fourth has another
  // owner, so they stay.
  host.table.removeLeftoversOfEarlierRuns();
  EXPECT_FALSE(std::filesystem::exists(killedCopy));
  EXPECT_FALSE(std::filesystem::exists(killedSettings));
  EXPECT_TRUE(std::filesystem::exists(thisRun));
  EXPECT_TRUE(std::filesystem::exists(otherInstance));
}

// `format` takes exactly one int, and both ends of the range are written: 1 to 28 makes 28 files.
// A name longer than 127 characters would be cut off.
void writeCopies(const std::filesystem::path& folder, const char* format, int first, int last) {
  for (int i = first; i <= last; ++i) {
    char name[128];
    std::snprintf(name, sizeof name, format, i);
    test::writeText(folder / test::pathOf(name), "{}");
  }
}

// Counts by the service's own rule for names, so saved registers, notes and temporary files do not
// enter the total.
size_t ownCopiesIn(const std::filesystem::path& folder) {
  const auto names = namesIn(folder);
  return static_cast<size_t>(
      std::count_if(names.begin(), names.end(), [](const std::string& n) { return core::externalCopyTime(n).has_value(); }));
}

// The time is returned as text with the fraction padded to nine digits, .589 becoming .589000000,
// so that comparing texts compares times. Refused are names with no offset or reason, with ten
// digits of fraction, with month 13, with an offset other than 00-00, or with another ending or
// prefix. An empty reason and one with underscores are accepted.
TEST(Backups, ReadsTheTimeOfTheServicesOwnNamesOnly) {
  const struct {
    const char* name;
    const char* time;  // nullptr: not one of ours
  } cases[] = {
      {"ORVENTA_Dovrika_backup_2025-03-14_09-26-53_00-00_ručna.json", "2025-03-14_09-26-53.000000000"},
      {"ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589_00-00_ručna.json", "2025-03-14_09-26-53.589000000"},
      {"ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589123_00-00_a_b.json", "2025-03-14_09-26-53.589123000"},
      {"ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589123456_00-00_.json", "2025-03-14_09-26-53.589123456"},
      {"ORVENTA_Dovrika_backup_2025_2025-03-14.json", nullptr},
      {"ORVENTA_Dovrika_backup_2025-03-14_09-26-53.json", nullptr},
      {"ORVENTA_Dovrika_backup_2025-03-14_09-26-53.1234567890_00-00_ručna.json", nullptr},
      {"ORVENTA_Dovrika_backup_2025-13-14_09-26-53_00-00_ručna.json", nullptr},
      {"ORVENTA_Dovrika_backup_2025-03-14_09-26-53_01-00_ručna.json", nullptr},
      {"ORVENTA_Dovrika_backup_2025-03-14_09-26-53_00-00_ručna.json.bak", nullptr},
      {"kopija_2025-03-14_09-26-53_00-00_ručna.json", nullptr},
  };
  for (const auto& c : cases) {
    const auto time = core::externalCopyTime(c.name);
    if (c.time)
      EXPECT_EQ(time, std::optional<std::string>(c.time)) << c.name;
    else
      EXPECT_EQ(time, std::nullopt) << c.name;
  }
  // Within one second the fraction decides, whatever its length.
  EXPECT_LT(core::externalCopyTime("ORVENTA_Dovrika_backup_2025-03-14_09-26-53_00-00_a.json"),
            core::externalCopyTime("ORVENTA_Dovrika_backup_2025-03-14_09-26-53.000001_00-00_a.json"));
  // Padded, the fractions compare as 589000000 < 589123000.
  EXPECT_LT(core::externalCopyTime("ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589_00-00_a.json"),
            core::externalCopyTime("ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589123_00-00_a.json"));
}

// Twenty-eight February copies, two of January 31 and the new one make 31, so one must go. The two
// January names differ just after the seconds, where one has a dot and the other an underscore. A
// dot sorts before an underscore, so by name the later copy would go first; by time the one
// without a fraction does.
TEST(Backups, PrunesTheOldestCopyByItsTimeNotByItsName) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  writeCopies(folder, "ORVENTA_Dovrika_backup_2025-02-%02d_08-00-00_00-00_automatska.json", 1, 28);
  const auto whole = folder / "ORVENTA_Dovrika_backup_2025-01-31_08-00-00_00-00_automatska.json";
  const auto later = folder / "ORVENTA_Dovrika_backup_2025-01-31_08-00-00.589123_00-00_automatska.json";
  test::writeText(whole, "{}");
  test::writeText(later, "{}");
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");
  EXPECT_FALSE(std::filesystem::exists(whole));
  EXPECT_TRUE(std::filesystem::exists(later));
  EXPECT_EQ(ownCopiesIn(folder), 30u);
}

// The service's own copies number 28 + 2 + 1 = 31, so exactly one goes: February 1. The three
// saved files share the prefix and the extension but have a year and a date where a copy has its
// time. Counted as copies, they would raise the total to 34 and cost three more real ones.
TEST(Backups, NeverPrunesOrCountsRegisterFilesTheOfficeSavedInTheFolder) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  writeCopies(folder, "ORVENTA_Dovrika_backup_2025-02-%02d_08-00-00_00-00_automatska.json", 1, 28);
  writeCopies(folder, "ORVENTA_Dovrika_backup_2025-03-%02d_08-00-00.5_00-00_ručna.json", 1, 2);
  const std::vector<std::string> saved = {"ORVENTA_Dovrika_backup_2024_2024-12-31.json",
                                          "ORVENTA_Dovrika_backup_2025_2025-03-14.json",
                                          "ORVENTA_Dovrika_backup_2026_2026-01-02.json"};
  for (const auto& name : saved) test::writeText(folder / test::pathOf(name), "{\"mine\":true}");
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");
  for (const auto& name : saved) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  EXPECT_EQ(ownCopiesIn(folder), 30u);
  EXPECT_FALSE(std::filesystem::exists(folder / "ORVENTA_Dovrika_backup_2025-02-01_08-00-00_00-00_automatska.json"));
  EXPECT_TRUE(std::filesystem::exists(folder / "ORVENTA_Dovrika_backup_2025-02-02_08-00-00_00-00_automatska.json"));
}

// Thirty copies dated 2030, as a wrongly set clock might leave, are all later than the new one
// from 2025. Pruning strictly by time would delete the copy just written. It is kept instead, the
// oldest of the others goes, and the report warns the user.
TEST(Backups, KeepsAndReportsACopyThatThirtyLaterCopiesWouldPushOut) {
  test::Host host;
  const auto folder = host.temp.path() / "kopije";
  chooseFolder(host, folder);
  writeCopies(folder, "ORVENTA_Dovrika_backup_2030-01-%02d_08-00-00_00-00_automatska.json", 1, 30);
  host.ok("create_backup", R"({"data":{"n":1},"reason":"ručna"})");
  const auto written = folder / test::pathOf("ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589_00-00_ručna.json");
  EXPECT_EQ(test::readText(written), "{\n  \"n\": 1\n}");
  // Still thirty: 30 + 1 written - 1 removed, the removed one being January 1, 2030.
  EXPECT_EQ(ownCopiesIn(folder), 30u);
  EXPECT_FALSE(std::filesystem::exists(folder / "ORVENTA_Dovrika_backup_2030-01-01_08-00-00_00-00_automatska.json"));
  const auto storage = nlohmann::json::parse(host.ok("backup_storage_info"));
  EXPECT_EQ(storage["lastError"], std::string(core::kCopyOutsideRetention));
  // The copy counts as made even though an error is reported with it.
  EXPECT_EQ(storage["lastExternalBackupFile"], test::textOf(written));

  // With room again among the thirty newest, the next copy clears the report.
  for (int day = 2; day <= 30; day += 2) {
    char name[96];
    std::snprintf(name, sizeof name, "ORVENTA_Dovrika_backup_2030-01-%02d_08-00-00_00-00_automatska.json", day);
    std::filesystem::remove(folder / name);
  }
  host.clock.advance(seconds(1));
  host.ok("create_backup", R"({"data":{"n":2},"reason":"ručna"})");
  EXPECT_TRUE(nlohmann::json::parse(host.ok("backup_storage_info"))["lastError"].is_null());
  // The copy that was reported is still there after the second round of pruning.
  EXPECT_TRUE(std::filesystem::exists(written));
}

TEST(Backups, ACopyStoppedByUnreadableSettingsLeavesALogLine) {
  test::Host host;
  // A folder where the settings file belongs makes reading it fail, whatever rights the test runs
  // with. The backup itself must still succeed, and the log line is the trace of the copy that was
  // not made.
  std::filesystem::create_directories(host.dataDir / "backup-settings.json");
  test::CapturedLog log;
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");
  EXPECT_TRUE(log.mentions("the backup settings cannot be read")) << ::testing::PrintToString(log.lines());
}

TEST(Backups, ARelativeFolderInTheSettingsIsReportedAndNothingIsWrittenBesideTheProgram) {
  test::Host host;
  std::filesystem::create_directories(host.dataDir);
  // Written straight into the settings file, since the point is a path that did not come through
  // set_backup_directory.
  test::writeText(host.dataDir / "backup-settings.json", R"({"backupDirectory":"kopije"})");
  const auto before = std::filesystem::current_path();
  // A relative path is resolved against the working directory, so that is moved into the temporary
  // folder, where a stray kopije would be seen. It belongs to the whole process and is put back
  // before the checks, or later tests would run from a folder that is gone.
  std::filesystem::current_path(host.temp.path());
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");
  std::filesystem::current_path(before);
  EXPECT_FALSE(std::filesystem::exists(host.temp.path() / "kopije"));
  EXPECT_EQ(nlohmann::json::parse(host.ok("backup_storage_info"))["lastError"],
            "Mapa za sigurnosne kopije mora biti zadana punom putanjom: kopije");
}

}  // namespace
}  // namespace dovrika
