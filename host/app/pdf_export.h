#pragma once
// Saving the page as a PDF document where the user chooses: the native save dialog, then the
// web view's print to PDF on A4 pages of the requested orientation and margins.
#include <functional>
#include <string>

#include <QObject>
#include <QString>

#include "pdf_request.h"

class QWebEnginePage;

namespace dovrika::app {

class Dialogs;

class PdfExport final : public QObject {
  Q_OBJECT

 public:
  // ok: `answer` is the JSON of the written path, or null when the dialog was cancelled;
  // otherwise the failure text.
  using Done = std::function<void(bool ok, const std::string& answer)>;

  PdfExport(QWebEnginePage& page, Dialogs& dialogs, QObject* parent = nullptr);

  // One save at a time; the bridge answers requests one after another.
  void save(const PdfRequest& request, Done done);

 private:
  QWebEnginePage& page_;
  Dialogs& dialogs_;
};

}  // namespace dovrika::app
