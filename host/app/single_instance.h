#pragma once
// One window per data directory. The first start holds a lock file in the data directory and
// listens on a local socket; a later start on the same directory asks it, over that socket, to
// bring its window to the front, and ends. A lock whose owner does not listen (a crashed
// instance, here or on the computer the folder was copied from) is taken over.
#include <memory>

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

namespace dovrika::app {

class SingleInstance final : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    First,        // this process is the data directory's one instance
    AnotherRuns,  // another instance has it and was asked to show its window
    Unguarded,    // the lock could not be made (a read-only folder, say); run without the guard
  };

  explicit SingleInstance(const QString& dataDirectory);
  ~SingleInstance() override;

  Claim claim();

  // The local socket's name for a data directory: the same for every start on that directory.
  static QString serverName(const QString& dataDirectory);

 signals:
  void showRequested();

 private:
  enum class Answer { Shown, Silent, NobodyListens };
  Answer askRunningInstanceToShow() const;
  void listen();

  QString name_;
  QLockFile lock_;
  QLocalServer* server_ = nullptr;
};

}  // namespace dovrika::app
