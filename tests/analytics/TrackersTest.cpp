/*
 * Checks which events reach each analytics service, either by triggering track events directly or
 * by playing through commands. Take empties one service's journal, returns the names in order and
 * keeps their properties in last, so the properties are read after the Take that brought them. One
 * action is often followed by several Takes, because the services have different names for the
 * same thing. Tests of ordinary play begin with StartQuietly, which clears away the start's own
 * events, while tests of the start itself call Start and look at those.
 */
#include "analytics/EnumNames.h"
#include "analytics/FirebaseSDK.h"
#include "analytics/ServerTracker.h"
#include "analytics/TrackMng.h"
#include "core/GameStart.h"
#include "data/save/PlayerData.h"
#include "data/save/StatData.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "track/LevelEvents.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Entries in last are overwritten but not cleared, so after a Take without an event of some name,
// last still gives the properties of an earlier one.
class TrackersTest : public GameTest {
 protected:
  // The events that a service has got since the last call.
  std::vector<std::string> Take(const std::string& service) {
    const Path file = Files::DataFolder() / "journal" / (service + ".jsonl");
    std::vector<std::string> names;
    // A service that logged nothing has no file, so silence and a missing journal both come out as
    // an empty list.
    if (!Files::Exists(file)) return names;
    for (const std::string& line : Strings::Split(Strings::Trim(Files::Read(file)), '\n')) {
      const Json call = ParseJson(line);
      if (call["call"] != "event") continue;
      names.push_back(call["name"]);
      // Of two events with one name in the same batch, such as the two item_get of a first start,
      // the later one's properties stay.
      last[names.back()] = call["properties"];
    }
    Files::Remove(file);
    return names;
  }

  // Replaces whatever players the caller's setup names, and keeps the rest of it, such as game
  // assignments. The journal of social-events is not emptied here.
  void StartQuietly(drive::Setup setup = {}) {
    setup.players = {
        R"({"PlayerData": {"Level": 8, "Cash": 500, "FirstAccessTime": "2027-01-01T10:00:00"}})"};
    Start(setup);
    // Gives the start's late events time to be written, as they would otherwise turn up in the
    // test's first Take.
    Wait(1);
    for (const char* service : {"app-analytics", "event-analytics", "attribution", "vendor-analytics"})
      Take(service);
  }

  // Announces a finished purchase without going through the shop. The grant is 240 cash and 5
  // hints whatever the product, which is why even noAd2 is followed by cash_get and item_get.
  static void Buy(const std::string& product, float price) {
    IAPBuySuccTrackEvent{
        .Name = product, .RewardCash = 240, .HintNum = 5, .TransactionId = "t", .Price = price}
        .Trigger();
  }

  // The properties of the latest event of each name.
  std::map<std::string, Json> last;
};

TEST_F(TrackersTest, AFirstStartReportsTheInstallAndItsGrant) {
  Start({.remote = {"ABTest3Group=B"}});
  Wait(1);
  EXPECT_THAT(Take("event-analytics"), ElementsAre("app_install", "cash_get", "item_get", "item_get"));
  // Comparing the dumped text fixes the order of the properties as well as their values. The group
  // B set remotely above must show up in abtests.
  EXPECT_EQ(
      DumpJson(last["cash_get"]),
      R"({"cash_get_amount":0,"cash_change_after":0,"level_kind":"None","level_id":1,"playing_level_id":0,)"
      R"("type":"init","param":"","version":111,"abtests":["B"]})");
  EXPECT_THAT(Take("attribution"), ElementsAre("af_login", "af_LoginA"));
  EXPECT_THAT(Take("vendor-analytics"), ElementsAre("T0G", "T0H", "T0H", "T01", "T_LoginA", "T0F", "T08"));
  Do(R"(expect journal remote-config fetch)");
  Do("expect record TAPropertyLocalData.IsLogConversionData true");
  EXPECT_THAT(Do("rows A_ABTestGroup").at("rows"), IsEmpty());
}

