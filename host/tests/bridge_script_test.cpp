// The script the page gets before its own: put together from the channel's client and the
// compiled-in bridge, or refused with a logged reason when a part cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QtGlobal>

#include "app/bridge.h"
#include "app/bridge_script.h"
#include "test_support.h"

namespace dovrika {
namespace {

// The messages Qt logs while it lives, as "category: text".
class CapturedQtLog {
 public:
  CapturedQtLog() {
    lines_ = &lines;
    // Qt takes a plain function pointer here, so the lambda can capture nothing and reaches the
    // vector through the static lines_, which the constructor has to set first.
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
      lines_->push_back(QString::fromLatin1(context.category) + ": " + text);
    });
  }
  ~CapturedQtLog() {
    // The earlier handler goes back before lines_ is cleared; the other way round, a message
    // logged in between would go through a null pointer.
    qInstallMessageHandler(previous_);
    lines_ = nullptr;
  }
  bool mentions(const QString& text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(text); });
  }

  std::vector<QString> lines;

 private:
  // Shared by the whole class, so only one capture may live at a time: a second would take over
  // the pointer and null it when it ends.
  static inline std::vector<QString>* lines_ = nullptr;
  QtMessageHandler previous_;
};

TEST(BridgeScript, PutsTheChannelClientFirstAndCallsTheBridgeWithItsLimits) {
  test::TempDir temp;
  const auto channel = temp.path() / "qwebchannel.js";
  test::writeText(channel, "var channelClient = 1;");
  const auto script = app::bridgeScriptSource(QString::fromStdString(channel.string()));
  // Stops the test here on a refusal, since the checks below read the script through the result.
  ASSERT_TRUE(script.ok()) << script.error();
  EXPECT_TRUE(script->startsWith("var channelClient = 1;\n// The host's bridge on the page"));
  EXPECT_NE(script->indexOf("Object.defineProperty(window, 'dovrikaHost'"), -1);
  // The limits compiled into the host must reach the page as the bridge's arguments, %1 filled
  // before %2.
  EXPECT_TRUE(script->endsWith(QStringLiteral("})\n({ inlineLimit: %1, sliceLimit: %2 });\n")
                                   .arg(app::kInlineTextLimit)
                                   .arg(app::kTransferSliceLimit)));
}

TEST(BridgeScript, RefusesAndLogsWhenTheChannelClientCannotBeRead) {
  test::TempDir temp;
  const QString missing = QString::fromStdString((temp.path() / "missing.js").string());
  // Starts listening before the call, because the refusal is logged while the script is being
  // built.
  CapturedQtLog log;
  const auto script = app::bridgeScriptSource(missing);
  ASSERT_FALSE(script.ok());
  EXPECT_NE(script.error().find(missing.toStdString() + " cannot be read"), std::string::npos) << script.error();
  EXPECT_TRUE(log.mentions("dovrika.host: the script " + missing + " cannot be read"));
}

TEST(BridgeScript, RefusesAnEmptyChannelClient) {
  test::TempDir temp;
  const auto empty = temp.path() / "qwebchannel.js";
  // This file exists, unlike the missing one above, so the refusal has to come from its lack of
  // content.
  test::writeText(empty, "");
  CapturedQtLog log;
  const auto script = app::bridgeScriptSource(QString::fromStdString(empty.string()));
  ASSERT_FALSE(script.ok());
  EXPECT_NE(script.error().find("is empty"), std::string::npos) << script.error();
  EXPECT_TRUE(log.mentions("is empty"));
}

}  // namespace
}  // namespace dovrika
