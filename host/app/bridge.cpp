#include "bridge.h"

#include <memory>

#include <QJsonDocument>
#include <QJsonObject>

#include "core/json.h"
#include "core/utf16.h"
#include "host_log.h"
#include "pdf_request.h"

namespace dovrika::app {
namespace {

// Told to a caller whose large answer waited too long unfetched and made room for newer ones.
constexpr char kAnswerDropped[] = "Odgovor programa odbačen je jer ga prikaz nije preuzeo na vrijeme";

// simdjson reads past the end of its input; room for that saves a copy of the register.
constexpr qsizetype kParserPadding = 64;

std::u16string_view unitsOf(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

// Not QString::toUtf8, which writes '?' for half a surrogate pair where the page writes U+FFFD.
std::string toUtf8(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size() + kParserPadding));
  char16_t carried = 0;
  core::appendUtf16(out, unitsOf(text), carried);
  core::finishUtf16(out, carried);
  return out;
}

QString optionText(const QJsonObject& options, const char* key) {
  const QJsonValue value = options.value(QLatin1String(key));
  return value.isString() ? value.toString() : QString();
}

}  // namespace

Bridge::Bridge(core::CommandTable& commands, Dialogs& dialogs, AnswerStore& answers, ScriptRunner runScript,
               QObject* parent)
    : QObject(parent), commands_(commands), dialogs_(dialogs), answers_(answers), runScript_(std::move(runScript)) {
  for (QTimer* timer : {&checkpointTimer_, &closeTimer_}) timer->setSingleShot(true);
  checkpointTimer_.setInterval(kCheckpointAfterMs);
  closeTimer_.setInterval(kCloseAfterMs);
  // A modal dialog of a running command runs the event loop too: never inside a command.
  connect(&checkpointTimer_, &QTimer::timeout, this, [this] {
    if (!busy_) commands_.checkpointWhenIdle();
  });
  connect(&closeTimer_, &QTimer::timeout, this, [this] {
    if (!busy_) commands_.closeWhenIdle();
  });
}

void Bridge::afterCommand() {
  checkpointTimer_.start();
  closeTimer_.start();
}

void Bridge::enqueue(Job job) {
  queue_.push_back(std::move(job));
  pump();
}

void Bridge::pump() {
  // A request that arrives while a dialog of the running one is open waits here for its turn.
  while (!busy_ && !queue_.empty()) {
    Job job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // finished: done() ran before the job returned; returned: the job has returned.
    auto progress = std::make_shared<std::pair<bool, bool>>(false, false);
    job([this, progress] {
      if (progress->second) {
        busy_ = false;
        QMetaObject::invokeMethod(this, &Bridge::pump, Qt::QueuedConnection);
      } else {
        progress->first = true;
      }
    });
    progress->second = true;
    if (!progress->first) return;  // the job goes on in a callback and resumes the queue itself
    busy_ = false;
  }
}

void Bridge::answer(int id, bool ok, std::string text, std::function<void()> done) {
  // A failure text is a short message, shown as it is.
  if (!ok || text.size() <= static_cast<size_t>(kInlineTextLimit)) {
    emit answered(id, ok, QString::fromStdString(text));
    done();
    return;
  }
  AnswerStore::Kept kept = answers_.put(std::move(text), id);
  for (int dropped : kept.droppedRequests) {
    qCWarning(hostLog) << "the answer to request" << dropped << "was dropped, the page did not fetch it";
    emit answered(dropped, false, QString::fromUtf8(kAnswerDropped));
  }
  emit answerWaiting(id, ok, kept.url);
  done();
}

void Bridge::runCommand(int id, const QString& command, std::string arguments, std::function<void()> done) {
  if (arguments.capacity() < arguments.size() + kParserPadding) arguments.reserve(arguments.size() + kParserPadding);
  auto result = commands_.invoke(command.toStdString(), std::move(arguments));
  afterCommand();
  if (result)
    answer(id, true, std::move(*result), std::move(done));
  else
    answer(id, false, result.error(), std::move(done));
}

