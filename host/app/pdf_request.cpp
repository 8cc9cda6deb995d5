/*
 * Reads the page's JSON options into a PdfRequest and completes the chosen file's name.
 */
#include "pdf_request.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace dovrika::app {

// Malformed JSON reads as an empty object; a margin of 41 is ignored and the default stays.
PdfRequest readPdfRequest(const QString& optionsJson) {
  const QJsonObject options = QJsonDocument::fromJson(optionsJson.toUtf8()).object();
  PdfRequest request;
  const QJsonValue name = options.value(QLatin1String("suggestedName"));
  if (name.isString()) request.suggestedName = name.toString();
  request.landscape = options.value(QLatin1String("landscape")).toBool(false);
  const double margin = options.value(QLatin1String("marginMillimetres")).toDouble(request.marginMillimetres);
  if (margin >= 0 && margin <= 40) request.marginMillimetres = margin;
  return request;
}

// "plan" becomes "plan.pdf"; "plan.txt" stays.
QString withPdfExtension(const QString& path) {
  return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".pdf") : path;
}

}  // namespace dovrika::app
