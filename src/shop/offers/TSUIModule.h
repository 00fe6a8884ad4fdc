#pragma once

#include "shop/offers/RemoveAdItem.h"
#include "ui/ScreenModule.h"

class TSUIView : public UIPanel {
 public:
  WIDGET(Node, RemoveADSPanel);
  WIDGET(Text, RemoveadsPrice);
  WIDGET(Button, BuyRemoveadsBtn);
  WIDGET(Node, ShopItemPar);
  WIDGET(RemoveAdItem, ShopItem);
  WIDGET(Button, MoreBtn);
  WIDGET(Button, CloseBtn);
  WIDGET(Image, GoldImage);
  WIDGET(Text, CashText);
  WIDGET(Node, NotificationsPanel);
  WIDGET(Button, SureBtn);
};

// The offer to remove ads, after an interstitial. Any other parameter shows a notice about reminders instead.
class TSUIModule : public ScreenModule<TSUIView> {
 public:
  // As the parameter.
  static constexpr int RemoveAdsOffer = 0;

  TSUIModule() : ScreenModule("UI/TSUI") {}

  // The coins of a pack with no boosters fly from `StartTra`.
  Task<> OnBuyProduct(const IapShopElement* row, NodeRef StartTra);

 private:
  void OnOpen() override;
  void ShowPacks();
  void Decline();
  void GoToShop();

  // The remove-ads product's row.
  const IapShopElement* removeadsdata = nullptr;
};
