#include "live/midweek/MidWeekRewardItem.h"

#include "data/tables/RewardTables.h"

void MidWeekRewardItem::Init(const ProgressRewardElement& stage, bool isReached, bool isLast) {
  std::vector<RewardRow::Content> contents;
  const auto add = [&](const char* sprite, const char* prefix, int amount) {
    if (amount > 0) contents.push_back({sprite, prefix + std::to_string(amount)});
  };
  add("DailyReword/tanchudajinbi", "", stage.CashNum);
  add("DailyReword/jianglidengpao", "x", stage.HintNum);
  add("DailyReword/FireIcon", "x", stage.SuperHintNum);
  add("DailyReword/WeekendCard", "x", stage.TicketNum);
  RewardRow::List(RewardItem, contents);

  OpenReward->SetActive(false);
  ProgressText->SetText(stage.TargetNum);
  Isover->SetActive(!isLast);
  Ani->Play(isReached ? "midweekBoxOpen" : "xiangzidonghuakaiguding");
  ThisBtn->SetInteractable(!isReached);
}

void MidWeekRewardItem::SetOpen(bool open) {
  OpenReward->SetActive(true);
  OpenReward->Play(open ? "qipaodonghuatanchu" : "qixiaoxiaoshidonghua");
}
