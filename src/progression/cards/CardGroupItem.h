/*
 * Declares the album's tile of a set and the page that creates and fills such tiles.
 */
#pragma once

#include "core/Prelude.h"

// The album's tile of one set.
class CardGroupItem : public Script {
 public:
  void Init(int groupID);

  // Set by Init, and read by OpenSet when the tile is tapped.
  int GroupID = 0;
  WIDGET_AT(Button, ThisBtn, ".");

 private:
  void OpenSet();

  WIDGET(Image, CardGroupIcon);
  WIDGET(Text, GroupName);
  WIDGET(Node, IsNew);
  // The type is qualified because the member has the same name.
  WIDGET(engine::Slider, Slider);
  WIDGET(Text, ShowProgress);
  WIDGET(Node, Complete);
};

// One page of tiles.
class CardGroupPageItem : public Script {
 public:
  void Init(std::span<const int> groupid);

  std::vector<Ref<CardGroupItem>> ItemList;

 private:
  WIDGET(Node, ItemParent);
  WIDGET_AT(CardGroupItem, Item, "Tile");
};
