/*
 * Shows the limited offer named in OtherData and carries out its purchase. OnOpen finds the row,
 * fills the texts and items from it, and leaves the countdown to clock_, which also switches the
 * buy key off. After a purchase the screen is shielded, the reward is shown and the coins fly; the
 * end of that flight closes the screen.
 */
#include "shop/offers/LimitedSaleModule.h"

#include "core/AssetRules.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "shop/ads/GetRewordManager.h"
#include "shop/offers/OfferRules.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/ShopProduct.h"
#include "shop/store/StoreRules.h"
#include "track/ShopEvents.h"

void LimitedSaleModule::OnOpen() {
  IAPLogic::Instance().Init(/*isForce=*/false);
  offer_ = ShopProduct::Find(OtherData::Get().NowShowShopItemId1);
  // Nothing is played or filled in before both checks hold, and the methods below rely on offer_
  // being set.
  if (!GameLogic::CheckStoreIsReachable() || !offer_) return Refuse();

  PlayOpenSound();
  Ani()->Play("dazhedonghua");
  // Reset on each accepted opening, so an earlier purchase does not count for this one.
  isBought_ = false;
  if (Strings::Contains(offer_->Name, "beginner")) {
    OtherData::Get().BeginnerInit1 = true;
    OtherData::Get().Save();
  }
  View->Effect->SetActive(true);
  ShowContents();
  ShowItems();
  GameLogic::SetBuyable(View->BuyThisItem, true);
  View->BuyThisItem->OnClick(this, &LimitedSaleModule::Buy);
  View->CloseBtn->OnClick(this, [this] {
    CloseLimitedSaleUITrackEvent{}.Trigger();
    Close();
  });
  // Follow comes last because it may find no running timer and switch the buy key off, which
  // SetBuyable above would undo.
  clock_.Follow(View->ShowTime, View->BuyThisItem);
}

void LimitedSaleModule::ShowContents() {
  View->TitleText->SetText(offer_->Title);
  View->Desc->SetText(offer_->Desc);
  View->Reword->SetText(ShopProduct::CoinsOf(*offer_));
  View->ADS->SetActive(ShopProduct::AlsoEndsAds(*offer_));
  const int percent = ShopProduct::BonusOf(*offer_);
  View->MorePanel->SetActive(percent != 0);
  View->MoreTsText->SetText(fmt::format("{}% More", percent));
  View->PriceText->SetText(ShopProduct::PriceOf(*offer_));
  View->OldPrice->SetText(GameLogic::GetOldPrice(*offer_));
  View->OldPrice->SetActive(!View->OldPrice->GetText().empty());
  View->CashText->SetText(PlayerData::Get().Cash);
}

void LimitedSaleModule::ShowItems() {
  struct Item {
    const char* sprite;
    int count;
    bool isOutlined = false;
  };
  std::vector<Item> items{{"kajuan", ShopProduct::TicketsOf(*offer_), true},
                          {"dengpaotubiao", offer_->HintNum},
                          {"feijitubiao", offer_->SuperHintNum}};
  // An offer with 0 tickets, 3 hints and 0 super hints keeps one entry and gets one node reading
  // +3. With no entry left, the whole panel is hidden.
  std::erase_if(items, [](const Item& item) { return item.count <= 0; });

  View->ItemParent->Parent()->SetActive(!items.empty());
  const std::vector<Ref<Node>> nodes = Populate(View->ItemParent, View->Item, items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    FindWidget<Image>(nodes[i], "Icon")
        ->SetSprite(GameLogic::LoadAsset(fmt::format("LimitedSaleUI/{}", items[i].sprite)));
    const Ref<Text> count = FindWidget<Text>(nodes[i], "Count");
    count->SetText(fmt::format("+{}", items[i].count));
    // The tickets alone show their outline; the other counts get the same colour at alpha 0.
    count->SetOutlineColor(count->Style().outlineColor.WithAlpha(items[i].isOutlined ? 1 : 0));
  }
}

// The purchase rules have granted the goods and ended the offer by the time the wait is over.
Task<> LimitedSaleModule::Buy() {
  ClickLimitedSaleItemTrackEvent{.Name = offer_->Name}.Trigger();
  // Read before the purchase, which may itself end the ads; the reward display needs the earlier
  // state.
  const bool wasAdFree = PlayerData::Get().IsRemoveAd();
  if (!co_await GameLogic::BuyUnderOverlay(offer_->Name)) co_return;

  isBought_ = true;
  View->SetShielded(true);
  clock_.ShowEnded();
  GameLogic::RefreshOfferButtons();
  GetRewordManager::Instance().ShowGetReword(*offer_, wasAdFree);
  // ShowItems left this panel active only if there were items, so its state tells whether the
  // coins start from the reward display's items or from StartPoint.
  const bool hasItems = View->ItemParent->Parent()->IsActive();
  const NodeRef start =
      hasItems ? NodeRef(GetRewordManager::Instance().ItemParent) : NodeRef(View->StartPoint);
  GameLogic::FlyGrantedCoins(start, View->GoldImage, View->CashText, ShopProduct::CoinsOf(*offer_),
                             [this] { Close(); });
}

void LimitedSaleModule::OnClosing() { View->Effect->SetActive(false); }

void LimitedSaleModule::OnClosed() {
  // The close button logs its own event, so this one covers the close that follows a purchase.
  if (isBought_) CloseLimitedSaleUITrackEvent{}.Trigger();
}
