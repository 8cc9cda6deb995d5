#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "app/answer_store.h"
#include "app/bridge.h"
#include "core/json.h"
#include "test_support.h"

namespace dovrika {
namespace {

struct PendingScript {
  QString script;
  std::function<void(const QVariant&)> done;
};

class BridgeTest : public ::testing::Test {
 protected:
  test::Host host;
  app::Dialogs dialogs{nullptr};
  app::AnswerStore answers;
  std::vector<PendingScript> scripts;
  app::Bridge bridge{host.table, dialogs, answers,
                     [this](const QString& script, std::function<void(const QVariant&)> done) {
                       scripts.push_back({script, std::move(done)});
                     }};
  QSignalSpy answered{&bridge, &app::Bridge::answered};
  QSignalSpy waiting{&bridge, &app::Bridge::answerWaiting};

  static void settleEvents() { QCoreApplication::processEvents(); }
  int answeredId(int index) { return answered.at(index).at(0).toInt(); }

  // The oldest script the bridge asked to run, answered as the page would.
  void answerOldest(const QVariant& taken) {
    ASSERT_FALSE(scripts.empty());
    PendingScript take = std::move(scripts.front());
    scripts.erase(scripts.begin());
    EXPECT_TRUE(take.script.startsWith("window.__dovrikaTransfer.take("));
    take.done(taken);
  }

  // One slice, then the page is gone: the takes asked ahead answer nothing either.
  void handOverUntilReload(const QString& slice) {
    answerOldest(slice);
    while (!scripts.empty()) answerOldest(QVariant());
  }

