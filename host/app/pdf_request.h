#pragma once
// What the page asks of a PDF save: the proposed file name, the orientation and the margins;
// and the texts of a save that failed.
#include <QString>

namespace dovrika::app {

inline constexpr char kPdfSaveFailed[] = "PDF datoteku nije bilo moguće spremiti.";
inline constexpr char kPdfPrintUnfinished[] = "PDF datoteku nije bilo moguće spremiti: ispis nije završio na vrijeme.";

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

}  // namespace dovrika::app
