#pragma once

#include "live/pass/PassRewardTile.h"

// One stage of the pass: its number and its lock, between the free and the golden reward.
class BattleItemCtrl : public Script {
 public:
  void Init(const BattlePassElement& data);
  void InitRewards();

  void PlayLockOpenAni() { LockAni->Play("suotiaodonghua"); }
  // As this becomes the stage in progress.
  void PlayLockLockAni();
  void PlayCanGetAni();

  const BattlePassElement* Data = nullptr;
  // False while one of its rewards is being shown.
  bool IsCanCtrl = true;

  WIDGET_AT(PassRewardTile, Free, "FreeThisBtn");
  WIDGET_AT(PassRewardTile, Golden, "GoldenThisBtn");
  // On the stage in progress.
  WIDGET(Node, LockMarker);

 private:
  WIDGET(Node, LockPanel);
  WIDGET_AT(Animator, LockAni, "LockPanel");
  WIDGET(Image, LevelImage);
  WIDGET(Text, NowLevel);
  WIDGET(Node, LevelZeroImage);
};
