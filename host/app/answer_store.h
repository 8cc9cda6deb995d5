#pragma once
// Large answers wait here until the page fetches them from app://dovrika/__answer/<token>:
// a fetch carries the bytes as they are, where a channel message or a script would escape and
// parse them again. Each answer can be fetched once.
#include <memory>
#include <string>
#include <unordered_map>

#include <QIODevice>
#include <QString>

#include "core/ascii_json.h"

namespace dovrika::app {

// Serves the ASCII form of a JSON answer it owns, made while the engine reads: a register-sized
// answer is never copied whole once more.
class JsonReply final : public QIODevice {
 public:
  JsonReply(std::unique_ptr<core::AsciiJsonReader> json, QObject* parent);
  bool isSequential() const override { return false; }
  qint64 size() const override { return static_cast<qint64>(json_->size()); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  std::unique_ptr<core::AsciiJsonReader> json_;
};

class AnswerStore {
 public:
  inline static const QString kPathPrefix = QStringLiteral("/__answer/");

  // Keeps a JSON text; answers the URL under which the page fetches it.
  QString put(std::string json);
  // The answer for the path as a readable device owned by `parent`, removed from the store;
  // nothing when there is none.
  JsonReply* take(const QString& path, QObject* parent);
  // Answers nobody fetched: the page that waited for them is gone.
  void clear() { waiting_.clear(); }

 private:
  std::unordered_map<QString, std::unique_ptr<core::AsciiJsonReader>> waiting_;
};

}  // namespace dovrika::app
