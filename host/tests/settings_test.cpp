/*
 * Checks the backup settings at two levels: the core functions that read and write the settings
 * file, and the host commands built on them. A command test first chooses a folder with
 * set_backup_directory, then lets create_backup put a copy there, and reads the outcome from
 * backup_storage_info or from backup-settings.json itself. That file is the state the commands
 * share: chosen folder, time and path of the last copy, last error. Refusals are checked by the
 * exact message and by the file staying as it was. Each test has a temporary folder or host of its
 * own, so their order does not matter.
 */
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#include <aclapi.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "core/backup_settings.h"
#include "core/files.h"
#include "core/json.h"
#include "test_support.h"

namespace dovrika {
namespace {

using namespace std::chrono;

// A folder that nobody may create files in.
std::filesystem::path unwritableFolder(const test::TempDir& temp) {
#ifdef _WIN32
  // Wine keeps no access lists; its Unix side refuses new files in /sys to everybody.
  if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) return L"Z:\\sys";
  // An administrator too is stopped by a denying entry.
  const auto folder = temp.path() / "samo-za-citanje";
  std::filesystem::create_directories(folder);
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everybody = nullptr;
  PACL current = nullptr;
  PACL denying = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  EXPECT_TRUE(AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everybody));
  // `current` points into the memory of `descriptor`, so it has to be used before the descriptor
  // is freed and gets no LocalFree of its own.
  EXPECT_EQ(GetNamedSecurityInfoW(folder.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &current,
                                  nullptr, &descriptor),
            ERROR_SUCCESS);
  EXPLICIT_ACCESS_W deny{};
  // Denies just the creation of files and subfolders. The folder can still be found and listed, so
  // a command gets past the check that it is a folder and fails at writing.
  deny.grfAccessPermissions = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY;
  deny.grfAccessMode = DENY_ACCESS;
  deny.grfInheritance = NO_INHERITANCE;
  deny.Trustee.TrusteeForm = TRUSTEE_IS_SID;
  deny.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
  // With TRUSTEE_IS_SID this text field carries the pointer to the SID, hence the cast;
  // `everybody` must live until the new list is built.
  deny.Trustee.ptstrName = static_cast<LPWSTR>(everybody);
  // Merges the denial into the present entries instead of replacing them. Denying entries go ahead
  // of granting ones, and Windows reads the list in order, so the denial wins over rights granted
  // to the same user.
  EXPECT_EQ(SetEntriesInAclW(1, &deny, current, &denying), ERROR_SUCCESS);
  EXPECT_EQ(SetNamedSecurityInfoW(const_cast<LPWSTR>(folder.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                  nullptr, nullptr, denying, nullptr),
            ERROR_SUCCESS);
  LocalFree(denying);
  LocalFree(descriptor);
  FreeSid(everybody);
  return folder;
#else
  // Root may write anywhere but in /sys; others are stopped by the folder's rights.
  if (::geteuid() == 0) return "/sys";
  const auto folder = temp.path() / "samo-za-citanje";
  std::filesystem::create_directories(folder);
  // Replaces the rights as a whole: the owner may list and enter the folder, but making an entry
  // in it needs the write right, which is gone.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  return folder;
#endif
}

// The path goes into the arguments as raw JSON, so callers pass it through core::quoteJson first;
// a bare Windows path would break the text with its backslashes. It expects success, so tests of
// refusals call host.failure instead.
std::string setFolder(test::Host& host, const std::string& pathJson) {
  return host.ok("set_backup_directory", "{\"path\":" + pathJson + "}");
}

TEST(BackupSettings, WritesTheFourMembersInTheirOrder) {
  // The folder name holds a backslash and quotes to force escaping: `C:\Kopije "A"` must come out
  // as `C:\\Kopije \"A\"`. The empty time must be written as null, not left out.
  const core::BackupConfig config{"C:\\Kopije \"A\"", std::nullopt, "/k/ORVENTA.json", "Disk je pun"};
  EXPECT_EQ(core::backupConfigText(config),
            "{\n"
            "  \"backupDirectory\": \"C:\\\\Kopije \\\"A\\\"\",\n"
            "  \"lastExternalBackupAt\": null,\n"
            "  \"lastExternalBackupFile\": \"/k/ORVENTA.json\",\n"
            "  \"lastError\": \"Disk je pun\"\n"
            "}");
  // The written file must read back as an equal value, so the escaping and the null also survive
  // the way back.
  test::TempDir temp;
  ASSERT_TRUE(core::writeBackupConfig(temp.path() / "backup-settings.json", config).ok());
  EXPECT_EQ(core::readBackupConfig(temp.path() / "backup-settings.json").value(), config);
}

TEST(BackupSettings, ReadsMissingFilesAndMembersAsNullAndIgnoresOthers) {
  test::TempDir temp;
  const auto file = temp.path() / "backup-settings.json";
  // No file yet is the normal state of a first start: it reads as a config with four empty
  // members, not as an error.
  EXPECT_EQ(core::readBackupConfig(file).value(), core::BackupConfig{});
  // Covers three cases in one file: lastError is an explicit null, both lastExternal members are
  // absent, and `extra` is unknown. The first two kinds read as empty, the third is dropped.
  test::writeText(file, R"({"backupDirectory":"/k","lastError":null,"extra":5})");
  EXPECT_EQ(core::readBackupConfig(file).value(), (core::BackupConfig{"/k", std::nullopt, std::nullopt, std::nullopt}));
}

TEST(BackupSettings, ReadsHalfASurrogatePairAsTheReplacementCharacter) {
  test::TempDir temp;
  const auto file = temp.path() / "backup-settings.json";
  test::writeText(file, R"({"backupDirectory":"/k","lastError":"Mapa \ud83d"})");
  EXPECT_EQ(core::readBackupConfig(file).value(),
            (core::BackupConfig{"/k", std::nullopt, std::nullopt, "Mapa \xEF\xBF\xBD"}));
}

TEST(BackupSettings, RefusesFilesThatAreNotSettingsWithTheReadersMessage) {
  // In order: text cut off inside a member name, an empty file, a member of the wrong type and a
  // root of the wrong type. An empty file is an error, unlike a missing one.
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
    // Even clearing the folder is refused with the same message, because the old settings must be
    // readable before they can be changed. The damaged file keeps its content, so what it held is
    // not overwritten with defaults.
    EXPECT_EQ(host.failure("set_backup_directory", R"({"path":null})"), failure);
    EXPECT_EQ(test::readText(host.dataDir / "backup-settings.json"), c.content);
    // External copies stop silently; the internal backup is still made.
    EXPECT_EQ(nlohmann::json::parse(host.ok("create_backup", R"({"data":{},"reason":"ručna"})")).size(), 1u);
    EXPECT_EQ(test::readText(host.dataDir / "backup-settings.json"), c.content);
  }
}