TEST_F(TrackersTest, ANewPlayersFirstSessionReachesEveryService) {
  // The second after each command lets the events it causes reach the journals before the next
  // Take.
  const auto run = [this](std::initializer_list<const char*> commands) {
    for (const char* command : commands) {
      Do(command);
      Wait(1);
    }
  };
  const auto forget = [this] {
    for (const char* service :
         {"app-analytics", "event-analytics", "attribution", "vendor-analytics", "social-events"})
      Take(service);
  };
  Start({.remote = {"SaveLoadUnlockLevel=1"}});
  Do("board");
  forget();

  Do("play 1");
  EXPECT_THAT(Take("event-analytics"), ElementsAre("level_result"));
  EXPECT_EQ(last["level_result"]["level_id"], 1);
  EXPECT_THAT(Take("vendor-analytics"), ElementsAre("T09", "T0ACT"));
  EXPECT_THAT(Take("social-events"), ElementsAre("fb_mobile_level_achieved"));
  // IsSupersetOf allows further events in any order, whereas ElementsAre fixes both the list and
  // its order.
  EXPECT_THAT(Take("app-analytics"), IsSupersetOf({"level_end", "gfb_level1_complete", "level_up"}));
  run({"play 4", "board"});
  forget();

  run({"tap TsBtn"});
  EXPECT_THAT(Take("event-analytics"), ElementsAre("item_consume"));
  // The event must carry the balance left after the hint was spent, so it is compared with the
  // live save.
  EXPECT_EQ(last["item_consume"]["item_change_after"], PlayerData::Get().HintNum);
  EXPECT_THAT(Take("vendor-analytics"), ElementsAre("T0H"));
  EXPECT_THAT(Take("attribution"), ElementsAre("af_hint_btn_click"));
  EXPECT_THAT(Take("social-events"), ElementsAre("fb_mobile_spent_credits"));

  run({"tap Movie", "tap Watch", "watch", "until target Claim", "tap Claim", "until target ShopBtn"});
  EXPECT_THAT(Take("event-analytics"), ElementsAre("ad_rewarded", "cash_get"));
  EXPECT_EQ(last["cash_get"]["param"], "GameButton");
  EXPECT_THAT(Take("vendor-analytics"), ElementsAre("T0G", "T0O", "T_AdsA"));
  EXPECT_THAT(Take("attribution"), ElementsAre("af_ad_btn_click", "af_AdsA"));
  EXPECT_THAT(Take("app-analytics"), IsSupersetOf({"ad_impression", "earn_virtual_currency"}));

  // The pack is picked by the end of its label, the price 3.99, which has to come back as the text
  // in af_revenue below.
  run({"tap ShopBtn", "wait 1", R"(tap "*$3.99")", "tap StoreBuy", "until target BackBtn", "tap BackBtn"});
  EXPECT_THAT(Take("event-analytics"), ElementsAre("payment_open", "payment_click", "payment_succ",
                                                   "cash_get", "item_get", "item_get"));
  // The id given when the shop opened is still there when the payment succeeds.
  EXPECT_EQ(last["payment_succ"]["payment_track_id"], last["payment_open"]["payment_track_id"]);
  EXPECT_EQ(last["payment_succ"]["is_first_pay"], true);
  EXPECT_THAT(Take("vendor-analytics"), ElementsAre("T0C", "T0D", "T0E", "T_PA", "T0G", "T0H", "T0H"));
  EXPECT_THAT(Take("attribution"), ElementsAre("af_purchase", "iap_itemPack1", "af_PA"));
  EXPECT_EQ(last["af_purchase"]["af_revenue"], "3.99");

  run({"tap MenuBtn", "tap saveLoadBtn", "tap facebookBtn", "type ann", "tap SignInAccept",
       "tap SaveLoadUI/saveBtn", "tap CloudDataSelectUI/saveBtn"});
  EXPECT_THAT(Take("event-analytics"), ElementsAre("sync_save"));
  EXPECT_EQ(last["sync_save"]["is_succ"], true);
}

TEST_F(TrackersTest, TheAmazonEditionKeepsThreeServicesSilent) {
  Start({.game = {.edition = "amazon"}});
  Wait(1);
  // The file itself must be missing, which is stricter than an empty Take: that would also pass
  // over calls that are not events.
  for (const char* service : {"app-analytics", "crash-reporter", "vendor-analytics"}) {
    EXPECT_FALSE(Files::Exists(Files::DataFolder() / "journal" / fmt::format("{}.jsonl", service)))
        << service;
  }
  Buy("noAd2", 4.99f);
  // The start's events have not been taken here, so the list may hold more than the purchase's
  // three.
  EXPECT_THAT(Take("attribution"), IsSupersetOf({"af_purchase", "iap_noAd2", "af_PA"}));
}

