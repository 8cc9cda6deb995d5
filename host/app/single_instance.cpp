#include "single_instance.h"

#include <QCryptographicHash>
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
// The first instance listens a moment after it took the lock.
constexpr int kAskForMs = 5000;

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
  if (!askRunningInstanceToShow()) qCWarning(hostLog) << "the running instance did not answer";
  return Claim::AnotherRuns;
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

bool SingleInstance::askRunningInstanceToShow() const {
  const QDeadlineTimer deadline(kAskForMs);
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
      socket.write(kShowRequest.toByteArray());
      socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
      while (!socket.canReadLine() && socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
      }
      return socket.canReadLine() && socket.readLine() == kShown.toByteArray();
    }
    QThread::msleep(100);
  }
  return false;
}

}  // namespace dovrika::app
