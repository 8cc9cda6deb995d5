#include "answer_store.h"

#include <QUuid>

namespace dovrika::app {

JsonReply::JsonReply(std::unique_ptr<core::AsciiJsonReader> json, QObject* parent)
    : QIODevice(parent), json_(std::move(json)) {
  // Unbuffered: the engine reads straight into its own buffer.
  open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 JsonReply::readData(char* data, qint64 maxSize) {
  // The engine reads from the start to the end; a seek elsewhere reads up to its place again.
  const auto at = static_cast<std::uint64_t>(pos());
  if (at != json_->position()) {
    if (at < json_->position()) json_->rewind();
    char skipped[4096];
    while (json_->position() < at) {
      const auto want = static_cast<size_t>(std::min<std::uint64_t>(sizeof skipped, at - json_->position()));
      if (json_->read(skipped, want) == 0) return -1;
    }
  }
  if (maxSize <= 0) return 0;
  return static_cast<qint64>(json_->read(data, static_cast<size_t>(maxSize)));
}

AnswerStore::Kept AnswerStore::put(std::string json, int requestId) {
  const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const size_t bytes = json.size();
  Kept kept{QStringLiteral("app://dovrika") + kPathPrefix + token, {}};
  while (!order_.empty() && (waiting_.size() + 1 > kMostAnswers || bytes_ + bytes > kMostBytes)) {
    const QString oldest = order_.front();
    order_.pop_front();
    auto found = waiting_.find(oldest);
    if (found == waiting_.end()) continue;  // fetched meanwhile
    kept.droppedRequests.push_back(found->second.requestId);
    bytes_ -= found->second.bytes;
    waiting_.erase(found);
  }
  waiting_.emplace(token, Waiting{std::make_unique<core::AsciiJsonReader>(std::move(json)), requestId, bytes});
  order_.push_back(token);
  bytes_ += bytes;
  return kept;
}

JsonReply* AnswerStore::take(const QString& path, QObject* parent) {
  if (!path.startsWith(kPathPrefix)) return nullptr;
  auto found = waiting_.find(path.mid(kPathPrefix.size()));
  if (found == waiting_.end()) return nullptr;
  std::unique_ptr<core::AsciiJsonReader> json = std::move(found->second.json);
  bytes_ -= found->second.bytes;
  waiting_.erase(found);
  // Fetched tokens leave the order once no older answer still waits before them.
  while (!order_.empty() && !waiting_.contains(order_.front())) order_.pop_front();
  return new JsonReply(std::move(json), parent);
}

void AnswerStore::clear() {
  waiting_.clear();
  order_.clear();
  bytes_ = 0;
}

}  // namespace dovrika::app
