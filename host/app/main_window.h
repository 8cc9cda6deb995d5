#pragma once
#include <memory>

#include <QMainWindow>
#include <QWebEnginePage>

#include "core/clock.h"
#include "core/commands.h"
#include "answer_store.h"
#include "dialogs.h"
#include "test_seams.h"

class QCloseEvent;
class QPrinter;
class QTimer;
class QWebChannel;
class QWebEngineDownloadRequest;
class QWebEngineProfile;
class QWebEngineView;

namespace dovrika::app {

class Bridge;
class PdfExport;
class WebPage;

// The one window of the application, with the page and everything the page reaches.
class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // `dataDirectory` is the one resolved at start; `bridgeScript` is the page's (bridge_script.h).
  MainWindow(const TestSeams& seams, const core::DataDirectory& dataDirectory, const QString& bridgeScript);
  ~MainWindow() override;

  // Shows the window in front of the others, also when it was minimised.
  void bringToFront();
 protected:
  // The page may still be saving the office's last change: it is asked before the window closes.
  void closeEvent(QCloseEvent* event) override;

 private:
  void askPageToClose();
  void pageProcessEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);
  void pageLoaded(bool ok);
  void print();
  void download(QWebEngineDownloadRequest* request);

  TestSeams seams_;
  core::SystemClock clock_;
  Dialogs dialogs_;
  AnswerStore answers_;
  std::unique_ptr<core::CommandTable> commands_;
  QWebEngineProfile* profile_ = nullptr;
  QWebChannel* channel_ = nullptr;
  Bridge* bridge_ = nullptr;
  PdfExport* pdfExport_ = nullptr;
  WebPage* page_ = nullptr;
  QWebEngineView* view_ = nullptr;
  std::unique_ptr<QPrinter> printer_;
  bool askingPage_ = false;
  bool closeAgreed_ = false;
  // The page's process died and the page is being loaded again.
  bool reloadingAfterCrash_ = false;
  // It died again before the page came back: nothing is loaded any more.
  bool pageLost_ = false;
  QTimer* silence_ = nullptr;
  int silentTicks_ = 0;
};

}  // namespace dovrika::app
