/*
 * Drives the network layer against the test server, whose routes can be made slow or failing by
 * command. Calls return tasks, and Await moves virtual time on until a task settles, so a timeout
 * costs no real waiting. The tests cover cloud copies, damaged and empty replies, the retry of
 * scores, log rows, and downloads both queued and direct. Each starts the game anew at a fixed
 * time.
 */
#include "data/net/Downloader.h"
#include "data/net/GameNetwork.h"
#include "data/net/ZanDownloadManager.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr auto InTurn = WeekendActivityStrategy::InTurn;

class GameNetworkTest : public GameTest {
 protected:
  void SetUp() override {
    Start({.now = "2027-01-08T12:00:00", .players = {"regular"}});
    Wait(1);
  }

  // Steps the game by a tenth of a second until the task settles. Result throws if the task
  // failed, which ExpectFailure relies on.
  template <class T>
  T Await(const Task<T>& task) {
    while (task.IsPending()) Wait(0.1);
    return task.Result();
  }

  // The whole message must match, not a part of it.
  template <class T>
  void ExpectFailure(const Task<T>& task, const char* message) {
    EXPECT_THAT([&] { Await(task); }, ThrowsMessage<Error>(StrEq(message)));
  }

  static std::string Url(const std::string& name) { return Settings::Text("DownloadHost") + name; }
};

TEST_F(GameNetworkTest, ACloudCopyRoundTripsAndASlowServerTimesOut) {
  EXPECT_FALSE(Await(GameNetwork::SyncLoad("ann", SocialType::Apple)));
  EXPECT_TRUE(Await(GameNetwork::SyncSave({"ann", SocialType::Apple, "{\"é\":1}", "level 3"})));
  // The text comes back byte for byte, with its quotes and a letter outside ASCII.
  EXPECT_EQ(Await(GameNetwork::SyncLoad("ann", SocialType::Apple)).value().data, "{\"é\":1}");
  EXPECT_TRUE(Await(GameNetwork::SyncDelete("ann", SocialType::Apple)));
  EXPECT_FALSE(Await(GameNetwork::SyncLoad("ann", SocialType::Apple)));

  Do("slow-route Sync/ 9");
  ExpectFailure(GameNetwork::SyncLoad("ann", SocialType::Apple), "Network PostJson Error");
}

TEST_F(GameNetworkTest, ADamagedReplyFailsAndOneWithNoResultIsNoAnswer) {
  // The request has been sealed by now, so only the reply is garbled.
  const std::string iv = Settings::Text("Keys.IV");
  const auto garbled = GameNetwork::GetCurActivityInfo(InTurn);
  // Of the same length, so that the value is still well formed and only the decrypted text comes
  // out wrong.
  Settings::Assign("Keys.IV=" + std::string(iv.size(), 'x'));
  EXPECT_THROW(Await(garbled), Error);
  Settings::Assign("Keys.IV=" + iv);

  // The route of each later call is appended to this address and so ends up as the query of the
  // echo.
  Settings::Assign("ServerUrl.Product=" + Settings::Text("ServerUrl.Product") + "/EncryptEcho?route=");
  EXPECT_FALSE(Await(GameNetwork::GetCurActivityInfo(InTurn)));
  EXPECT_FALSE(Await(GameNetwork::SyncDelete("ann", SocialType::Apple)));
}

TEST_F(GameNetworkTest, AScoreIsTriedExactlyTwice) {
  // One failure is made good by the second try. Without a count the route keeps failing, so both
  // tries of the next score are lost. That makes 2 + 2 = 4 requests, and the rank list still shows
  // 9000.
  Do("fail-route Activity/updateScore 1");
  EXPECT_EQ(Await(GameNetwork::UpdateScore(InTurn, "ann", 1, 9000)).value().myRank, 1);
  Do("fail-route Activity/updateScore");
  ExpectFailure(GameNetwork::UpdateScore(InTurn, "ann", 1, 9001), "UpdateScore Failed");
  Do("expect requests Activity/updateScore 4");
  EXPECT_EQ(Await(GameNetwork::GetGroupRankInfo(InTurn, "ann", 1)).value().front().score, 9000);
}

TEST_F(GameNetworkTest, ALogRowCarriesItsExtrasAndSwallowsFailures) {
  EXPECT_NE(Await(GameNetwork::Save("Rows", {{"a", 1}}, /*isAddExtra=*/true)), "");
  EXPECT_EQ(DumpJson(Do("rows Rows")["rows"][0]["value"]), R"({"a":1,"iapPlatform":"GP","version":111})");
  Do("fail-route Save");
  // A failed save gives an empty string in place of the row's id, and throws nothing.
  EXPECT_EQ(Await(GameNetwork::Save("Rows", {{"a", 2}})), "");
}

TEST_F(GameNetworkTest, DownloadsComeInTurnAndAMissingOneLeavesTheOldFile) {
  const Path folder = Files::DataFolder() / "fetched";
  Files::Write(folder / "gone.txt", "old");
  // Longer than the new text, so that a download written over it in place would leave a tail
  // behind.
  Files::Write(folder / "slow.txt", "an older and longer text");
  Do("publish a/slow.txt \"new\"");
  Do("slow-route download/a/slow.txt 3");

  std::vector<std::string> finished;
  for (const char* name : {"a/slow.txt", "a/gone.txt"}) {
    ZanDownloadManager::Instance().AddTask(Url(name), folder,
                                           [&](const auto& url) { finished.push_back(url); });
  }
  // The reply takes three seconds. The missing file would fail sooner, but it waits its turn, so
  // nothing has finished yet.
  Wait(2);
  EXPECT_THAT(finished, ElementsAre());
  Wait(2);
  // The callback comes for the missing file too, so it tells that a task is over, not that it
  // succeeded.
  EXPECT_THAT(finished, ElementsAre(Url("a/slow.txt"), Url("a/gone.txt")));
  EXPECT_EQ(Files::Read(folder / "slow.txt"), "new");

  const auto download = std::make_shared<Corvane::Download::ZanDownload>(
      Corvane::Download::ZanDownloadConfig{.url = Url("a/slow.txt"), .savePath = folder / "copy.txt"});
  download->StartDownload();
  // StartDownload returns at once; the file arrives during the Wait below.
  EXPECT_FALSE(download->IsDone());
  EXPECT_EQ(download->Progress(), 0);
  Wait(4);
  EXPECT_TRUE(download->IsDone());
  EXPECT_EQ(download->Progress(), 1);
  EXPECT_EQ(Files::Read(download->SavePath()), "new");

  ExpectFailure(Downloader::Download(Url("a/gone.txt"), 30, folder / "gone.txt"), "Network Get Error");
  EXPECT_EQ(Files::Read(folder / "gone.txt"), "old");
}

}  // namespace
