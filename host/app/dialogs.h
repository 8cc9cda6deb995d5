#pragma once
// The native dialogs the page and the commands use.
//
// Test seams (set only by the end-to-end tests; no dialog is shown when they are set):
//   DOVRIKA_TEST_SAVE_PATH      the save dialog "chooses" this path; "cancel" cancels it
//   DOVRIKA_TEST_FOLDER         the folder dialog "chooses" this folder; "cancel" cancels it
//   DOVRIKA_TEST_MESSAGE_ANSWER "ok" or "cancel": the message box answers that button's label
//   DOVRIKA_TEST_DIALOG_LOG     every dialog (shown or answered by a seam) is appended to this
//                               file as one JSON line
#include <optional>
#include <string>

#include <QString>

#include "core/commands.h"

class QWidget;

namespace dovrika::app {

struct MessageOptions {
  QString title;
  QString kind;
  QString okLabel;
  QString cancelLabel;  // empty: a single OK button
};

class Dialogs {
 public:
  explicit Dialogs(QWidget* parent) : parent_(parent) {}

  std::optional<QString> chooseFolder(const QString& title);
  QString message(const QString& text, const MessageOptions& options);
  std::optional<std::string> saveFile(const core::SaveDialogRequest& request);

 private:
  QWidget* parent_;
};

}  // namespace dovrika::app
