#pragma once
// Saving the page as a PDF document where the user chooses: the native save dialog, then the
// web view's print to PDF with the page's own print rules (A4, named page rules of the page).
#include <functional>
#include <string>

#include <QObject>
#include <QString>

class QWebEnginePage;

namespace dovrika::app {

class Dialogs;

struct PdfRequest {
  QString suggestedName;
  bool landscape = false;
  // Qt WebEngine prints into the layout's margins and leaves the page's @page margins aside.
  double marginMillimetres = 10;
};

// Reads the page's options text ({"suggestedName", "landscape", "marginMillimetres"}); damaged text
// or values out of range read as the defaults.
PdfRequest readPdfRequest(const QString& optionsJson);

// The chosen path with ".pdf" added when its file name has no extension.
QString withPdfExtension(const QString& path);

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
