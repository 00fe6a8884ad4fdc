/*
 * Reports play to one vendor analytics service as short keyed traces. Init starts the service and
 * subscribes the handlers, except on Amazon, where it does neither; the handlers pass their
 * records to Log methods, which add player and puzzle values. The shop-like screens share state
 * that links their events: opening stores parameters and times, a click copies the parameters for
 * a later purchase report, and closing measures the visit. A one-letter parameter has its meaning
 * per event: G is the puzzle level in T08 but the reward stage in T0ACT.
 */
#include "analytics/UpltvTracker.h"

#include "analytics/EnumNames.h"
#include "analytics/Milestones.h"
#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "data/save/StatData.h"
#include "platform/IAttribution.h"
#include "platform/IVendorAnalytics.h"
#include "play/levels/LevelStatLogic.h"
#include "track/LevelEvents.h"

namespace {

using namespace TrackHelper;
using platform::IVendorAnalytics;

constexpr char ChannelId[] = "32400";

IVendorAnalytics& Service() { return platform::Get<IVendorAnalytics>(); }
void Trace(const std::string& key) { Service().Trace(key); }
void Trace(const std::string& key, const Properties& parameters) {
  Service().Trace(key, parameters.AsTexts());
}
int Bit(bool flag) { return flag ? 1 : 0; }

Properties User() { return {{"U", PlayerData::Get().Id()}}; }
// Goes by the sign of the level, so with no level data the mode reads Regular, even when IsDC is
// true.
Properties UserAndMode() {
  return User() + Properties{{"M", GetRunningPuzzleLevel() < 0 ? "DC" : "Regular"}};
}

Properties Standing() {
  return {{"L", 0},
          {"V", 0},
          {"A", PlayerData::Get().Cash},
          {"C", PlayerData::Get().Level},
          {"D", CalcTotalRegularLevelNum()}};
}

struct DwellMilestone {
  int seconds;
  const char *attributionEvent, *key;
};
constexpr DwellMilestone DwellMilestones[] = {{15, "af_PPA", "T_PPA"}, {30, "af_PPB", "T_PPB"}};

// SecOnShopUI holds the longest visit yet, so a milestone goes out when that record first reaches
// it. From a record of 10, a visit of 40 seconds sends both; from 20, a visit of 32 sends just the
// 30-second one. A visit no longer than the record does nothing.
void LogDwell(int seconds) {
  StatData& stats = StatData::Get();
  if (seconds <= stats.SecOnShopUI) return;
  for (const auto& [milestone, attributionEvent, key] : DwellMilestones) {
    if (seconds < milestone || stats.SecOnShopUI >= milestone) continue;
    platform::Get<platform::IAttribution>().SendEvent(attributionEvent);
    Trace(key);
  }
  // Raised after the loop, which still needs the old record for its comparison.
  stats.SecOnShopUI = seconds;
  stats.Save();
}

}  // namespace

void UpltvTracker::Init() {
  if (IsAmazon()) return;
  // The service is started before the handlers are registered, since they go on to call it.
  InitUpltv();
  RegisterEvents();
}

void UpltvTracker::InitUpltv() {
  Service().Start(Settings::Text(fmt::format("VendorProductId.{}", NameOf(Util::GetIapProvider()))),
                  ChannelId, IVendorAnalytics::Zone::Foreign);
}

