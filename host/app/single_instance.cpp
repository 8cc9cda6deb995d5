#include "single_instance.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include "host_log.h"

namespace dovrika::app {
namespace {

constexpr char kLockFileName[] = "dovrika.lock";
constexpr QByteArrayView kShowRequest = "show\n";
constexpr QByteArrayView kShown = "shown\n";
// The first instance listens a moment after it took the lock; a listening one answers within this.
constexpr int kAskForMs = 5000;
constexpr int kConnectMs = 1000;

}  // namespace

SingleInstance::SingleInstance(const QString& dataDirectory)
    : name_(serverName(dataDirectory)), lock_(QDir(dataDirectory).filePath(QLatin1String(kLockFileName))) {
  // Only a lock whose process is gone is stale, however long the window has been open.
  lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& dataDirectory) {
  const QString canonical = QFileInfo(dataDirectory).canonicalFilePath();
  const QByteArray key = (canonical.isEmpty() ? QDir::cleanPath(dataDirectory) : canonical).toUtf8();
  return QStringLiteral("hr.orventa.dovrika-") +
         QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
}

SingleInstance::Claim SingleInstance::claim() {
  if (lock_.tryLock(0)) {
    listen();
    return Claim::First;
  }
  if (lock_.error() != QLockFile::LockFailedError) {
    qCWarning(hostLog) << "running without the one-window guard, the lock file cannot be made:" << lock_.error();
    return Claim::Unguarded;
  }
  if (askRunningInstanceToShow() != Answer::NobodyListens) return Claim::AnotherRuns;
  // Nobody listens for the lock: its owner crashed, on this computer (its process id may now be
  // another program's) or on another one the folder was copied from. The office is never locked
  // out of its data, so the lock is taken over; a living owner still holds it (the system's lock
  // on the file), which no removal breaks.
  if (lock_.removeStaleLockFile() && lock_.tryLock(0)) {
    qCWarning(hostLog) << "took over the lock of an instance that does not answer:" << lock_.fileName();
    listen();
    return Claim::First;
  }
  if (lock_.tryLock(0)) {
    listen();
    return Claim::First;
  }
  // Another start took it meanwhile, or a living owner holds it without listening.
  if (askRunningInstanceToShow() == Answer::Shown) return Claim::AnotherRuns;
  qCWarning(hostLog) << "running without the one-window guard, its lock is held by an instance that does not answer";
  return Claim::Unguarded;
}

void SingleInstance::listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // We hold the lock, so a socket of that name is a leftover of a crashed instance.
  QLocalServer::removeServer(name_);
  if (!server_->listen(name_)) {
    qCWarning(hostLog) << "a second start cannot reach this window:" << server_->errorString();
    return;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
      connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
        if (!peer->canReadLine()) return;
        if (peer->readLine() == kShowRequest.toByteArray()) {
          qCInfo(hostLog) << "another start on this data directory asked for this window";
          emit showRequested();
          peer->write(kShown.toByteArray());
        }
        peer->disconnectFromServer();
      });
    }
  });
}

SingleInstance::Answer SingleInstance::askRunningInstanceToShow() const {
  // The owner listens a moment after it took the lock: a young lock gets that moment, an old one
  // whose owner does not listen is a crashed instance's.
  const QDateTime written = QFileInfo(lock_.fileName()).lastModified().toUTC();
  const qint64 age = written.isValid() ? written.msecsTo(QDateTime::currentDateTimeUtc()) : 0;
  const qint64 wait = age < 0 || age >= kAskForMs ? 0 : kAskForMs - age;
  const QDeadlineTimer deadline(wait);
  for (;;) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (socket.waitForConnected(kConnectMs)) {
      // An owner that listens is alive; it may be slow to answer, but it is never taken over.
      const QDeadlineTimer answer(kAskForMs);
      socket.write(kShowRequest.toByteArray());
      socket.waitForBytesWritten(static_cast<int>(answer.remainingTime()));
      while (!socket.canReadLine() && socket.waitForReadyRead(static_cast<int>(answer.remainingTime()))) {
      }
      if (socket.canReadLine() && socket.readLine() == kShown.toByteArray()) return Answer::Shown;
      qCWarning(hostLog) << "the running instance did not confirm that it shows its window";
      return Answer::Silent;
    }
    if (deadline.hasExpired()) return Answer::NobodyListens;
    QThread::msleep(50);
  }
}

}  // namespace dovrika::app
