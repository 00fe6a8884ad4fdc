#include "services/consent/TrackingRewardView.h"

#include "core/AssetRules.h"
#include "core/GameConfig.h"

void TrackingRewardView::ShowRewards() {
  const auto& rewards = GameConfig::trackingRewardList;
  itemList = GameLogic::AddChildrenInLayoutGroup(itemRoot, itemPrefab, rewards.size());
  for (size_t i = 0; i < rewards.size(); ++i) {
    itemList[i]->updateIconByType(rewards[i].Type);
    itemList[i]->updateCount(rewards[i].Count);
  }
}
