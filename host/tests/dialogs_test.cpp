// The native message box as the page's confirmations and alerts show it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "app/dialogs.h"

namespace dovrika {
namespace {

TEST(MessageBox, ShowsMarkupFromTheRegisterAsPlainText) {
  // Qt's automatic text format would take this for rich text and show a link and bold type.
  const QString text = R"(Obrisati zaposlenika <a href="https://example.com/x">Ana</a> <b>Horvat</b>?)";
  auto box = app::buildMessageBox(nullptr, text, {"", "warning", "Obriši", "Odustani"});
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  // This is the name Qt itself gives the label, so the check covers the widget that is really
  // shown.
  const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text(), text);
  EXPECT_FALSE(label->openExternalLinks());
  EXPECT_EQ(box->windowTitle(), "ORVENTA Dovrika");
  EXPECT_EQ(box->icon(), QMessageBox::Warning);
  QStringList labels;
  for (QAbstractButton* button : box->buttons()) labels << button->text();
  // The order of the buttons depends on the platform.
  labels.sort();
  EXPECT_EQ(labels, (QStringList{"Obriši", "Odustani"}));
  // Pressing Escape must count as declining.
  EXPECT_EQ(box->escapeButton()->text(), "Odustani");
}

TEST(MessageBox, AnAlertHasOneOkButton) {
  auto box = app::buildMessageBox(nullptr, "<i>Spremljeno</i>", {});
  // ASSERT, because the lines below index the first button.
  ASSERT_EQ(box->buttons().size(), 1);
  EXPECT_EQ(box->buttons()[0]->text(), "U redu");
  EXPECT_EQ(box->escapeButton(), box->buttons()[0]);
}

}  // namespace
}  // namespace dovrika
