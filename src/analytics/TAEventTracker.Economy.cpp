/*
 * Reports coins and items gained or spent through four events: cash_get, item_get, cash_consume
 * and item_consume. Reward handlers other than the daily bonus turn their event into a Gain and
 * let LogGain split it, hints go through LogHintUse, and other spending calls a consume method
 * directly. Amounts are passed on without a change of sign, because the event name tells gain from
 * cost. The balance is read at the time of sending, so the player's data must be updated before
 * the game event is raised.
 */
#include "analytics/TAEventTracker.h"

#include "analytics/TAHelp.h"
#include "data/save/PlayerData.h"

namespace {

// The amount's key differs by event while the balance key is shared. A gain of 50 that brings the
// player to 250 gives cash_get_amount 50 and cash_change_after 250.
Properties CashAfter(const char* amountKey, int num) {
  return {{amountKey, num}, {"cash_change_after", PlayerData::Get().Cash}};
}

Properties ItemAfter(const char* amountKey, ItemKind kind, int num) {
  return {{amountKey, num}, {"item_change_after", TrackHelper::GetItemNumByKind(kind)}};
}

Properties SourceOf(const std::string& type, const std::string& param) {
  return {{"type", type}, {"param", param}};
}

// Sent by name because TrackProperty refuses an enumerator at compile time.
Properties KindOf(ItemKind kind) { return {{"kind", NameOf(kind)}}; }

}  // namespace

void TAEventTracker::LogCashGet(const std::string& type, const std::string& param, int num) {
  // In such a join the set furthest right wins a shared name, so the level's values cannot replace
  // type or param.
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

// Splits one reward into an event for each thing it holds. With 100 coins, 2 hints and 1 ticket,
// and ReportsCash true, it sends one cash_get of 100 and two item_get events, of 2 and of 1.
void TAEventTracker::LogGain(const Gain& gain, const std::string& type) {
  if (gain.ReportsCash()) LogCashGet(type, gain.param, gain.cash);
  for (const auto& [kind, count] : gain.Items()) LogItemGet(kind, type, gain.param, count);
  // Tickets have their own field in Gain, apart from Items, so they need this step; zero tickets
  // send nothing.
  if (gain.tickets > 0) LogItemGet(ItemKind::WeekendLuckySpinTicket, type, gain.param, gain.tickets);
}

void TAEventTracker::LogHintUse(const HintUse& hint) {
  const std::string type = ForMembers(hint.Name());
  // A use is reported as coins or as one item, never both; the return keeps the item event from
  // following.
  if (hint.isUseCash) return LogCashConsume(type, Mode(), hint.costCash);
  LogItemConsume(hint.kind, type, Mode(), 1);
}

void TAEventTracker::OnHint(const HintTrackEvent& hint) { LogHintUse(HintUseOf(hint)); }

void TAEventTracker::OnSuperHint(const SuperHintTrackEvent& hint) { LogHintUse(HintUseOf(hint)); }

void TAEventTracker::OnDCPlayExpire(const DCPlayExpireEvent& day) {
  // The cost comes with the event here, so it is the sum the sender recorded.
  LogCashConsume("dcPlayExpire", day.YmdDate, day.CostCash);
}

void TAEventTracker::OnTicket(const TicketEvent&) {
  // Each event stands for a single ticket, hence the fixed 1.
  LogItemConsume(ItemKind::WeekendLuckySpinTicket, "weekendLuckySpin", "", 1);
}

void TAEventTracker::OnDrawCards(const DrawCardsEvent& pack) {
  LogCashConsume("drawCards", "", pack.CostCash);
}

// The daily bonus is one thing: its hints, else its super hints, else its coins.
void TAEventTracker::OnDailyReward(const DailyRewardTrackEvent& reward) {
  const std::string type = ForMembers("daily");
  const Gain gain = GainOf(reward);
  const auto items = gain.Items();
  // Calls LogCashGet directly, so ReportsCash has no say in the daily bonus.
  if (items.empty()) return LogCashGet(type, gain.param, gain.cash);
  LogItemGet(items.front().first, type, gain.param, items.front().second);
}

void TAEventTracker::OnChapterReward(const ChapterRewardTrackEvent& reward) { LogGain(GainOf(reward)); }

void TAEventTracker::OnRewardedAdReward(const RewardedAdRewardTrackEvent& reward) {
  // Passes its own type where the other reward handlers give only the Gain.
  LogGain(GainOf(reward), "rewardedAd");
}

void TAEventTracker::OnRateReward(const RateRewardTrackEvent& reward) { LogGain(GainOf(reward)); }

void TAEventTracker::OnDCReward(const DCRewardTrackEvent& reward) { LogGain(GainOf(reward)); }

void TAEventTracker::OnCoinReward(const CoinRewardTrackEvent& reward) { LogGain(GainOf(reward)); }

void TAEventTracker::OnButterflyReward(const ButterflyRewardTrackEvent& reward) { LogGain(GainOf(reward)); }

void TAEventTracker::OnMembershipDailyReward(const MembershipDailyRewardTrackEvent& reward) {
  Gain gain = GainOf(reward);
  // The current day replaces the param from GainOf, so each day's membership reward can be told
  // apart.
  gain.param = DateTime::Now().DateKey();
  LogGain(gain);
}

void TAEventTracker::OnMembershipFirst(const MembershipFirstTrackEvent& reward) { LogGain(GainOf(reward)); }

void TAEventTracker::OnWeekendActivityStageReward(const WeekendActivityStageRewardTrackEvent& reward) {
  LogGain(GainOf(reward));
}

void TAEventTracker::OnWeekendActivityRankReward(const WeekendActivityRankRewardTrackEvent& reward) {
  LogGain(GainOf(reward));
}

void TAEventTracker::OnLuckySpinReward(const LuckySpinRewardTrackEvent& reward) { LogGain(GainOf(reward)); }

void TAEventTracker::OnUpdateVersionReward(const UpdateVersionRewardTrackEvent& reward) {
  LogGain(GainOf(reward));
}

void TAEventTracker::OnMidWeekActivityStageReward(const MidWeekActivityStageRewardTrackEvent& reward) {
  LogGain(GainOf(reward));
}

void TAEventTracker::OnWeekendActivitySpinReward(const WeekendActivitySpinRewardTrackEvent& reward) {
  LogGain(GainOf(reward));
}

void TAEventTracker::OnAchievementReward(const AchievementRewardTrackEvent& reward) {
  LogGain(GainOf(reward));
}

void TAEventTracker::OnATTReward(const ATTRewardTrackEvent& reward) { LogGain(GainOf(reward)); }
