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

void LogAppOpen() {
  const std::string id = PlayerData::Get().Id();
  Service().SetAttributionId(id);
  Trace("T01");
  AtMilestone(StatData::Get().AppOpenNum, {{1, "T_LoginA"}, {5, "T_LoginB"}}, Trace);
  Service().GuestLogin(id);
  Trace("T0F", User() + Standing());
  Service().StartDurationReport(id);
}

void LogLevelStart() {
  const int level = GetRunningPuzzleLevel();
  Trace("T08", UserAndMode() + Properties{{"G", level},
                                          {"A", PlayerData::Get().Cash},
                                          {"levelMd5", GetRunningPuzzleMd5()},
                                          {"diff", GetLevelDiff(level < 0)},
                                          {"hintNum", PlayerData::Get().HintNum}});
}

void LogLevelFinish(const LevelFinishTrackEvent& finish) {
  const LevelStatInfo& stats = LevelStatLogic::Instance().GetCurLevelStatInfo();
  const int level = GetRunningPuzzleLevel();
  Trace("T09", UserAndMode() + Properties{{"G", level},
                                          {"D", stats.Time},
                                          {"L", 0},
                                          {"R", stats.GainCash},
                                          {"C", int64_t{stats.HintNum} * GameConfig::HintCash()},
                                          {"P", 2},
                                          {"S", 0},
                                          {"F", Bit(IsDC() || !IsRegularReplay())},
                                          {"I", Bit(stats.HintNum + stats.SuperHintNum > 0)}});
  AtMilestone(level, {{4, "T0A_F"}, {10, "T0Q1"}, {20, "T0Q2"}, {30, "T0Q3"}, {40, "T0Q4"}, {50, "T0Q5"}},
              Trace);
  Trace("T0ACT", User() + Properties{{"M", NameOf(finish.WeekendActivityType)},
                                     {"G", finish.RewardStage},
                                     {"S", finish.TotalScore},
                                     {"D", finish.League}});
}

// Positive for coins spent.
void LogCash(const std::string& type, const std::string& param, int amount) {
  const PlayerData& player = PlayerData::Get();
  Trace("T0G", UserAndMode() + Properties{{"G", player.Level},
                                          {"E", type},
                                          {"I", 1},
                                          {"C", std::abs(amount)},
                                          {"A", player.Cash},
                                          {"O", Bit(amount > 0)},
                                          {"param", param}});
}

void LogItem(ItemKind kind, const std::string& type, int count) {
  Trace("T0H", UserAndMode() + Properties{{"G", PlayerData::Get().Level},
                                          {"E", type},
                                          {"I", kind == ItemKind::Hint ? "hint" : "superHint"},
                                          {"C", std::abs(count)},
                                          {"A", GetItemNumByKind(kind)},
                                          {"O", Bit(count <= 0)}});
}

void LogTotalAdNum() { AtMilestone(GetTotalAdNum(), {{1, "T_AdsA"}, {8, "T_AdsB"}}, Trace); }

// The purchase has been granted by now, and must not be left open for the sake of a report.
void LogReceipt(const IAPReceiptTrackEvent& record) {
  const auto textOf = [](const std::string& object, std::string_view member) {
    const Json parsed = ParseJson(object);
    const Json* value = json::Member(parsed, member);
    if (!value) throw Error("it has no {}", member);
    return FromJson<std::string>(*value);
  };
  try {
    const std::string payload = textOf(record.Receipt, "Payload");
    if (Util::GetIapProvider() == IapProvider::Apple)
      return Service().ReportApplePurchase(PlayerData::Get().Id(), payload, /*isBase64=*/true);
    Service().ReportAndroidPurchase(PlayerData::Get().Id(), textOf(payload, "json"),
                                    textOf(payload, "signature"));
  } catch (const Error& error) {
    Log::Error("The receipt cannot be reported: {}", error.what());
  }
}

struct DwellMilestone {
  int seconds;
  const char *attributionEvent, *key;
};
constexpr DwellMilestone DwellMilestones[] = {{15, "af_PPA", "T_PPA"}, {30, "af_PPB", "T_PPB"}};

void LogDwell(int seconds) {
  StatData& stats = StatData::Get();
  if (seconds <= stats.SecOnShopUI) return;
  for (const auto& [milestone, attributionEvent, key] : DwellMilestones) {
    if (seconds < milestone || stats.SecOnShopUI >= milestone) continue;
    platform::Get<platform::IAttribution>().SendEvent(attributionEvent);
    Trace(key);
  }
  stats.SecOnShopUI = seconds;
  stats.Save();
}

}  // namespace

void UpltvTracker::Init() {
  if (IsAmazon()) return;
  Service().Start(Settings::Text(fmt::format("VendorProductId.{}", NameOf(Util::GetIapProvider()))),
                  ChannelId, IVendorAnalytics::Zone::Foreign);
  RegisterLifeCycle();
  RegisterEconomy();
  RegisterAds();
  RegisterShop<OpenShopUITrackEvent, CloseShopUITrackEvent, ClickShopItemTrackEvent>("ShopUI");
  RegisterShop<OpenLimitedSaleUITrackEvent, CloseLimitedSaleUITrackEvent, ClickLimitedSaleItemTrackEvent>(
      "LimitedSaleUI");
  RegisterShop<OpenRemoveAdUITrackEvent, CloseRemoveAdUITrackEvent, ClickRemoveAdItemTrackEvent>(
      "RemoveAdUI");
  RegisterShop<OpenMembershipUITrackEvent, CloseMembershipUITrackEvent, ClickMembershipItemTrackEvent>(
      "MembershipUI");
  RegisterShop<OpenSimpleShopUITrackEvent, CloseSimpleShopUITrackEvent, ClickSimpleShopItemTrackEvent>(
      "SimpleShopUI");
}