// Handlers without a parameter name their record explicitly; for the others On deduces it from the
// signature. Gains are subscribed one by one instead of through OnGains, and the sources after
// ATT, such as UpdateVersion and DailyTask, are not reported to this service.
void UpltvTracker::RegisterEvents() {
  On<AppOpenTrackEvent>(&UpltvTracker::OnAppOpen);
  On<EnterForegroundTrackEvent>(&UpltvTracker::OnEnterForeground);
  On<EnterBackgroundTrackEvent>(&UpltvTracker::OnEnterBackground);
  On<LevelStartTrackEvent>(&UpltvTracker::OnLevelStart);
  On(&UpltvTracker::OnLevelFinish);
  On(&UpltvTracker::OnHint);
  On(&UpltvTracker::OnSuperHint);
  On(&UpltvTracker::OnDCPlayExpire);
  On(&UpltvTracker::OnIAPBuySucc);
  On(&UpltvTracker::OnPlayerInit);
  On(&UpltvTracker::OnDailyReward);
  On(&UpltvTracker::OnChapterReward);
  On(&UpltvTracker::OnRewardedAdReward);
  On(&UpltvTracker::OnRateReward);
  On(&UpltvTracker::OnDCReward);
  On(&UpltvTracker::OnCoinReward);
  On(&UpltvTracker::OnButterflyReward);
  On(&UpltvTracker::OnMembershipDailyReward);
  On(&UpltvTracker::OnMembershipFirst);
  On(&UpltvTracker::OnWeekendActivityStageReward);
  On(&UpltvTracker::OnWeekendActivityRankReward);
  On(&UpltvTracker::OnLuckySpinReward);
  On(&UpltvTracker::OnATTReward);
  On(&UpltvTracker::OnInterstitialAd);
  On(&UpltvTracker::OnIAPReceipt);
  On(&UpltvTracker::OnOpenShopUI);
  On<CloseShopUITrackEvent>(&UpltvTracker::OnCloseShopUI);
  On(&UpltvTracker::OnClickShopItem);
  On(&UpltvTracker::OnOpenLimitedSaleUI);
  On<CloseLimitedSaleUITrackEvent>(&UpltvTracker::OnCloseLimitedSaleUI);
  On(&UpltvTracker::OnClickLimitedSaleItem);
  On(&UpltvTracker::OnOpenRemoveAdUI);
  On<CloseRemoveAdUITrackEvent>(&UpltvTracker::OnCloseRemoveAdUI);
  On(&UpltvTracker::OnClickRemoveAdItem);
  On(&UpltvTracker::OnOpenMembershipUI);
  On<CloseMembershipUITrackEvent>(&UpltvTracker::OnCloseMembershipUI);
  On(&UpltvTracker::OnClickMembershipItem);
  On(&UpltvTracker::OnOpenSimpleShopUI);
  On<CloseSimpleShopUITrackEvent>(&UpltvTracker::OnCloseSimpleShopUI);
  On(&UpltvTracker::OnClickSimpleShopItem);
}

void UpltvTracker::OnAppOpen() {
  // Hands over the attribution id before it sends the first trace, so it stays ahead of the other
  // steps.
  LogAppOpen();
  GuestLogin();
  LogPlayerInfo();
  InitDurationReport();
}

void UpltvTracker::OnEnterForeground() { Service().SetActive(true); }
void UpltvTracker::OnEnterBackground() { Service().SetActive(false); }
void UpltvTracker::OnLevelStart() { LogLevelStart(); }

void UpltvTracker::OnLevelFinish(const LevelFinishTrackEvent& e) {
  LogLevelFinish();
  LogWeekendActivity(e);
}

// Reports the price from TrackHelper, halved for a member, and not the record's CostCash. A hint
// from the stock goes as a count of -1, which LogItem turns into C 1 and O 1.
void UpltvTracker::OnHint(const HintTrackEvent& e) {
  if (e.IsUseCash) return LogCash("hint", "", GetHintCash());
  LogItem(ItemKind::Hint, "hint", -1);
}

void UpltvTracker::OnSuperHint(const SuperHintTrackEvent& e) {
  if (e.IsUseCash) return LogCash("superHint", "", GetSuperHintCash());
  LogItem(ItemKind::SuperHint, "superHint", -1);
}

void UpltvTracker::OnDCPlayExpire(const DCPlayExpireEvent& e) {
  LogCash("dcPlayExpire", e.YmdDate, GetDCPlayExpireCash());
}

void UpltvTracker::OnIAPBuySucc(const IAPBuySuccTrackEvent& e) {
  LogIapBuySucc(e.Name, e.TransactionId);
  LogGain(GainOf(e));
}

void UpltvTracker::OnPlayerInit(const PlayerInitTrackEvent& e) { LogGain(GainOf(e)); }
void UpltvTracker::OnDailyReward(const DailyRewardTrackEvent& e) { LogGain(GainOf(e)); }
void UpltvTracker::OnChapterReward(const ChapterRewardTrackEvent& e) { LogGain(GainOf(e)); }

void UpltvTracker::OnRewardedAdReward(const RewardedAdRewardTrackEvent& e) {
  LogGain(GainOf(e));
  LogRewardedAd(NameOf(e.From));
  // The total already includes this video, because trackers listen at low priority, behind the
  // game's own counters.
  LogTotalAdNum();
}

