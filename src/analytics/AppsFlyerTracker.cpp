/*
 * Sends named events about logins, purchases, solved levels, hints and ads to the attribution
 * service, and brings its install data back into the game. Init starts the service and then
 * subscribes the handlers. A handler keeps no count of its own: it reads PlayerData, StatData or
 * TrackHelper when the event arrives and picks the event name from what it finds. In the other
 * direction the service calls AppsFlyerObjectScript, which passes the text to the tracker owned by
 * TrackMng, and that raises a ConversionDataTrackEvent for the rest of the game.
 */
#include "analytics/AppsFlyerTracker.h"

#include "analytics/Milestones.h"
#include "analytics/TrackMng.h"
#include "core/AppConfig.h"
#include "core/ListExtension.h"
#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "data/save/StatData.h"
#include "data/tables/IapShopTable.h"
#include "shop/store/IAPLogic.h"
#include "track/AppEvents.h"

namespace {

platform::IAttribution& Service() { return platform::Get<platform::IAttribution>(); }
void Send(const std::string& event) { Service().SendEvent(event); }

void Login() {
  // The id goes in before the event, so that the login is reported under the current player.
  Service().SetCustomerUserId(PlayerData::Get().Id());
  Send("af_login");
}

// What the store leaves of a price, to the cent; halves go to the even one.
float Revenue(float price) {
  constexpr float AppleShare = 0.85f, AmazonShare = 0.7f, AmazonAdjustment = 0.9f;
  // A price of 9.99 becomes 8.4915 and then 8.49 with Apple, and 9.99 * 0.7 * 0.9 = 6.2937 and
  // then 6.29 with Amazon. With other providers the price is only rounded.
  if (Util::GetIapProvider() == IapProvider::Apple) price *= AppleShare;
  if (Util::GetIapProvider() == IapProvider::Amazon) price = price * AmazonShare * AmazonAdjustment;
  return static_cast<float>(std::nearbyint(double{price} * 100) / 100);
}

}  // namespace

void AppsFlyerTracker::Init() {
  InitAppsFlyer();
  RegisterEvents();
}

// A second start-up without the restart in place finds the object still there.
void AppsFlyerTracker::InitAppsFlyer() {
  Ref<Node> object = Scene::Instance().Root()->Child(AppsFlyerObjectScript::ObjectName);
  if (!object) {
    object = Node::Create(AppsFlyerObjectScript::ObjectName);
    object->SetSurvivesReload(true);
  }
  // An object that was found may carry the script already; a second one is not added.
  const Ref<AppsFlyerObjectScript> callbacks = object->GetOrAdd<AppsFlyerObjectScript>();
  Service().SetDebug(AppConfig::IsDebug());
  // The callbacks are handed over before Start, so a receiver is in place when the service begins
  // to work.
  Service().Init(Settings::Text("Attribution.DeveloperKey"), AppConfig::PackageName::AppleAppId(), callbacks);
  Service().Start();
}

void AppsFlyerTracker::RegisterEvents() {
  // Handlers without a parameter need the event type spelled out; for the others it follows from
  // their signature.
  On<AppOpenTrackEvent>(&AppsFlyerTracker::OnAppOpen);
  On<EnterForegroundTrackEvent>(&AppsFlyerTracker::OnEnterForeground);
  On(&AppsFlyerTracker::OnIAPBuySucc);
  On<LevelFinishTrackEvent>(&AppsFlyerTracker::OnLevelFinish);
  On<HintTrackEvent>(&AppsFlyerTracker::OnHint);
  On<SuperHintTrackEvent>(&AppsFlyerTracker::OnSuperHint);
  On<RewardedAdTrackEvent>(&AppsFlyerTracker::OnRewardedAd);
  On<RewardedAdRewardTrackEvent>(&AppsFlyerTracker::OnRewardedAdReward);
  On(&AppsFlyerTracker::OnInterstitialAd);
}

void AppsFlyerTracker::OnAppOpen() {
  Login();
  AtMilestone(StatData::Get().AppOpenNum, {{1, "af_LoginA"}, {5, "af_LoginB"}}, Send);
}

// A return to the foreground repeats the login but leaves the AppOpenNum milestones alone.
void AppsFlyerTracker::OnEnterForeground() { Login(); }
void AppsFlyerTracker::OnIAPBuySucc(const IAPBuySuccTrackEvent& e) { LogIAPBuySucc(e.Name); }

