/*
 * Runs the shop screen from opening to closing. OnOpen settles which list to show, then
 * PlayRefreshAni fills ShopItemList, from which the recycling list asks for rows by index through
 * OmGetItemByIndex. Closing goes from OnBack through BackRefreshAni to Leave, while IsCanCtrl
 * stays false to keep out further presses and refreshes. Opening and closing animations share
 * rowAnimation_, so the old one is stopped before the next one starts.
 */
#include "shop/store/ShopModule.h"

#include "core/AssetRules.h"
#include "data/remote/ABTestDebug.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/tables/CardTables.h"
#include "live/pass/BattlepassBuyUIModule.h"
#include "progression/cards/CardArt.h"
#include "progression/cards/CardMngLogic.h"
#include "shop/ads/AdLogic.h"
#include "shop/ads/AdMng.h"
#include "shop/ads/RewodVideoModule.h"
#include "shop/offers/OfferRules.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/IAPSDK.h"
#include "shop/store/ShopItemCtrl.h"
#include "shop/store/StoreRules.h"
#include "track/LiveEvents.h"
#include "track/ShopEvents.h"

namespace {

constexpr float RowSeconds = 0.4f;
constexpr float RowInterval = 0.05f;

// Null for a value outside the enum, which can occur because TypeOf casts the table's plain
// number. RefreshAllItem drops such rows before the list asks for them.
const char* TemplateOf(ShopRowType type) {
  switch (type) {
    case ShopRowType::BeginnerOffer:
    case ShopRowType::SaleOffer: return "Item1";
    case ShopRowType::CoinPack:
    case ShopRowType::RemoveAds: return "Item2";
    case ShopRowType::ItemPack: return "Item3";
    case ShopRowType::Subscription: return "Item4";
    case ShopRowType::ShowAll: return "Item5";
    case ShopRowType::Restore: return "Item6";
    case ShopRowType::GoldenTicket: return "Item7";
  }
  return nullptr;
}

bool IsVideoOfferDue() {
  return PlayerData::Get().Cash < GameConfig::Ad::RewardedVideo::GameAppearCashLimit &&
         AdLogic::Instance().CanWatchRV() && AdMng::Instance().IsRewardedAvailable();
}

}  // namespace

void ShopModule::OnOpen() {
  IAPLogic::Instance().Init(/*isForce=*/false);
  if (!GameLogic::CheckStoreIsReachable()) return Refuse();

  MaxCountPrice = IAPSDK::Instance().CalcMaxLocalPriceLength();
  const bool isSimplified =
      ABTestDebug::SimplifiedIAPShopListStrategy() != SimplifiedIAPShopListStrategy::None;
  // Must be set before PlayRefreshAni below, which builds the rows from it.
  NowShowListType = isSimplified ? ShopListType::Simple : ShopListType::Full;
  if (ABTestDebug::IsIncludeBeginnerInShop()) InitBegnnerPac();

  // PlayRefreshAni gives up on an open screen while this is false, so it is set first.
  IsCanCtrl = true;
  InitShop();
  PlayRefreshAni();
  CheckShopMoare();
}

void ShopModule::InitShop() {
  // The list outlives one opening of the view's content, so it is set up only if that has not been
  // done. It starts with 0 rows; RefreshAllItem gives the real count.
  if (!View->List->IsSetUp()) View->List->SetUp(0, [this](int index) { return OmGetItemByIndex(index); });
  View->BackBtn->OnClick(this, &ShopModule::OnBack);
  ShowCash(View->CashText);
}

void ShopModule::InitBegnnerPac() {
  OtherData& other = OtherData::Get();
  const bool isNewcomer =
      PlayerData::Get().Level < GameConfig::OfferBeginner1Level && !PlayerData::Get().IsBought();
  // BeginnerInit1 is saved below, so the offer's timer is started here once per save, and only
  // while the player is below the level limit and has bought nothing.
  if (!isNewcomer || other.BeginnerInit1 || GameLogic::GetShowShopPackge() != OfferChosen) return;

  GameLogic::CreaeteShopPacTimer(OfferOpen);
  other.BeginnerInit1 = true;
  other.LimitedPanelIsShow1 = true;
  other.Save();
  GameLogic::RefreshOfferButtons();
}

void ShopModule::CheckShopMoare() {
  const CardMngLogic& cards = CardMngLogic::Instance();
  View->CardIcon->Parent()->SetActive(cards.CheckShopItemMoreReward());
  if (!cards.CheckShopItemMoreReward()) return;
  // `at(0)` throws on an empty result, so the return above must stay ahead of it.
  const CardItemData first = cards.GetCardsElementsByEffectType(CardEffectType::ShopCashMoreReward).at(0);
  View->CardIcon->SetSprite(CardArt::SetPicture(first.GetCardsData()->GroupId));
  View->ShowMoreText->SetText(fmt::format("+{}%", ShopProduct::CardBonus()));
}

