/*
 * Keeps the player's properties at the analytics service up to date, as against single events. An
 * install or an app opening identifies the player and sends the full set; a purchase, an ad
 * removal or a rating sends just the part that changed. Attribution data takes a separate path: it
 * is marked as handled, waits until the player has been identified, and is sent once. The flag
 * isSetTAId links the two paths, and localData remembers across launches that the attribution was
 * handled.
 */
#include "analytics/TAPropertyTracker.h"

#include "analytics/TAHelp.h"
#include "core/AppConfig.h"
#include "core/Util.h"
#include "data/save/DataMng.h"
#include "data/save/PlayerData.h"
#include "data/save/SettingData.h"
#include "data/save/StatData.h"
#include "platform/IDevice.h"
#include "platform/IEventAnalytics.h"
#include "progression/cards/CardData.h"
#include "shop/ads/AdMng.h"
#include "track/AppEvents.h"
#include "track/PlayerEvents.h"
#include "track/ShopEvents.h"

namespace {

// A group of its own because a purchase sends it alone, while the full set includes it.
Properties Spending() {
  const StatData& stats = StatData::Get();
  return {{"first_pay_time", stats.FirstPayTime},
          {"total_pay_amount", stats.Dollar},
          {"last_buy_time", stats.LastBoughtTime},
          {"total_pay_num", stats.PayNum},
          {"single_highest_buy", stats.SingleHighestDollar},
          {"is_subscription", stats.IsSubscription},
          {"is_subscription_pay", stats.IsSubscriptionPay}};
}

Properties Totals() {
  const StatData& stats = StatData::Get();
  return {{"total_interstitial_ad_num", stats.ShowInterstitialAdNum},
          {"total_rewarded_ad_num", stats.FinishRewardedAdNum},
          {"total_hint_num", stats.HintNum},
          {"total_super_hint_num", stats.SuperHintNum},
          {"total_word_wrong_num", stats.WordWrongNum},
          {"weekend_activity_num", stats.WeekendActivityNum},
          {"weekend_activity_best_league", stats.WeekendActivityBestLeague},
          {"total_banner_ad_amount", stats.BannerAdDollar},
          {"total_interstital_ad_amount", stats.InterstitalAdDollar},
          {"total_rewarded_ad_amount", stats.RewardedAdDollar},
          {"total_ad_amount", stats.TotalAdDollarDollar}};
}

Properties Holdings() {
  const PlayerData& player = PlayerData::Get();
  return {{"level_id", player.Level},
          {"cash", player.Cash},
          {"hint_num", player.HintNum},
          {"super_hint_num", player.SuperHintNum},
          {"card_shard", CardData::Get().CardTatterNum},
          {"card_num", TrackHelper::GetCardNum()},
          {"card_set_num", TrackHelper::GetCardSetNum()},
          {"card_set_full_num", TrackHelper::GetCardSetFullNum()}};
}

Properties Build() {
  return {{"channel", NameOf(Util::GetIapProvider())},
          {"platform", platform::Get<platform::IDevice>().Model()}};
}

}  // namespace

// Joins groups whose keys do not overlap, so their order does not matter. A new key must be unique
// across all of them. Values that are still unset, such as the country before its lookup succeeds,
// are dropped by TAHelp.
Properties TAPropertyTracker::GetPlayerInitProperties() {
  const PlayerData& player = PlayerData::Get();
  const Properties identity{{"user_id", player.UserId()}, {"first_game_start_time", player.FirstAccessTime}};
  const Properties flags{{"is_remove_ad", player.IsRemoveAd()},
                         {"is_rated", player.IsRated()},
                         {"is_notification", SettingData::Get().Notification()}};
  const Properties app{{"is_debug", AppConfig::IsDebug()},
                       {"app", AppConfig::AppName},
                       {"is_advertiser_id", AdMng::Instance().GetAdvertiserId()}};
  return identity + Spending() + flags + Totals() + Holdings() +
         Properties{{"country_code", TAHelp::CountryCode()}} + Build() + app;
}

