/*
 * Drives one side of a stage's row: its state marks come from BattlePassLogic, its pictures from
 * PassArt, and a bubble describes the reward. The methods can be const because the tile only
 * refers to its widgets and to DescOpen, a flag that is stored outside it.
 */
#include "live/pass/PassRewardTile.h"

#include "live/pass/BattlePassLogic.h"
#include "live/pass/PassArt.h"

void PassRewardTile::ShowState(const BattlePassElement& row) const {
  const BattlePassLogic& pass = BattlePassLogic::Instance();
  // A redraw drops the bubble at once, without its closing clip. Flag and node are reset together,
  // so a later CloseDesc plays nothing on the hidden bubble.
  DescOpen = false;
  DescAni->SetActive(false);
  GetOver->SetActive(pass.IsClaimed(row, side));
  LockImage->SetActive(!pass.IsWithinReach(row, side));
  GetBtn->SetActive(pass.CanClaim(row, side));
  PanelAni->Play(pass.CanClaim(row, side) ? "jianglimianbandonghua2" : "Rest");
}

void PassRewardTile::InstanceReward(const PassTrack& track, const Sprite& icon) const {
  BG->SetSprite(PassArt::Load(track.background));
  PassArt::Show(*Icon, *NumText, icon, track.entries);
  Desc->SetActive(!track.description.empty());
  Desc->SetText(track.description);
  const bool isSingle = track.entries.size() == 1;
  // A single reward is already told by the icon and its amount, so its bubble lists nothing; three
  // entries ask for three items.
  const auto items = PopulateNodes(ItemParent, Item, isSingle ? 0 : track.entries.size());
  for (size_t i = 0; i < items.size(); ++i) {
    WidgetOn<Image>(items[i]->Find("ItemIcon"))->SetSprite(PassArt::IconOf(track.entries[i].type));
    WidgetOn<Text>(items[i]->Find("ItemNum"))->SetText(track.entries[i].AmountText());
  }
}

void PassRewardTile::PlayCanGetAni(const BattlePassElement& row) const {
  if (BattlePassLogic::Instance().CanClaim(row, side)) PanelAni->Play("jianglimianbandonghua");
}

void PassRewardTile::OpenDesc() const {
  DescOpen = true;
  DescAni->SetActive(true);
  DescAni->Play("qipaodonghuatanchu");
}

void PassRewardTile::CloseDesc() const {
  // The flag is cleared as it is tested, so a second call does not replay the clip.
  if (std::exchange(DescOpen, false)) DescAni->Play("qixiaoxiaoshidonghua");
}