void UpltvTracker::RegisterLifeCycle() {
  On<AppOpenTrackEvent>(LogAppOpen);
  On<EnterForegroundTrackEvent>([] { Service().SetActive(true); });
  On<EnterBackgroundTrackEvent>([] { Service().SetActive(false); });
  On<LevelStartTrackEvent>(LogLevelStart);
  On<LevelFinishTrackEvent>(LogLevelFinish);
}

// The signs are the ones that the service has always had, odd as those of the first grant and the daily bonus
// are.
void UpltvTracker::RegisterEconomy() {
  OnHints([](const HintUse& hint) {
    if (hint.isUseCash) {
      LogCash(hint.Name(), "", hint.ListedCost());
    } else {
      LogItem(hint.kind, hint.Name(), -1);
    }
  });
  On<DCPlayExpireEvent>(
      [](const DCPlayExpireEvent& day) { LogCash("dcPlayExpire", day.YmdDate, GetDCPlayExpireCash()); });
  On<IAPBuySuccTrackEvent>(
      [this](const IAPBuySuccTrackEvent& purchase) { LogIapBuySucc(purchase.Name, purchase.TransactionId); });
  On<IAPReceiptTrackEvent>(LogReceipt);

  OnGains(Gain::Source::ATT, [](const Gain& gain) {
    const bool isDaily = gain.source == Gain::Source::Daily;
    const std::string type = isDaily ? ForMembers(gain.Type()) : gain.Type();
    const auto logItems = [&](int sign) {
      for (const auto& [kind, count] : gain.Items()) LogItem(kind, type, sign * count);
    };
    if (isDaily) logItems(1);
    if (gain.ReportsCash())
      LogCash(type, gain.param, gain.source == Gain::Source::Init ? gain.cash : -gain.cash);
    if (!isDaily && gain.source != Gain::Source::RewardedAd) logItems(-1);
  });
}

void UpltvTracker::LogIapBuySucc(const std::string& productId, const std::string& transactionId) const {
  Trace("T0E", buySuccParams + Properties{{"I", productId}, {"T", transactionId}} + Standing());
  if (StatData::Get().PayNum == 1) Trace("T_PA");
  if (HasCrossedPaidMilestone(productId)) Trace("T_PB");
}

void UpltvTracker::RegisterAds() {
  On<RewardedAdRewardTrackEvent>([](const RewardedAdRewardTrackEvent& video) {
    Trace("T0O", User() + Properties{{"I", NameOf(video.From)}});
    LogTotalAdNum();
  });
  On<InterstitialAdTrackEvent>([](const InterstitialAdTrackEvent& ad) {
    using Reason = InterstitialNotShowReason;
    Trace("T0S", User() + Properties{{"I", "nextLevel"},
                                     {"R", Bit(ad.NotShowReason != Reason::NoFill)},
                                     {"E", ad.NotShowReason == Reason::None ? "1" : NameOf(ad.NotShowReason)},
                                     {"level", GetRunningPuzzleLevel()}});
    if (ad.IsShow) LogTotalAdNum();
  });
}

template <class Open, class Close, class Click>
void UpltvTracker::RegisterShop(const char* ui) {
  On<Open>([this, ui](const Open& open) { LogOpenUI(visits_[ui], NameOf(open.From), ui); });
  On<Close>([this, ui] { LogCloseUI(visits_[ui]); });
  On<Click>([this, ui](const Click& click) {
    buySuccParams = visits_[ui].params;
    Trace("T0D", buySuccParams + Properties{{"I", click.Name}});
  });
}

void UpltvTracker::LogOpenUI(ShopVisit& visit, const std::string& from, const char* ui) {
  if (openShopTime.IsUnset()) openShopTime = DateTimeUtil::Now();
  visit.openTime = Util2::GetCurrentMillisecondsInUTC();
  visit.params = UserAndMode() + Properties{{"F", Bit(IsInGameScreen())},
                                            {"G", PlayerData::Get().Level},
                                            {"S", from},
                                            {"ui", ui},
                                            {"playingLevel", GetRunningPuzzleLevel()}};
  Trace("T0C", visit.params);
}

void UpltvTracker::LogCloseUI(const ShopVisit& visit) {
  constexpr int LongestQuickVisit = 5;
  // Of two screens that were open at once, only the first to close has a start to measure from.
  const DateTime opened = std::exchange(openShopTime, {});
  if (!opened.IsUnset()) LogDwell(static_cast<int>((DateTimeUtil::Now() - opened).TotalSeconds()));

  const int64_t seconds = std::llrint((Util2::GetCurrentMillisecondsInUTC() - visit.openTime) / 1000.0);
  if (seconds <= LongestQuickVisit) Trace("T0C1", visit.params + Properties{{"T", seconds}});
}
