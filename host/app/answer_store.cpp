#include "answer_store.h"

#include <QUuid>

namespace dovrika::app {

QString AnswerStore::put(QByteArray text) {
  const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
  waiting_.insert(token, std::move(text));
  return QStringLiteral("app://dovrika") + kPathPrefix + token;
}

std::optional<QByteArray> AnswerStore::take(const QString& path) {
  if (!path.startsWith(kPathPrefix)) return std::nullopt;
  auto found = waiting_.find(path.mid(kPathPrefix.size()));
  if (found == waiting_.end()) return std::nullopt;
  QByteArray text = std::move(found.value());
  waiting_.erase(found);
  return text;
}

}  // namespace dovrika::app
