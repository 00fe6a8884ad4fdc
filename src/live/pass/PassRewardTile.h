#pragma once

#include "core/Prelude.h"
#include "live/pass/PassTrack.h"

// The widgets of one side of a stage's row, and what the two sides do alike.
struct PassRewardTile {
  PassSide side;
  Ref<Button> ThisBtn;
  Ref<Image> BG;
  Ref<Image> Icon;
  Ref<Text> NumText;
  Ref<Node> LockImage;
  Ref<Node> GetBtn;
  Ref<Node> GetOver;
  Ref<Animator> PanelAni;
  Ref<Node> ItemParent;
  Ref<Node> Item;
  Ref<Text> Desc;
  Ref<Animator> DescAni;
  bool& DescOpen;

  // The claimed mark, the lock and the claim badge, by the record.
  void ShowState(const BattlePassElement& row) const;
  // `icon` is none where a card stands in for it.
  void InstanceReward(const PassTrack& track, const Sprite& icon) const;
  void PlayCanGetAni(const BattlePassElement& row) const;
  void OpenDesc() const;
  void CloseDesc() const;
};
