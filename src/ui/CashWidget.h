#pragma once

#include "core/GameEventManager.h"

// A coin counter that follows the coin event by itself, from the first time it shows.
class CashWidget : public Script {
 public:
  void setCashText(int cash) { coinText->SetText(cash); }

  WIDGET(Text, coinText);
  WIDGET(Image, coinImage);

 private:
  void OnEnabled() override { GameEventManager::cashChangeAction.Subscribe(this, &CashWidget::setCashText); }
};
