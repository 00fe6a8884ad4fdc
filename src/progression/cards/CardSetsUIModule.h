#pragma once

#include "progression/cards/CardAlbumView.h"
#include "progression/cards/CardGroupItem.h"
#include "ui/DotUI.h"
#include "ui/ScreenModule.h"

class CardSetsUIView : public CardAlbumView {
 public:
  WIDGET(Button, BuyCardPac);
  WIDGET(Text, BuyCardCash);
  WIDGET(Text, ShowFreeText);
  // Of CardGroupPageItem.
  WIDGET(RecycleList, Pages);
  WIDGET(Node, PointParnet);
  WIDGET(DotUI, PointItem);
  WIDGET(Node, NonePanel);
};

// The album: every set that the player has begun, and the button that buys a pack.
class CardSetsUIModule : public ScreenModule<CardSetsUIView> {
 public:
  CardSetsUIModule() : ScreenModule("UI/CardSetsUI", {.preloads = true}) {}

  // For when a set's page has closed.
  void BackToThis();

  std::vector<int> NowShowALLCardGroup;

 private:
  void OnLoaded() override;
  void OnOpen() override;
  void OnClosing() override;

  void RebuildPages();
  NodeRef MakePage(int page);
  void ShowPlace(int page);
  void SetSnapIndex(int offset);

  void ShowPackPrice();
  Task<> GuideToFirstPack();
  void BuyPack();

  std::vector<Ref<DotUI>> PointList;
  int PageNum = 0;
};
