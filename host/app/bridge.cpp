#include "bridge.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "core/json.h"

namespace dovrika::app {
namespace {

// simdjson reads past the end of its input; room for that saves a copy of the register.
constexpr qsizetype kParserPadding = 64;

std::string toUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::string out;
  out.reserve(static_cast<size_t>(bytes.size() + kParserPadding));
  out.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
  return out;
}

QString optionText(const QJsonObject& options, const char* key) {
  const QJsonValue value = options.value(QLatin1String(key));
  return value.isString() ? value.toString() : QString();
}

}  // namespace

Bridge::Bridge(core::CommandTable& commands, Dialogs& dialogs, QObject* parent)
    : QObject(parent), commands_(commands), dialogs_(dialogs) {}

void Bridge::enqueue(std::function<void()> work) {
  queue_.push_back(std::move(work));
  if (running_) return;  // a dialog's event loop delivered this; the running loop below takes it
  running_ = true;
  while (!queue_.empty()) {
    auto next = std::move(queue_.front());
    queue_.pop_front();
    next();
  }
  running_ = false;
}

void Bridge::invoke(int id, const QString& command, const QString& arguments) {
  enqueue([this, id, command, arguments] {
    const std::string text = toUtf8(arguments);
    auto result = commands_.invoke(command.toStdString(), text);
    if (result)
      emit answered(id, true, QString::fromStdString(*result));
    else
      emit answered(id, false, QString::fromStdString(result.error()));
  });
}

void Bridge::chooseFolder(int id, const QString& title) {
  enqueue([this, id, title] {
    const auto folder = dialogs_.chooseFolder(title);
    emit answered(id, true, folder ? QString::fromStdString(core::quoteJson(folder->toStdString())) : "null");
  });
}

void Bridge::message(int id, const QString& text, const QString& options) {
  enqueue([this, id, text, options] {
    const QJsonObject parsed = QJsonDocument::fromJson(options.toUtf8()).object();
    const MessageOptions chosen{optionText(parsed, "title"), optionText(parsed, "kind"), optionText(parsed, "okLabel"),
                                optionText(parsed, "cancelLabel")};
    const QString answer = dialogs_.message(text, chosen);
    emit answered(id, true, QString::fromStdString(core::quoteJson(answer.toStdString())));
  });
}

}  // namespace dovrika::app