namespace {

// Each field is optional, since a payload may lack it; an unset one is not sent. The names are
// those of the payload, so renaming a field would stop it from being read.
struct Conversion {
  std::optional<std::string> af_status, media_source, campaign;
  std::optional<float> cost_cents_USD;
  std::optional<bool> is_first_launch, is_fb;
  MEMBERS(Conversion, af_status, media_source, campaign, cost_cents_USD, is_first_launch, is_fb);
};

void SendAttribution(const std::string& data) {
  // Parsing comes first, so data that cannot be read throws before anything is sent;
  // LogConversionData catches it.
  const auto install = FromJson<Conversion>(ParseJson(data));
  // An unset status differs from "Non-organic" and so counts as organic, as does any other text;
  // just that exact value gives false. The raw data is sent along with the fields read from it.
  TAHelp::UserSetOnce(Build() + Properties{{"af_conversion_data", data},
                                           {"af_is_organic", install.af_status != "Non-organic"},
                                           {"af_media_source", install.media_source},
                                           {"af_campaign", install.campaign},
                                           {"af_cost_cents_USD", install.cost_cents_USD},
                                           {"af_is_first_launch", install.is_first_launch},
                                           {"af_is_fb", install.is_fb},
                                           {"is_debug", AppConfig::IsDebug()}});
}

}  // namespace

void TAPropertyTracker::Init() {
  if (!AppConfig::TAIsLog) return;
  // Must come before the listeners, because LogConversionData decides by the loaded flag whether
  // this install has been reported.
  DataMng::Load(localData);
  RegisterEvents();
}

void TAPropertyTracker::RegisterEvents() {
  // Handlers without a parameter need the event type spelled out; for the others it follows from
  // the parameter.
  On<PlayerInitTrackEvent>(&TAPropertyTracker::OnPlayerInit);
  On(&TAPropertyTracker::OnConversionData);
  On<AppOpenTrackEvent>(&TAPropertyTracker::OnAppOpen);
  On<IAPBuySuccTrackEvent>(&TAPropertyTracker::OnIAPBuySucc);
  On(&TAPropertyTracker::OnSetRemoveAd);
  On(&TAPropertyTracker::OnSetRated);
}

void TAPropertyTracker::OnPlayerInit() {
  // Identify first, so that the properties are set on this player and not on the id the service
  // had before.
  SetTAId();
  // The install version is sent only here, while an opening sends version, so later updates leave
  // the first one as it was.
  TAHelp::UserSet(Properties{{"install_version", AppConfig::Version}} + GetPlayerInitProperties());
}

void TAPropertyTracker::OnAppOpen() {
  SetTAId();
  TAHelp::UserSet(Properties{{"version", AppConfig::Version}, {"last_game_start_time", DateTime::Now()}} +
                  GetPlayerInitProperties());
}

void TAPropertyTracker::OnIAPBuySucc() { TAHelp::UserSet(Spending()); }
void TAPropertyTracker::OnSetRemoveAd(const SetRemoveAdTrackEvent& e) {
  // Uses the value in the event, so it does not matter whether the player's data has been updated
  // yet.
  TAHelp::UserSet({{"is_remove_ad", e.IsRemoveAd}});
}
void TAPropertyTracker::OnSetRated(const SetRatedTrackEvent& e) {
  TAHelp::UserSet({{"is_rated", e.IsRated}});
}

void TAPropertyTracker::SetTAId() {
  auto& service = platform::Get<platform::IEventAnalytics>();
  // Logged before Identify, to show which id the service had until now.
  Log::Info("TATracker distinctId:{} PlayerData.Id:{}", service.DistinctId(), PlayerData::Get().Id());
  service.Identify(PlayerData::Get().Id());
  // Set last, as it releases a LogConversionData that is waiting.
  isSetTAId = true;
}

void TAPropertyTracker::OnConversionData(const ConversionDataTrackEvent& e) {
  // The handler returns at once and the task runs on by itself. It takes the text by value,
  // because the event may be gone by the time the wait ends.
  LogConversionData(e.Data).Detach();
}

// Once for each install, and only after the service knows who the player is.
Task<> TAPropertyTracker::LogConversionData(std::string data) {
  // Marked before the wait, so a second event that arrives meanwhile stops here.
  if (std::exchange(localData.IsLogConversionData, true)) co_return;
  // Saved before sending, which makes it at most once: if the game closes during the wait, the
  // next launch does not try again.
  localData.Save();

  // Attribution can arrive before the first PlayerInit or AppOpen event, and those are what
  // identify the player.
  co_await WaitUntil([this] { return isSetTAId; });
  // Nobody awaits the detached task, so an error has to be handled here. It is logged, and the
  // mark stays set.
  try {
    SendAttribution(data);
  } catch (const Error& error) {
    Log::Error("OnConversionData: {}", error.what());
  }
}
