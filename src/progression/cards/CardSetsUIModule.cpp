/*
 * Shows the sets the player has begun, nine to a page, and sells packs. RebuildPages takes the
 * list of sets from CardMngLogic and derives from it the page count, the dots and the pages; it
 * runs on opening and again after each pack's reveal. The page list reports its nearest page to
 * ShowPlace, which keeps arrows and dots in step. While BuyCardGuide is unset the pack costs
 * nothing and a guide leads to its button.
 */
#include "progression/cards/CardSetsUIModule.h"

#include "core/AssetRules.h"
#include "core/GameConfig.h"
#include "data/save/PlayerData.h"
#include "play/Entries.h"
#include "play/home/MainUIModule.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/cards/GetCardUIModule.h"
#include "progression/tutorial/GuideModule.h"
#include "track/ProgressionEvents.h"
#include "track/ShopEvents.h"

namespace {

constexpr size_t SetsPerPage = 9;
constexpr double GuideDelay = 0.6;

// The pack of the tutorial is free.
bool IsPackFree() { return !CardData::Get().BuyCardGuide; }

}  // namespace

void CardSetsUIModule::OnLoaded() {
  View->Pages->NearestChanged.AddListener(this, &CardSetsUIModule::ShowPlace);
}

void CardSetsUIModule::OnOpen() {
  View->ShowBalances();
  View->BuyCardPac->OnClick(this, &CardSetsUIModule::BuyPack);
  View->Close->OnClick(this, &CardSetsUIModule::Close);
  View->Left->OnClick(this, [this] { SetSnapIndex(-1); });
  View->Right->OnClick(this, [this] { SetSnapIndex(1); });
  ShowPackPrice();
  RebuildPages();
  if (IsPackFree()) View->StartRoutine(GuideToFirstPack());
}

void CardSetsUIModule::OnClosing() { GetModule<MainUIModule>()->RefreshRedStatus(); }

// Does nothing once the album is closed. The pages are refreshed, not rebuilt, so the list of sets
// and the page count stay as they were.
void CardSetsUIModule::BackToThis() {
  if (!IsOpen()) return;
  UI::Instance().AddChild(View, UI::MIDDLE);
  View->Pages->Refresh();
}

void CardSetsUIModule::RebuildPages() {
  NowShowALLCardGroup = CardMngLogic::Instance().GetOpenCardGroupList();
  // Rounds up: 10 sets give 18 / 9 = 2 pages, and no sets give 8 / 9 = 0, which brings up
  // NonePanel.
  PageNum = static_cast<int>((NowShowALLCardGroup.size() + SetsPerPage - 1) / SetsPerPage);
  // The dots must match PageNum before ShowPlace runs, since it indexes PointList up to that
  // count.
  PointList = GameLogic::AddChildrenInLayoutGroup(View->PointParnet, View->PointItem, PageNum);
  View->Pages->SetUp(PageNum, [this](int page) { return MakePage(page); });
  ShowPlace(0);
  View->NonePanel->SetActive(PageNum == 0);
  View->Left->Parent()->SetActive(PageNum > 1);
}

NodeRef CardSetsUIModule::MakePage(int page) {
  // For ten sets, page 1 skips nine and is left with one; the min below keeps first() within that
  // rest. `page` must be below PageNum.
  const auto rest = std::span(NowShowALLCardGroup).subspan(page * SetsPerPage);
  const auto item = View->Pages->NewItem<CardGroupPageItem>("Item");
  item->Init(rest.first(std::min(rest.size(), SetsPerPage)));
  return item;
}

void CardSetsUIModule::ShowPlace(int page) {
  View->ShowArrows(page, PageNum);
  for (int i = 0; i < PageNum; ++i) PointList[i]->SetDisp(i == page);
}

void CardSetsUIModule::SetSnapIndex(int offset) {
  const int page = View->Pages->NearestIndex() + offset;
  // A step beyond either end is ignored; the pages do not wrap around.
  if (page >= 0 && page < PageNum) View->Pages->SnapTo(page);
}

void CardSetsUIModule::ShowPackPrice() {
  View->ShowFreeText->SetActive(IsPackFree());
  View->BuyCardCash->Parent()->SetActive(!IsPackFree());
  View->BuyCardCash->SetText(GameConfig::DrawCardCash);
}

// Leaving before the guide is up would leave it pointing at nothing, with no way out.
Task<> CardSetsUIModule::GuideToFirstPack() {
  View->SetShielded(true);
  co_await DOTimer::WaitFor(this, "waitguide", GuideDelay);
  View->SetShielded(false);
  const auto guide = GetModule<GuideModule>();
  guide->StartModule(GuideKind::BuyCardPack);
  // The label is drawn again from BuyCardGuide as it stands when the guide runs this action.
  guide->SetAction([this] { ShowPackPrice(); });
}

void CardSetsUIModule::BuyPack() {
  // Read once, so the amount charged and the amount tracked agree.
  const int price = IsPackFree() ? 0 : GameConfig::DrawCardCash;
  if (price > 0) {
    // Too little cash leads to the shop and ends here, with nothing charged, tracked or drawn.
    if (PlayerData::Get().Cash < price)
      return Entries::OpenShop(OpenShopUIFrom::DrawCards, OpenSimpleShopUIFrom::DrawCards);
    PlayerData::Get().SubCash(price);
  }
  DrawCardsEvent{.CostCash = price}.Trigger();

  const auto reveal = GetModule<GetCardUIModule>();
  reveal->StartModule();
  // The cards are granted while the arguments are built, before the reveal shows anything. The
  // pages are rebuilt afterwards because a new card may have begun a set.
  reveal->Init(
      CardMngLogic::Instance().GetRandomPacCards(), [this] { RebuildPages(); }, /*AutoGet=*/false,
      CardSource::Pack);
}