void UpltvTracker::OnRateReward(const RateRewardTrackEvent& e) { LogGain(GainOf(e)); }
void UpltvTracker::OnDCReward(const DCRewardTrackEvent& e) { LogGain(GainOf(e)); }
void UpltvTracker::OnCoinReward(const CoinRewardTrackEvent& e) { LogGain(GainOf(e)); }
void UpltvTracker::OnButterflyReward(const ButterflyRewardTrackEvent& e) { LogGain(GainOf(e)); }
void UpltvTracker::OnMembershipDailyReward(const MembershipDailyRewardTrackEvent& e) { LogGain(GainOf(e)); }
void UpltvTracker::OnMembershipFirst(const MembershipFirstTrackEvent& e) { LogGain(GainOf(e)); }
void UpltvTracker::OnWeekendActivityStageReward(const WeekendActivityStageRewardTrackEvent& e) {
  LogGain(GainOf(e));
}
void UpltvTracker::OnWeekendActivityRankReward(const WeekendActivityRankRewardTrackEvent& e) {
  LogGain(GainOf(e));
}
void UpltvTracker::OnLuckySpinReward(const LuckySpinRewardTrackEvent& e) { LogGain(GainOf(e)); }
void UpltvTracker::OnATTReward(const ATTRewardTrackEvent& e) { LogGain(GainOf(e)); }

void UpltvTracker::OnInterstitialAd(const InterstitialAdTrackEvent& e) {
  using Reason = InterstitialNotShowReason;
  // NoFill sends R 0 with its own name, None sends R 1 with "1" as the reason, and another reason
  // sends R 1 with that reason's name.
  LogInterstitialAd(e.NotShowReason != Reason::NoFill,
                    e.NotShowReason == Reason::None ? "1" : NameOf(e.NotShowReason));
  if (e.IsShow) LogTotalAdNum();
}

void UpltvTracker::OnIAPReceipt(const IAPReceiptTrackEvent& e) { LogReceipt(e.Receipt); }

// This screen and the four after it each keep their own parameters and opening time. Open, close
// and click must be given the same ones, or a visit is measured from another screen's start.
void UpltvTracker::OnOpenShopUI(const OpenShopUITrackEvent& e) {
  LogOpenUI(NameOf(e.From), "ShopUI", shopParams, openShopUITime);
}
void UpltvTracker::OnCloseShopUI() { LogCloseUI(shopParams, openShopUITime); }
void UpltvTracker::OnClickShopItem(const ClickShopItemTrackEvent& e) { LogClickItem(shopParams, e.Name); }

void UpltvTracker::OnOpenLimitedSaleUI(const OpenLimitedSaleUITrackEvent& e) {
  LogOpenUI(NameOf(e.From), "LimitedSaleUI", limitedSaleParams, openLimitedSaleUITime);
}
void UpltvTracker::OnCloseLimitedSaleUI() { LogCloseUI(limitedSaleParams, openLimitedSaleUITime); }
void UpltvTracker::OnClickLimitedSaleItem(const ClickLimitedSaleItemTrackEvent& e) {
  LogClickItem(limitedSaleParams, e.Name);
}

void UpltvTracker::OnOpenRemoveAdUI(const OpenRemoveAdUITrackEvent& e) {
  LogOpenUI(NameOf(e.From), "RemoveAdUI", removeAdParams, openRemoveAdUITime);
}
void UpltvTracker::OnCloseRemoveAdUI() { LogCloseUI(removeAdParams, openRemoveAdUITime); }
void UpltvTracker::OnClickRemoveAdItem(const ClickRemoveAdItemTrackEvent& e) {
  LogClickItem(removeAdParams, e.Name);
}

void UpltvTracker::OnOpenMembershipUI(const OpenMembershipUITrackEvent& e) {
  LogOpenUI(NameOf(e.From), "MembershipUI", membershipParams, openMembershipUITime);
}
void UpltvTracker::OnCloseMembershipUI() { LogCloseUI(membershipParams, openMembershipUITime); }
void UpltvTracker::OnClickMembershipItem(const ClickMembershipItemTrackEvent& e) {
  LogClickItem(membershipParams, e.Name);
}

void UpltvTracker::OnOpenSimpleShopUI(const OpenSimpleShopUITrackEvent& e) {
  LogOpenUI(NameOf(e.From), "SimpleShopUI", simpleShopParams, simpleShopUITime);
}
void UpltvTracker::OnCloseSimpleShopUI() { LogCloseUI(simpleShopParams, simpleShopUITime); }
void UpltvTracker::OnClickSimpleShopItem(const ClickSimpleShopItemTrackEvent& e) {
  LogClickItem(simpleShopParams, e.Name);
}

void UpltvTracker::LogAppOpen() {
  Service().SetAttributionId(PlayerData::Get().Id());
  Trace("T01");
  AtMilestone(StatData::Get().AppOpenNum, {{1, "T_LoginA"}, {5, "T_LoginB"}}, Trace);
}

void UpltvTracker::GuestLogin() { Service().GuestLogin(PlayerData::Get().Id()); }
void UpltvTracker::LogPlayerInfo() { Trace("T0F", User() + Standing()); }
void UpltvTracker::InitDurationReport() { Service().StartDurationReport(PlayerData::Get().Id()); }

