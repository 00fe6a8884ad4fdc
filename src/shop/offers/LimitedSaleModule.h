/*
 * Declares the offer pop-up: its widgets, the row on sale, the countdown and the purchase flag.
 * OnOpen sets up all three members, and clock_ works on the ShowTime label and the BuyThisItem key
 * handed to it.
 */
#pragma once

#include "shop/offers/OfferClock.h"
#include "ui/ScreenModule.h"

struct IapShopElement;

class LimitedSaleView : public UIPanel {
 public:
  WIDGET(Text, TitleText);
  WIDGET(Text, Desc);
  WIDGET(Text, Reword);
  WIDGET(Node, ADS);
  WIDGET(Node, MorePanel);
  WIDGET(Text, MoreTsText);
  WIDGET(Node, ItemParent);
  WIDGET(Node, Item);
  WIDGET(Text, ShowTime);
  WIDGET(Text, OldPrice);
  WIDGET(Text, PriceText);
  WIDGET(Button, BuyThisItem);
  WIDGET(Button, CloseBtn);
  WIDGET(Node, Effect);
  WIDGET(Node, StartPoint);
  WIDGET(Image, GoldImage);
  WIDGET(Text, CashText);
};

// The pop-up of the open limited offer.
class LimitedSaleModule : public ScreenModule<LimitedSaleView> {
 public:
  // Its opening plays only once the network is known to be there.
  LimitedSaleModule()
      : ScreenModule("UI/LimitedSaleUI",
                     {.openClip = "", .closeClip = "dazheguanbi", .playsOpenSound = false}) {}

 private:
  void OnOpen() override;
  void OnClosing() override;
  void OnClosed() override;

  void ShowContents();
  void ShowItems();
  Task<> Buy();

  // Looked up once on opening and not owned; Buy goes on using it after the purchase has ended the
  // offer.
  const IapShopElement* offer_ = nullptr;
  OfferClock clock_;
  // Set after a successful purchase and read by OnClosed.
  bool isBought_ = false;
};
