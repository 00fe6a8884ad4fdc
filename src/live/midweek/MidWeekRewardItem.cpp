/*
 * Fills the box of one stage from its table row, and plays its bubble in or out. Init hides the
 * bubble and leaves the box tappable while the stage is not reached.
 */
#include "live/midweek/MidWeekRewardItem.h"

#include "data/tables/RewardTables.h"
#include "live/race/ItemData.h"

void MidWeekRewardItem::Init(const ProgressRewardElement& stage, bool isReached, bool isLast) {
  std::vector<RewardRow::Content> contents;
  // Coins show as a bare number, other kinds with an x: 50 coins read 50, two hints read x2.
  for (const auto& [kind, amount] : ItemData::RewardsOf(stage)) {
    contents.push_back(
        {ItemData::IconOf(kind), fmt::format("{}{}", kind == ItemData::Coins ? "" : "x", amount)});
  }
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
