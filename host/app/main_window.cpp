#include "main_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "bridge.h"
#include "pdf_export.h"
#include "core/json.h"
#include "core/platform.h"
#include "host_log.h"
#include "scheme_handler.h"
#include "web_page.h"

namespace dovrika::app {
namespace {

// With the seam set, the folder the file manager would show is appended to the log instead.
core::FolderOpener folderOpener(const TestSeams& seams) {
  if (!seams.openFolderLog) return core::platform::openInFileManager;
  const QString logPath = *seams.openFolderLog;
  return [logPath](const std::filesystem::path& folder) -> core::Status {
    QFile log(logPath);
    if (!log.open(QIODevice::Append)) return core::fail(log.errorString().toStdString());
    log.write(QByteArray::fromStdString(core::platform::pathText(folder)) + "\n");
    return core::Done{};
  };
}

// The web view's own storage (indexed database, local storage, cookies) lives in the data
// directory, so that a set DOVRIKA_DATA_DIR keeps one instance's data apart from another's.
QWebEngineProfile* createProfile(const core::DataDirectory& dataDirectory, QObject* parent) {
  auto folder = dataDirectory.ensure();
  if (!folder) {
    // Off the record; the commands report the cause to the page.
    qCWarning(hostLog) << "web view storage kept in memory:" << QString::fromStdString(folder.error());
    return new QWebEngineProfile(parent);
  }
  auto* profile = new QWebEngineProfile(QStringLiteral("dovrika"), parent);
  const QString storage = QString::fromStdString(core::platform::pathText(*folder / "webview"));
  profile->setPersistentStoragePath(storage);
  profile->setCachePath(storage + "/cache");
  profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
  return profile;
}

// The page answers "wait" while it finishes a save, "close" once the host has answered it, and
// "stay" when the office chose to keep the window open; a page without the hook has nothing to save.
constexpr char kCloseRequest[] =
    "typeof window.__dovrikaCloseRequest === 'function' ? String(window.__dovrikaCloseRequest()) : 'close'";
constexpr int kClosePollMs = 100;
// A page that does not answer at all (hung, or gone) must not keep the window open for ever.
// Counted in ticks of the event loop, so that time the thread spends in a command (a database
// waiting for a lock) is not taken for silence of the page.
constexpr int kSilenceTickMs = 500;
constexpr int kMostSilentTicks = 20;

// Told after the page's process died and the page was loaded again; the page's alert shows it in
// the interface language.
constexpr char kPageReloadedNotice[] =
    "Prikaz programa neočekivano se prekinuo pa je ponovno učitan. Provjerite je li zadnja promjena spremljena; "
    "ako nije, unesite je ponovno.";
// When the page's process dies again before the page came back.
constexpr char kPageLostNotice[] =
    "Prikaz programa neočekivano se prekinuo i ne može se ponovno učitati. Zatvorite program i pokrenite ga ponovno.";

}  // namespace

MainWindow::MainWindow(const TestSeams& seams, const core::DataDirectory& dataDirectory, const QString& bridgeScript)
    : seams_(seams), dialogs_(this, seams) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(QStringLiteral("ORVENTA Dovrika"));

  commands_ = std::make_unique<core::CommandTable>(core::HostServices{
      dataDirectory, &clock_,
      [this](const core::SaveDialogRequest& request) { return dialogs_.saveFile(request); }, folderOpener(seams_),
      core::Durability::Full});

  profile_ = createProfile(dataDirectory, this);
  profile_->installUrlSchemeHandler(kScheme, new SchemeHandler(answers_, profile_));
  connect(profile_, &QWebEngineProfile::downloadRequested, this, &MainWindow::download);

  channel_ = new QWebChannel(this);
  view_ = new QWebEngineView(this);
  page_ = new WebPage(profile_, channel_, dialogs_, bridgeScript, view_);
  bridge_ = new Bridge(
      *commands_, dialogs_, answers_,
      [page = page_](const QString& script, std::function<void(const QVariant&)> done) {
        page->runJavaScript(script, QWebEngineScript::MainWorld, [done](const QVariant& value) { done(value); });
      },
      this);
  pdfExport_ = new PdfExport(*page_, dialogs_, this);
  bridge_->setPdfSaver([pdf = pdfExport_](const QString& options, PdfExport::Done done) {
    pdf->save(readPdfRequest(options), std::move(done));
  });
  channel_->registerObject(QStringLiteral("dovrikaBridge"), bridge_);
  page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  page_->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  view_->setPage(page_);
  connect(page_, &QWebEnginePage::printRequested, this, &MainWindow::print);
  connect(page_, &QWebEnginePage::loadStarted, this, [this] { answers_.clear(); });
  connect(page_, &QWebEnginePage::renderProcessTerminated, this, &MainWindow::pageProcessEnded);
  connect(page_, &QWebEnginePage::loadFinished, this, &MainWindow::pageLoaded);
  setCentralWidget(view_);