TEST(BackupSettings, AnswersTheStorageInfoWithoutAFile) {
  test::Host host;
  // The answer lists its members alphabetically, unlike the file, which keeps the order of the
  // config. The database path is quoted because it may hold backslashes.
  EXPECT_EQ(host.ok("backup_storage_info"),
            "{\"backupDirectory\":null,\"databasePath\":" + core::quoteJson(test::textOf(host.database())) +
                ",\"lastError\":null,\"lastExternalBackupAt\":null,\"lastExternalBackupFile\":null}");
  // Asking must not create the settings; the file first appears when something is stored.
  EXPECT_FALSE(std::filesystem::exists(host.dataDir / "backup-settings.json"));
}

TEST(SetBackupDirectory, StoresTheTrimmedFolderAndClearsOnBlankKeepingTheLastCopy) {
  test::Host host;
  // Neither `nova` nor `kopije` exists yet, so the command has to create both levels.
  const auto folder = host.temp.path() / "nova" / "kopije";
  // The spaces and the tab stand inside the JSON string, so it is the command that trims them, not
  // the parser.
  auto storage = nlohmann::json::parse(setFolder(host, core::quoteJson("  " + test::textOf(folder) + "\t ")));
  EXPECT_EQ(storage["backupDirectory"], test::textOf(folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // Choosing a folder must leave no file of this name behind in it.
  EXPECT_FALSE(std::filesystem::exists(folder / ".orventa-dovrika-write-test"));
  // Makes one copy while the folder is set, so that there is a last time and file for the clearing
  // below to keep.
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");

  // Blanks, null and an absent member all mean clearing. The folder is set again before each, or
  // the second and third rounds would clear what is already empty.
  for (const std::string& arguments : {std::string(R"({"path":"   "})"), std::string(R"({"path":null})"), std::string("{}")}) {
    setFolder(host, core::quoteJson(test::textOf(folder)));
    auto cleared = nlohmann::json::parse(host.ok("set_backup_directory", arguments));
    EXPECT_TRUE(cleared["backupDirectory"].is_null()) << arguments;
    EXPECT_TRUE(cleared["lastError"].is_null());
    EXPECT_EQ(cleared["lastExternalBackupAt"], "2025-03-14T09:26:53.589+00:00");
    // The file name carries the same moment in characters that file systems accept:
    // `2025-03-14T09:26:53.589+00:00` becomes `2025-03-14_09-26-53.589_00-00`, followed by the
    // reason.
    EXPECT_EQ(cleared["lastExternalBackupFile"],
              test::textOf(folder / test::pathOf("ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589_00-00_ručna.json")));
  }
  EXPECT_EQ(test::readText(host.dataDir / "backup-settings.json"),
            "{\n  \"backupDirectory\": null,\n  \"lastExternalBackupAt\": \"2025-03-14T09:26:53.589+00:00\",\n"
            "  \"lastExternalBackupFile\": " +
                core::quoteJson(test::textOf(folder / test::pathOf("ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589_00-00_ručna.json"))) +
                ",\n  \"lastError\": null\n}");
}

TEST(SetBackupDirectory, ChoosingAFolderClearsTheLastError) {
  test::Host host;
  std::filesystem::create_directories(host.dataDir);
  // The time `t` is no date and comes back unchanged below, so it is handled as plain text. The
  // folder set before need not exist for a new one to be chosen.
  ASSERT_TRUE(core::writeBackupConfig(host.dataDir / "backup-settings.json",
                                      core::BackupConfig{"/gone", "t", "/gone/f.json", "No space left on device"})
                  .ok());
  auto storage = nlohmann::json::parse(setFolder(host, core::quoteJson(test::textOf(host.temp.path() / "k"))));
  EXPECT_TRUE(storage["lastError"].is_null());
  EXPECT_EQ(storage["lastExternalBackupAt"], "t");
}

TEST(SetBackupDirectory, AFolderThatCannotBeUsedKeepsThePreviousOne) {
  test::Host host;
  const auto good = host.temp.path() / "kopije";
  setFolder(host, core::quoteJson(test::textOf(good)));
  // Kept as text, so the comparison after each refusal also catches a changed error or a mere
  // rewrite in another layout.
  const std::string before = test::readText(host.dataDir / "backup-settings.json");

  const auto aFile = host.temp.path() / "datoteka";
  test::writeText(aFile, "x");
  const auto notAFolder = [](const std::filesystem::path& folder) { return "Mapa kopija " + test::textOf(folder) + " nije mapa"; };
  // A path that is a file, a path below a file, which cannot be created, and a real folder that
  // refuses new files. The first two get the program's own message, the third a prefix with the
  // system's text for denied access.
  const struct {
    std::filesystem::path folder;
    std::string failure;
  } cases[] = {
      {aFile, notAFolder(aFile)},
      {aFile / "ispod", notAFolder(aFile / "ispod")},
      {unwritableFolder(host.temp), "Mapa nije dostupna za spremanje: " + test::systemText(test::SystemFailure::AccessDenied)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host.failure("set_backup_directory", "{\"path\":" + core::quoteJson(test::textOf(c.folder)) + "}"), c.failure);
    EXPECT_EQ(test::readText(host.dataDir / "backup-settings.json"), before);
  }
  EXPECT_EQ(nlohmann::json::parse(host.ok("backup_storage_info"))["backupDirectory"], test::textOf(good));
}

TEST(SetBackupDirectory, ACrashedSettingsWriteNeverLeavesAHalfFile) {
  test::Host host;
  setFolder(host, core::quoteJson(test::textOf(host.temp.path() / "a")));
  // What a write cut short leaves behind is a temporary file, never the settings themselves.
  const auto leftover = host.dataDir / ".dovrika-partial-9-9-9-backup-settings.json.tmp";
  test::writeText(leftover, "{\n  \"backupDirectory\": \"/");
  // Dates the leftover an hour back, so it stands for a write of an earlier run. The next settings
  // write is expected to remove it.
  std::filesystem::last_write_time(leftover, std::filesystem::file_time_type::clock::now() - hours(1));
  setFolder(host, core::quoteJson(test::textOf(host.temp.path() / "b")));
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_EQ(core::readBackupConfig(host.dataDir / "backup-settings.json")->backupDirectory,
            test::textOf(host.temp.path() / "b"));
  // The whole listing is compared, not just the leftover: choosing a folder twice leaves neither a
  // new temporary file nor a database in the data folder.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(host.dataDir)) names.push_back(test::textOf(entry.path().filename()));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"backup-settings.json"}));
}

TEST(Files, NamesTheTemporaryFileAfterItsTargetBesideIt) {
  test::TempDir temp;
  // Spaces, Croatian letters and an emoji show that the name passes through the conversions
  // between text and path unchanged.
  const std::string name = "Evidencija ručna Đurđa 😀.json";
  const auto target = temp.path() / test::pathOf(name);
  const auto temporary = core::temporaryPathFor(target, "0123456789abcdef");
  // The temporary file must share the target's folder, since a rename replaces a file in one step
  // only within one file system.
  EXPECT_EQ(temporary.parent_path(), temp.path());
  const std::string temporaryName = test::textOf(temporary.filename());
  EXPECT_TRUE(core::isTemporaryName(temporaryName)) << temporaryName;
  EXPECT_TRUE(temporaryName.ends_with("-" + name + ".tmp")) << temporaryName;
  // The same target and the same last argument give another name on each call, so two writes to
  // one target do not meet in one temporary file.
  EXPECT_NE(test::textOf(core::temporaryPathFor(target, "0123456789abcdef").filename()), temporaryName);

  ASSERT_TRUE(core::replaceFileContent(target, "{}", "0123456789abcdef").ok());
  EXPECT_EQ(test::readText(target), "{}");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
    names.push_back(test::textOf(entry.path().filename()));
  EXPECT_EQ(names, std::vector<std::string>{name});
}

#ifdef _WIN32
// Turns `\\localhost\C$` into `//localhost/C$`; works on its own copy, so the caller's text stays
// for comparison.
std::string withForwardSlashes(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

// A shared folder on this machine (\\server\share): DOVRIKA_TEST_UNC_SHARE where the run shares one
// (the Windows workflow, the Wine run), else the administrative share of the temporary folder's drive.
std::string sharedFolder() {
  // A variable that is set but empty counts as not set. Otherwise a temporary folder on drive C
  // gives `\\localhost\C$`.
  if (auto set = core::platform::environmentText("DOVRIKA_TEST_UNC_SHARE"); set && !set->empty()) return *set;
  const std::string temporary = test::textOf(std::filesystem::temp_directory_path());
  return "\\\\localhost\\" + temporary.substr(0, 1) + "$";
}

// A folder of its own on the shared folder, removed with its content afterwards.
class SharedTempDir {
 public:
  SharedTempDir() {
    std::random_device random;
    // Just makes up a name, with two random numbers to keep parallel runs apart; the folder itself
    // is left for the command under test to create.
    text_ = sharedFolder() + "\\dovrika-test-" + std::to_string(random()) + std::to_string(random());
  }
  ~SharedTempDir() {
    // The error code keeps remove_all from throwing out of the destructor; if the removal fails,
    // the folder stays on the share.
    std::error_code ignored;
    std::filesystem::remove_all(test::pathOf(text_), ignored);
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

TEST(SetBackupDirectory, TakesASharedFolderAndWritesTheCopiesThere) {
  test::Host host;
  const SharedTempDir shared;
  const std::string folder = shared.text() + "\\kopije ručne";
  // As the folder dialog gives it, with '/'; stored and shown as Windows writes it.
  const auto storage = nlohmann::json::parse(setFolder(host, core::quoteJson(withForwardSlashes(folder))));
  EXPECT_EQ(storage["backupDirectory"], folder);
  EXPECT_TRUE(storage["lastError"].is_null());
  EXPECT_TRUE(std::filesystem::is_directory(test::pathOf(folder)));

  host.ok("create_backup", R"({"data":{"n":1},"reason":"ručna"})");
  const std::string file = folder + "\\ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589_00-00_ručna.json";
  // Copies are written indented, so `{"n":1}` becomes three lines.
  EXPECT_EQ(test::readText(test::pathOf(file)), "{\n  \"n\": 1\n}");
  const auto after = nlohmann::json::parse(host.ok("backup_storage_info"));
  EXPECT_EQ(after["lastExternalBackupFile"], file);
  EXPECT_TRUE(after["lastError"].is_null()) << after["lastError"];
  EXPECT_EQ(host.ok("open_storage_directory", R"({"target":"backup"})"), "null");
  // An assertion that ends the test, because back() on an empty vector is undefined.
  ASSERT_FALSE(host.openedFolders.empty());
  EXPECT_EQ(test::textOf(host.openedFolders.back()), folder);
}

TEST(SetBackupDirectory, KeepsAFolderGivenWithForwardSlashesInTheSystemsForm) {
  test::Host host;
  const auto folder = host.temp.path() / test::pathOf("kopije ručne");
  // The same rule on a local drive: the stored folder, the path of the last copy and the opened
  // folder must all come back with backslashes.
  const auto storage = nlohmann::json::parse(setFolder(host, core::quoteJson(withForwardSlashes(test::textOf(folder)))));
  EXPECT_EQ(storage["backupDirectory"], test::textOf(folder));
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");
  EXPECT_EQ(nlohmann::json::parse(host.ok("backup_storage_info"))["lastExternalBackupFile"],
            test::textOf(folder / test::pathOf("ORVENTA_Dovrika_backup_2025-03-14_09-26-53.589_00-00_ručna.json")));
  host.ok("open_storage_directory", R"({"target":"backup"})");
  ASSERT_FALSE(host.openedFolders.empty());
  EXPECT_EQ(test::textOf(host.openedFolders.back()), test::textOf(folder));
}

TEST(SetBackupDirectory, RefusesAFolderOnTheCurrentDriveOrInADrivesCurrentFolder) {
  test::Host host;
  // What each lacks: `\kopije` the drive, `C:kopije` the root, so it would depend on the current
  // folder of C, and the last two the share after the server name.
  for (const char* notFull : {"\\kopije", "C:kopije", "\\\\posluzitelj", "\\\\posluzitelj\\"}) {
    EXPECT_EQ(host.failure("set_backup_directory", "{\"path\":" + core::quoteJson(notFull) + "}"),
              std::string("Mapa za sigurnosne kopije mora biti zadana punom putanjom: ") + notFull);
  }
  EXPECT_FALSE(std::filesystem::exists(host.dataDir / "backup-settings.json"));
}

TEST(SetBackupDirectory, NamesAMissingDriveOrSharedFolderInItsOwnWords) {
  test::Host host;
  // One bit for each drive, A being bit 0, so Y is bit 24. The search runs from Y down to D and
  // stops at the first letter not in use.
  const DWORD drives = GetLogicalDrives();
  char letter = 0;
  for (char candidate = 'Y'; candidate >= 'D' && !letter; --candidate)
    if (!(drives & (1u << (candidate - 'A')))) letter = candidate;
  ASSERT_NE(letter, 0) << "every drive letter is taken";
  const std::string onMissingDrive = std::string(1, letter) + ":\\kopije";
  const std::string missingDrive = std::string("Pogon ") + letter + ": nije dostupan na ovom računalu.";
  EXPECT_EQ(host.failure("set_backup_directory", "{\"path\":" + core::quoteJson(onMissingDrive) + "}"), missingDrive);

  const std::string share = sharedFolder();
  // The search starts behind the two leading backslashes: in `\\localhost\C$` it finds position
  // 11, which leaves `\\localhost`. The server is thus a real one and just the share is missing.
  const std::string missingShare = share.substr(0, share.find('\\', 2)) + "\\dovrika-nepostoji";
  const std::string failure =
      host.failure("set_backup_directory", "{\"path\":" + core::quoteJson(missingShare + "\\kopije") + "}");
  EXPECT_TRUE(failure.starts_with("Dijeljena mapa " + missingShare + " nije dostupna: ")) << failure;
  EXPECT_FALSE(std::filesystem::exists(host.dataDir / "backup-settings.json"));

  // A drive that went away after it was chosen (a USB disk) is what the last copy records.
  std::filesystem::create_directories(host.dataDir);
  // Written directly, because the command would refuse this drive. The backup itself must still
  // succeed, with the failed external copy showing in lastError alone.
  test::writeText(host.dataDir / "backup-settings.json", "{\"backupDirectory\":" + core::quoteJson(onMissingDrive) + "}");
  host.ok("create_backup", R"({"data":{},"reason":"ručna"})");
  EXPECT_EQ(nlohmann::json::parse(host.ok("backup_storage_info"))["lastError"], missingDrive);
}
#endif

}  // namespace
}  // namespace dovrika
