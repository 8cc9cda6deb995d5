#pragma once
// The object the page reaches over the web channel. Requests are answered one at a time, in
// the order they arrive, also while a modal dialog of an earlier request runs its own event loop.
//
// Large texts do not cross as channel messages: the channel turns every message into a JSON
// tree and back, which costs about 40 ms per megabyte in Qt 6.4. The page leaves a large
// argument text with the transfer object of the injected script and the host takes it with
// one script call; a large answer waits in the answer store and the page fetches it.
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include <QObject>
#include <QTimer>
#include <QString>
#include <QVariant>

#include "core/commands.h"
#include "answer_store.h"
#include "dialogs.h"

namespace dovrika::app {

// Texts up to this many UTF-16 units travel inside the channel message.
inline constexpr qsizetype kInlineTextLimit = 64 * 1024;
// A larger argument text is taken in slices of at most this many UTF-16 units: each slice is
// copied out of the page in one of its tasks, which a whole register would hold for too long.
inline constexpr qsizetype kTransferSliceLimit = 512 * 1024;

class Bridge final : public QObject {
  Q_OBJECT

 public:
  using ScriptRunner = std::function<void(const QString& script, std::function<void(const QVariant&)> done)>;
  // Saves the page as a PDF; answers as a command does: ok and the JSON answer, or the failure text.
  using PdfSaver = std::function<void(const QString& options, std::function<void(bool ok, const std::string& text)> done)>;

  Bridge(core::CommandTable& commands, Dialogs& dialogs, AnswerStore& answers, ScriptRunner runScript,
         QObject* parent = nullptr);

  // A print that has not answered this long after the saver returned (its dialog closed) fails,
  // so that a print whose end never comes does not hold the requests behind it.
  static constexpr std::chrono::milliseconds kPdfPrintBound{120000};
  void setPdfSaver(PdfSaver saver, std::chrono::milliseconds bound = kPdfPrintBound) {
    savePdf_ = std::move(saver);
    pdfPrintBound_ = bound;
  }

  // The page's process died: the argument text it was handing over never comes, and nobody waits
  // for that request's answer. The queue goes on with the next request.
  void pageGone();

 public slots:
  // `arguments` is the JSON text, or empty when the page left it with the transfer object.
  void invoke(int id, const QString& command, const QString& arguments, bool leftWithTransfer);
  void chooseFolder(int id, const QString& title);
  void message(int id, const QString& text, const QString& options);
  void savePdf(int id, const QString& options);

 signals:
  // ok: `text` is the result's JSON text; otherwise the failure text.
  void answered(int id, bool ok, const QString& text);
  // The same for a large text, which waits to be fetched from `url`.
  void answerWaiting(int id, bool ok, const QString& url);

 private:
  using Job = std::function<void(std::function<void()> done)>;
  void enqueue(Job job);
  void pump();
  void answer(int id, bool ok, std::string text, std::function<void()> done);
  void runCommand(int id, const QString& command, std::string arguments, std::function<void()> done);
  // Takes the next slice of the argument text the page left for a request, until it is all here.
  struct Transfer;
  static constexpr int kTransferTakesAhead = 3;
  void takeTransfer(std::shared_ptr<Transfer> transfer);

  // After the last command: the database's log is moved into its file soon, its connection
  // closed a while later, so that nothing is kept open while the office is away.
  static constexpr int kCheckpointAfterMs = 1000;
  static constexpr int kCloseAfterMs = 30000;
  void afterCommand();

  core::CommandTable& commands_;
  QTimer checkpointTimer_;
  QTimer closeTimer_;
  Dialogs& dialogs_;
  AnswerStore& answers_;
  ScriptRunner runScript_;
  std::deque<Job> queue_;
  // The argument text being handed over, while its request runs.
  std::shared_ptr<Transfer> transfer_;
  bool busy_ = false;
  PdfSaver savePdf_;
  std::chrono::milliseconds pdfPrintBound_ = kPdfPrintBound;
};

}  // namespace dovrika::app
