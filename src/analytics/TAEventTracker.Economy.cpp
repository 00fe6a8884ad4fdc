#include "analytics/TAEventTracker.h"

#include "analytics/TAHelp.h"
#include "core/AppConfig.h"
#include "data/save/PlayerData.h"

namespace {

using Source = Gain::Source;
using std::to_string;

Properties CashAfter(const char* amountKey, int num) {
  return {{amountKey, num}, {"cash_change_after", PlayerData::Get().Cash}};
}

Properties ItemAfter(const char* amountKey, ItemKind kind, int num) {
  return {{amountKey, num}, {"item_change_after", TrackHelper::GetItemNumByKind(kind)}};
}

Properties SourceOf(const std::string& type, const std::string& param) {
  return {{"type", type}, {"param", param}};
}

Properties KindOf(ItemKind kind) { return {{"kind", NameOf(kind)}}; }

}  // namespace

void TAEventTracker::LogCashGet(const std::string& type, const std::string& param, int num) {
  TAHelp::Track("cash_get", CashAfter("cash_get_amount", num) + LevelContext() + SourceOf(type, param));
}

void TAEventTracker::LogItemGet(ItemKind kind, const std::string& type, const std::string& param, int num) {
  TAHelp::Track("item_get", ItemAfter("item_get_amount", kind, num) + LevelContext() + KindOf(kind) +
                                SourceOf(type, param));
}

void TAEventTracker::LogCashConsume(const std::string& type, const std::string& param, int num) {
  TAHelp::Track("cash_consume",
                CashAfter("cash_consume_amount", num) + LevelContext() + SourceOf(type, param));
}

void TAEventTracker::LogItemConsume(ItemKind kind, const std::string& type, const std::string& param,
                                    int num) {
  TAHelp::Track("item_consume", ItemAfter("item_consume_amount", kind, num) + LevelContext() + KindOf(kind) +
                                    SourceOf(type, param));
}

void TAEventTracker::LogGain(const Gain& gain, const std::string& type) {
  if (gain.ReportsCash()) LogCashGet(type, gain.param, gain.cash);
  for (const auto& [kind, count] : gain.Items()) LogItemGet(kind, type, gain.param, count);
  if (gain.tickets > 0) LogItemGet(ItemKind::WeekendLuckySpinTicket, type, gain.param, gain.tickets);
}

void TAEventTracker::OnHint(const HintTrackEvent& hint) {
  const std::string type = ForMembers("hint");
  if (hint.IsUseCash) return LogCashConsume(type, Mode(), hint.CostCash);
  LogItemConsume(ItemKind::Hint, type, Mode(), 1);
}

void TAEventTracker::OnSuperHint(const SuperHintTrackEvent& hint) {
  const std::string type = ForMembers("superHint");
  if (hint.IsUseCash) return LogCashConsume(type, Mode(), hint.CostCash);
  LogItemConsume(ItemKind::SuperHint, type, Mode(), 1);
}

void TAEventTracker::OnDCPlayExpire(const DCPlayExpireEvent& day) {
  LogCashConsume("dcPlayExpire", day.YmdDate, day.CostCash);
}

void TAEventTracker::OnTicket(const TicketEvent&) {
  LogItemConsume(ItemKind::WeekendLuckySpinTicket, "weekendLuckySpin", "", 1);
}

void TAEventTracker::OnDrawCards(const DrawCardsEvent& pack) {
  LogCashConsume("drawCards", "", pack.CostCash);
}

// The daily bonus is one thing: its hints, else its super hints, else its coins.
void TAEventTracker::OnDailyReward(const DailyRewardTrackEvent& reward) {
  const std::string type = ForMembers("daily");
  const Gain gain = AmountsOf(Source::Daily, reward.YmdDate, reward);
  const auto items = gain.Items();
  if (items.empty()) return LogCashGet(type, gain.param, gain.cash);
  LogItemGet(items.front().first, type, gain.param, items.front().second);
}

void TAEventTracker::OnChapterReward(const ChapterRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::Chapter, to_string(reward.Chapter), reward));
}

void TAEventTracker::OnRewardedAdReward(const RewardedAdRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::RewardedAd, NameOf(reward.From), reward), "rewardedAd");
}

void TAEventTracker::OnRateReward(const RateRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::Rate, to_string(reward.Level), reward));
}

void TAEventTracker::OnDCReward(const DCRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::DC, reward.MonthIdx, reward));
}

void TAEventTracker::OnCoinReward(const CoinRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::Coin, "", reward));
}

void TAEventTracker::OnButterflyReward(const ButterflyRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::Butterfly, "", reward));
}

void TAEventTracker::OnMembershipDailyReward(const MembershipDailyRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::MembershipDaily, DateTime::Now().DateKey(), reward));
}

void TAEventTracker::OnMembershipFirst(const MembershipFirstTrackEvent& reward) {
  LogGain(AmountsOf(Source::MembershipFirst, "", reward));
}

void TAEventTracker::OnWeekendActivityStageReward(const WeekendActivityStageRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::WeekendStage, to_string(reward.Stage), reward));
}

void TAEventTracker::OnWeekendActivityRankReward(const WeekendActivityRankRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::WeekendRank, to_string(reward.Rank), reward));
}

void TAEventTracker::OnLuckySpinReward(const LuckySpinRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::LuckySpin, "", reward));
}

void TAEventTracker::OnUpdateVersionReward(const UpdateVersionRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::UpdateVersion, to_string(AppConfig::Version), reward));
}

void TAEventTracker::OnMidWeekActivityStageReward(const MidWeekActivityStageRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::MidWeekStage, to_string(reward.Stage), reward));
}

void TAEventTracker::OnWeekendActivitySpinReward(const WeekendActivitySpinRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::WeekendSpin, "", reward));
}

void TAEventTracker::OnAchievementReward(const AchievementRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::Achievement, to_string(reward.AchievementId), reward));
}

void TAEventTracker::OnATTReward(const ATTRewardTrackEvent& reward) {
  LogGain(AmountsOf(Source::ATT, "", reward));
}
