// What the page asks of a PDF save, read from its options text.
#include <gtest/gtest.h>

#include "app/pdf_request.h"

namespace dovrika {
namespace {

TEST(PdfRequest, ReadsTheNameTheOrientationAndTheMargins) {
  const auto request = app::readPdfRequest(R"({"suggestedName":"ORVENTA_sick_2026.pdf","landscape":true,"marginMillimetres":8})");
  EXPECT_EQ(request.suggestedName, "ORVENTA_sick_2026.pdf");
  EXPECT_TRUE(request.landscape);
  EXPECT_DOUBLE_EQ(request.marginMillimetres, 8);
}

// Options that cannot be used are no error. The texts are an empty one, one that is not JSON, an
// array instead of an object, and an object whose members are each wrong: a number as name, a
// string as flag and a margin of 500.
TEST(PdfRequest, ReadsDamagedOrOutOfRangeOptionsAsPortraitWithTenMillimetres) {
  for (const char* text : {"", "not json", "[]", R"({"suggestedName":7,"landscape":"yes","marginMillimetres":500})"}) {
    const auto request = app::readPdfRequest(QString::fromUtf8(text));
    EXPECT_TRUE(request.suggestedName.isEmpty()) << text;
    EXPECT_FALSE(request.landscape) << text;
    EXPECT_DOUBLE_EQ(request.marginMillimetres, 10) << text;
  }
}

// An extension already there is kept, even .txt. Only the last part of the path counts, so the dot
// in the folder mapa.v2 does not pass for one.
TEST(PdfRequest, AddsThePdfExtensionOnlyToANameWithout) {
  EXPECT_EQ(app::withPdfExtension("/tmp/karton"), "/tmp/karton.pdf");
  EXPECT_EQ(app::withPdfExtension("/tmp/karton.pdf"), "/tmp/karton.pdf");
  EXPECT_EQ(app::withPdfExtension("/tmp/karton.txt"), "/tmp/karton.txt");
  EXPECT_EQ(app::withPdfExtension("/tmp/mapa.v2/karton"), "/tmp/mapa.v2/karton.pdf");
}

}  // namespace
}  // namespace dovrika
