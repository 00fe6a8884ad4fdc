/*
 * Plays the cloud save screens as a player would, through sign-in, saving, loading and deleting,
 * and checks the records, events and texts each outcome leaves. SetUp opens the sign-in, and most
 * tests go on with SignIn, which ends on the save and load screen. PutInCloud goes past the
 * screens to plant copies the game would not write itself. DecliningServer is for answers that
 * arrive intact but say no.
 */
#include <httplib.h>

#include "data/net/GameNetwork.h"
#include "data/save/PlayerData.h"
#include "server/Envelope.h"
#include "services/account/AccountLogic.h"
#include "support/GameTest.h"

namespace {

constexpr char NetworkProblem[] = "until text \"Oh no! There was a problem*\"";
constexpr char Unreadable[] = "until text \"The copy in the cloud cannot be read.\"";

// Takes the local server's place, and declines every request.
class DecliningServer {
 public:
  DecliningServer() {
    // Sealed with the game's own keys, the reply opens normally, so its false result is the only
    // thing wrong with it.
    const server::Envelope envelope(Settings::Text("Keys.Network"), Settings::Text("Keys.IV"));
    // One request per connection, so no idle connection holds up the stop.
    http_.set_keep_alive_max_count(1);
    http_.Post(".*", [this, reply = envelope.Seal(R"({"result":false})")](const auto&, auto& response) {
      ++requests;
      response.set_content(reply, "text/plain");
    });
    url = fmt::format("http://127.0.0.1:{}", http_.bind_to_any_port("127.0.0.1"));
    // The port is bound before the thread starts, so the URL is already known. The wait below
    // matters for the destructor: stop does nothing on a server that is not running yet, and join
    // would then never return.
    listener_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();
  }

  ~DecliningServer() {
    // Listening returns only after the stop, so the join has to come second.
    http_.stop();
    listener_.join();
  }

  std::string url;
  // Counted on the server's threads and read by the test.
  std::atomic<int> requests = 0;

 private:
  httplib::Server http_;
  std::thread listener_;
};

class CloudSaveTest : public GameTest {
 protected:
  void SetUp() override {
    Start({.players = {"regular"}});
    Do("until target SettingBtn");
    Tap("SettingBtn");
    Tap("saveLoadBtn");
  }

  void Tap(const std::string& target) {
    // The pause lets a screen open or close before the next step looks for its target.
    Do("tap " + target);
    Wait(0.8);
  }

  void SignIn() {
    Tap("facebookBtn");
    Do("type ann");
    Tap("SignInAccept");
    ASSERT_EQ(Screen(), "SaveLoadUI");
  }

  // Saves under the ids of the signed-in player, so SignIn must come first. The wait lets the
  // request finish before its result is read.
  void PutInCloud(std::string data, std::string summary) {
    const auto saved =
        GameNetwork::SyncSave({AccountLogic::Instance().GetSocialIds(), SocialType::Facebook, data, summary});
    Wait(0.2);
    ASSERT_TRUE(saved.Result());
  }

  // Doubled braces stand for single ones in the format. Version 112 is newer than the running
  // client, while 111 is accepted.
  static std::string Summary(int version) {
    return fmt::format(R"({{"ClientVersion":{},"Time":"2027-01-02T09:30:00+02:00","Lv":77,"Coins":9}})",
                       version);
  }

