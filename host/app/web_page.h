#pragma once
#include <QWebEnginePage>

class QWebChannel;

namespace dovrika::app {

class Dialogs;

// The page of the main window: stays within app://, and gets the host bridge only there. A
// navigation to any other app:// address than the page's own loads the page.
class WebPage final : public QWebEnginePage {
  Q_OBJECT

 public:
  // `bridgeScript` defines window.dovrikaHost before any script of the page runs (bridge_script.h).
  WebPage(QWebEngineProfile* profile, QWebChannel* channel, Dialogs& dialogs, const QString& bridgeScript,
          QObject* parent = nullptr);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  void javaScriptAlert(const QUrl& securityOrigin, const QString& text) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                const QString& sourceId) override;

 private:
  void exposeChannelFor(const QUrl& url);

  QWebChannel* channel_;
  Dialogs& dialogs_;
};

}  // namespace dovrika::app
