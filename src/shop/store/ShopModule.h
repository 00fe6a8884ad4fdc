#pragma once

#include "shop/store/ShopList.h"
#include "shop/store/ShopView.h"
#include "ui/ScreenModule.h"

// The shop: a short list around what the player has paid before, or the full one.
class ShopModule : public ScreenModule<ShopView> {
 public:
  ShopModule() : ScreenModule("UI/ShopUI") {}

  // Both do nothing before the first opening.
  void RefreshAllItem();
  void PlayRefreshAni();

  // For the rows.
  bool ShowsFullList() const { return NowShowListType == ShopListType::Full; }
  void PlayGetCashAni(const NodeRef& start, int rewordnum, Action overactoin);
  void LeaveForGoldenTicket();

  ShopListType NowShowListType = ShopListType::Simple;
  // The length of the longest price; -1 until the store has answered.
  int MaxCountPrice = -1;
  // False while the shop is closing.
  bool IsCanCtrl = true;

 private:
  void OnOpen() override;
  static void InitBegnnerPac();
  void InitShop();
  void CheckShopMoare();
  NodeRef OmGetItemByIndex(int index);

  Task<> PopRowsIn();
  void OnBack();
  Task<> BackRefreshAni();
  void Leave();

  ShopList::Rows ShopItemList;
  AnyTask rowAnimation_;
};
