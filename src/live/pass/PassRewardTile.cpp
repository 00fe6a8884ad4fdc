#include "live/pass/PassRewardTile.h"

#include "core/AssetRules.h"
#include "data/tables/CardTables.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "live/pass/BattlePassModule.h"
#include "live/pass/PassArt.h"
#include "progression/cards/CardArt.h"
#include "progression/cards/CardData.h"
#include "ui/TSUIManager.h"

namespace {

// The screen closes the open bubble at each release, so it must not learn of this one during its own tap.
constexpr float SecondsUntilBubbleCounts = 0.1f;

}  // namespace

void PassRewardTile::Init(const BattlePassElement& row, PassSide side) {
  row_ = &row;
  side_ = side;
  DescOpen = false;
  DescAni->SetActive(false);
  InstanceReward(PassTrack::Of(row, side));
  ThisBtn->OnClick(this, &PassRewardTile::OnTap);

  const BattlePassLogic& pass = BattlePassLogic::Instance();
  GetOver->SetActive(pass.IsClaimed(row, side));
  LockImage->SetActive(!pass.IsWithinReach(row, side));
  GetBtn->SetActive(pass.CanClaim(row, side));
  PanelAni->Play(pass.CanClaim(row, side) ? "jianglimianbandonghua2" : "Rest");
}

void PassRewardTile::InstanceReward(const PassTrack& track) {
  const bool isSingle = track.entries.size() == 1;
  const bool showsCard = side_ == PassSide::Free && track.IsOnly(PassReward::Card);
  BG->SetSprite(PassArt::Load(track.background));
  Icon->SetActive(!showsCard);
  CardBg->SetActive(showsCard);
  if (showsCard) ShowCard(track.entries.front().amount);
  PassArt::Show(*Icon, *NumText, showsCard ? Sprite() : PassArt::Load(track.icon), track.entries);

  Desc->SetActive(!track.description.empty());
  Desc->SetText(track.description);
  const auto items = PopulateNodes(ItemParent, Item, isSingle ? 0 : track.entries.size());
  for (size_t i = 0; i < items.size(); ++i) {
    WidgetOn<Image>(items[i]->Find("ItemIcon"))->SetSprite(PassArt::IconOf(track.entries[i].type));
    WidgetOn<Text>(items[i]->Find("ItemNum"))->SetText(track.entries[i].AmountText());
  }
}

void PassRewardTile::ShowCard(int id) {
  const CardsElement* card = CardItemData{id}.GetCardsData();
  if (!card) return CardBg->SetActive(false);
  CardName->SetText(card->CardName);
  CardBg->SetSprite(CardArt::Frame(*card));
  CardIcon->SetSprite(CardArt::Picture(*card));
}

void PassRewardTile::PlayCanGetAni() {
  if (BattlePassLogic::Instance().CanClaim(*row_, side_)) PanelAni->Play("jianglimianbandonghua");
}

void PassRewardTile::OnTap() {
  const BattlePassLogic& pass = BattlePassLogic::Instance();
  const PassTrack track = PassTrack::Of(*row_, side_);
  if (pass.CanClaim(*row_, side_)) return Claim(track);
  if (!pass.IsWithinReach(*row_, side_) && track.hasBubble) ToggleDesc();
}

void PassRewardTile::Claim(const PassTrack& track) {
  if (track.Has(PassReward::DoublePoints) && !BattlePassData::Get().FourOverTime.IsUnset()) {
    return TSUIManager::Instance().ShowTS("X4 bonus is in effect.", TSType::Toast, "NOTICE");
  }
  GetModule<BattlePassModule>()->GetRewardByType(*row_, side_, Icon);
}

void PassRewardTile::ToggleDesc() {
  const bool wasOpen = DescOpen;
  GetModule<BattlePassModule>()->CloseAllShowDesc();
  if (wasOpen) return CloseDesc();

  DescOpen = true;
  DescAni->SetActive(true);
  DescAni->Play("qipaodonghuatanchu");
  DOTimer::Delay(this, "waitfream", SecondsUntilBubbleCounts,
                 [this] { GetModule<BattlePassModule>()->NowShowDesc = this; });
}

void PassRewardTile::CloseDesc() {
  if (std::exchange(DescOpen, false)) DescAni->Play("qixiaoxiaoshidonghua");
}