  void Load() {
    Tap("SaveLoadUI/loadBtn");
    Tap("CloudDataSelectUI/loadBtn");
    Tap("SaveLoadConfirmUI/okBtn");
  }
};

TEST_F(CloudSaveTest, SavesAtOnceThenAsksBeforeOverwritingAndLoadsByRestarting) {
  SignIn();
  Tap("SaveLoadUI/saveBtn");
  // The cloud is still empty, so this first save goes through without the confirmation that the
  // second one meets.
  Do("expect shown cloudNoDataNode");
  Tap("CloudDataSelectUI/saveBtn");
  Do("expect event SyncSave IsSucc true SyncAccountType 1");
  Tap("\"OK\"");
  EXPECT_EQ(Screen(), "NewSetting");

  // Cash drops from 500 to 300 while the cloud copy still holds 500, which is the difference the
  // coin arrow marks.
  PlayerData::Get().SubCash(200);
  Tap("saveLoadBtn");
  Tap("SaveLoadUI/saveBtn");
  Tap("CloudDataSelectUI/saveBtn");
  Do("expect shown coinRedArrow");
  Do("expect no shown redArrow");
  Do("fail-route Sync/save");
  Tap("SaveLoadConfirmUI/okBtn");
  Do(NetworkProblem);
  Tap("\"OK\"");
  Tap("cancelBtn");

  Do("events");
  Load();
  Do("until screen MainUI");
  Do("expect event SyncLoad IsSucc true");
  Do("until event AppOpen times 1");
  // Getting 500 back shows two things: the copy was loaded, and the failed save of 300 had not
  // replaced it.
  Do("expect record PlayerData.Cash 500");
  EXPECT_TRUE(AccountLogic::Instance().checkSignIn());
}

TEST_F(CloudSaveTest, ANewerClientsCopyOffersTheUpdate) {
  // The copy was saved at +02:00; the player sees that moment on their own clock.
  UseTimeZone("Asia/Kolkata");
  SignIn();
  PutInCloud(R"({"PlayerData":{"Level":77}})", Summary(112));
  Load();
  // 09:30 at +02:00 is 07:30 UTC, and Kolkata is five and a half hours ahead of that: 13:00.
  Do("expect text \"2027-01-02 13:00\"");
  Tap("\"Update\"");
  Do("expect journal links /gp/example.quillmere");
  Do("expect no event SyncLoad");
  // The planted copy says 77, so 42 means nothing of it was taken over.
  Do("expect record PlayerData.Level 42");
  Tap("cancelBtn");
}

TEST_F(CloudSaveTest, ADamagedCopyChangesNothingAndGivesInputBack) {
  SignIn();
  // Not JSON, JSON without the fields, and a time that is no date. Each is turned down as soon as
  // the load button is tapped.
  for (const char* summary : {"not JSON", "{}", R"({"ClientVersion":111,"Time":"soon","Lv":1,"Coins":1})"}) {
    PutInCloud("{}", summary);
    Tap("SaveLoadUI/loadBtn");
    Do(Unreadable);
    Tap("\"OK\"");
    EXPECT_EQ(Screen(), "SaveLoadUI");
  }
  // Here the summary reads well and the fault lies in the data, so the failure comes only after
  // the confirmation. The good PlayerData stands beside the bad CardData, and the level must still
  // not move.
  PutInCloud(R"({"PlayerData":{"Level":77},"CardData":7})", Summary(111));
  Load();
  Do(Unreadable);
  Tap("\"OK\"");
  Tap("cancelBtn");
  // Three bad summaries and one bad copy.
  Do("expect event SyncLoad times 4 IsSucc false");
  Do("expect no event SyncLoad IsSucc true");
  EXPECT_EQ(PlayerData::Get().Level, 42);
}

TEST_F(CloudSaveTest, ASaveReplacesACopyWhoseSummaryCannotBeRead) {
  SignIn();
  PutInCloud(R"({"PlayerData":{"Level":77}})", "not JSON");
  Tap("SaveLoadUI/saveBtn");
  // An unreadable copy is treated as none, so the player can save over it without being asked.
  Do("expect shown cloudNoDataNode");
  Tap("CloudDataSelectUI/saveBtn");
  Do("until text \"Saved Successfully.\"");
  Tap("\"OK\"");

  PlayerData::Get().SubCash(200);
  Tap("saveLoadBtn");
  Load();
  Do("until screen MainUI");
  Do("expect event SyncLoad IsSucc true");
  Do("expect record PlayerData.Cash 500");
}

TEST_F(CloudSaveTest, DeletingAsksTwiceAndSignsOutOnlyWhenItWorked) {
  SignIn();
  Tap("SaveLoadUI/closeBtn");
  Do("fail-route Sync/delete 1");
  // The server is asked only after the second confirmation. The first round thus sees no request
  // yet. Its deletion fails, so the second round finds the player still signed in with one request
  // counted, and that round's deletion succeeds.
  for (const int requests : {0, 1}) {
    EXPECT_TRUE(AccountLogic::Instance().checkSignIn());
    Tap("deleteSaveBtn");
    Tap("DeleteSaveConfirmUI/okBtn");
    Do("expect text \"After you clear*connected with Facebook?\"");
    Do(fmt::format("expect requests Sync/delete {}", requests));
    Tap("DeleteSaveConfirmUI2/okBtn");
  }
  Do("expect text \"Your account on the server has been deleted.\"");
  Do("expect record OtherData.socialSignInType 0");
}

TEST_F(CloudSaveTest, ASaveOrADeletionThatTheServerDeclinesIsNoSuccess) {
  SignIn();
  Tap("SaveLoadUI/saveBtn");
  // Created only after the save screen has looked for a copy on the real server, so this one meets
  // just the save and the deletion.
  DecliningServer declining;
  Do("set ServerUrl.Product=" + declining.url);

  Tap("CloudDataSelectUI/saveBtn");
  Do(NetworkProblem);
  Do("expect event SyncSave times 1 IsSucc false");
  // Closes the message and both save screens, then confirms the deletion twice.
  for (const char* target : {"\"OK\"", "CloudDataSelectUI/closeBtn", "SaveLoadUI/closeBtn", "deleteSaveBtn",
                             "DeleteSaveConfirmUI/okBtn", "DeleteSaveConfirmUI2/okBtn"}) {
    Tap(target);
  }
  EXPECT_EQ(declining.requests, 2);
  Do("expect no text \"Your account on the server has been deleted.\"");
  EXPECT_TRUE(AccountLogic::Instance().checkSignIn());
}

TEST_F(CloudSaveTest, ACancelledSignInIsOfferedAgain) {
  Do("expect no shown appleBtn");
  Tap("facebookBtn");
  Tap("SignInCancel");
  Do("expect text \"Connection Failed.\"");
  Tap("\"OK\"");
  // The player is back where the sign-in can be tried again.
  EXPECT_EQ(Screen(), "SignInUI");
}

TEST_F(CloudSaveTest, AProfileWithoutAnIdIsAFailedSignIn) {
  Tap("facebookBtn");
  Do("set Desktop.FacebookLogin.Answer=fail");
  Do("type ann");
  Tap("SignInAccept");
  Do("expect text \"Connection Failed.\"");
  EXPECT_FALSE(AccountLogic::Instance().checkSignIn());
}

}  // namespace
