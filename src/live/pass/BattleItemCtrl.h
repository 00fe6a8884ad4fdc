#pragma once

#include "live/pass/PassRewardTile.h"

// One stage of the pass: its number and its lock, between the free and the golden reward.
class BattleItemCtrl : public Script {
 public:
  void Init(const BattlePassElement& data);
  void InstanceReward();
  void AddLisner();
  void SetLevelOutlineColor(Color colour) { NowLevel->SetOutlineColor(colour); }

  void PlayLockNormalAni() { LockAni->Play("suotiaodonghuawu"); }
  void PlayLockOpenAni() { LockAni->Play("suotiaodonghua"); }
  // As this becomes the stage in progress.
  void PlayLockLockAni();
  void PlayCanGetAni();
  void CloseALLDesc();

  const BattlePassElement* Data = nullptr;
  // False while one of its rewards is being shown.
  bool IsCanCtrl = true;
  bool FreeDescOpen = false;
  bool GoldenDescOpen = false;

  WIDGET(Button, FreeThisBtn);
  WIDGET(Button, GoldenThisBtn);
  WIDGET(Image, FreeIcon);
  WIDGET(Image, GoldenIcon);
  // On the stage in progress.
  WIDGET(Node, LockMarker);

 private:
  PassRewardTile Side(PassSide side);
  void ShowCard(int id);
  void OnTap(PassSide side);
  void ToggleDesc(PassSide side);

  WIDGET(Node, LockPanel);
  WIDGET_AT(Animator, LockAni, "LockPanel");
  WIDGET(Image, LevelImage);
  WIDGET(Text, NowLevel);
  WIDGET(Node, LevelZeroImage);

  WIDGET_AT(Image, FreeBG, "FreeThisBtn");
  WIDGET(Text, FreeNumText);
  WIDGET(Node, FreeLockImage);
  WIDGET(Node, FreeGetBtn);
  WIDGET(Node, FreeGetOver);
  WIDGET_AT(Animator, FreePanelAni, "FreeThisBtn");
  WIDGET(Node, FreeItemParent);
  WIDGET(Node, FreeItem);
  WIDGET(Text, FreeDesc);
  WIDGET(Animator, FreeDescAni);
  WIDGET(Image, CardBg);
  WIDGET(Image, CardIcon);
  WIDGET(Text, CardName);

  WIDGET_AT(Image, GoldenBG, "GoldenThisBtn");
  WIDGET(Text, GoldenNumText);
  WIDGET(Node, GoldenLockImage);
  WIDGET(Node, GoldenGetBtn);
  WIDGET(Node, GoldenGetOver);
  WIDGET_AT(Animator, GoldenPanelAni, "GoldenThisBtn");
  WIDGET(Node, GoldenItemParent);
  WIDGET(Node, GoldenItem);
  WIDGET(Text, GoldenDesc);
  WIDGET(Animator, GoldenDescAni);
};