  // Answers the bridge's takes in order as the page does: the text in slices of `slice` units,
  // then "" once, then nothing (the page has let the text go).
  void handOver(const QString& text, qsizetype slice) {
    qsizetype offset = 0;
    for (; offset < text.size(); offset += slice) answerOldest(text.mid(offset, slice));
    answerOldest(QString());
    while (!scripts.empty()) answerOldest(QVariant());
  }
};

QString largeDocumentArguments() {
  std::string text = "{\"data\":{\"zapisi\":[";
  for (int i = 0; i < 20000; ++i) text += (i ? "," : "") + std::string("{\"napomena\":\"Čakovec \\\"teren\\\"\",\"sati\":7.5}");
  text += "]}}";
  return QString::fromStdString(text);
}

TEST_F(BridgeTest, AnswersSmallRequestsInOrderInsideTheChannel) {
  bridge.invoke(1, "save_app_state", R"({"data":{"b":1,"a":2}})", false);
  bridge.invoke(2, "load_app_state", "{}", false);
  bridge.invoke(3, "nope", "{}", false);
  ASSERT_EQ(answered.count(), 3);
  EXPECT_EQ(answeredId(0), 1);
  EXPECT_EQ(answered.at(1).at(2).toString(), R"({"a":2,"b":1})");
  EXPECT_FALSE(answered.at(2).at(1).toBool());
  EXPECT_EQ(answered.at(2).at(2).toString(), "Nepoznata naredba \"nope\".");
  EXPECT_TRUE(scripts.empty());
}

TEST_F(BridgeTest, TakesLargeArgumentsFromThePageAndKeepsLaterRequestsWaiting) {
  bridge.invoke(7, "save_app_state", "", true);
  ASSERT_FALSE(scripts.empty());
  EXPECT_EQ(scripts[0].script, "window.__dovrikaTransfer.take(7)");
  bridge.invoke(8, "database_info", "{}", false);
  EXPECT_EQ(answered.count(), 0);  // the second waits for the first

  handOver(largeDocumentArguments(), 100000);
  ASSERT_EQ(answered.count(), 1);
  EXPECT_EQ(answeredId(0), 7);
  EXPECT_TRUE(answered.at(0).at(1).toBool()) << answered.at(0).at(2).toString().toStdString();
  settleEvents();
  ASSERT_EQ(answered.count(), 2);
  EXPECT_EQ(answeredId(1), 8);
  EXPECT_NE(answered.at(1).at(2).toString().indexOf("\"revision\":1"), -1);
}

TEST_F(BridgeTest, LeavesLargeAnswersForTheLoaderToFetchOnce) {
  bridge.invoke(1, "save_app_state", "", true);
  handOver(largeDocumentArguments(), 300000);
  bridge.invoke(2, "load_app_state", "{}", false);
  ASSERT_EQ(waiting.count(), 1);
  EXPECT_EQ(waiting.at(0).at(0).toInt(), 2);
  EXPECT_TRUE(waiting.at(0).at(1).toBool());
  const QUrl url(waiting.at(0).at(2).toString());
  EXPECT_EQ(url.scheme(), "app");
  std::unique_ptr<app::JsonReply> reply{answers.take(url.path(), nullptr)};
  ASSERT_NE(reply, nullptr);
  const QByteArray text = reply->readAll();
  // Outside ASCII only as escapes, which read back into the same document.
  EXPECT_TRUE(text.startsWith("{\"zapisi\":[{\"napomena\":\"\\u010cakovec \\\"teren\\\"\",\"sati\":7.5}"));
  auto sent = core::JsonDocument::parse(largeDocumentArguments().toStdString());
  auto fetched = core::JsonDocument::parse(text.toStdString());
  ASSERT_TRUE(sent.ok() && fetched.ok());
  EXPECT_EQ(fetched->root().compact(), sent->root().member("data")->compact());
  EXPECT_EQ(answers.take(url.path(), nullptr), nullptr);
  EXPECT_EQ(answers.take("/__answer/unknown", nullptr), nullptr);
}

// Half a surrogate pair in the page's text (a cut emoji) is stored as U+FFFD, inline and in
// slices; a whole pair that a slice boundary splits stays one character.
TEST_F(BridgeTest, StoresHalfASurrogatePairAsTheReplacementCharacterAndKeepsSplitPairsWhole) {
  const QString lone = QStringLiteral("{\"data\":{\"ime\":\"Ana ") + QChar(0xD83D) + QStringLiteral("\"}}");
  bridge.invoke(1, "save_app_state", lone, false);
  ASSERT_EQ(answered.count(), 1);
  EXPECT_TRUE(answered.at(0).at(1).toBool()) << answered.at(0).at(2).toString().toStdString();
  EXPECT_EQ(test::queryText(host.database(), "SELECT data_json FROM app_state"), "{\"ime\":\"Ana \xEF\xBF\xBD\"}");

  QString large = QStringLiteral("{\"data\":{\"a\":\"") + QString(99999 - 14, u'x') + QString::fromUtf16(u"\U0001F600") +
                  QString(1000, u'y') + QChar(0xDE00) + QStringLiteral("\"}}");
  ASSERT_EQ(large.indexOf(QChar(0xD83D)), 99999);  // the pair's halves in two slices of 100 000
  bridge.invoke(2, "save_app_state", "", true);
  handOver(large, 100000);
  ASSERT_EQ(answered.count(), 2);
  EXPECT_TRUE(answered.at(1).at(1).toBool()) << answered.at(1).at(2).toString().toStdString();
  const std::string expected = "{\"a\":\"" + std::string(99999 - 14, 'x') + "\xF0\x9F\x98\x80" + std::string(1000, 'y') +
                               "\xEF\xBF\xBD\"}";
  EXPECT_EQ(test::queryText(host.database(), "SELECT data_json FROM app_state"), expected);
}

// A page that asks for large answers and never fetches them (a loop, say) must not grow the host
// without end: the oldest answers are dropped, their callers told, the newest kept.
TEST_F(BridgeTest, DropsTheOldestUnfetchedAnswersAndTellsTheirCallers) {
  bridge.invoke(1, "save_app_state", "", true);
  handOver(largeDocumentArguments(), 300000);
  const int asked = static_cast<int>(app::AnswerStore::kMostAnswers) + 4;
  for (int id = 100; id < 100 + asked; ++id) bridge.invoke(id, "load_app_state", "{}", false);
  settleEvents();
  ASSERT_EQ(waiting.count(), asked);
  EXPECT_EQ(answers.size(), app::AnswerStore::kMostAnswers);
  // The first answer (the save's) and the four oldest waiting ones were told they are gone.
  ASSERT_EQ(answered.count(), 1 + 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(answeredId(i), 99 + i);
    EXPECT_FALSE(answered.at(i).at(1).toBool());
    EXPECT_EQ(answered.at(i).at(2).toString(), "Odgovor programa odbačen je jer ga prikaz nije preuzeo na vrijeme");
  }
  const QUrl dropped(waiting.at(0).at(2).toString());
  EXPECT_EQ(answers.take(dropped.path(), nullptr), nullptr);
  const QUrl newest(waiting.at(asked - 1).at(2).toString());
  std::unique_ptr<app::JsonReply> reply{answers.take(newest.path(), nullptr)};
  ASSERT_NE(reply, nullptr);
  EXPECT_TRUE(reply->readAll().startsWith("{\"zapisi\":["));
}

TEST(AnswerStore, KeepsItsBytesBoundedButAlwaysTheNewestAnswer) {
  app::AnswerStore store;
  const size_t third = app::AnswerStore::kMostBytes / 3 + 1;
  EXPECT_TRUE(store.put(std::string(third, ' '), 1).droppedRequests.empty());
  EXPECT_TRUE(store.put(std::string(third, ' '), 2).droppedRequests.empty());
  EXPECT_EQ(store.put(std::string(third, ' '), 3).droppedRequests, std::vector<int>{1});
  EXPECT_LE(store.bytes(), app::AnswerStore::kMostBytes);
  // One answer larger than the bound on its own is still kept.
  EXPECT_EQ(store.put(std::string(app::AnswerStore::kMostBytes + 1, ' '), 4).droppedRequests, (std::vector<int>{2, 3}));
  EXPECT_EQ(store.size(), 1u);
}

TEST_F(BridgeTest, GoesOnWhenThePageLeftBeforeItsArgumentsWereTaken) {
  bridge.invoke(1, "save_app_state", "", true);
  bridge.invoke(2, "database_info", "{}", false);
  while (!scripts.empty()) answerOldest(QVariant());  // reloaded: nothing to take
  settleEvents();
  ASSERT_EQ(answered.count(), 1);
  EXPECT_EQ(answeredId(0), 2);
  // Reloaded after a first slice: what arrived is not stored as if it were the whole text.
  bridge.invoke(3, "save_app_state", "", true);
  handOverUntilReload(largeDocumentArguments().left(5000));
  bridge.invoke(4, "database_info", "{}", false);
  settleEvents();
  ASSERT_EQ(answered.count(), 2);
  EXPECT_EQ(answeredId(1), 4);
  EXPECT_EQ(test::queryText(host.database(), "SELECT count(*) FROM app_state"), "0");
}

// The page's process killed while it hands over a large text: its takes may never answer, yet
// the reloaded page's requests must be answered.
TEST_F(BridgeTest, GoesOnWhenThePagesProcessDiesDuringAHandOver) {
  bridge.invoke(1, "save_app_state", "", true);
  answerOldest(largeDocumentArguments().left(5000));
  bridge.invoke(2, "database_info", "{}", false);
  EXPECT_EQ(answered.count(), 0);
  bridge.pageGone();
  settleEvents();
  ASSERT_EQ(answered.count(), 1);
  EXPECT_EQ(answeredId(0), 2);
  // Late answers of the dead page's takes change nothing.
  while (!scripts.empty()) answerOldest(QString("x"));
  settleEvents();
  EXPECT_EQ(answered.count(), 1);
  EXPECT_EQ(test::queryText(host.database(), "SELECT count(*) FROM app_state"), "0");
  bridge.invoke(3, "load_app_state", "{}", false);
  ASSERT_EQ(answered.count(), 2);
  EXPECT_EQ(answered.at(1).at(2).toString(), "null");
}

TEST_F(BridgeTest, KeepsLaterRequestsWaitingWhileAPdfIsWritten) {
  QString asked;
  std::function<void(bool, const std::string&)> finish;
  bridge.setPdfSaver([&](const QString& options, std::function<void(bool, const std::string&)> done) {
    asked = options;
    finish = std::move(done);
  });
  bridge.savePdf(4, R"({"suggestedName":"ORVENTA_employee_2026.pdf"})");
  bridge.invoke(5, "load_app_state", "{}", false);
  EXPECT_EQ(asked, R"({"suggestedName":"ORVENTA_employee_2026.pdf"})");
  EXPECT_EQ(answered.count(), 0);

  finish(true, "\"/tmp/karton.pdf\"");
  ASSERT_EQ(answered.count(), 1);
  EXPECT_EQ(answeredId(0), 4);
  EXPECT_EQ(answered.at(0).at(2).toString(), "\"/tmp/karton.pdf\"");
  settleEvents();
  ASSERT_EQ(answered.count(), 2);
  EXPECT_EQ(answeredId(1), 5);
}

TEST_F(BridgeTest, FailsAPdfSaveWhosePrintNeverEndsAndGoesOnWithTheRequestsBehindIt) {
  std::function<void(bool, const std::string&)> finish;
  bridge.setPdfSaver([&](const QString&, std::function<void(bool, const std::string&)> done) { finish = std::move(done); },
                     std::chrono::milliseconds(50));
  bridge.savePdf(4, "{}");
  bridge.invoke(5, "database_info", "{}", false);
  EXPECT_EQ(answered.count(), 0);  // the print holds the queue until its bound

  ASSERT_TRUE(QTest::qWaitFor([&] { return answered.count() == 2; }, 30000)) << answered.count();
  EXPECT_EQ(answeredId(0), 4);
  EXPECT_FALSE(answered.at(0).at(1).toBool());
  EXPECT_EQ(answered.at(0).at(2).toString(), "PDF datoteku nije bilo moguće spremiti: ispis nije završio na vrijeme.");
  EXPECT_EQ(answeredId(1), 5);
  EXPECT_TRUE(answered.at(1).at(1).toBool());

  // The print's end, come at last, answers nobody twice.
  finish(true, "\"/tmp/kasni.pdf\"");
  settleEvents();
  EXPECT_EQ(answered.count(), 2);
}

TEST_F(BridgeTest, FailsAPdfSaveWhenNoPageCanPrint) {
  bridge.savePdf(6, "{}");
  ASSERT_EQ(answered.count(), 1);
  EXPECT_FALSE(answered.at(0).at(1).toBool());
  EXPECT_EQ(answered.at(0).at(2).toString(), "PDF datoteku nije bilo moguće spremiti.");
}

}  // namespace
}  // namespace dovrika

int main(int argc, char** argv) {
  // Test discovery runs the binary without a display, too.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
