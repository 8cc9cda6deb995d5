#pragma once
// The native dialogs the page and the commands use. Where a test seam is set, the seam answers
// and no dialog is shown; every dialog is logged when the dialog log seam is set.
#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "core/commands.h"
#include "test_seams.h"

class QJsonObject;
class QMessageBox;
class QWidget;

namespace dovrika::app {

struct MessageOptions {
  QString title;
  QString kind;
  QString okLabel;
  QString cancelLabel;  // empty: a single OK button
};

// The message box as it is shown. Every text in it is plain text: confirmations quote names
// from the register, which must never render as markup or open a link.
std::unique_ptr<QMessageBox> buildMessageBox(QWidget* parent, const QString& text, const MessageOptions& options);

class Dialogs {
 public:
  explicit Dialogs(QWidget* parent, TestSeams seams = {}) : parent_(parent), seams_(std::move(seams)) {}

  std::optional<QString> chooseFolder(const QString& title);
  QString message(const QString& text, const MessageOptions& options);
  std::optional<std::string> saveFile(const core::SaveDialogRequest& request);

 private:
  void log(const QJsonObject& entry) const;

  QWidget* parent_;
  TestSeams seams_;
};

}  // namespace dovrika::app
