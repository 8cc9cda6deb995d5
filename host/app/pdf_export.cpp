#include "pdf_export.h"

#include <QPageLayout>
#include <QPageSize>
#include <QWebEnginePage>

#include "core/json.h"
#include "dialogs.h"

namespace dovrika::app {
namespace {

constexpr char kFailed[] = "PDF datoteku nije bilo moguće spremiti.";

}  // namespace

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
  connect(
      &page_, &QWebEnginePage::pdfPrintingFinished, this,
      [path, done](const QString& written, bool success) {
        if (success && written == path)
          done(true, core::quoteJson(path.toStdString()));
        else
          done(false, kFailed);
      },
      Qt::SingleShotConnection);
  const double m = request.marginMillimetres;
  page_.printToPdf(path, QPageLayout(QPageSize(QPageSize::A4), request.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(m, m, m, m), QPageLayout::Millimeter));
}

}  // namespace dovrika::app
