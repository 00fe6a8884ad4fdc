#include "data/net/GameNetwork.h"
#include "data/save/PlayerData.h"
#include "services/account/AccountLogic.h"
#include "support/GameTest.h"

namespace {

constexpr char NetworkProblem[] = "until text \"Oh no! There was a problem*\"";

class CloudSaveTest : public GameTest {
 protected:
  void SetUp() override {
    Start({.players = {"regular"}});
    Do("until target SettingBtn");
    Tap("SettingBtn");
    Tap("saveLoadBtn");
  }

  void Tap(const std::string& target) {
    Do("tap " + target);
    Wait(0.8);
  }

  void SignIn() {
    Tap("facebookBtn");
    Do("type ann");
    Tap("SignInAccept");
    ASSERT_EQ(Screen(), "SaveLoadUI");
  }

  void PutInCloud(std::string data, std::string summary) {
    const auto saved =
        GameNetwork::SyncSave({AccountLogic::Instance().GetSocialIds(), SocialType::Facebook, data, summary});
    Wait(0.2);
    ASSERT_TRUE(saved.Result());
  }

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
  Do("expect shown cloudNoDataNode");
  Tap("CloudDataSelectUI/saveBtn");
  Do("expect event SyncSave IsSucc true SyncAccountType 1");
  Tap("\"OK\"");
  EXPECT_EQ(Screen(), "NewSetting");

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
  Do("expect record PlayerData.Cash 500");
  EXPECT_TRUE(AccountLogic::Instance().checkSignIn());
}

TEST_F(CloudSaveTest, ANewerClientsCopyOffersTheUpdate) {
  SignIn();
  PutInCloud(R"({"PlayerData":{"Level":77}})", Summary(112));
  Load();
  Do("expect text \"2027-01-02 07:30\"");
  Tap("\"Update\"");
  Do("expect journal links /gp/example.quillmere");
  Do("expect no event SyncLoad");
  Do("expect record PlayerData.Level 42");
  Tap("cancelBtn");
}

TEST_F(CloudSaveTest, ADamagedCopyChangesNothingAndGivesInputBack) {
  SignIn();
  for (const char* summary : {"not JSON", "{}", R"({"ClientVersion":111,"Time":"soon","Lv":1,"Coins":1})"}) {
    PutInCloud("{}", summary);
    Tap("SaveLoadUI/loadBtn");
    Do(NetworkProblem);
    Tap("\"OK\"");
    EXPECT_EQ(Screen(), "SaveLoadUI");
  }
  PutInCloud(R"({"PlayerData":{"Level":77},"CardData":7})", Summary(111));
  Load();
  Do(NetworkProblem);
  Tap("\"OK\"");
  Tap("cancelBtn");
  Do("expect event SyncLoad times 4 IsSucc false");
  Do("expect no event SyncLoad IsSucc true");
  EXPECT_EQ(PlayerData::Get().Level, 42);
}

TEST_F(CloudSaveTest, DeletingAsksTwiceAndSignsOutOnlyWhenItWorked) {
  SignIn();
  Tap("SaveLoadUI/closeBtn");
  Do("fail-route Sync/delete 1");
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

TEST_F(CloudSaveTest, ACancelledSignInIsOfferedAgain) {
  Do("expect no shown appleBtn");
  Tap("facebookBtn");
  Tap("SignInCancel");
  Do("expect text \"Connection Failed.\"");
  Tap("\"OK\"");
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
