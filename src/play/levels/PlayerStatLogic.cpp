/*
 * Keeps running totals of what the player does and buys, and records where the install came from.
 * Init ties each event to a handler or directly to a counter in StatData; attribution goes to
 * OtherData instead. Handlers change the record in memory and save it in the same call, so nothing
 * has to be flushed later.
 */
#include "play/levels/PlayerStatLogic.h"

#include "analytics/TrackHelper.h"
#include "data/save/OtherData.h"
#include "data/save/StatData.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/IAPSDK.h"
#include "shop/store/ShopProduct.h"
#include "track/AdEvents.h"
#include "track/AppEvents.h"
#include "track/LevelEvents.h"
#include "track/RaceEvents.h"
#include "track/ShopEvents.h"
#include "track/TrackEventMng.h"

namespace {

// `counter` selects the field to raise, so one function serves all the plain counters.
void Count(int StatData::* counter) {
  StatData& stats = StatData::Get();
  ++(stats.*counter);
  stats.Save();
}

// A daily-challenge puzzle counts as a replay too.
void CountReplay(int StatData::* counter) {
  if (TrackHelper::IsRegularReplay()) Count(counter);
}

// Gives nothing for a missing name or a JSON null. A value that is not a string comes back as its
// JSON text, so the number 12.5 becomes "12.5".
std::optional<std::string> TextOf(const Json& object, std::string_view name) {
  const Json* member = json::Member(object, name);
  if (!member || member->is_null()) return std::nullopt;
  return member->is_string() ? member->get<std::string>() : DumpJson(*member);
}

// Changes `stats` without saving it, which is left to the caller. An unknown product changes
// nothing.
void NoteProduct(StatData& stats, const std::string& productId, DateTime now) {
  const IapShopElement* product = IAPLogic::Instance().getIapShopElementByProductIdGroup(productId);
  if (!product) return;
  if (product->Kind == "consumable") {
    // Compares the price listed for the product, not the one carried by the event.
    stats.SingleHighestDollar = std::max(stats.SingleHighestDollar, product->Price);
    stats.LastBoughtTime = now;
  } else if (ShopProduct::IsSubscription(*product)) {
    const auto subscription = IAPSDK::Instance().GetSubscriptionInfo(productId);
    // Without subscription details both flags keep their old values. A free trial sets
    // IsSubscription alone, and neither flag is ever cleared here.
    if (!subscription) return;
    stats.IsSubscription = true;
    if (!subscription->IsFreeTrial()) stats.IsSubscriptionPay = true;
  }
}

}  // namespace

void PlayerStatLogic::Init() {
  TrackEventMng& bus = TrackEventMng::Instance();
  constexpr TrackPriority High = TrackPriority::High;
  bus.AddEventListener(this, &PlayerStatLogic::OnConversionData, High);
  bus.AddEventListener<AppOpenTrackEvent>(this, [] { Count(&StatData::AppOpenNum); }, High);
  bus.AddEventListener(this, &PlayerStatLogic::OnIAPBuySucc, High);
  bus.AddEventListener(this, &PlayerStatLogic::OnInterstitialAd, High);
  bus.AddEventListener<RewardedAdRewardTrackEvent>(this, [] { Count(&StatData::FinishRewardedAdNum); }, High);
  bus.AddEventListener<LevelStartTrackEvent>(this, [] { CountReplay(&StatData::LevelReplayStartNum); }, High);
  bus.AddEventListener<LevelFinishTrackEvent>(
      this, [] { CountReplay(&StatData::LevelReplayFinishNum); }, High);
  bus.AddEventListener<HintTrackEvent>(this, [] { Count(&StatData::HintNum); }, High);
  bus.AddEventListener<SuperHintTrackEvent>(this, [] { Count(&StatData::SuperHintNum); }, High);
  bus.AddEventListener<WrongWordTrackEvent>(this, [] { Count(&StatData::WordWrongNum); }, High);
  bus.AddEventListener<WeekendActivityStartTrackEvent>(
      this, [] { Count(&StatData::WeekendActivityNum); }, High);
  bus.AddEventListener(this, &PlayerStatLogic::OnWeekendActivityFinish, High);
}

void PlayerStatLogic::OnConversionData(const ConversionDataTrackEvent& event) {
  // With exceptions off, malformed text yields a value that is not an object, so the check below
  // catches it and the stored attribution stays as it was.
  const Json data = Json::parse(event.Data, nullptr, /*allow_exceptions=*/false);
  if (!data.is_object()) return Log::Error("OnConversionData: expected a JSON object");
  const float cost = Strings::Parse<float>(TextOf(data, "cost_cents_USD").value_or("")).value_or(0);
  Log::Error("OnConversionData-->: {}", cost);

  OtherData& other = OtherData::Get();
  // A missing status differs from "Non-organic" too, so it counts as organic. A missing campaign
  // is stored as none, and a missing or unreadable cost as 0.
  other.IsOrganic = TextOf(data, "af_status") != "Non-organic";
  other.Campaign = TextOf(data, "campaign");
  other.CostCentsUSD = cost;
  other.Save();
}

void PlayerStatLogic::OnIAPBuySucc(const IAPBuySuccTrackEvent& event) {
  StatData& stats = StatData::Get();
  const DateTime now = DateTime::Now();
  // A purchase at price 0 adds no money and no payment, but its product is still noted below, so a
  // subscription that costs nothing yet is recognised.
  if (event.Price > 0) {
    stats.Dollar += event.Price;
    ++stats.PayNum;
    if (stats.FirstPayTime.IsUnset()) stats.FirstPayTime = now;
  }
  NoteProduct(stats, event.Name, now);
  stats.Save();
}

void PlayerStatLogic::OnInterstitialAd(const InterstitialAdTrackEvent& event) {
  if (event.IsShow) Count(&StatData::ShowInterstitialAdNum);
}

void PlayerStatLogic::OnWeekendActivityFinish(const WeekendActivityFinishTrackEvent& event) {
  StatData& stats = StatData::Get();
  // Keeps the highest league: after a 5, a 3 or another 5 changes nothing and saves nothing.
  if (event.League <= stats.WeekendActivityBestLeague) return;
  stats.WeekendActivityBestLeague = event.League;
  stats.Save();
}