  setMinimumSize(1050, 700);
  resize(1440, 900);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));

  view_->load(QUrl(QString::fromLatin1(kStartUrl)));
  view_->setFocus();
  // This window holds the data directory: what a killed write of an earlier run left goes now.
  QTimer::singleShot(0, this, [this] { commands_->removeLeftoversOfEarlierRuns(); });
}

MainWindow::~MainWindow() {
  // The page must go before its profile.
  delete view_;
  view_ = nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A page without its process answers no question.
  if (closeAgreed_ || pageLost_) {
    event->accept();
    return;
  }
  event->ignore();
  if (askingPage_) return;
  askingPage_ = true;
  silentTicks_ = 0;
  if (!silence_) {
    silence_ = new QTimer(this);
    silence_->setInterval(kSilenceTickMs);
    connect(silence_, &QTimer::timeout, this, [this] {
      if (++silentTicks_ < kMostSilentTicks) return;
      silence_->stop();
      closeAgreed_ = true;
      close();
    });
  }
  silence_->start();
  askPageToClose();
}

void MainWindow::askPageToClose() {
  page_->runJavaScript(QString::fromLatin1(kCloseRequest), QWebEngineScript::MainWorld, [this](const QVariant& value) {
    if (closeAgreed_) return;
    silentTicks_ = 0;
    const QString answer = value.toString();
    if (answer == QLatin1String("wait")) {
      // Commands keep being answered meanwhile: this thread only waits between two questions.
      QTimer::singleShot(kClosePollMs, this, &MainWindow::askPageToClose);
      return;
    }
    askingPage_ = false;
    silence_->stop();
    if (answer == QLatin1String("stay")) return;
    closeAgreed_ = true;
    close();
  });
}

// Without its process the page is blank, answers no question and stores nothing: it is loaded
// again, and brings the register back from the host and its own held changes.
void MainWindow::pageProcessEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
  qCWarning(hostLog) << "the page's process ended:" << status << "exit code" << exitCode;
  answers_.clear();
  bridge_->pageGone();
  if (askingPage_) {
    // Closing: nobody is left to answer the close question.
    silence_->stop();
    closeAgreed_ = true;
    QTimer::singleShot(0, this, &MainWindow::close);
    return;
  }
  if (reloadingAfterCrash_) {
    qCWarning(hostLog) << "the page's process ended again before the page came back; not loaded once more";
    pageLost_ = true;
    QTimer::singleShot(0, this, [this] {
      dialogs_.message(QString::fromUtf8(kPageLostNotice), MessageOptions{{}, QStringLiteral("warning"), {}, {}});
    });
    return;
  }
  reloadingAfterCrash_ = true;
  QTimer::singleShot(0, this, [this] { view_->load(QUrl(QString::fromLatin1(kStartUrl))); });
}

void MainWindow::pageLoaded(bool ok) {
  if (!reloadingAfterCrash_ || !ok) return;
  reloadingAfterCrash_ = false;
  qCInfo(hostLog) << "the page was loaded again after its process ended";
  page_->runJavaScript(QStringLiteral("window.alert(%1)").arg(QString::fromStdString(core::quoteJson(kPageReloadedNotice))),
                       QWebEngineScript::MainWorld);
}

void MainWindow::print() {
  if (seams_.printPdf) {
    page_->printToPdf(*seams_.printPdf,
                      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    return;
  }
  if (printer_) return;  // one print job at a time
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Portrait);
  printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  QPrintDialog dialog(printer.get(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  printer_ = std::move(printer);
  connect(
      view_, &QWebEngineView::printFinished, this,
      [this](bool printed) {
        if (!printed) qCWarning(hostLog) << "the page could not be printed";
        printer_.reset();
      },
      Qt::SingleShotConnection);
  view_->print(printer_.get());
}

void MainWindow::bringToFront() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

// Register files the page offers for download are saved where the user chooses.
void MainWindow::download(QWebEngineDownloadRequest* request) {
  QString path;
  if (seams_.downloadDir) {
    path = *seams_.downloadDir + "/" + request->downloadFileName();
  } else {
    path = QFileDialog::getSaveFileName(this, QStringLiteral("Spremi datoteku"), request->downloadFileName());
  }
  if (path.isEmpty()) {
    request->cancel();
    return;
  }
  const QFileInfo target(path);
  request->setDownloadDirectory(target.absolutePath());
  request->setDownloadFileName(target.fileName());
  request->accept();
}

}  // namespace dovrika::app
