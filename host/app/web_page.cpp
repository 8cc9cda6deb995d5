#include "web_page.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "bridge.h"
#include "dialogs.h"
#include "host_log.h"
#include "scheme_handler.h"

namespace dovrika::app {
namespace {

bool isAppUrl(const QUrl& url) { return url.scheme() == QLatin1String(kScheme) && url.host() == "dovrika"; }

bool isPagePath(const QString& path) { return path.isEmpty() || path == "/" || path == "/index.html"; }

// Requests carry an id; the answer comes back through one signal. Arguments and results are
// JSON text, so the channel never turns the register into a tree of variants.
constexpr char kBootstrap[] = R"JS(
(function () {
  'use strict';
  if (window.location.protocol !== 'app:' || typeof qt === 'undefined' || !qt.webChannelTransport) return;
  var INLINE_LIMIT = %INLINE_LIMIT%;
  var SLICE_LIMIT = %SLICE_LIMIT%;
  var pending = new Map();
  var outbox = new Map();
  var nextId = 1;
  function settle(id, ok, text) {
    var entry = pending.get(id);
    if (!entry) return;
    pending.delete(id);
    if (!ok) { entry.reject(new Error(text)); return; }
    var value;
    try { value = JSON.parse(text); } catch (e) { entry.reject(e); return; }
    entry.resolve(value);
  }
  // The host takes a large argument text from here in slices, so that no single hand-over
  // stops the page for long; a slice never ends inside a surrogate pair.
  function takeSlice(id) {
    var entry = outbox.get(id);
    if (!entry) return null;
    var out = [];
    var room = SLICE_LIMIT;
    while (room > 0 && entry.index < entry.pieces.length) {
      var piece = entry.pieces[entry.index];
      var rest = piece.length - entry.offset;
      if (rest <= room) {
        out.push(entry.offset === 0 ? piece : piece.substring(entry.offset));
        room -= rest;
        entry.index += 1;
        entry.offset = 0;
        continue;
      }
      var end = entry.offset + room;
      var last = piece.charCodeAt(end - 1);
      if (last >= 0xD800 && last <= 0xDBFF) end -= 1;
      out.push(piece.substring(entry.offset, end));
      entry.offset = end;
      room = 0;
    }
    if (out.length === 0) { outbox.delete(id); return ''; }
    return out.join('');
  }
  Object.defineProperty(window, '__dovrikaTransfer', {
    value: Object.freeze({ take: takeSlice })
  });
  function fetchAnswer(id, ok, url) {
    var request = new XMLHttpRequest();
    request.open('GET', url);
    request.onload = function () { settle(id, ok, request.responseText); };
    request.onerror = function () { settle(id, false, 'Odgovor aplikacije nije stigao.'); };
    request.send();
  }
  var ready = new Promise(function (resolve) {
    new QWebChannel(qt.webChannelTransport, function (channel) {
      var bridge = channel.objects.dovrikaBridge;
      bridge.answered.connect(settle);
      bridge.answerWaiting.connect(fetchAnswer);
      resolve(bridge);
    });
  });
  function request(send) {
    return ready.then(function (bridge) {
      return new Promise(function (resolve, reject) {
        var id = nextId++;
        pending.set(id, { resolve: resolve, reject: reject });
        send(bridge, id);
      });
    });
  }
  var host = Object.freeze({
    invoke: function (command, args) {
      var text;
      try { text = JSON.stringify(args === undefined ? {} : args); } catch (e) { return Promise.reject(e); }
      return host.invokeText(command, [text === undefined ? 'null' : text]);
    },
    // The arguments already written as JSON, in pieces that joined give the text.
    invokeText: function (command, pieces) {
      var name = String(command);
      var list = [];
      var length = 0;
      for (var i = 0; i < pieces.length; i++) {
        var piece = String(pieces[i]);
        list.push(piece);
        length += piece.length;
      }
      return request(function (bridge, id) {
        if (length <= INLINE_LIMIT) { bridge.invoke(id, name, list.join(''), false); return; }
        outbox.set(id, { pieces: list, index: 0, offset: 0 });
        bridge.invoke(id, name, '', true);
      });
    },
    chooseFolder: function (options) {
      var title = String((options && options.title) || '');
      return request(function (bridge, id) { bridge.chooseFolder(id, title); });
    },
    message: function (text, options) {
      var body = String(text);
      var chosen = JSON.stringify(options || {});
      return request(function (bridge, id) { bridge.message(id, body, chosen); });
    },
    savePdf: function (options) {
      var chosen = JSON.stringify(options || {});
      return request(function (bridge, id) { bridge.savePdf(id, chosen); });
    }
  });
  Object.defineProperty(window, 'dovrikaHost', { value: host, enumerable: true });
  // The native box answers later; the page's alert returns at once.
  window.alert = function (text) { host.message(text === undefined ? '' : String(text)); };
})();
)JS";

}  // namespace

QString WebPage::bridgeScriptSource() {
  QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
  channelScript.open(QIODevice::ReadOnly);
  return QString::fromUtf8(channelScript.readAll()) +
         QString::fromUtf8(kBootstrap)
             .replace(QStringLiteral("%INLINE_LIMIT%"), QString::number(kInlineTextLimit))
             .replace(QStringLiteral("%SLICE_LIMIT%"), QString::number(kTransferSliceLimit));
}

WebPage::WebPage(QWebEngineProfile* profile, QWebChannel* channel, Dialogs& dialogs, QObject* parent)
    : QWebEnginePage(profile, parent), channel_(channel), dialogs_(dialogs) {
  QWebEngineScript script;
  script.setName(QStringLiteral("dovrika-host"));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  script.setSourceCode(bridgeScriptSource());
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

}  // namespace dovrika::app