void UpltvTracker::LogLevelStart() {
  const int level = GetRunningPuzzleLevel();
  // G keeps its sign, so daily-challenge level 12 goes out as -12, and the same sign selects which
  // difficulty index is sent.
  Trace("T08", UserAndMode() + Properties{{"G", level},
                                          {"A", PlayerData::Get().Cash},
                                          {"levelMd5", GetRunningPuzzleMd5()},
                                          {"diff", GetLevelDiff(level < 0)},
                                          {"hintNum", PlayerData::Get().HintNum}});
}

void UpltvTracker::LogLevelFinish() {
  const LevelStatInfo& stats = LevelStatLogic::Instance().GetCurLevelStatInfo();
  const int level = GetRunningPuzzleLevel();
  // C values the hints at the full list price, without super hints and without the member's
  // discount; the count is widened first so that the product is formed in 64 bits. F needs the
  // IsDC test because IsRegularReplay is true for daily challenges too: it is 0 just for a
  // replayed regular level.
  Trace("T09", UserAndMode() + Properties{{"G", level},
                                          {"D", stats.Time},
                                          {"L", 0},
                                          {"R", stats.GainCash},
                                          {"C", int64_t{stats.HintNum} * GameConfig::HintCash()},
                                          {"P", 2},
                                          {"S", 0},
                                          {"F", Bit(IsDC() || !IsRegularReplay())},
                                          {"I", Bit(stats.HintNum + stats.SuperHintNum > 0)}});
  // A daily-challenge level is negative here and so lies below every milestone in the list.
  AtMilestone(level, {{4, "T0A_F"}, {10, "T0Q1"}, {20, "T0Q2"}, {30, "T0Q3"}, {40, "T0Q4"}, {50, "T0Q5"}},
              Trace);
}

void UpltvTracker::LogWeekendActivity(const LevelFinishTrackEvent& finish) {
  Trace("T0ACT", User() + Properties{{"M", NameOf(finish.WeekendActivityType)},
                                     {"G", finish.RewardStage},
                                     {"S", finish.TotalScore},
                                     {"D", finish.League}});
}

// The amount goes out unsigned, and O tells its sign: a hint bought for 25 gives C 25 and O 1,
// while a chapter reward of 100 coins arrives as -100 and gives C 100 and O 0. An amount of 0
// gives O 0 as well.
void UpltvTracker::LogCash(const std::string& type, const std::string& param, int amount) {
  const PlayerData& player = PlayerData::Get();
  Trace("T0G", UserAndMode() + Properties{{"G", player.Level},
                                          {"E", type},
                                          {"I", 1},
                                          {"C", std::abs(amount)},
                                          {"A", player.Cash},
                                          {"O", Bit(amount > 0)},
                                          {"param", param}});
}

// O follows the opposite sign from LogCash: a count of -1 gives C 1 and O 1, and a count of 2
// gives C 2 and O 0. A count of 0 gives O 1, which is how the zero items of a player init go out.
void UpltvTracker::LogItem(ItemKind kind, const std::string& type, int count) {
  Trace("T0H", UserAndMode() + Properties{{"G", PlayerData::Get().Level},
                                          {"E", type},
                                          {"I", kind == ItemKind::Hint ? "hint" : "superHint"},
                                          {"C", std::abs(count)},
                                          {"A", GetItemNumByKind(kind)},
                                          {"O", Bit(count <= 0)}});
}

// The signs are the ones that the service has always had, odd as those of the first grant and the daily bonus
// are.
void UpltvTracker::LogGain(const Gain& gain) {
  // The daily bonus is the one source here whose type changes for a member; the rest keep the text
  // from their rule.
  const bool isDaily = gain.source == Gain::Source::Daily;
  const std::string type = isDaily ? ForMembers(gain.Type()) : gain.Type();
  const auto logItems = [&](int sign) {
    for (const auto& [kind, count] : gain.Items()) LogItem(kind, type, sign * count);
  };
  // Daily items go out before the coins and with a positive count, so 2 hints give O 0. For the
  // other sources they follow the coins as -2 and give O 1.
  if (isDaily) logItems(1);
  // Coins of the first grant keep their sign, so 200 gives O 1, where 200 coins from another
  // source give O 0.
  if (gain.ReportsCash())
    LogCash(type, gain.param, gain.source == Gain::Source::Init ? gain.cash : -gain.cash);
  // The items of a rewarded video are left out; its coins are still reported above.
  if (!isDaily && gain.source != Gain::Source::RewardedAd) logItems(-1);
}