void ShopModule::RefreshAllItem() {
  if (!View || !View->List->IsSetUp()) return;
  ShopItemList = ShopList::GetShopList(NowShowListType);
  // OmGetItemByIndex hands the template's name straight to the list, so a row without one must not
  // get that far. The count is taken after this, to match the indexes.
  std::erase_if(ShopItemList,
                [](const IapShopElement* row) { return !TemplateOf(ShopProduct::TypeOf(*row)); });
  View->List->SetCount(static_cast<int>(ShopItemList.size()));
  View->List->ScrollTo(0);
}

NodeRef ShopModule::OmGetItemByIndex(int index) {
  const IapShopElement& row = *ShopItemList.at(index);
  const Ref<ShopItemCtrl> item = View->List->NewItem<ShopItemCtrl>(TemplateOf(ShopProduct::TypeOf(row)));
  // It may have been put away in the middle of an animation.
  Tweens::Kill(item);
  // The closing animation shrinks rows to 0, so a reused one could otherwise stay invisible.
  item->GetNode()->SetScale(1);
  item->Init(row, index);
  return item;
}

void ShopModule::PlayRefreshAni() {
  // A refresh during closing would bring back rows that are shrinking away. When the screen is not
  // open, the rows are still rebuilt, but without the animation.
  if (IsOpen() && !IsCanCtrl) return;
  RefreshAllItem();
  rowAnimation_.Stop();
  if (IsOpen()) rowAnimation_ = PopRowsIn();
}

Task<> ShopModule::PopRowsIn() {
  co_await EndOfFrame();
  const std::vector<Ref<Node>> rows = View->List->ShownItems();
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->SetScale(0);
    // Rows start one after another: the fourth waits 3 * 0.05 = 0.15 s and is full size at 0.55 s.
    Tweens::Scale(rows[i], 1, RowSeconds)->SetEase(Ease::OutBack)->SetDelay(i * RowInterval);
  }
}

void ShopModule::OnBack() {
  // Reads the flag and clears it in one step, so a second press finds it false and does nothing.
  if (!std::exchange(IsCanCtrl, false)) return;
  PlayCloseSound();
  View->SetShielded(true);
  rowAnimation_.Stop();
  rowAnimation_ = BackRefreshAni();
}

Task<> ShopModule::BackRefreshAni() {
  const std::vector<Ref<Node>> rows = View->List->ShownItems();
  for (size_t i = 0; i < rows.size(); ++i) {
    Tweens::Kill(rows[i]);
    rows[i]->SetScale(1);
    Tweens::Scale(rows[i], 0, RowSeconds)
        ->SetEase(Ease::InBack)
        ->SetDelay((rows.size() - 1 - i) * RowInterval);
  }
  // Rows shrink from the last to the first. With 8 rows, the first starts at 0.35 s and ends at
  // 0.75 s; the closing clip starts at 0.4 s and Leave runs at 0.85 s, after both waits.
  co_await WaitSeconds(rows.size() * RowInterval);
  Ani()->Play(ScreenStyle().closeClip);
  co_await WaitSeconds(RowSeconds + RowInterval);
  Leave();
}

void ShopModule::Leave() {
  if (ShowsFullList()) {
    CloseShopUITrackEvent{}.Trigger();
  } else {
    CloseSimpleShopUITrackEvent{}.Trigger();
  }
  if (IsVideoOfferDue()) {
    const Ref<RewodVideoModule> video = GetModule<RewodVideoModule>();
    video->StartModule(RewodVideoModule::PlainOffer);
    video->From = RewardedAdFrom::CloseIAPShop;
    // The video gets the shop's close action, so it is handed on before the shop itself closes.
    video->SetAction(TakeCloseAction());
  }
  IsCanCtrl = true;
  CloseAtOnce();
}

void ShopModule::LeaveForGoldenTicket() {
  // Skips Leave, so neither the closing event nor the video offer comes between the shop and the
  // pop-up, which receives the close action instead.
  RemoveView();
  const BattlePassBuyUIFrom from =
      ShowsFullList() ? BattlePassBuyUIFrom::ShopUI : BattlePassBuyUIFrom::SimpleShopUI;
  const Ref<BattlepassBuyUIModule> popUp = GetModule<BattlepassBuyUIModule>();
  popUp->StartModule(static_cast<int>(from));
  popUp->SetAction(TakeCloseAction());
}

void ShopModule::PlayGetCashAni(const NodeRef& start, int rewordnum, Action overactoin) {
  GameLogic::FlyGrantedCoins(start, View->GoldImage, View->CashText, rewordnum, std::move(overactoin));
}
