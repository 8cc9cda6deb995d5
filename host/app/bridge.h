#pragma once
// The object the page reaches over the web channel. Requests are answered one at a time, in
// the order they arrive, also while a modal dialog of an earlier request runs its own event loop.
#include <deque>
#include <functional>

#include <QObject>
#include <QString>

#include "core/commands.h"
#include "dialogs.h"

namespace dovrika::app {

class Bridge final : public QObject {
  Q_OBJECT

 public:
  Bridge(core::CommandTable& commands, Dialogs& dialogs, QObject* parent = nullptr);

 public slots:
  // Arguments and results cross as JSON text; the answer comes with answered().
  void invoke(int id, const QString& command, const QString& arguments);
  void chooseFolder(int id, const QString& title);
  void message(int id, const QString& text, const QString& options);

 signals:
  // ok: `text` is the result's JSON text; otherwise the failure text.
  void answered(int id, bool ok, const QString& text);

 private:
  void enqueue(std::function<void()> work);

  core::CommandTable& commands_;
  Dialogs& dialogs_;
  std::deque<std::function<void()>> queue_;
  bool running_ = false;
};

}  // namespace dovrika::app
