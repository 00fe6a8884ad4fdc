#include "progression/tutorial/GuideModule.h"

#include "play/board/BattleUIView.h"
#include "play/board/GameLogicCtrl.h"
#include "progression/cards/CardData.h"
#include "progression/cards/CardGroupDisModule.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/cards/CardSetsUIModule.h"
#include "services/settings/NewSettingModule.h"

namespace {

constexpr float PointerDistance = 180;
constexpr float BubbleGap = 24;
constexpr float PackPointerDistance = 150;
constexpr float PointingLeft = 90;
// From a key's edge to the centre of a pointer that points at it from the side: half the pointer, less the
// room that its tip leaves, and a clearance.
constexpr float SidePointerGap = 68;

// Shards buy no card of an event's set.
int FirstUnfinishedSet() {
  for (const int id : GetModule<CardSetsUIModule>()->NowShowALLCardGroup) {
    if (id < CardMngLogic::FirstEventSet && !CardMngLogic::Instance().CheckCardGroupIsOver(id)) return id;
  }
  return 0;
}

}  // namespace

void GuideModule::InitBuyCardPacGuide() {
  const Ref<Button> button = GetModule<CardSetsUIModule>()->View->BuyCardPac;
  PointAt("You can spend coins to get card packs.", button, PackPointerDistance);
  Lift(button, Taps::Allowed);
  EndOn(button, Setting(&CardData::BuyCardGuide), ClosingWithAction());
}

void GuideModule::InitCardSetGuide() {
  const Ref<Button> menu = GetModule<GameLogicCtrl>()->View->MenuBtn;
  PointAt("Let's see what new cards you have.", menu, -PointerDistance);
  // The board starts just below the menu key.
  View->RestOverScreen();
  Lift(menu, Taps::Allowed);
  EndOn(menu, {}, &GuideModule::GameUISettingLisner);
}

void GuideModule::GameUISettingLisner() { GoingOnTo (&GuideModule::InitCardBtnGuide)(); }

// The whole drawer is lifted, with only its Cards entry still bound.
void GuideModule::InitCardBtnGuide() {
  const Ref<NewSettingModule> menu = GetModule<NewSettingModule>();
  const auto cards = FindWidget<Button>(menu->Panel(), "cardBtn");
  menu->InitGuide();
  PointAt("Click CARDS to check the card.", cards, -PointerDistance);
  // The menu's keys stand too close for a pointer beside Cards, where it would rest on another key; the
  // ring shows the key.
  View->ChoosePoint->SetActive(false);
  View->GuideMask1->SetActive(true);
  // The lifted drawer's switches still answer, so the bubble rests below them rather than on them.
  const Ref<Node> switches = menu->Panel()->GetNode()->Find("Switches");
  Follow([this, cards, switches, placePointer = follow_] {
    placePointer();
    View->GuideMask1->SetCanvasPosition(UI::GetTransformInUiPosition(cards));
    const Ref<Node> bubble = View->GuideChooseItemPanel;
    const float below = switches->CanvasRect().min.y - BubbleGap - bubble->Size().y / 2;
    const Vec2 place = bubble->CanvasPosition();
    bubble->SetCanvasPosition({place.x, std::min(place.y, below)});
  });
  Lift(menu->Panel()->GetNode()->Child(1), Taps::Allowed, /*above=*/1);
  EndOn(cards, {}, &GuideModule::GameUISettingCardBtnLisner);
}

void GuideModule::GameUISettingCardBtnLisner() { ClosingWithAction()(); }

void GuideModule::InitCardTatterGuide1() {
  const auto album = GetModule<CardSetsUIModule>()->View;
  const std::vector<Ref<Node>> pages = album->Pages->ShownItems();
  if (pages.empty()) return RemoveView();

  const Action record = Setting(&CardData::CardTatterGuide);
  const auto& tiles = pages.front()->Get<CardGroupPageItem>()->ItemList;
  const auto tile =
      std::ranges::find(tiles, FirstUnfinishedSet(), [](const auto& item) { return item->GroupID; });
  if (tile == tiles.end()) {
    record();
    return RemoveView();
  }
  PointAt("You already have some card shards. Let us see how to use them.  Click this Card Set.", *tile,
          -PointerDistance);
  // The album's tiles fill its page.
  View->RestOverScreen();
  Lift(*tile, Taps::Allowed);
  Lift(album->CardTatter->Parent());
  EndOn((*tile)->ThisBtn, record, &GuideModule::CardTatterGuide1Lisner);
}

void GuideModule::CardTatterGuide1Lisner() { GoingOnTo (&GuideModule::InitCardTatterGuide2)(); }

void GuideModule::InitCardTatterGuide2() {
  const Ref<CardGroupDisModule> set = GetModule<CardGroupDisModule>();
  const auto card =
      std::ranges::find_if(set->itemlist, [](const auto& item) { return !item->Data.IsOpenLock(); });
  if (card == set->itemlist.end()) return RemoveView();

  PointAt("Click this card.", *card, -PointerDistance);
  // The set's cards fill its page.
  View->RestOverScreen();
  Lift(*card, Taps::Allowed);
  Lift(set->View->CardTatter->Parent());
  EndOn((*card)->OpenCardDesBtn, {}, &GuideModule::CardTatterGuide2Lisner);
}

void GuideModule::CardTatterGuide2Lisner() { GoingOnTo (&GuideModule::InitCardTatterGuide3)(); }

void GuideModule::InitCardTatterGuide3() {
  const auto set = GetModule<CardGroupDisModule>()->View;
  const NodeRef exchange = set->CardItemDesCtrl->OpenLockThisCard;
  PointAt("You can exchange for a new card, if you have enough shards.", exchange, PointerDistance);
  // The card's text lies just above the key, so the pointer points at it from its right, and the bubble
  // stays where the step puts it.
  View->ChoosePoint->SetRotation(PointingLeft);
  Follow([this, exchange, placeBubble = follow_] {
    placeBubble();
    const Rect key = exchange->CanvasRect();
    View->ChoosePoint->SetCanvasPosition({key.max.x + SidePointerGap, key.Centre().y});
  });
  Lift(exchange);
  Lift(set->CardTatter->Parent());
  EndOn(View->thisBg, {}, ClosingWithAction());
}
