#include "scheme_handler.h"

#include <QBuffer>
#include <QFile>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace dovrika::app {
namespace {

struct PageFile {
  const char* path;
  const char* resource;
  const char* contentType;
};

// Paths match this table whole, so a request can name no resource outside it.
constexpr PageFile kFiles[] = {
    {"/index.html", ":/ui/index.html", "text/html"},
    {"/app.js", ":/ui/app.js", "text/javascript"},
    {"/app.css", ":/ui/app.css", "text/css"},
};

}  // namespace

void registerAppScheme() {
  QWebEngineUrlScheme scheme(kScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  // Secure, so that the page has a stable origin with its indexed database and local storage.
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

bool SchemeHandler::pageIsPresent() {
  for (const PageFile& file : kFiles)
    if (!QFile::exists(file.resource)) return false;
  return true;
}

void SchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  if (job->requestMethod() != "GET" || url.host() != "dovrika") {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  const QString path = url.path() == "/" ? QStringLiteral("/index.html") : url.path();
  if (JsonReply* answer = answers_.take(path, job)) {
    job->reply("application/json; charset=utf-8", answer);
    return;
  }
  for (const PageFile& file : kFiles) {
    if (path != QLatin1String(file.path)) continue;
    QFile resource(file.resource);
    if (!resource.open(QIODevice::ReadOnly)) {
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    // The reply is read after this function returns, so the bytes go into a buffer that the job
    // owns and that goes with it; `resource` closes here.
    auto* body = new QBuffer(job);
    body->setData(resource.readAll());
    job->reply(QByteArray(file.contentType) + "; charset=utf-8", body);
    return;
  }
  job->fail(QWebEngineUrlRequestJob::UrlNotFound);
}

}  // namespace dovrika::app
