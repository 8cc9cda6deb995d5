// One instance per data directory: the lock, the request to show, and the crashed holder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <future>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>

#include "app/single_instance.h"
#include "test_support.h"

namespace dovrika {
namespace {

using app::SingleInstance;

QString folderOf(const test::TempDir& temp, const char* name) {
  const auto folder = temp.path() / name;
  std::filesystem::create_directories(folder);
  return QString::fromStdString(folder.string());
}

// Claims in another thread, as a second start would, while this one answers its socket.
SingleInstance::Claim claimElsewhere(const QString& folder) {
  auto claimed = std::async(std::launch::async, [folder] { return SingleInstance(folder).claim(); });
  while (claimed.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    QCoreApplication::processEvents();
  return claimed.get();
}

TEST(SingleInstance, ASecondStartOnTheSameFolderAsksTheFirstToShowItself) {
  test::TempDir temp;
  const QString folder = folderOf(temp, "podaci");
  SingleInstance first(folder);
  ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
  QSignalSpy shown(&first, &SingleInstance::showRequested);
  EXPECT_EQ(claimElsewhere(folder), SingleInstance::Claim::AnotherRuns);
  EXPECT_EQ(shown.count(), 1);
  // The same folder by another spelling is the same folder.
  EXPECT_EQ(claimElsewhere(folder + "/./"), SingleInstance::Claim::AnotherRuns);
  EXPECT_EQ(shown.count(), 2);
}

TEST(SingleInstance, OtherFoldersRunSideBySide) {
  test::TempDir temp;
  SingleInstance first(folderOf(temp, "prva"));
  SingleInstance second(folderOf(temp, "druga"));
  EXPECT_EQ(first.claim(), SingleInstance::Claim::First);
  EXPECT_EQ(second.claim(), SingleInstance::Claim::First);
  EXPECT_NE(SingleInstance::serverName(folderOf(temp, "prva")), SingleInstance::serverName(folderOf(temp, "druga")));
}

TEST(SingleInstance, TakesOverTheLockOfAnInstanceThatCrashed) {
  test::TempDir temp;
  const QString folder = folderOf(temp, "podaci");
  const pid_t crashed = ::fork();
  if (crashed == 0) {
    QLockFile lock(folder + "/dovrika.lock");
    ::_exit(lock.tryLock(0) ? 0 : 1);  // ends without unlocking, as a crash would
  }
  int status = 0;
  ::waitpid(crashed, &status, 0);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(std::filesystem::exists(temp.path() / "podaci" / "dovrika.lock"));
  SingleInstance next(folder);
  EXPECT_EQ(next.claim(), SingleInstance::Claim::First);
}

// A lock file with this content and an hour old, as a crash long ago leaves it.
void writeOldLock(const QString& folder, const QByteArray& content) {
  QFile lock(folder + "/dovrika.lock");
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(content);
  lock.close();
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
}

// What copying the data folder from another computer brings along.
TEST(SingleInstance, TakesOverALockLeftOnAnotherComputer) {
  test::TempDir temp;
  const QString folder = folderOf(temp, "podaci");
  writeOldLock(folder, "4242\ndovrika\ndrugo-racunalo\n0123456789abcdef0123456789abcdef\nboot\n");
  SingleInstance next(folder);
  EXPECT_EQ(next.claim(), SingleInstance::Claim::First);
  QFile lock(folder + "/dovrika.lock");
  ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
  EXPECT_EQ(lock.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
}

// After a crash the lock's process id may belong to another program by now; it does not listen.
TEST(SingleInstance, TakesOverALockWhoseProcessDoesNotListen) {
  test::TempDir temp;
  const QString folder = folderOf(temp, "podaci");
  int hold[2];
  ASSERT_EQ(::pipe(hold), 0);
  const pid_t other = ::fork();
  if (other == 0) {
    ::close(hold[1]);
    char byte;
    [[maybe_unused]] auto ignored = ::read(hold[0], &byte, 1);  // lives until the test ends
    ::_exit(0);
  }
  ::close(hold[0]);
  // What this machine's own lock would say, with the living process's id.
  QLockFile model(folderOf(temp, "uzor") + "/dovrika.lock");
  ASSERT_TRUE(model.tryLock(0));
  QFile modelFile(model.fileName());
  ASSERT_TRUE(modelFile.open(QIODevice::ReadOnly));
  QByteArray content = modelFile.readAll();
  content = QByteArray::number(other) + content.mid(content.indexOf('\n'));
  writeOldLock(folder, content);
  SingleInstance next(folder);
  EXPECT_EQ(next.claim(), SingleInstance::Claim::First);
  ::close(hold[1]);
  ::waitpid(other, nullptr, 0);
}

// A living owner holds the lock itself; it is never taken from it, and nobody is kept out.
TEST(SingleInstance, NeverTakesTheLockFromALivingOwnerThatDoesNotListen) {
  test::TempDir temp;
  const QString folder = folderOf(temp, "podaci");
  int ready[2], hold[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(hold), 0);
  const pid_t owner = ::fork();
  if (owner == 0) {
    ::close(hold[1]);
    QLockFile lock(folder + "/dovrika.lock");
    const char locked = lock.tryLock(0) ? 1 : 0;
    [[maybe_unused]] auto written = ::write(ready[1], &locked, 1);
    char byte;
    [[maybe_unused]] auto ignored = ::read(hold[0], &byte, 1);
    ::_exit(0);
  }
  char locked = 0;
  ASSERT_EQ(::read(ready[0], &locked, 1), 1);
  ASSERT_EQ(locked, 1);
  QFile lock(folder + "/dovrika.lock");
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
  SingleInstance next(folder);
  EXPECT_EQ(next.claim(), SingleInstance::Claim::Unguarded);
  ::close(hold[1]);
  ::waitpid(owner, nullptr, 0);
}

TEST(SingleInstance, RunsUnguardedWhereNoLockCanBeMade) {
  test::TempDir temp;
  SingleInstance instance(QString::fromStdString((temp.path() / "nema").string()));
  EXPECT_EQ(instance.claim(), SingleInstance::Claim::Unguarded);
}

}  // namespace
}  // namespace dovrika
