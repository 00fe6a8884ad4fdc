#include "analytics/AppsFlyerTracker.h"

#include "analytics/Milestones.h"
#include "core/AppConfig.h"
#include "core/ListExtension.h"
#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "data/save/StatData.h"
#include "data/tables/IapShopTable.h"
#include "platform/IAttribution.h"
#include "shop/store/IAPLogic.h"
#include "track/AdEvents.h"
#include "track/AppEvents.h"
#include "track/LevelEvents.h"
#include "track/ShopEvents.h"

namespace {

platform::IAttribution& Service() { return platform::Get<platform::IAttribution>(); }
void Send(const std::string& event) { Service().SendEvent(event); }

void SendAndLog(std::string_view occasion, const std::string& event) {
  Send(event);
  Log::Info("AppsFlyerTracker {} eventName:{}", occasion, event);
}

void Login() {
  Service().SetCustomerUserId(PlayerData::Get().Id());
  Send("af_login");
}

void OnAppOpen() {
  Login();
  AtMilestone(StatData::Get().AppOpenNum, {{1, "af_LoginA"}, {5, "af_LoginB"}}, Send);
}

// What the store leaves of a price, to the cent; halves go to the even one.
float Revenue(float price) {
  constexpr float AppleShare = 0.85f, AmazonShare = 0.7f, AmazonAdjustment = 0.9f;
  if (Util::GetIapProvider() == IapProvider::Apple) price *= AppleShare;
  if (Util::GetIapProvider() == IapProvider::Amazon) price = price * AmazonShare * AmazonAdjustment;
  return static_cast<float>(std::nearbyint(double{price} * 100) / 100);
}

void LogIAPBuySucc(const IAPBuySuccTrackEvent& purchase) {
  const IapShopElement* row = IAPLogic::Instance().getIapShopElementByProductIdGroup(purchase.Name);
  if (!row) return;
  const Properties sale{{"af_currency", "USD"},
                        {"af_revenue", Revenue(row->Price)},
                        {"af_content_id", row->Name},
                        {"af_quantity", 1}};
  Service().SendEvent("af_purchase", sale.AsTexts());
  SendAndLog("LogIAPBuySucc", "iap_" + row->Name);
  if (StatData::Get().PayNum == 1) Send("af_PA");
  if (TrackHelper::HasCrossedPaidMilestone(row->Name)) Send("af_PB");
}

// The player's level has not moved on yet, so it is the one just solved.
void OnLevelFinish() {
  constexpr int LastTutorialLevel = 3;
  const int level = PlayerData::Get().Level;
  const bool isMilestone = (level >= LastTutorialLevel && level <= 20) ||
                           ListExtension::Contains<int>({30, 40, 50, 100, 200}, level);
  if (TrackHelper::IsRegularReplay() || !isMilestone) return;
  SendAndLog("OnLevelFinish",
             level == LastTutorialLevel ? "af_tutorial_complete" : fmt::format("af_level{}_complete", level));
  AtMilestone(level,
              {{4, "af_level_A"},
               {10, "af_level_B"},
               {20, "af_level_C"},
               {30, "af_level_D"},
               {40, "af_level_E"},
               {50, "af_level_F"}},
              Send);
}

void LogTotalAdNum() { AtMilestone(TrackHelper::GetTotalAdNum(), {{1, "af_AdsA"}, {8, "af_AdsB"}}, Send); }

void OnRewardedAdReward() {
  LogTotalAdNum();
  const int videos = StatData::Get().FinishRewardedAdNum;
  if (ListExtension::Contains<int>({10, 20, 50, 100, 200, 500, 1000}, videos)) {
    SendAndLog("OnRewardedAdReward", fmt::format("af_finish_rv_{}", videos));
  }
}

}  // namespace

void AppsFlyerTracker::Init() {
  Service().SetDebug(AppConfig::IsDebug());
  Service().Init(Settings::Text("Attribution.DeveloperKey"), AppConfig::PackageName::AppleAppId(),
                 didReceiveConversionData);
  Service().Start();
  RegisterEvents();
}

void AppsFlyerTracker::RegisterEvents() {
  On<AppOpenTrackEvent>(OnAppOpen);
  On<EnterForegroundTrackEvent>(Login);
  On<IAPBuySuccTrackEvent>(LogIAPBuySucc);
  On<LevelFinishTrackEvent>(OnLevelFinish);
  On<HintTrackEvent>([] { Send("af_hint_btn_click"); });
  On<SuperHintTrackEvent>([] { Send("af_superHint_btn_click"); });
  On<RewardedAdTrackEvent>([] { Send("af_ad_btn_click"); });
  On<RewardedAdRewardTrackEvent>(OnRewardedAdReward);
  On<InterstitialAdTrackEvent>([](const InterstitialAdTrackEvent& ad) {
    if (ad.IsShow) LogTotalAdNum();
  });
}

void AppsFlyerTracker::didReceiveConversionData(const std::string& conversionData) {
  Log::Info("AppsFlyerTracker didReceiveConversionData got conversion data = {}", conversionData);
  // The record goes out whatever the data's shape: its listeners read what they can of it.
  try {
    Json data = ParseJson(conversionData);
    json::ExpectObject(data);
    Log::Info("AppsFlyerTracker didReceiveConversionData af_status:{} media_source:{} campaign:{}",
              TextOf(data["af_status"]), TextOf(data["media_source"]), TextOf(data["campaign"]));
  } catch (const Error& error) {
    Log::Error("AppsFlyerTracker didReceiveConversionData: {}", error.what());
  }
  ConversionDataTrackEvent{.Data = conversionData}.Trigger();
}
