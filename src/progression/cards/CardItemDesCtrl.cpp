/*
 * Runs the large card panel from opening through an exchange for shards to closing. Init stores
 * the card, draws it and binds the buttons. IsCanCtrl makes Exchange and Close ignore taps during
 * the animations, and IsBuyThisCard tells Close that a card was bought, so that it can celebrate a
 * completed set.
 */
#include "progression/cards/CardItemDesCtrl.h"

#include "core/AudioMng.h"
#include "data/tables/CardTables.h"
#include "progression/cards/CardArt.h"
#include "progression/cards/CardGroupDisModule.h"
#include "progression/cards/CardGroupEffectUIModule.h"
#include "progression/cards/CardMngLogic.h"
#include "ui/TSUIManager.h"

namespace {

constexpr float OpenSeconds = 0.5f;
constexpr double CloseSeconds = 0.5;
// The card is edge-on at this moment of its turn.
constexpr float TurnSeconds = 0.6f;

}  // namespace

void CardItemDesCtrl::Init(const CardItemData& data) {
  Data = data;
  IsBuyThisCard = false;
  SetActive(true);
  ShowDisPanelAni->Play("tanchuangdonghua");
  StartRoutine(HoldInputFor("waitopen", OpenSeconds));
  RefreshThisPanel();
  CloseBtn->OnClick(this, &CardItemDesCtrl::Close);
  ThisBtn->OnClick(this, &CardItemDesCtrl::Close);
  OpenLockThisCard->OnClick(this, &CardItemDesCtrl::Exchange);
}

// Reads ownership afresh, so the same code draws the card before and after the exchange.
void CardItemDesCtrl::RefreshThisPanel() {
  const CardsElement& row = *Data.GetCardsData();
  const bool isOwned = Data.IsOpenLock();
  const bool isOnSale = !isOwned && Data.HasShardPrice();
  Bg->SetSprite(CardArt::Frame(row));
  Icon->SetSprite(isOwned ? CardArt::Picture(row) : CardArt::Mystery(row));
  CardName->SetText(row.CardName);
  CardName->SetActive(isOwned);
  CardDesc->SetText(row.CardDesc);
  PriceTatterNum->SetText(row.ExchangeNum);
  NoneNameImage->SetActive(isOnSale);
  OpenLockThisCard->SetActive(isOnSale);
}

// The timer's name is taken by value, so the coroutine holds its own string across the wait.
Task<> CardItemDesCtrl::HoldInputFor(std::string timer, float seconds) {
  IsCanCtrl = false;
  co_await DOTimer::WaitFor(this, std::move(timer), seconds);
  IsCanCtrl = true;
}

Task<> CardItemDesCtrl::Exchange() {
  if (!IsCanCtrl) co_return;
  const int price = Data.GetCardsData()->ExchangeNum;
  // A balance equal to the price is enough: 30 shards buy a card that costs 30.
  if (CardData::Get().CardTatterNum < price) {
    TSUIManager::Instance().ShowTS("Not enough shards", TSType::Toast, "NOTICE");
    co_return;
  }

  // The payment and the card are saved before the animation starts, so neither depends on its end.
  CardData::Get().SubCardTatter(price);
  CardData::Get().AddCardItemData(Data.CardID, /*isNew=*/false);
  // Redraws the set's page behind the panel, where the card is now owned.
  GetModule<CardGroupDisModule>()->InitItenlist();
  IsBuyThisCard = true;
  ShowGetCardAni->Play("kapaiduihuandonghua");
  co_await HoldInputFor("waitgetani", TurnSeconds);
  PlaySound("exchange");
  // The wait has brought the card edge-on, so the picture changes unseen.
  RefreshThisPanel();
}

Task<> CardItemDesCtrl::Close() {
  // Tests and clears in one step: a second tap while closing returns here, and input stays off
  // until Init opens the panel again.
  if (!std::exchange(IsCanCtrl, false)) co_return;
  ShowDisPanelAni->Play("tanchuguanbi");
  co_await DOTimer::WaitFor(this, "waitclose", CloseSeconds);
  SetActive(false);

  const CardsElement& row = *Data.GetCardsData();
  const auto effect = static_cast<CardEffectType>(row.GroupEffect);
  // Without the purchase flag, closing any card of a set completed earlier would celebrate it
  // again.
  if (IsBuyThisCard && CardMngLogic::Instance().CheckCardEffectIsOpenLock(effect)) {
    GetModule<CardGroupEffectUIModule>()->StartModule(row.GroupId, SetOccasion::JustCompleted);
  }
}
