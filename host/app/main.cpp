// The program's start: the page's bridge, the data directory and its one window, then the event loop.
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include <QApplication>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#endif

#include "core/data_directory.h"
#include "core/platform.h"
#include "bridge_script.h"
#include "host_log.h"
#include "main_window.h"
#include "scheme_handler.h"
#include "single_instance.h"
#include "test_seams.h"

namespace {

#ifdef Q_OS_UNIX
// A session that ends (log-out, shutdown, a test) sends SIGTERM: close the window as the user
// would, so that the web view writes its storage to the disk before the process ends.
int signalPipe[2] = {-1, -1};

void onTerminate(int) {
  const char byte = 1;
  [[maybe_unused]] auto ignored = ::write(signalPipe[1], &byte, 1);
}

void quitOnTerminate(QApplication& application) {
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, &application, [] { QApplication::quit(); });
  struct sigaction action {};
  action.sa_handler = onTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
}
#endif

int failToStart(const char* cause) {
  std::fprintf(stderr, "nije moguće pokrenuti ORVENTA aplikaciju: %s\n", cause);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("ORVENTA Dovrika %s\n", DOVRIKA_VERSION);
    return 0;
  }
  try {
#ifdef Q_OS_LINUX
    // Chromium refuses to run its sandbox as root (containers, CI); only then is it switched off.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
      qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    // The page talks to nobody: WebRTC could still send UDP past the page's content policy.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --force-webrtc-ip-handling-policy=disable_non_proxied_udp");
    dovrika::app::registerAppScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORVENTA Dovrika"));
    QApplication::setApplicationVersion(QStringLiteral(DOVRIKA_VERSION));
    QApplication::setOrganizationDomain(QStringLiteral("orventa.hr"));
    if (!dovrika::app::SchemeHandler::pageIsPresent()) return failToStart("the page is not compiled in");
    // Without its bridge the page would start and fail at its first command.
    const auto bridgeScript = dovrika::app::bridgeScriptSource();
    if (!bridgeScript) return failToStart(bridgeScript.error().c_str());
#ifdef Q_OS_UNIX
    quitOnTerminate(application);
#endif
    dovrika::app::routeCoreLogToQt();
    // The data directory is resolved here, once, and handed to all that uses it. Without one
    // there is nothing to guard; the commands report why.
    auto dataDirectory = dovrika::core::DataDirectory::fromEnvironment();
    std::unique_ptr<dovrika::app::SingleInstance> instance;
    if (auto folder = dataDirectory.ensure()) {
      dataDirectory = dovrika::core::DataDirectory(*folder);
      instance = std::make_unique<dovrika::app::SingleInstance>(
          QString::fromStdString(dovrika::core::platform::pathText(*folder)));
      if (instance->claim() == dovrika::app::SingleInstance::Claim::AnotherRuns) {
        std::fprintf(stderr, "ORVENTA Dovrika je već otvorena za ove podatke; prikazan je njezin prozor.\n");
        return 0;
      }
    } else {
      qCWarning(dovrika::app::hostLog).noquote() << "no data directory:" << QString::fromStdString(folder.error());
    }
    dovrika::app::MainWindow window(dovrika::app::TestSeams::fromEnvironment(), dataDirectory, *bridgeScript);
    if (instance)
      QObject::connect(instance.get(), &dovrika::app::SingleInstance::showRequested, &window,
                       &dovrika::app::MainWindow::bringToFront);
    window.show();
    return application.exec();
  } catch (const std::exception& e) {
    return failToStart(e.what());
  }
}