TEST_F(TrackersTest, ACheckThatNeverAnswersOnlyDelaysStartUp) {
  Start({.game = {.assignments = {"Desktop.AppAnalytics.Delay=30"}}});
  // Below the 30 of the delay, so the start cannot have waited for the answer.
  EXPECT_LT(Clock::Real(), 7);
  // Passes the delay before an event is triggered. The journal must still be empty, so a late
  // answer does not switch the service on.
  Wait(30);
  LevelUpTrackEvent{}.Trigger();
  EXPECT_THAT(Take("app-analytics"), IsEmpty());
}

TEST_F(TrackersTest, APurchaseCarriesTheContextOfItsOwnClickOnly) {
  StartQuietly();
  // A click before any shop was opened. The purchase has to take its context from the opening and
  // the click that follow, and not from this one.
  ClickShopItemTrackEvent{.Name = "cashPack4"}.Trigger();
  OpenShopUITrackEvent{.From = OpenShopUIFrom::GameButton}.Trigger();
  ClickShopItemTrackEvent{.Name = "cashPack4"}.Trigger();
  Buy("cashPack4", 4.99f);
  EXPECT_THAT(Take("event-analytics"), ElementsAre("payment_click", "payment_open", "payment_click",
                                                   "payment_succ", "cash_get", "item_get"));
  EXPECT_EQ(last["payment_succ"]["payment_track_id"], last["payment_open"]["payment_track_id"]);
  EXPECT_EQ(last["payment_succ"]["from"], "GameButton");
  EXPECT_EQ(last["payment_succ"]["is_first_pay"], true);
  EXPECT_THAT(Take("vendor-analytics"), testing::IsSupersetOf({"T0C", "T0D", "T0E", "T_PA", "T0G", "T0H"}));
  EXPECT_EQ(last["T0G"]["O"], "0");

  // No click comes before this purchase. The first one has used up the context, so neither the id
  // nor level_kind may appear again.
  Buy("noAd2", 4.99f);
  Take("event-analytics");
  EXPECT_FALSE(last["payment_succ"].contains("payment_track_id") ||
               last["payment_succ"].contains("level_kind"));
  // The cashPack4 purchase above was already the first payment.
  EXPECT_EQ(last["payment_succ"]["is_first_pay"], false);
}

TEST_F(TrackersTest, AfterARestartTheTrackersKeepTheirContextAndReportOnce) {
  StartQuietly();
  OpenShopUITrackEvent{.From = OpenShopUIFrom::GameButton}.Trigger();
  GameStart::Instance().restartApp();
  Wait(3);
  // Besides emptying the journal, this puts the payment_open from before the restart into last,
  // where the id is compared below.
  Take("event-analytics");
  Take("attribution");

  ClickShopItemTrackEvent{.Name = "noAd2"}.Trigger();
  Buy("noAd2", 4.99f);
  // A tracker that was still listening from before the restart would make names appear twice in
  // this exact list.
  EXPECT_THAT(Take("event-analytics"), ElementsAre("payment_click", "payment_succ", "cash_get", "item_get"));
  EXPECT_EQ(last["payment_succ"]["payment_track_id"], last["payment_open"]["payment_track_id"]);
  EXPECT_THAT(Take("attribution"), ElementsAre("af_purchase", "iap_noAd2", "af_PA"));
}

TEST_F(TrackersTest, AMalformedReceiptIsSkipped) {
  StartQuietly();
  // Each receipt fails at another point: no text, an array in place of an object, a payload whose
  // text is an empty object, and a payload that is a number.
  for (const char* receipt : {"", "[]", R"({"Payload":"{}"})", R"({"Payload":7})"}) {
    EXPECT_NO_THROW(IAPReceiptTrackEvent{.Receipt = receipt}.Trigger()) << receipt;
  }
  Do("expect no journal vendor-analytics androidPurchase");
}

