#pragma once

#include "live/race/MedalBoxItemCtrl.h"
#include "ui/ScreenModule.h"

class BattlePassGetRewardUI : public UIPanel {
 public:
  WIDGET(Button, CloseBtn);
  WIDGET(Node, ItemParent);
  WIDGET(MedalBoxItemCtrl, Item);
  WIDGET(Image, GoldImage);
  WIDGET(Text, CashText);
};

// Lists rewards that its opener has granted, and counts their coins up from BattleData's OldCash.
class BattlePassGetRewardUIModule : public ScreenModule<BattlePassGetRewardUI> {
 public:
  BattlePassGetRewardUIModule()
      : ScreenModule("UI/BattlePassGetRewardUI", {.openClip = "", .playsOpenSound = false}) {}

  // Right after StartModule.
  void Init(const std::vector<ItemData>& datalist);

 private:
  Task<> Collect();

  std::vector<Ref<MedalBoxItemCtrl>> RewardList;
};