// The argument text of one request, arriving from the page in slices.
struct Bridge::Transfer {
  int id;
  QString command;
  std::function<void()> done;
  std::string text;
  // A high surrogate that ended a slice, for the low one that may begin the next.
  char16_t carried = 0;
  bool over = false;
};

void Bridge::takeTransfer(std::shared_ptr<Transfer> transfer) {
  runScript_(QStringLiteral("window.__dovrikaTransfer.take(%1)").arg(transfer->id), [this, transfer](const QVariant& taken) {
    // The takes asked ahead of the end answer nothing once it is reached.
    if (transfer->over) return;
    if (taken.typeId() != QMetaType::QString) {
      // The page was reloaded meanwhile; nobody waits for this answer.
      transfer->over = true;
      transfer_.reset();
      qCInfo(hostLog) << "request" << transfer->id << transfer->command << "dropped, the page was reloaded";
      transfer->done();
      return;
    }
    const QString slice = taken.toString();
    if (slice.isEmpty()) {
      transfer->over = true;
      transfer_.reset();
      core::finishUtf16(transfer->text, transfer->carried);
      runCommand(transfer->id, transfer->command, std::move(transfer->text), std::move(transfer->done));
      return;
    }
    core::appendUtf16(transfer->text, unitsOf(slice), transfer->carried);
    takeTransfer(transfer);
  });
}

void Bridge::invoke(int id, const QString& command, const QString& arguments, bool leftWithTransfer) {
  enqueue([this, id, command, arguments, leftWithTransfer](std::function<void()> done) {
    if (!leftWithTransfer) {
      runCommand(id, command, toUtf8(arguments), std::move(done));
      return;
    }
    auto transfer = std::make_shared<Transfer>(Transfer{id, command, std::move(done), {}});
    transfer_ = transfer;
    // Several takes are asked at once: the page copies out one slice while the last one crosses.
    for (int ahead = 0; ahead < kTransferTakesAhead; ++ahead) takeTransfer(transfer);
  });
}

void Bridge::pageGone() {
  std::shared_ptr<Transfer> transfer = std::move(transfer_);
  if (!transfer || transfer->over) return;
  // Takes still asked of the dead page may answer nothing, or never.
  transfer->over = true;
  qCInfo(hostLog) << "request" << transfer->id << transfer->command << "dropped, the page's process ended";
  transfer->done();
}

void Bridge::chooseFolder(int id, const QString& title) {
  enqueue([this, id, title](std::function<void()> done) {
    const auto folder = dialogs_.chooseFolder(title);
    answer(id, true, folder ? core::quoteJson(folder->toStdString()) : "null", std::move(done));
  });
}

void Bridge::message(int id, const QString& text, const QString& options) {
  enqueue([this, id, text, options](std::function<void()> done) {
    const QJsonObject parsed = QJsonDocument::fromJson(options.toUtf8()).object();
    const MessageOptions chosen{optionText(parsed, "title"), optionText(parsed, "kind"), optionText(parsed, "okLabel"),
                                optionText(parsed, "cancelLabel")};
    const QString pressed = dialogs_.message(text, chosen);
    answer(id, true, core::quoteJson(pressed.toStdString()), std::move(done));
  });
}

void Bridge::savePdf(int id, const QString& options) {
  enqueue([this, id, options](std::function<void()> done) {
    if (!savePdf_) {
      answer(id, false, kPdfSaveFailed, std::move(done));
      return;
    }
    // Whichever comes first answers: the saver, or the bound once the saver has returned.
    auto answered = std::make_shared<bool>(false);
    savePdf_(options, [this, id, done, answered](bool ok, const std::string& text) {
      if (*answered) {
        qCWarning(hostLog) << "PDF request" << id << "ended after its bound; its answer is dropped";
        return;
      }
      *answered = true;
      answer(id, ok, text, done);
    });
    if (*answered) return;
    QTimer::singleShot(pdfPrintBound_, this, [this, id, done, answered] {
      if (*answered) return;
      *answered = true;
      qCWarning(hostLog) << "PDF request" << id << "not finished within" << pdfPrintBound_.count()
                         << "ms; the requests behind it go on";
      answer(id, false, kPdfPrintUnfinished, done);
    });
  });
}

}  // namespace dovrika::app