TEST_F(TrackersTest, OnlyAMeasuredVisitCountsAsShopDwell) {
  StartQuietly();
  OpenShopUITrackEvent{}.Trigger();
  OpenRemoveAdUITrackEvent{}.Trigger();
  Wait(16.5);
  CloseRemoveAdUITrackEvent{}.Trigger();
  CloseShopUITrackEvent{}.Trigger();
  // The fraction is dropped, so 16.5 seconds are kept as 16.
  EXPECT_EQ(StatData::Get().SecOnShopUI, 16);
  // Both screens report their opening as T0C, yet the dwell milestone comes once.
  EXPECT_THAT(Take("vendor-analytics"), ElementsAre("T0C", "T0C", "T_PPA"));
  EXPECT_THAT(Take("attribution"), ElementsAre("af_PPA"));
}

TEST_F(TrackersTest, EachServiceHasItsOwnWordsForAMembersDailyHints) {
  StartQuietly();
  ServerTracker server;
  server.Init();
  // With a subscription the same daily hints are dailyMembership to event-analytics, while
  // app-analytics goes on calling them dailyReward.
  PlayerData::Get().SubscriptionName = "membership";
  DailyRewardTrackEvent{.YmdDate = "20270104", .HintNum = 2}.Trigger();
  EXPECT_THAT(Take("event-analytics"), ElementsAre("item_get"));
  EXPECT_EQ(last["item_get"]["type"], "dailyMembership");
  EXPECT_THAT(Take("app-analytics"), ElementsAre("earn_virtual_currency"));
  EXPECT_EQ(last["earn_virtual_currency"]["item_name"], "dailyReward");
  EXPECT_THAT(Take("vendor-analytics"), ElementsAre("T0H"));
  EXPECT_EQ(last["T0H"]["O"], "0");
  Wait(1);
  // The row's text is put together from the date and the number of hints: 20270104 and 2 give
  // 20270104_hint_2.
  EXPECT_THAT(DumpJson(Do("rows A_CashLog")), testing::HasSubstr("20270104_hint_2"));
}

TEST_F(TrackersTest, TheFifthLaunchIsALoginMilestone) {
  // The save counts four launches and this start adds the fifth, which brings LoginB where a first
  // start brings LoginA.
  Start({.players = {R"({"extends": "regular", "StatData": {"AppOpenNum": 4}})"}});
  Wait(1);
  EXPECT_THAT(Take("attribution"), ElementsAre("af_login", "af_LoginB"));
  EXPECT_THAT(Take("vendor-analytics"), testing::IsSupersetOf({"T01", "T_LoginB"}));
}

// A saved level, with the attribution event and the vendor key that solving it must send.
struct Tier {
  int level;
  const char *attributionEvent, *vendorKey;
  friend void PrintTo(const Tier& tier, std::ostream* out) { *out << tier.level; }
};

class LevelMilestoneTest : public TrackersTest, public testing::WithParamInterface<Tier> {};

TEST_P(LevelMilestoneTest, AFirstSolveReachesItsTier) {
  const auto [level, attributionEvent, vendorKey] = GetParam();
  // Doubled braces come out as single ones, so only the middle pair is filled, and level 20 gives
  // {"PlayerData": {"Level": 20}}.
  Start({.players = {"regular", fmt::format(R"({{"PlayerData": {{"Level": {}}}}})", level)}});
  Do("board");
  Take("attribution");
  Take("vendor-analytics");
  Do("play 1");
  // The saved level is the one that counts as solved: a save at 20 gives af_level20_complete, and
  // then the tier's own event.
  EXPECT_THAT(Take("attribution"), ElementsAre(fmt::format("af_level{}_complete", level), attributionEvent));
  const std::vector<std::string> keys = Take("vendor-analytics");
  // Without three keys, begin() + 3 would run past the end. Keys after the third are left open.
  ASSERT_GE(keys.size(), 3);
  EXPECT_THAT(std::vector(keys.begin(), keys.begin() + 3), ElementsAre("T09", vendorKey, "T0ACT"));
}

