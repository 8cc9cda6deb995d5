/*
 * Drives the host's commands by name with JSON argument text, then checks the JSON answer or the
 * exact failure and what it left on disk. Most tests own a fresh test::Host, which has its own
 * data directory, a clock that moves only when told to, a scripted save dialog and a record of
 * opened folders. Where an answer alone could mislead, the tests go round the commands and read or
 * damage the SQLite file directly. Tests that change process-wide state, such as the file size
 * limit or the working directory, must put it back before they end.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <fstream>
#include <sstream>

#include "core/json.h"
#include "test_support.h"

namespace dovrika {
namespace {

using namespace std::chrono;
using test::queryText;

// Both `revision` and `updatedAt` go in as raw JSON, so "null" means a JSON null and a timestamp
// has to bring its own quotes. Only the path is quoted here, because it may hold characters that
// JSON must escape.
std::string info(const test::Host& host, const char* revision, const char* updatedAt) {
  return "{\"path\":" + core::quoteJson(test::textOf(host.database())) + ",\"revision\":" + revision +
         ",\"updatedAt\":" + updatedAt + "}";
}

TEST(Commands, AFirstStartCreatesTheDataDirectoryAndStoresNothing) {
  test::Host host;
  // Without this check, a directory that already existed would let the test pass though nothing
  // had created it.
  ASSERT_FALSE(std::filesystem::exists(host.dataDir));
  EXPECT_EQ(host.ok("load_app_state"), "null");
  EXPECT_TRUE(std::filesystem::is_regular_file(host.database()));
  EXPECT_EQ(host.ok("database_info"), info(host, "null", "null"));
}

TEST(Commands, SavesCountRevisionsAndStoreSortedCompactJson) {
  test::Host host;
  EXPECT_EQ(host.ok("save_app_state", R"({"data":{"z":1,"a":{"y":[true,{"c":"Čakovec","b":null}]}}})"),
            info(host, "1", "\"2025-03-14T09:26:53.589+00:00\""));
  // The clock stood at .589 s, so adding 123,456,789 ns gives .712456789. The first save prints
  // three digits for whole milliseconds, this one all nine.
  host.clock.advance(nanoseconds(123456789));
  EXPECT_EQ(host.ok("save_app_state", R"({"data":{"z":2,"a":{"y":[true,{"c":"Čakovec","b":null}]}}})"),
            info(host, "2", "\"2025-03-14T09:26:53.712456789+00:00\""));
  // Keys are sorted at every depth, a before z and b before c, while the array keeps its order.
  EXPECT_EQ(host.ok("load_app_state"), R"({"a":{"y":[true,{"b":null,"c":"Čakovec"}]},"z":2})");
  // Reading the column itself shows that the sorting happens on saving, not just on loading.
  EXPECT_EQ(queryText(host.database(), "SELECT data_json FROM app_state WHERE id = 1"),
            R"({"a":{"y":[true,{"b":null,"c":"Čakovec"}]},"z":2})");
  EXPECT_EQ(host.ok("database_info"), info(host, "2", "\"2025-03-14T09:26:53.712456789+00:00\""));
}

TEST(Commands, SavesAndLoadsARegisterWithIntegersBeyond64Bits) {
  test::Host host;
  // 10^20 is beyond even an unsigned 64-bit integer (about 1.8 * 10^19), so it comes back as the
  // floating-point 1e+20. The 1 beside it stays an integer.
  EXPECT_EQ(host.ok("save_app_state", R"({"data":{"b":100000000000000000000,"a":[-100000000000000000000,1]}})"),
            info(host, "1", "\"2025-03-14T09:26:53.589+00:00\""));
  EXPECT_EQ(host.ok("load_app_state"), R"({"a":[-1e+20,1],"b":1e+20})");
}

// A name with half an emoji, as a paste of a cut one gives it and JSON.stringify writes it.
TEST(Commands, StoresHalfASurrogatePairAsTheReplacementCharacterAndSavesOnAfterIt) {
  test::Host host;
  // The first name ends in a lone high half and the note starts with a lone low half; each becomes
  // U+FFFD (EF BF BD). The complete pair at the end must survive as the four bytes F0 9F 98 80.
  host.ok("save_app_state", R"({"data":{"ime":"Ana \ud83d","napomena":"\ude00 i \ud83d\ude00"}})");
  const std::string stored = "{\"ime\":\"Ana \xEF\xBF\xBD\",\"napomena\":\"\xEF\xBF\xBD i \xF0\x9F\x98\x80\"}";
  EXPECT_EQ(host.ok("load_app_state"), stored);
  // Backups take their own document, so the replacement has to happen on this path too.
  host.ok("create_backup", R"({"data":{"ime":"\ud83d"},"reason":"ručna"})");
  EXPECT_EQ(queryText(host.database(), "SELECT data_json FROM backups"), "{\"ime\":\"\xEF\xBF\xBD\"}");
  host.clock.advance(seconds(1));
  // Revision 2, not 3: the backup in between does not count as a save of the register.
  EXPECT_NE(host.ok("save_app_state", R"({"data":{"ime":"Ana"}})").find("\"revision\":2"), std::string::npos);
  EXPECT_EQ(host.ok("load_app_state"), R"({"ime":"Ana"})");
}

TEST(Commands, NullIsStoredAsTextAndLoadsAsNothing) {
  test::Host host;
  host.ok("save_app_state", R"({"data":null})");
  EXPECT_EQ(queryText(host.database(), "SELECT data_json FROM app_state"), "null");
  EXPECT_EQ(host.ok("load_app_state"), "null");
  // A stored null and a register never saved both load as "null"; only the info tells them apart,
  // with revision 1 here and null on a first start.
  EXPECT_EQ(host.ok("database_info"), info(host, "1", "\"2025-03-14T09:26:53.589+00:00\""));
}

TEST(Commands, AStoredTextThatIsNotJsonFailsTheLoadButNotTheInfo) {
  test::Host host;
  host.ok("save_app_state", R"({"data":{"a":1}})");
  // Written past the commands, since save_app_state refuses such text. The five characters end
  // where a value should begin, so the reader reports column 6.
  queryText(host.database(), "UPDATE app_state SET data_json = '{\"a\":' WHERE id = 1");
  const std::string failure = host.failure("load_app_state");
  EXPECT_NE(failure.find("line 1, column 6"), std::string::npos) << failure;
  // The revision and time must be available without parsing the stored text, or one damaged
  // register would hide them as well.
  EXPECT_EQ(host.ok("database_info"), info(host, "1", "\"2025-03-14T09:26:53.589+00:00\""));
}

TEST(Commands, ALargeStoredTextCutOffOrNotUtf8FailsTheLoadWithTheReadersMessage) {
  std::string large = "{\"employees\":[";
  // Appends "0", "1", "2" and so on as strings, with a comma before all but the first, until the
  // text reaches 200,000 bytes.
  for (int i = 0; large.size() < 200'000; ++i) large += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
  large += "]}";
  // The first text lacks just its final brace and the second stops in the middle of the array. The
  // third has the byte FF, which UTF-8 never uses, near its start; substr(1) drops the old opening
  // brace so that the rest continues the same object.
  const struct {
    std::string stored;
    const char* mentions;
  } cases[] = {
      {large.substr(0, large.size() - 1), "syntax error"},
      {large.substr(0, 150'000), "syntax error"},
      {"{\"a\":\"\xff\"," + large.substr(1), "invalid"},
  };
  for (const auto& c : cases) {
    test::Host host;
    host.ok("save_app_state", R"({"data":{}})");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(test::textOf(host.database()).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* update = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE app_state SET data_json = ?1", -1, &update, nullptr), SQLITE_OK);
    // The length is passed explicitly and SQLITE_STATIC makes SQLite use the bytes in place, so
    // `c.stored` must stay unchanged until the statement is finalized.
    sqlite3_bind_text(update, 1, c.stored.data(), static_cast<int>(c.stored.size()), SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(update), SQLITE_DONE);
    // Finalize comes before close: sqlite3_close refuses to close a connection that still has a
    // statement.
    sqlite3_finalize(update);
    sqlite3_close(db);
    const std::string failure = host.failure("load_app_state");
    EXPECT_NE(failure.find(c.mentions), std::string::npos) << failure;
  }
  // The undamaged text goes through whole, so the failures above come from the damage and not from
  // the size. It is already compact with a single key, which is why it returns byte for byte.
  test::Host host;
  host.ok("save_app_state", "{\"data\":" + large + "}");
  EXPECT_EQ(host.ok("load_app_state"), large);
}

TEST(Commands, RefusesUnknownCommandsAndBadArgumentsBeforeDoingAnything) {
  // Failures are compared as whole texts, so a change of wording in a command needs the same
  // change here. In the last two cases 300 does not fit a byte, and a string is not accepted in
  // place of a list of numbers.
  const struct {
    const char* command;
    std::string arguments;
    const char* failure;
  } cases[] = {
      {"drop_everything", "{}", "Nepoznata naredba \"drop_everything\"."},
      {"", "{}", "Nepoznata naredba \"\"."},
      {"save_app_state", "{}", "Naredba save_app_state: nedostaje argument \"data\"."},
      {"save_app_state", "[]", "Naredba save_app_state: argumenti moraju biti JSON objekt."},
      {"create_backup", R"({"data":{}})", "Naredba create_backup: nedostaje argument \"reason\"."},
      {"create_backup", R"({"data":{},"reason":7})", "Naredba create_backup: argument \"reason\" mora biti tekst."},
      {"set_backup_directory", R"({"path":["x"]})", "Naredba set_backup_directory: argument \"path\" mora biti tekst ili null."},
      {"open_storage_directory", "{}", "Naredba open_storage_directory: nedostaje argument \"target\"."},
      {"open_storage_directory", R"({"target":null})", "Naredba open_storage_directory: argument \"target\" mora biti tekst."},
      {"save_export_file", R"({"bytes":[1]})", "Naredba save_export_file: nedostaje argument \"suggestedName\"."},
      {"save_export_file", R"({"suggestedName":"a.xlsx"})", "Naredba save_export_file: nedostaje argument \"bytes\"."},
      {"save_export_file", R"({"suggestedName":"a.xlsx","bytes":[1,300]})",
       "Naredba save_export_file: argument \"bytes\" mora biti popis cijelih brojeva od 0 do 255."},
      {"save_export_file", R"({"suggestedName":"a.xlsx","bytes":"AAE="})",
       "Naredba save_export_file: argument \"bytes\" mora biti popis cijelih brojeva od 0 do 255."},
  };
  for (const auto& c : cases) {
    test::Host host;
    EXPECT_EQ(host.failure(c.command, c.arguments), c.failure) << c.command << " " << c.arguments;
    // The data directory appears with the first command that opens the database, so its absence
    // shows the arguments were checked first. This needs a new host for each case.
    EXPECT_FALSE(std::filesystem::exists(host.dataDir)) << c.command;
    EXPECT_TRUE(host.dialogRequests.empty());
  }
}

TEST(Commands, BadDocumentsFailAndLeaveTheRegisterAndBackupsAsTheyWere) {
  test::Host host;
  host.ok("save_app_state", R"({"data":{"kept":true}})");
  host.ok("create_backup", R"({"data":{"kept":true},"reason":"ručna"})");
  // Valid JSON nested 10,000 arrays deep, so that only the depth limit can refuse it.
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  // The columns point just past the end of the arguments: the first text is 13 characters long and
  // fails at column 14, the second is 15 long and fails at 16. The fifth case puts a number beyond
  // 64 bits before the nesting, so the depth limit must hold for such documents as well.
  const struct {
    const char* command;
    std::string arguments;
    const char* mentions;
  } cases[] = {
      {"save_app_state", R"({"data":{"a":)", "line 1, column 14"},
      {"save_app_state", R"({"data":{"a":1})", "line 1, column 16"},
      {"save_app_state", "{\"data\":" + deep + "}", "too deep"},
      {"create_backup", "{\"reason\":\"x\",\"data\":" + deep + "}", "too deep"},
      {"save_app_state", "{\"data\":[100000000000000000000," + deep + "]}", "too deep"},
      {"save_app_state", "{\"data\":\"\xff\"}", "invalid"},
  };
  for (const auto& c : cases) {
    const std::string failure = host.failure(c.command, c.arguments);
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(failure.rfind(std::string("Naredba ") + c.command + ": argumenti nisu valjan JSON: ", 0), 0u) << failure;
    EXPECT_NE(failure.find(c.mentions), std::string::npos) << failure;
  }
  // All the cases share one host, so a single write by any of them would show up here as another
  // text, a higher revision or a second backup.
  EXPECT_EQ(host.ok("load_app_state"), R"({"kept":true})");
  EXPECT_EQ(queryText(host.database(), "SELECT revision FROM app_state"), "1");
  EXPECT_EQ(queryText(host.database(), "SELECT count(*) FROM backups"), "1");
}

TEST(Commands, ADatabaseFileThatIsNotADatabaseFailsEveryDatabaseCommand) {
  test::Host host;
  // The host starts without its data directory, so it has to be made before a file can be put in
  // it.
  std::filesystem::create_directories(host.dataDir);
  test::writeText(host.database(), "this is a text file, not a database, and it must stay so");
  for (const char* command : {"load_app_state", "database_info", "list_backups"})
    EXPECT_EQ(host.failure(command), "file is not a database") << command;
  EXPECT_EQ(host.failure("save_app_state", R"({"data":{}})"), "file is not a database");
  EXPECT_EQ(host.failure("create_backup", R"({"data":{},"reason":"ručna"})"), "file is not a database");
  EXPECT_EQ(test::readText(host.database()), "this is a text file, not a database, and it must stay so");
  // The other commands still answer.
  EXPECT_NE(host.ok("backup_storage_info"), "");
}

TEST(Commands, ADataDirectoryThatCannotBeCreatedIsTheCommandsFailure) {
  test::Host host;
  std::filesystem::create_directories(host.dataDir.parent_path());
  // A regular file takes the directory's name, so creating the directory must fail. Even
  // backup_storage_info fails then, though it still answers when only the database is unusable.
  test::writeText(host.dataDir, "a file where the folder should be");
  for (const char* command : {"load_app_state", "database_info", "list_backups", "backup_storage_info"})
    EXPECT_FALSE(host.failure(command).empty()) << command;
}

TEST(Commands, OpensTheChosenFolderOrTheDataFolder) {
  test::Host host;
  EXPECT_EQ(host.failure("open_storage_directory", R"({"target":"backup"})"),
            "Mapa za sigurnosne kopije još nije odabrana.");
  EXPECT_TRUE(host.openedFolders.empty());

  // Only the exact text "backup" selects the backup folder; other spellings and the empty text
  // fall back to the data folder instead of failing.
  for (const char* target : {"data", "", "Backup"}) {
    EXPECT_EQ(host.ok("open_storage_directory", std::string("{\"target\":\"") + target + "\"}"), "null");
    ASSERT_FALSE(host.openedFolders.empty());
    EXPECT_EQ(host.openedFolders.back(), host.dataDir) << target;
  }

  const auto folder = host.temp.path() / "kopije";
  // The test never creates this folder itself. Opening it succeeds on the next line, while a
  // missing folder is refused further down, so choosing a folder must also create it.
  host.ok("set_backup_directory", "{\"path\":" + core::quoteJson(test::textOf(folder)) + "}");
  EXPECT_EQ(host.ok("open_storage_directory", R"({"target":"backup"})"), "null");
  EXPECT_EQ(host.openedFolders.back(), folder);

  std::filesystem::remove_all(folder);
  // The list already has entries by now, so its size is compared to show that the opener was not
  // called for the vanished folder.
  const size_t opened = host.openedFolders.size();
  EXPECT_EQ(host.failure("open_storage_directory", R"({"target":"backup"})"), "Odabrana mapa više nije dostupna.");
  EXPECT_EQ(host.openedFolders.size(), opened);
}

TEST(Commands, AnOpenerThatCannotStartIsTheCommandsFailure) {
  test::TempDir temp;
  test::FixedClock clock(test::at(2025, 1, 1, 0, 0, 0));
  // Built by hand instead of through test::Host so that the opener can be one that fails. The
  // table gets the clock by pointer, so the clock must outlive it.
  core::CommandTable table(core::HostServices{
      core::DataDirectory(temp.path()), &clock, nullptr,
      [](const std::filesystem::path&) -> core::Status { return core::fail("No such file or directory"); },
      core::Durability::Full});
  auto answer = table.invoke("open_storage_directory", R"({"target":"data"})");
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "No such file or directory");
}

TEST(Commands, SavesExportFilesWhereTheDialogSays) {
  test::Host host;
  const auto folder = host.temp.path() / "izvoz";
  std::filesystem::create_directories(folder);
  // A name without an extension gets ".xlsx", one that has it is left alone, and another extension
  // such as ".txt" is kept rather than extended. The second case also saves over the file of the
  // first.
  const struct {
    std::string chosen;
    std::string written;
  } cases[] = {
      {test::textOf(folder / "Evidencija"), test::textOf(folder / "Evidencija.xlsx")},
      {test::textOf(folder / "Evidencija.xlsx"), test::textOf(folder / "Evidencija.xlsx")},
      {test::textOf(folder / test::pathOf("bilješke.txt")), test::textOf(folder / test::pathOf("bilješke.txt"))},
  };
  for (const auto& c : cases) {
    host.dialogAnswer = c.chosen;
    EXPECT_EQ(host.ok("save_export_file", R"({"suggestedName":"Evidencija 2025.xlsx","bytes":[80,75,3,4,0,255]})"),
              core::quoteJson(c.written));
    // The length 6 is needed because the fifth byte is zero; without it the expected string would
    // stop after four bytes.
    EXPECT_EQ(test::readText(test::pathOf(c.written)), std::string("PK\x03\x04\x00\xff", 6));
  }
  ASSERT_EQ(host.dialogRequests.size(), 3u);
  // No fileType was given, so these are the texts of the default, the Excel export.
  EXPECT_EQ(host.dialogRequests[0].title, "Spremi Excel izvještaj");
  EXPECT_EQ(host.dialogRequests[0].suggestedName, "Evidencija 2025.xlsx");
  EXPECT_EQ(host.dialogRequests[0].filterName, "Excel radna knjiga");
  EXPECT_EQ(host.dialogRequests[0].extension, "xlsx");

  // Saving over a longer file replaces it completely.
  test::writeText(folder / "stari.xlsx", std::string(1000, 'x'));
  host.dialogAnswer = test::textOf(folder / "stari.xlsx");
  host.ok("save_export_file", R"({"suggestedName":"a.xlsx","bytes":[1,2]})");
  EXPECT_EQ(test::readText(folder / "stari.xlsx"), "\x01\x02");
}

TEST(Commands, SavesTheRegisterFileAsJsonThroughTheSameDialog) {
  test::Host host;
  const auto folder = host.temp.path() / "podaci";
  std::filesystem::create_directories(folder);
  host.dialogAnswer = test::textOf(folder / "registar");
  // The bytes 123 and 125 are "{}". The fileType decides the dialog's title and filter as well as
  // the extension added to "registar".
  EXPECT_EQ(host.ok("save_export_file", R"({"suggestedName":"ORVENTA_Dovrika_backup_2025_2025-12-01.json","bytes":[123,125],"fileType":"json"})"),
            core::quoteJson(test::textOf(folder / "registar.json")));
  EXPECT_EQ(test::readText(folder / "registar.json"), "{}");
  ASSERT_EQ(host.dialogRequests.size(), 1u);
  EXPECT_EQ(host.dialogRequests[0].title, "Spremi datoteku podataka");
  EXPECT_EQ(host.dialogRequests[0].filterName, "JSON datoteka");
  EXPECT_EQ(host.dialogRequests[0].extension, "json");
  EXPECT_EQ(host.failure("save_export_file", R"({"suggestedName":"a","bytes":[],"fileType":"exe"})"),
            "Naredba save_export_file: argument \"fileType\" mora biti \"xlsx\" ili \"json\".");
  // Still one request: an unknown fileType is refused before the user is asked for a place.
  EXPECT_EQ(host.dialogRequests.size(), 1u);
}

TEST(Commands, ACancelledSaveDialogAnswersNullAndWritesNothing) {
  test::Host host;
  // An empty answer stands for a cancelled dialog, which is an ordinary outcome and so gives null
  // instead of a failure.
  host.dialogAnswer.reset();
  EXPECT_EQ(host.ok("save_export_file", R"({"suggestedName":"a.xlsx","bytes":[]})"), "null");
  EXPECT_EQ(host.dialogRequests.size(), 1u);
}

TEST(Commands, AnExportIntoAMissingFolderFailsWithTheSystemsText) {
  test::Host host;
  // The folder "nema" is never created, and the export must not create it on its own.
  host.dialogAnswer = test::textOf(host.temp.path() / "nema" / "a.xlsx");
  EXPECT_EQ(host.failure("save_export_file", R"({"suggestedName":"a.xlsx","bytes":[1]})"),
            test::systemText(test::SystemFailure::PathNotFound));
}

#ifndef _WIN32
// Lets writes beyond `bytes` fail with EFBIG, as a full disk fails them, while it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    // Passing the limit raises SIGXFSZ, which ends the process by default. Only with the signal
    // ignored does the write return EFBIG instead.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    // Only the soft limit is lowered. An unprivileged process could not raise a lowered hard limit
    // again, and the destructor would fail to restore it.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is restored before the handler, so that at no moment is the low limit in force with
  // the default signal action.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};
#endif

// Repeats one byte value, so a count of 2 and byte 7 give "bytes":[7,7]. The cast prints the
// number rather than the character; `byte` must not be negative, as the command takes only 0 to
// 255.
std::string exportArguments(size_t count, char byte) {
  std::string bytes = "[";
  for (size_t i = 0; i < count; ++i) bytes += (i ? "," : "") + std::to_string(static_cast<int>(byte));
  return R"({"suggestedName":"a.xlsx","bytes":)" + bytes + "]}";
}

// The order of directory entries is unspecified, so compare the result directly only where a
// single name is expected.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(test::textOf(entry.path().filename()));
  return names;
}

TEST(Commands, AnExportThatCannotBeWrittenWholeLeavesThePreviousFileAsItWas) {
#ifdef _WIN32
  GTEST_SKIP() << "no file size limit (RLIMIT_FSIZE) on Windows to cut a write short as a full disk does";
#else
  test::Host host;
  const auto folder = host.temp.path() / "izvoz";
  std::filesystem::create_directories(folder);
  const auto target = folder / "Evidencija.xlsx";
  // The old 3,000 bytes fit under the limit of 4,096 set below and the new 8,000 do not, so the
  // write breaks off only after it has begun.
  const std::string previous(3000, 'p');
  test::writeText(target, previous);
  host.dialogAnswer = test::textOf(target);
  std::string bytes = "[";
  for (int i = 0; i < 8000; ++i) bytes += i ? ",7" : "7";
  bytes += "]";
  std::string failure;
  {
    // The limit holds for the whole process, so this block confines it to the one command.
    FileSizeLimit diskFull(4096);
    failure = host.failure("save_export_file", R"({"suggestedName":"a.xlsx","bytes":)" + bytes + "}");
  }
  EXPECT_EQ(failure, "File too large");
  EXPECT_EQ(test::readText(target), previous);
  // A single entry means that no partly written file stays behind beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
#endif
}

TEST(Commands, AnExportOverAFileAnotherProgramHasOpenNeverLeavesItHalfWritten) {
  test::Host host;
  const auto folder = host.temp.path() / "izvoz";
  std::filesystem::create_directories(folder);
  const auto target = folder / test::pathOf("Evidencija ručna.xlsx");
  const std::string previous(3000, 'p');
  test::writeText(target, previous);
  host.dialogAnswer = test::textOf(target);
  // Opened as most programs open a file: others may read and write it, not delete it.
  std::ifstream reader(target, std::ios::binary);
#ifdef _WIN32
  // Windows cannot replace such a file: the save fails, after its retries, in words that say why.
  EXPECT_EQ(host.failure("save_export_file", exportArguments(8000, 7)),
            "Datoteku " + test::textOf(target) +
                " drži otvorenom drugi program, pa se ne može zamijeniti; zatvorite je ondje i pokušajte ponovno.");
  EXPECT_EQ(test::readText(target), previous);
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Evidencija ručna.xlsx"});
  // With the other handle gone, the same save must now succeed.
  reader.close();
  host.ok("save_export_file", exportArguments(8000, 7));
#else
  // A reader that has the previous file open keeps reading it whole while the new one replaces it.
  host.ok("save_export_file", exportArguments(8000, 7));
  std::stringstream seen;
  // The read starts only after the save. It still finds the old bytes because the open stream
  // belongs to the replaced file; writing into the file in place would show the new ones.
  seen << reader.rdbuf();
  EXPECT_EQ(seen.str(), previous);
#endif
  EXPECT_EQ(test::readText(target), std::string(8000, '\x07'));
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Evidencija ručna.xlsx"});
}

TEST(Commands, RefusesABackupFolderGivenRelativeToTheProgram) {
  test::Host host;
  const auto before = std::filesystem::current_path();
  // Were a relative path accepted, its folder would appear under the temporary directory, where
  // the checks below look for it.
  std::filesystem::current_path(host.temp.path());
  for (const char* relative : {"kopije", "-n", "../kopije"}) {
    // EXPECT rather than ASSERT, so that a mismatch does not leave the test before the working
    // directory is restored. The message repeats the path as given, not resolved.
    EXPECT_EQ(host.failure("set_backup_directory", "{\"path\":" + core::quoteJson(relative) + "}"),
              std::string("Mapa za sigurnosne kopije mora biti zadana punom putanjom: ") + relative);
  }
  std::filesystem::current_path(before);
  EXPECT_FALSE(std::filesystem::exists(host.temp.path() / "kopije"));
  EXPECT_FALSE(std::filesystem::exists(host.temp.path() / "-n"));
  EXPECT_FALSE(std::filesystem::exists(host.dataDir / "backup-settings.json"));
}

TEST(Commands, OpensOnlyAbsoluteFolders) {
  test::Host host;
  std::filesystem::create_directories(host.dataDir);
  // Writing the settings file directly skips the check in set_backup_directory, so the path has to
  // be checked again when the folder is opened.
  test::writeText(host.dataDir / "backup-settings.json", R"({"backupDirectory":"--select"})");
  EXPECT_EQ(host.failure("open_storage_directory", R"({"target":"backup"})"),
            "Mapa za sigurnosne kopije mora biti zadana punom putanjom: --select");
  EXPECT_TRUE(host.openedFolders.empty());
  // A bad backup setting must not block the data folder.
  host.ok("open_storage_directory", R"({"target":"data"})");
  ASSERT_EQ(host.openedFolders.size(), 1u);
  EXPECT_TRUE(host.openedFolders[0].is_absolute());
}

}  // namespace
}  // namespace dovrika
