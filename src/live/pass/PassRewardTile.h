#pragma once

#include "core/Prelude.h"
#include "live/pass/PassTrack.h"

// The free or the golden reward of a stage's row. A tap claims it, or explains it in a bubble.
class PassRewardTile : public Script {
 public:
  void Init(const BattlePassElement& row, PassSide side);
  void PlayCanGetAni();
  void CloseDesc();

  WIDGET_AT(Button, ThisBtn, ".");
  WIDGET(Image, Icon);

 private:
  void InstanceReward(const PassTrack& track);
  void ShowCard(int id);
  void OnTap();
  void Claim(const PassTrack& track);
  void ToggleDesc();

  WIDGET_AT(Image, BG, ".");
  WIDGET_AT(Animator, PanelAni, ".");
  WIDGET(Text, NumText);
  WIDGET(Node, LockImage);
  WIDGET(Node, GetBtn);
  WIDGET(Node, GetOver);
  WIDGET(Image, CardBg);
  WIDGET(Image, CardIcon);
  WIDGET(Text, CardName);
  WIDGET(Animator, DescAni);
  WIDGET(Text, Desc);
  WIDGET(Node, ItemParent);
  WIDGET(Node, Item);

  const BattlePassElement* row_ = nullptr;
  PassSide side_ = PassSide::Free;
  bool DescOpen = false;
};
