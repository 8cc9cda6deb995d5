// One instance per data directory: the lock, the request to show, and the crashed holder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <future>

#include <QCoreApplication>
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

TEST(SingleInstance, RunsUnguardedWhereNoLockCanBeMade) {
  test::TempDir temp;
  SingleInstance instance(QString::fromStdString((temp.path() / "nema").string()));
  EXPECT_EQ(instance.claim(), SingleInstance::Claim::Unguarded);
}

}  // namespace
}  // namespace dovrika
