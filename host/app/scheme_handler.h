#pragma once
#include <QWebEngineUrlSchemeHandler>

#include "answer_store.h"

namespace dovrika::app {

inline constexpr char kScheme[] = "app";
inline constexpr char kStartUrl[] = "app://dovrika/index.html";

// Registers app:// with the engine; must run before the application object exists.
void registerAppScheme();

// Serves the three compiled-in files of the page, and the large answers waiting for it.
class SchemeHandler final : public QWebEngineUrlSchemeHandler {
 public:
  SchemeHandler(AnswerStore& answers, QObject* parent) : QWebEngineUrlSchemeHandler(parent), answers_(answers) {}
  void requestStarted(QWebEngineUrlRequestJob* job) override;
  // True when the page's files are in the program.
  static bool pageIsPresent();

 private:
  AnswerStore& answers_;
};

}  // namespace dovrika::app
