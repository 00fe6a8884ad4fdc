/*
 * Turns a stage's reward columns into the list that a chest shows, and names the sprite for each
 * kind of reward.
 */
#include "live/race/ItemData.h"

#include "data/tables/RewardTables.h"

std::vector<ItemData> ItemData::RewardsOf(const ProgressRewardElement& stage) {
  std::vector<ItemData> rewards{{Coins, stage.CashNum},
                                {Hints, stage.HintNum},
                                {SuperHints, stage.SuperHintNum},
                                {Tickets, stage.TicketNum}};
  // Columns of 100, 0, 0 and 2 leave coins and tickets, still in that order. A stage that pays
  // nothing gives an empty list.
  std::erase_if(rewards, [](const ItemData& reward) { return reward.Num <= 0; });
  return rewards;
}

const char* ItemData::IconOf(int kind) {
  switch (kind) {
    case Coins: return "DailyReword/tanchudajinbi";
    case Hints: return "DailyReword/jianglidengpao";
    case SuperHints: return "DailyReword/FireIcon";
    case Tickets: return "DailyReword/WeekendCard";
    case NoAds: return "BattlePass/removead";
    default: return nullptr;
  }
}
