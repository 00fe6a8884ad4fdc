#pragma once

#include "live/pass/BattlePassLogic.h"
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
  // A stage's reward entries, as items.
  void BPInit(const PassTrack& rewards) { Init(BattlePassLogic::GetRewardList(rewards)); }

 private:
  void InitRewardPos();
  Task<> Collect();

  std::vector<ItemData> GetReward;
  std::vector<Ref<MedalBoxItemCtrl>> RewardList;
};
