/*
 * Declares the page of one card set: the view adds title, text, tiles and detail panel to the
 * shared album view, and the module holds the sets to step through.
 */
#pragma once

#include "progression/cards/CardAlbumView.h"
#include "progression/cards/CardItemCtrl.h"
#include "progression/cards/CardItemDesCtrl.h"
#include "ui/ScreenModule.h"

class CardGroupDisUIView : public CardAlbumView {
 public:
  WIDGET(Text, Title);
  WIDGET(Text, CardDesc);
  WIDGET(Button, CardEffectTsBtn);
  WIDGET(Node, ItemParent);
  WIDGET(CardItemCtrl, Item);
  // The type needs its :: because the member has the same name.
  WIDGET(::CardItemDesCtrl, CardItemDesCtrl);
};

// The cards of one set; the parameter is its id.
class CardGroupDisModule : public ScreenModule<CardGroupDisUIView> {
 public:
  CardGroupDisModule() : ScreenModule("UI/CardGroupDisUI") {}

  // Draws the current set.
  void InitItenlist();

  std::vector<Ref<CardItemCtrl>> itemlist;

 private:
  void OnOpen() override;
  void OnClosed() override;
  void SetSnapIndex(int offset);
  void ExplainPrivilege();

  std::vector<int> GroupIDlist;
  // A position in GroupIDlist, not a set id.
  int GroupIndex = 0;
};