void UpltvTracker::LogIapBuySucc(const std::string& productId, const std::string& transactionId) const {
  // buySuccParams holds the screen parameters of the latest item click, whichever screen it came
  // from, and keeps them until the next click. The standing is read now, so it shows the player at
  // the time of the report and not at the click.
  Trace("T0E", buySuccParams + Properties{{"I", productId}, {"T", transactionId}} + Standing());
  // PayNum must already include this purchase: 1 means that it is the player's first.
  if (StatData::Get().PayNum == 1) Trace("T_PA");
  if (HasCrossedPaidMilestone(productId)) Trace("T_PB");
}

// The purchase has been granted by now, and must not be left open for the sake of a report.
void UpltvTracker::LogReceipt(const std::string& receipt) {
  const auto textOf = [](const std::string& object, std::string_view member) {
    const Json parsed = ParseJson(object);
    const Json* value = json::Member(parsed, member);
    // A missing member ends the report in the catch below: the error is logged and the service is
    // not called.
    if (!value) throw Error("it has no {}", member);
    return FromJson<std::string>(*value);
  };
  try {
    // The payload is JSON held as text inside JSON, which is why textOf parses its argument anew
    // each time. Apple's payload is passed on as it stands; the other stores' is opened once more
    // for "json" and "signature".
    const std::string payload = textOf(receipt, "Payload");
    if (Util::GetIapProvider() == IapProvider::Apple)
      return Service().ReportApplePurchase(PlayerData::Get().Id(), payload, /*isBase64=*/true);
    Service().ReportAndroidPurchase(PlayerData::Get().Id(), textOf(payload, "json"),
                                    textOf(payload, "signature"));
  } catch (const Error& error) {
    Log::Error("The receipt cannot be reported: {}", error.what());
  }
}

void UpltvTracker::LogInterstitialAd(bool isFilled, const std::string& reason) {
  Trace("T0S", User() + Properties{{"I", "nextLevel"},
                                   {"R", Bit(isFilled)},
                                   {"E", reason},
                                   {"level", GetRunningPuzzleLevel()}});
}

void UpltvTracker::LogRewardedAd(const std::string& source) {
  Trace("T0O", User() + Properties{{"I", source}});
}

void UpltvTracker::LogTotalAdNum() { AtMilestone(GetTotalAdNum(), {{1, "T_AdsA"}, {8, "T_AdsB"}}, Trace); }

void UpltvTracker::LogOpenUI(const std::string& from, const char* ui, Properties& params, int64_t& openTime) {
  // Left alone when another screen is already open, so the dwell time runs from the first opening.
  // The screen's own openTime, set below, starts anew with each opening.
  if (openShopTime.IsUnset()) openShopTime = DateTimeUtil::Now();
  // A snapshot: the close and click reports repeat the level, mode and origin of the opening, even
  // if the player has moved on since.
  params = UserAndMode() + Properties{{"F", Bit(IsInGameScreen())},
                                      {"G", PlayerData::Get().Level},
                                      {"S", from},
                                      {"ui", ui},
                                      {"playingLevel", GetRunningPuzzleLevel()}};
  Trace("T0C", params);
  openTime = Util2::GetCurrentMillisecondsInUTC();
}

void UpltvTracker::LogCloseUI(const Properties& params, int64_t openTime) {
  constexpr int LongestQuickVisit = 5;
  // Of two screens that were open at once, only the first to close has a start to measure from.
  const DateTime opened = std::exchange(openShopTime, {});
  // If the shop opens at 0 seconds and the membership screen at 10, closing the latter at 20 logs
  // a dwell of 20; the shop's own closing then finds no start and logs none. Fractions are cut, so
  // 14.9 seconds stay below the 15-second milestone.
  if (!opened.IsUnset()) LogDwell(static_cast<int>((DateTimeUtil::Now() - opened).TotalSeconds()));

  // Measured from this screen's own opening and rounded, with 1000.0 keeping the fraction until
  // then: 5.4 seconds become 5 and are reported, 5.6 become 6 and are not.
  const int64_t seconds = std::llrint((Util2::GetCurrentMillisecondsInUTC() - openTime) / 1000.0);
  if (seconds <= LongestQuickVisit) Trace("T0C1", params + Properties{{"T", seconds}});
}

void UpltvTracker::LogClickItem(const Properties& params, const std::string& itemName) {
  // The item's name stays out of the stored copy, since the purchase report adds the bought
  // product under the same key I.
  buySuccParams = params;
  Trace("T0D", buySuccParams + Properties{{"I", itemName}});
}
