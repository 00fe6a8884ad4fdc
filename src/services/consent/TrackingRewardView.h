#pragma once

#include "services/consent/RewardIconItem.h"
#include "ui/UIPanel.h"

// What the tracking prompt and its reward screen share.
class TrackingRewardView : public UIPanel {
 public:
  void ShowRewards();

  WIDGET(Button, okBtn);
  std::vector<Ref<RewardIconItem>> itemList;

 private:
  WIDGET(Node, itemRoot);
  WIDGET(RewardIconItem, itemPrefab);
};
