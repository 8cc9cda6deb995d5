// The main window's page: navigation kept within app://, the bridge only there, and the page's
// alerts and console messages handed to the host.
#include "web_page.h"

#include <QLoggingCategory>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "dialogs.h"
#include "host_log.h"
#include "scheme_handler.h"

namespace dovrika::app {
namespace {

// The page's console: a failure the page catches and only reports there still leaves a line.
Q_LOGGING_CATEGORY(pageLog, "dovrika.page", QtInfoMsg)

bool isAppUrl(const QUrl& url) { return url.scheme() == QLatin1String(kScheme) && url.host() == "dovrika"; }

bool isPagePath(const QString& path) { return path.isEmpty() || path == "/" || path == "/index.html"; }

}  // namespace

WebPage::WebPage(QWebEngineProfile* profile, QWebChannel* channel, Dialogs& dialogs, const QString& bridgeScript,
                 QObject* parent)
    : QWebEnginePage(profile, parent), channel_(channel), dialogs_(dialogs) {
  QWebEngineScript script;
  script.setName(QStringLiteral("dovrika-host"));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  script.setSourceCode(bridgeScript);
  scripts().insert(script);
  connect(this, &QWebEnginePage::urlChanged, this, &WebPage::exposeChannelFor);
}

void WebPage::exposeChannelFor(const QUrl& url) {
  if (isAppUrl(url)) {
    if (webChannel() != channel_) setWebChannel(channel_, QWebEngineScript::MainWorld);
    return;
  }
  if (webChannel()) setWebChannel(nullptr);
  // about:blank and data: addresses never ask acceptNavigationRequest; such a page would be a
  // blank window without the bridge, so the page comes back.
  if (!url.isEmpty()) {
    qCWarning(hostLog) << "the page left app:// for" << url.scheme() << "and is loaded again";
    QMetaObject::invokeMethod(this, [this] { load(QUrl(QString::fromLatin1(kStartUrl))); }, Qt::QueuedConnection);
  }
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
  if (!isAppUrl(url)) return false;
  if (isMainFrame && !isPagePath(url.path())) {
    // A mistyped or stale address would leave a blank window without the bridge: show the page.
    QMetaObject::invokeMethod(this, [this] { load(QUrl(QString::fromLatin1(kStartUrl))); }, Qt::QueuedConnection);
    return false;
  }
  if (isMainFrame) exposeChannelFor(url);
  return true;
}

void WebPage::javaScriptAlert(const QUrl&, const QString& text) { dialogs_.message(text, MessageOptions{}); }

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                       const QString& sourceId) {
  const QString where = sourceId.isEmpty() ? QString() : QStringLiteral(" (%1:%2)").arg(sourceId).arg(lineNumber);
  if (level == InfoMessageLevel)
    qCInfo(pageLog).noquote() << message + where;
  else
    qCWarning(pageLog).noquote() << message + where;
}

}  // namespace dovrika::app
