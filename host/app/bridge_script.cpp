// Puts the injected script together from the web channel's client and the compiled-in bridge.
#include "bridge_script.h"

#include <QFile>

#include "bridge.h"
#include "host_log.h"

namespace dovrika::app {
namespace {

constexpr char kBridgeScriptPath[] = ":/dovrika/bridge_script.js";

// An empty script would leave a page without window.dovrikaHost that only fails later.
core::Result<QString> readScript(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qCCritical(hostLog).noquote() << "the script" << path << "cannot be read:" << file.errorString();
    return core::fail("the script " + path.toStdString() + " cannot be read: " + file.errorString().toStdString());
  }
  const QByteArray text = file.readAll();
  if (text.isEmpty()) {
    qCCritical(hostLog).noquote() << "the script" << path << "is empty";
    return core::fail("the script " + path.toStdString() + " is empty");
  }
  return QString::fromUtf8(text);
}

}  // namespace

core::Result<QString> bridgeScriptSource(const QString& channelScriptPath) {
  auto channel = readScript(channelScriptPath);
  if (!channel) return channel.failure();
  auto bridge = readScript(QString::fromLatin1(kBridgeScriptPath));
  if (!bridge) return bridge.failure();
  return *channel + QLatin1Char('\n') + *bridge +
         QStringLiteral("({ inlineLimit: %1, sliceLimit: %2 });\n").arg(kInlineTextLimit).arg(kTransferSliceLimit);
}

}  // namespace dovrika::app
