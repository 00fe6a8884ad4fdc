#pragma once

#include "live/pass/GoldenTicketPopup.h"
#include "live/pass/PassTrack.h"

// One kind of reward, with what the golden ticket would pay of it at once.
class ShowRewardItemCtrl : public Script {
 public:
  void Init(PassReward type);
  void InstanceReward();
  // The golden track's total of a reward over the stages unlocked.
  static int GetAllValueByType(PassReward type);
  // A tap does nothing.
  void AddLisner() {
    GoldenThisBtn->OnClick(this, [] {});
  }

  PassReward Type = PassReward::Nothing;

 private:
  WIDGET_AT(Image, GoldenBG, ".");
  WIDGET_AT(Button, GoldenThisBtn, ".");
  WIDGET(Image, GoldenIcon);
  WIDGET(Text, GoldenNumText);
};

class BPGoldenShowRewardUI : public GoldenTicketView {
 public:
  WIDGET(Node, ItemParent);
  WIDGET(ShowRewardItemCtrl, Item);
};

// Offers the golden ticket on reaching a stage. The parameter is that stage's key in ShowRewardDic.
class BPGoldenShowRewardUIModule : public GoldenTicketPopup<BPGoldenShowRewardUI> {
 public:
  BPGoldenShowRewardUIModule() : GoldenTicketPopup("UI/BPGoldenShowRewardUI") {}

 private:
  void InitItemList() override;
  BattlePassBuyUIFrom Origin() const override { return BattlePassBuyUIFrom::Pop; }
};
