// The PDF save: the native save dialog, then the web view's print to the chosen file.
#include "pdf_export.h"

#include <memory>

#include <QPageLayout>
#include <QPageSize>
#include <QWebEnginePage>

#include "core/json.h"
#include "dialogs.h"

namespace dovrika::app {

PdfExport::PdfExport(QWebEnginePage& page, Dialogs& dialogs, QObject* parent)
    : QObject(parent), page_(page), dialogs_(dialogs) {}

void PdfExport::save(const PdfRequest& request, Done done) {
  const core::SaveDialogRequest dialog{"Spremi PDF dokument", request.suggestedName.toStdString(), "PDF dokument", "pdf"};
  const auto chosen = dialogs_.saveFile(dialog);
  if (!chosen) {
    done(true, "null");
    return;
  }
  const QString path = withPdfExtension(QString::fromStdString(*chosen));
  // Only this file's end answers: a print the bridge gave up waiting for may still finish later.
  auto finished = std::make_shared<QMetaObject::Connection>();
  *finished = connect(&page_, &QWebEnginePage::pdfPrintingFinished, this,
                      [path, done, finished](const QString& written, bool success) {
                        if (written != path) return;
                        QObject::disconnect(*finished);
                        if (success)
                          done(true, core::quoteJson(path.toStdString()));
                        else
                          done(false, kPdfSaveFailed);
                      });
  const double m = request.marginMillimetres;
  page_.printToPdf(path, QPageLayout(QPageSize(QPageSize::A4), request.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(m, m, m, m), QPageLayout::Millimeter));
}

}  // namespace dovrika::app