void AppsFlyerTracker::LogIAPBuySucc(const std::string& name) {
  const IapShopElement* row = IAPLogic::Instance().getIapShopElementByProductIdGroup(name);
  // A name without a shop row ends here, so neither the sale nor the payer events below are sent.
  if (!row) return;
  const Properties sale{{"af_currency", "USD"},
                        {"af_revenue", Revenue(row->Price)},
                        {"af_content_id", row->Name},
                        {"af_quantity", 1}};
  Service().SendEvent("af_purchase", sale.AsTexts());
  // The same sale goes out twice: above with its revenue, here as a name of its own for each
  // product.
  const std::string eventName = "iap_" + row->Name;
  Send(eventName);
  Log::Info("AppsFlyerTracker LogIAPBuySucc eventName:{}", eventName);
  // The test is for exactly 1, so PayNum must already include this purchase if the event is to
  // mark the first one.
  if (StatData::Get().PayNum == 1) Send("af_PA");
  if (TrackHelper::HasCrossedPaidMilestone(row->Name)) Send("af_PB");
}

// The player's level has not moved on yet, so it is the one just solved.
void AppsFlyerTracker::OnLevelFinish() {
  constexpr int LastTutorialLevel = 3;
  const int level = PlayerData::Get().Level;
  // Levels 3 to 20 pass, then only the listed ones: 20 and 30 are reported, 21 and 25 are not.
  const bool isMilestone = (level >= LastTutorialLevel && level <= 20) ||
                           ListExtension::Contains<int>({30, 40, 50, 100, 200}, level);
  if (TrackHelper::IsRegularReplay() || !isMilestone) return;
  // Level 3 gives af_tutorial_complete, level 4 gives af_level4_complete.
  const std::string eventName =
      level == LastTutorialLevel ? "af_tutorial_complete" : fmt::format("af_level{}_complete", level);
  Send(eventName);
  Log::Info("AppsFlyerTracker OnLevelFinish eventName:{}", eventName);
  // The levels in this table all pass the test above, so the early return skips none of them.
  // Level 10 sends af_level10_complete and is paired here with af_level_B.
  AtMilestone(level,
              {{4, "af_level_A"},
               {10, "af_level_B"},
               {20, "af_level_C"},
               {30, "af_level_D"},
               {40, "af_level_E"},
               {50, "af_level_F"}},
              Send);
}

void AppsFlyerTracker::OnHint() { Send("af_hint_btn_click"); }
void AppsFlyerTracker::OnSuperHint() { Send("af_superHint_btn_click"); }
void AppsFlyerTracker::OnRewardedAd() { Send("af_ad_btn_click"); }

void AppsFlyerTracker::OnRewardedAdReward() {
  // This comes before the early return, because the total must be checked after each reward and
  // not just at the listed video counts.
  LogTotalAdNum();
  const int videos = StatData::Get().FinishRewardedAdNum;
  if (!ListExtension::Contains<int>({10, 20, 50, 100, 200, 500, 1000}, videos)) return;
  const std::string eventName = fmt::format("af_finish_rv_{}", videos);
  Send(eventName);
  Log::Info("AppsFlyerTracker OnRewardedAdReward eventName:{}", eventName);
}

void AppsFlyerTracker::OnInterstitialAd(const InterstitialAdTrackEvent& e) {
  if (e.IsShow) LogTotalAdNum();
}

void AppsFlyerTracker::LogTotalAdNum() {
  AtMilestone(TrackHelper::GetTotalAdNum(), {{1, "af_AdsA"}, {8, "af_AdsB"}}, Send);
}

void AppsFlyerTracker::didReceiveConversionData(const std::string& conversionData) {
  Log::Info("AppsFlyerTracker didReceiveConversionData got conversion data = {}", conversionData);
  Json data;
  try {
    // Text that does not parse and JSON that is not an object both end in the catch, and then no
    // event is raised.
    data = ParseJson(conversionData);
    json::ExpectObject(data);
  } catch (const Error& error) {
    return Log::Error("AppsFlyerTracker didReceiveConversionData: {}", error.what());
  }
  Log::Info("AppsFlyerTracker didReceiveConversionData af_status:{} media_source:{} campaign:{}",
            TextOf(data["af_status"]), TextOf(data["media_source"]), TextOf(data["campaign"]));
  // Listeners get the text as it was received, not the parsed object.
  ConversionDataTrackEvent{.Data = conversionData}.Trigger();
}

void AppsFlyerObjectScript::OnConversionData(const std::string& conversionData) {
  TrackMng::Instance().appsFlyerTracker.didReceiveConversionData(conversionData);
}

void AppsFlyerObjectScript::OnConversionDataFail(const std::string& error) {
  Log::Warning("AppsFlyerTracker conversion data failed: {}", error);
}
