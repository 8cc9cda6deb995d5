#pragma once
// The seams of the end-to-end tests, handed to the dialogs and the window at start; each one
// replaces a dialog or a program the tests cannot drive. Only dovrika_testable reads them from
// the environment (test_seams.cpp); the installed program has none (no_test_seams.cpp).
#include <optional>

#include <QString>

namespace dovrika::app {

struct TestSeams {
  // DOVRIKA_TEST_SAVE_PATH: the save dialog "chooses" this path; "cancel" cancels it.
  std::optional<QString> savePath;
  // DOVRIKA_TEST_FOLDER: the folder dialog "chooses" this folder; "cancel" cancels it.
  std::optional<QString> folder;
  // DOVRIKA_TEST_MESSAGE_ANSWER: "ok" or "cancel"; the message box answers that button's label.
  std::optional<QString> messageAnswer;
  // DOVRIKA_TEST_DIALOG_LOG: every dialog, shown or answered by a seam, is appended here as one JSON line.
  std::optional<QString> dialogLog;
  // DOVRIKA_TEST_OPEN_FOLDER_LOG: instead of starting the file manager, append the folder to this file.
  std::optional<QString> openFolderLog;
  // DOVRIKA_TEST_DOWNLOAD_DIR: downloads are saved into this folder without asking.
  std::optional<QString> downloadDir;
  // DOVRIKA_TEST_PRINT_PDF: printing writes this PDF file without a dialog.
  std::optional<QString> printPdf;

  static TestSeams fromEnvironment();
};

}  // namespace dovrika::app
