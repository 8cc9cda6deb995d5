#pragma once
#include <QWebEngineUrlSchemeHandler>

namespace dovrika::app {

inline constexpr char kScheme[] = "app";
inline constexpr char kStartUrl[] = "app://dovrika/index.html";

// Registers app:// with the engine; must run before the application object exists.
void registerAppScheme();

// Serves the three compiled-in files of the page and nothing else.
class SchemeHandler final : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override;
  // True when the page's files are in the program.
  static bool pageIsPresent();
};

}  // namespace dovrika::app
