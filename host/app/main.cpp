#include <cstdio>
#include <exception>

#include <QApplication>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "main_window.h"
#include "scheme_handler.h"

namespace {

int failToStart(const char* cause) {
  std::fprintf(stderr, "nije moguće pokrenuti ORVENTA aplikaciju: %s\n", cause);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
#ifdef Q_OS_LINUX
    // Chromium refuses to run its sandbox as root (containers, CI); only then is it switched off.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
      qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    dovrika::app::registerAppScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORVENTA Dovrika"));
    QApplication::setApplicationVersion(QStringLiteral(DOVRIKA_VERSION));
    QApplication::setOrganizationDomain(QStringLiteral("orventa.hr"));
    if (!dovrika::app::SchemeHandler::pageIsPresent()) return failToStart("the page is not compiled in");
    dovrika::app::MainWindow window;
    window.show();
    return application.exec();
  } catch (const std::exception& e) {
    return failToStart(e.what());
  }
}
