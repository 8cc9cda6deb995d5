// The host's bridge on the page, injected before any script of the page runs: defines
// window.dovrikaHost over the web channel. Requests carry an id; the answer comes back through
// one signal. Arguments and results are JSON text, so the channel never turns the register into
// a tree of variants. The host appends the call with its limits ({ inlineLimit, sliceLimit }).
(function (limits) {
  'use strict';
  if (window.location.protocol !== 'app:' || typeof qt === 'undefined' || !qt.webChannelTransport) return;
  // Texts up to this many UTF-16 units cross inside the channel message; larger ones are taken
  // by the host in slices of at most SLICE_LIMIT units.
  var INLINE_LIMIT = limits.inlineLimit;
  var SLICE_LIMIT = limits.sliceLimit;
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
})
