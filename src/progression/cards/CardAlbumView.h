#pragma once

#include "ui/UIPanel.h"

// What the album and a set's page share: the two balances, the arrows and the way back.
class CardAlbumView : public UIPanel {
 public:
  // Shows the coins and the shards, and follows them from now on.
  void ShowBalances();
  void ShowArrows(int index, int count);

  WIDGET(Button, Close);
  WIDGET(Button, Left);
  WIDGET(Button, Right);
  WIDGET(Text, CardTatter);

 private:
  void ShowCash(int cash) { CashText->SetText(cash); }
  void ShowShards(int shards) { CardTatter->SetText(shards); }

  WIDGET(Text, CashText);
};
