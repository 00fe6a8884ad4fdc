/*
 * Shows one card set at a time and steps through the sets in which the player owns a card. OnOpen
 * takes that list and finds the place of the requested set in it. The arrows move GroupIndex
 * through SetSnapIndex, and InitItenlist redraws the page for it; the detail panel also calls
 * InitItenlist after an exchange.
 */
#include "progression/cards/CardGroupDisModule.h"

#include "core/AssetRules.h"
#include "core/GameConfig.h"
#include "data/tables/CardTables.h"
#include "progression/cards/CardGroupEffectUIModule.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/cards/CardSetsUIModule.h"

void CardGroupDisModule::OnOpen() {
  GroupIDlist = CardMngLogic::Instance().GetOpenCardGroupList();
  GroupIndex = static_cast<int>(std::ranges::find(GroupIDlist, Param) - GroupIDlist.begin());
  // A set that is not in the list gives the end position, which equals the size, so it is refused
  // before GroupIndex is used.
  if (GroupIndex == std::ssize(GroupIDlist)) return Refuse();

  View->CardItemDesCtrl->SetActive(false);
  InitItenlist();
  View->CardEffectTsBtn->OnClick(this, &CardGroupDisModule::ExplainPrivilege);
  View->Close->OnClick(this, &CardGroupDisModule::Close);
  View->Left->OnClick(this, [this] { SetSnapIndex(-1); });
  View->Right->OnClick(this, [this] { SetSnapIndex(1); });
}

void CardGroupDisModule::OnClosed() { GetModule<CardSetsUIModule>()->BackToThis(); }

void CardGroupDisModule::InitItenlist() {
  const CardMngLogic& logic = CardMngLogic::Instance();
  const int set = GroupIDlist[GroupIndex];
  View->ShowBalances();
  View->ShowArrows(GroupIndex, std::ssize(GroupIDlist));

  const CardMngLogic::Cards cards = logic.GetCardsElementsByGroupID(set);
  itemlist = GameLogic::AddChildrenInLayoutGroup(View->ItemParent, View->Item, cards.size());
  for (size_t i = 0; i < cards.size(); ++i) itemlist[i]->Init(cards[i]);
  // After the tiles are drawn, so that the marks show this once.
  CardData::Get().ClearNewType(set);

  const CardsElement& first = logic.FirstCardOf(set);
  const bool isComplete = logic.CheckCardGroupIsOver(set);
  View->Title->SetText(first.GroupName);
  View->CardDesc->SetText(isComplete ? first.GroupEffectDesc
                                     : "Complete this set to unlock a UNIQUE privilege");
  // The button explains the privilege, so an incomplete set has it only if the configuration
  // allows.
  View->CardEffectTsBtn->SetActive(isComplete || GameConfig::IsShowCardEffectWhenLock);
}

void CardGroupDisModule::SetSnapIndex(int offset) {
  const int index = GroupIndex + offset;
  // Steps past either end do nothing: with 3 sets, +1 from index 2 gives 3 and returns.
  if (index < 0 || index >= std::ssize(GroupIDlist)) return;
  GroupIndex = index;
  InitItenlist();
}

void CardGroupDisModule::ExplainPrivilege() {
  Log::Info("点击效果提示");
  GetModule<CardGroupEffectUIModule>()->StartModule(GroupIDlist[GroupIndex], SetOccasion::Explained);
}
