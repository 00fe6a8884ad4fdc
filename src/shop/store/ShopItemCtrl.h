#pragma once

#include "shop/offers/OfferClock.h"
#include "shop/store/ShopProduct.h"

// One row of the shop's list. Each template has the widgets that its kind of row needs.
class ShopItemCtrl : public Script {
 public:
  void Init(const IapShopElement& data, int index);

  // Its position in the list.
  int NowIndex = 0;

 private:
  template <class T>
  Ref<T> Part(std::string_view name) const {
    return FindWidget<T>(GetNode(), name);
  }
  ShopRowType ItemType() const { return ShopProduct::TypeOf(*Data); }
  // Item packs and offers, which have the taller templates.
  bool IsBundle() const { return ItemType() == ShopRowType::ItemPack || ShopProduct::IsOffer(*Data); }

  void SetData();
  void SetPicture();
  void SetBonus();
  void SetRewordNum();
  void SetItemData();
  void SetItem1Data();
  void InitGoldenTicket();
  void SetGoldenTicketValue();

  void OnClick();
  Task<> OnBuyProduct();

  WIDGET(Button, BuyThisItem);
  const IapShopElement* Data = nullptr;
  OfferClock offerClock_;
  // As authored, with its placeholder.
  std::string GoldenTicketValueStr;
};