INSTANTIATE_TEST_SUITE_P(Tiers, LevelMilestoneTest,
                         testing::Values(Tier{20, "af_level_C", "T0Q2"}, Tier{30, "af_level_D", "T0Q3"},
                                         Tier{40, "af_level_E", "T0Q4"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(TrackersTest, SomeCountsOfFinishedVideosAreMilestones) {
  StartQuietly();
  // The video adds one to the count before the milestone is looked up: 9 becomes 10 and sends, 10
  // becomes 11 and does not.
  for (const auto& [before, sent] : std::vector<std::pair<int, std::vector<std::string>>>{
           {9, {"af_finish_rv_10"}}, {10, {}}, {49, {"af_finish_rv_50"}}, {999, {"af_finish_rv_1000"}}}) {
    StatData::Get().FinishRewardedAdNum = before;
    RewardedAdRewardTrackEvent{.From = RewardedAdFrom::GameButton}.Trigger();
    EXPECT_THAT(Take("attribution"), testing::ContainerEq(sent)) << before;
  }
}

TEST_F(TrackersTest, ALongShopVisitPassesBothDwellMilestonesOnce) {
  StartQuietly();
  for (const double seconds : {40, 50}) {
    OpenShopUITrackEvent{}.Trigger();
    Wait(seconds);
    CloseShopUITrackEvent{}.Trigger();
    // After the second visit the value is 50 and not 90, so visits are not added up.
    EXPECT_EQ(StatData::Get().SecOnShopUI, seconds);
    // The first visit of 40 seconds reaches both milestones. The second is longer still, but must
    // not send them again.
    if (seconds == 40) {
      EXPECT_THAT(Take("vendor-analytics"), ElementsAre("T0C", "T_PPA", "T_PPB"));
      EXPECT_THAT(Take("attribution"), ElementsAre("af_PPA", "af_PPB"));
    } else {
      EXPECT_THAT(Take("vendor-analytics"), ElementsAre("T0C"));
      EXPECT_THAT(Take("attribution"), IsEmpty());
    }
  }
}

TEST_F(TrackersTest, TheRestartInPlaceMakesTheCallbackObjectAfresh) {
  StartQuietly();
  const auto callbackObjects = [] {
    std::vector<Ref<Node>> found = Scene::Instance().Root()->Children();
    std::erase_if(found, [](const Ref<Node>& node) { return node->Name() != "AppsFlyerObjectScript"; });
    return found;
  };
  // Stops the test if the object is missing, as front() needs one.
  ASSERT_EQ(callbackObjects().size(), 1);
  const Ref<Node> first = callbackObjects().front();
  Do("events");
  GameStart::Instance().restartApp();
  Wait(3);
  // The reference turns empty when its node is destroyed, even while it is held here. This shows
  // that the old object went, and the count below that one new object came.
  EXPECT_FALSE(first);
  EXPECT_EQ(callbackObjects().size(), 1);
  Do("expect event ConversionData times 1");
}

TEST_F(TrackersTest, OnlyAnObjectOfConversionDataReachesTheBus) {
  StartQuietly();
  Do("events");
  AppsFlyerTracker& tracker = TrackMng::Instance().appsFlyerTracker;
  // Each of the two callbacks gets one bad text and one good one: an array that parses but is no
  // object, and a text that does not parse. The good ones give the two events expected at the end.
  tracker.didReceiveConversionData("[1]");
  tracker.onConversionDataSuccess("not json");
  Do("expect no event ConversionData");
  tracker.onConversionDataSuccess(R"({"af_status":"Non-organic"})");
  tracker.didReceiveConversionData(R"({"af_status":"Organic"})");
  Do("expect event ConversionData times 2");
}

TEST_F(TrackersTest, TheAppInstanceIdFetchLogsEachOutcome) {
  StartQuietly({.game = {.assignments = {"Desktop.Log=true"}}});
  for (const auto& [answer, line] : std::vector<std::pair<std::string, std::string>>{
           {"ok", "App instance ID: "},
           {"fail", "Encounted an error fetching app instance ID the service did not answer"},
           {"cancel", "App instance ID fetch was canceled."}}) {
    Do("set Desktop.AppInstanceId.Answer=" + answer);
    // Capturing starts after the answer is set, so that the lines are those of this fetch.
    LogCapture log;
    FirebaseSDK::Instance().Analytics.DisplayAnalyticsInstanceId();
    // The outcome is logged after the call has returned.
    Wait(0.1);
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr(line))) << answer;
  }
}

}  // namespace
