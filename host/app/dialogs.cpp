/*
 * Asks the user for a folder, an answer to a message or a save path. The three calls run alike: a
 * set seam supplies the answer, otherwise a native dialog blocks the caller until it ends; then
 * question and answer go to the dialog log and the answer is returned.
 */
#include "dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "host_log.h"

namespace dovrika::app {
namespace {

// A cancelled dialog is logged with a JSON null as its answer.
QJsonValue textOrNull(const std::optional<QString>& text) { return text ? QJsonValue(*text) : QJsonValue(); }

// Shared by the box and by message(), so the label returned is the one on the button.
QString okLabelOf(const MessageOptions& options) {
  return options.okLabel.isEmpty() ? QStringLiteral("U redu") : options.okLabel;
}

}  // namespace

std::unique_ptr<QMessageBox> buildMessageBox(QWidget* parent, const QString& text, const MessageOptions& options) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(options.title.isEmpty() ? QStringLiteral("ORVENTA Dovrika") : options.title);
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  // QMessageBox lets its label open links by itself. The label is found by Qt's internal object
  // name, hence the null check.
  if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setOpenExternalLinks(false);
  box->setIcon(options.kind == "warning" ? QMessageBox::Warning
               : options.kind == "error" ? QMessageBox::Critical
               : options.kind == "info"  ? QMessageBox::Information
                                         : QMessageBox::NoIcon);
  QPushButton* ok = box->addButton(okLabelOf(options), QMessageBox::AcceptRole);
  QPushButton* cancel =
      options.cancelLabel.isEmpty() ? nullptr : box->addButton(options.cancelLabel, QMessageBox::RejectRole);
  box->setDefaultButton(ok);
  // Escape, or closing the box, counts as cancel; with a single button it counts as OK.
  box->setEscapeButton(cancel ? cancel : ok);
  return box;
}

void Dialogs::log(const QJsonObject& entry) const {
  if (!seams_.dialogLog) return;
  QFile log(*seams_.dialogLog);
  // A log that cannot be opened costs only a warning; the dialog's answer still reaches the
  // caller.
  if (!log.open(QIODevice::Append)) {
    qCWarning(hostLog) << "dialog log not written:" << log.errorString();
    return;
  }
  log.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + "\n");
}

std::optional<QString> Dialogs::chooseFolder(const QString& title) {
  std::optional<QString> chosen;
  if (seams_.folder) {
    if (*seams_.folder != "cancel") chosen = *seams_.folder;
  } else {
    const QString folder = QFileDialog::getExistingDirectory(parent_, title, QString(), QFileDialog::ShowDirsOnly);
    // Qt returns an empty string on cancel, which becomes an empty optional here.
    if (!folder.isEmpty()) chosen = folder;
  }
  log({{"dialog", "folder"}, {"title", title}, {"answer", textOrNull(chosen)}});
  return chosen;
}

QString Dialogs::message(const QString& text, const MessageOptions& options) {
  const QString okLabel = okLabelOf(options);
  const bool twoButtons = !options.cancelLabel.isEmpty();
  QString answer;
  if (seams_.messageAnswer) {
    // A box without a cancel label cannot be cancelled, so the seam's "cancel" then yields the OK
    // label.
    answer = (*seams_.messageAnswer == "cancel" && twoButtons) ? options.cancelLabel : okLabel;
  } else {
    auto box = buildMessageBox(parent_, text, options);
    // Runs inside exec(), once the box is shown and waits for the office's answer.
    QTimer::singleShot(0, box.get(), [shown = box.get()] {
      if (shown->isVisible()) qCDebug(dialogLog).noquote() << "message box on screen:" << shown->windowTitle();
    });
    box->exec();
    // With one button the escape button is OK itself; without the twoButtons test, pressing it
    // would return the empty cancel label.
    answer = (twoButtons && box->clickedButton() == box->escapeButton()) ? options.cancelLabel : okLabel;
  }
  log({{"dialog", "message"}, {"text", text}, {"title", options.title}, {"kind", options.kind},
       {"okLabel", okLabel}, {"cancelLabel", options.cancelLabel}, {"answer", answer}});
  return answer;
}

std::optional<std::string> Dialogs::saveFile(const core::SaveDialogRequest& request) {
  const QString title = QString::fromStdString(request.title);
  const QString suggested = QString::fromStdString(request.suggestedName);
  // "PDF dokument" with extension "pdf" gives "PDF dokument (*.pdf)".
  const QString filter =
      QString::fromStdString(request.filterName) + " (*." + QString::fromStdString(request.extension) + ")";
  std::optional<QString> chosen;
  if (seams_.savePath) {
    if (*seams_.savePath != "cancel") chosen = *seams_.savePath;
  } else {
    const QString path = QFileDialog::getSaveFileName(parent_, title, suggested, filter);
    if (!path.isEmpty()) chosen = path;
  }
  log({{"dialog", "save"}, {"title", title}, {"suggestedName", suggested}, {"filter", filter},
       {"answer", textOrNull(chosen)}});
  if (!chosen) return std::nullopt;
  return chosen->toStdString();
}

}  // namespace dovrika::app
