#include "dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>

namespace dovrika::app {
namespace {

std::optional<QString> seam(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qEnvironmentVariable(name);
}

void logDialog(const QJsonObject& entry) {
  const auto file = seam("DOVRIKA_TEST_DIALOG_LOG");
  if (!file) return;
  QFile log(*file);
  if (log.open(QIODevice::Append)) log.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + "\n");
}

QJsonValue textOrNull(const std::optional<QString>& text) { return text ? QJsonValue(*text) : QJsonValue(); }

}  // namespace

std::optional<QString> Dialogs::chooseFolder(const QString& title) {
  std::optional<QString> chosen;
  if (auto answer = seam("DOVRIKA_TEST_FOLDER")) {
    if (*answer != "cancel") chosen = *answer;
  } else {
    const QString folder = QFileDialog::getExistingDirectory(parent_, title, QString(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty()) chosen = folder;
  }
  logDialog({{"dialog", "folder"}, {"title", title}, {"answer", textOrNull(chosen)}});
  return chosen;
}

QString Dialogs::message(const QString& text, const MessageOptions& options) {
  const QString okLabel = options.okLabel.isEmpty() ? QStringLiteral("U redu") : options.okLabel;
  const bool twoButtons = !options.cancelLabel.isEmpty();
  QString answer;
  if (auto seamAnswer = seam("DOVRIKA_TEST_MESSAGE_ANSWER")) {
    answer = (*seamAnswer == "cancel" && twoButtons) ? options.cancelLabel : okLabel;
  } else {
    QMessageBox box(parent_);
    box.setWindowTitle(options.title.isEmpty() ? QStringLiteral("ORVENTA Dovrika") : options.title);
    box.setText(text);
    box.setIcon(options.kind == "warning" ? QMessageBox::Warning
                : options.kind == "error" ? QMessageBox::Critical
                : options.kind == "info"  ? QMessageBox::Information
                                          : QMessageBox::NoIcon);
    QPushButton* ok = box.addButton(okLabel, QMessageBox::AcceptRole);
    QPushButton* cancel = twoButtons ? box.addButton(options.cancelLabel, QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel ? cancel : ok);
    box.exec();
    answer = (cancel && box.clickedButton() == cancel) ? options.cancelLabel : okLabel;
  }
  logDialog({{"dialog", "message"}, {"text", text}, {"title", options.title}, {"kind", options.kind},
             {"okLabel", okLabel}, {"cancelLabel", options.cancelLabel}, {"answer", answer}});
  return answer;
}

std::optional<std::string> Dialogs::saveFile(const core::SaveDialogRequest& request) {
  const QString title = QString::fromStdString(request.title);
  const QString suggested = QString::fromStdString(request.suggestedName);
  const QString filter =
      QString::fromStdString(request.filterName) + " (*." + QString::fromStdString(request.extension) + ")";
  std::optional<QString> chosen;
  if (auto answer = seam("DOVRIKA_TEST_SAVE_PATH")) {
    if (*answer != "cancel") chosen = *answer;
  } else {
    const QString path = QFileDialog::getSaveFileName(parent_, title, suggested, filter);
    if (!path.isEmpty()) chosen = path;
  }
  logDialog({{"dialog", "save"}, {"title", title}, {"suggestedName", suggested}, {"filter", filter},
             {"answer", textOrNull(chosen)}});
  if (!chosen) return std::nullopt;
  return chosen->toStdString();
}

}  // namespace dovrika::app
