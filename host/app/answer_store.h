#pragma once
// Large answers wait here until the page fetches them from app://dovrika/__answer/<token>:
// a fetch carries the bytes as they are, where a channel message or a script would escape and
// parse them again. Each answer can be fetched once.
#include <optional>

#include <QByteArray>
#include <QHash>
#include <QString>

namespace dovrika::app {

class AnswerStore {
 public:
  inline static const QString kPathPrefix = QStringLiteral("/__answer/");

  // The URL under which the page fetches the text.
  QString put(QByteArray text);
  // The text for the path, removed from the store; empty when there is none.
  std::optional<QByteArray> take(const QString& path);
  // Answers nobody fetched: the page that waited for them is gone.
  void clear() { waiting_.clear(); }

 private:
  QHash<QString, QByteArray> waiting_;
};

}  // namespace dovrika::app
