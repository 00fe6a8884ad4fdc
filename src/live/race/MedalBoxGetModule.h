#pragma once

#include "live/race/MedalBoxItemCtrl.h"
#include "live/race/PlayAniAction.h"
#include "ui/ScreenModule.h"

struct ProgressRewardElement;
class SettlementModule;

class MedalBoxGetView : public UIPanel {
 public:
  WIDGET(Node, TitleGroup);
  WIDGET(Image, TitleImage);
  WIDGET(Text, TitleText);
  WIDGET(Image, BoxBottomGroup);
  WIDGET(Node, TapToClimeGroup);
  WIDGET(Node, ItemParent);
  WIDGET(MedalBoxItemCtrl, Item);
  WIDGET(Animator, PlayAni);
  WIDGET_AT(::PlayAniAction, PlayAniAction, "PlayAni");
  WIDGET(Node, StartMovePos);
  WIDGET(Node, CtrlPoint);
  WIDGET(Node, BoxItem);
  WIDGET(Image, BoxBottom);
  WIDGET(Image, BoxHead);
  WIDGET(Button, CloseBtn);
  WIDGET(Image, GoldImage);
  WIDGET(Text, CashText);
};

// Opens a chest and counts its coins up from BattleData's OldCash. It grants nothing: the caller has.
// Call StartModule, then one of the two Init.
class MedalBoxGetModule : public ScreenModule<MedalBoxGetView> {
 public:
  // An event's chest has a title, and flies in from the race button of level end.
  enum Entrance { EventChest, PlainChest };

  MedalBoxGetModule() : ScreenModule("UI/MedalBoxGet", {.openClip = "", .playsOpenSound = false}) {}

  // `boxindex` is the stage's position from 0.
  void Init(Entrance type, const ProgressRewardElement& data, int boxindex);
  // `boxindex` is the number of the chest's picture, 0 to 3.
  void Init(Entrance type, const std::vector<ItemData>& rewardlist, int boxindex);
  void SetCashText(int cashnum) { View->CashText->SetText(cashnum); }
  // Brings the rewards out of the chest.
  void MoveToFly();

 private:
  void OnLoaded() override;
  void OnOpen() override { CanCtrl = false; }

  void ShowStageDecoration(bool isShown);
  void InitRewardPos(const ProgressRewardElement& data);
  void Present(Entrance type, int boxNumber);
  void InitRewardList();
  void PlayBoxMove(Entrance type);
  Task<> Collect();

  Ref<SettlementModule> settlementModule;
  std::vector<ItemData> GetReward;
  std::vector<Ref<MedalBoxItemCtrl>> RewardList;
  bool CanCtrl = false;
};
