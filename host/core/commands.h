#pragma once
// The commands of the host: the nine the page has always used, and two that list the backups
// without their documents and read one of them. Each call gets its arguments as one JSON text
// and answers its result as one JSON text or a failure text. Between calls the table keeps only
// its connection to the state database (DatabaseSession), holding no lock and no transaction.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/data_directory.h"
#include "core/database.h"
#include "core/database_session.h"
#include "core/result.h"

namespace dovrika::core {

struct SaveDialogRequest {
  std::string title;
  std::string suggestedName;
  std::string filterName;
  std::string extension;
};

// The chosen path, or nothing when the user cancelled.
using SaveDialog = std::function<std::optional<std::string>(const SaveDialogRequest&)>;
using FolderOpener = std::function<Status(const std::filesystem::path&)>;

struct HostServices {
  DataDirectory dataDirectory;
  Clock* clock = nullptr;
  SaveDialog saveDialog;
  FolderOpener openFolder;
  Durability durability = Durability::Full;
};

class CommandTable {
 public:
  explicit CommandTable(HostServices services);

  // `arguments` is a JSON object; the answer is the result's JSON text.
  Result<std::string> invoke(std::string_view command, const std::string& arguments);

  // Once at a start, when this instance holds the data directory: removes the temporary files
  // that writes of earlier runs of its own left behind (a copy killed midway), in the data
  // directory and in the backup folder.
  void removeLeftoversOfEarlierRuns();

  // For the host's event loop, some time after the last command: the first moves the database's
  // write-ahead log into the file (and on Windows closes it, so that the office can copy, rename
  // or delete it), the second also closes the kept connection.
  void checkpointWhenIdle();
  void closeWhenIdle() { session_->release(); }

 private:
  HostServices services_;
  std::unique_ptr<DatabaseSession> session_;
};

}  // namespace dovrika::core
