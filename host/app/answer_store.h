#pragma once
// Large answers wait here until the page fetches them from app://dovrika/__answer/<token>:
// a fetch carries the bytes as they are, where a channel message or a script would escape and
// parse them again. Each answer can be fetched once.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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

// Bounded: a page that asks and never fetches (a loop, a page gone without a reload) must not
// grow the host without end. Past the bounds the oldest answers are dropped and their callers
// told; the newest answer is always kept, whatever its size.
class AnswerStore {
 public:
  inline static const QString kPathPrefix = QStringLiteral("/__answer/");
  static constexpr size_t kMostAnswers = 16;
  static constexpr size_t kMostBytes = 256u * 1024 * 1024;

  struct Kept {
    QString url;                       // where the page fetches the answer
    std::vector<int> droppedRequests;  // the requests whose answers made room for it
  };

  // Keeps the JSON answer to a request.
  Kept put(std::string json, int requestId);
  // The answer for the path as a readable device owned by `parent`, removed from the store;
  // nothing when there is none.
  JsonReply* take(const QString& path, QObject* parent);
  // Answers nobody fetched: the page that waited for them is gone.
  void clear();

  size_t size() const { return waiting_.size(); }
  size_t bytes() const { return bytes_; }

 private:
  struct Waiting {
    std::unique_ptr<core::AsciiJsonReader> json;
    int requestId;
    size_t bytes;
  };
  std::unordered_map<QString, Waiting> waiting_;
  std::deque<QString> order_;  // tokens, oldest first; fetched ones are skipped when met
  size_t bytes_ = 0;
};

}  // namespace dovrika::app
