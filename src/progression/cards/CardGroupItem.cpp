/*
 * Draws the album's tiles. A page makes one tile for each set id it is given, and a tile shows the
 * set's picture, name, new mark and progress, and opens the set's page when tapped.
 */
#include "progression/cards/CardGroupItem.h"

#include "core/AssetRules.h"
#include "data/tables/CardTables.h"
#include "progression/cards/CardArt.h"
#include "progression/cards/CardGroupDisModule.h"
#include "progression/cards/CardMngLogic.h"

void CardGroupItem::Init(int groupID) {
  const CardMngLogic& cards = CardMngLogic::Instance();
  const int owned = cards.GetProgressByGroupID(groupID);
  const int total = cards.GetMaxCountByGroupID(groupID);
  GroupID = groupID;
  CardGroupIcon->SetSprite(CardArt::SetPicture(groupID));
  GroupName->SetText(cards.FirstCardOf(groupID).GroupName);
  IsNew->SetActive(cards.CheckCardGroupHaveNewByGroupID(groupID));
  ShowProgress->SetText(fmt::format("{}/{}", owned, total));
  // The cast comes before the division, so 3 of 12 gives 0.25 and not 0. The total is above 0
  // here, since FirstCardOf has already thrown for a set without cards.
  Slider->SetValue(static_cast<float>(owned) / total);
  Slider->SetActive(owned != total);
  Complete->SetActive(owned == total);
  ThisBtn->OnClick(this, &CardGroupItem::OpenSet);
}

void CardGroupItem::OpenSet() {
  Log::Info("点击这个卡组 -- {}", GroupID);
  GetModule<CardGroupDisModule>()->StartModule(GroupID);
}

void CardGroupPageItem::Init(std::span<const int> groupid) {
  ItemList = GameLogic::AddChildrenInLayoutGroup(ItemParent, Item, groupid.size());
  for (size_t i = 0; i < groupid.size(); ++i) ItemList[i]->Init(groupid[i]);
}
