#pragma once

#include "core/Prelude.h"

// The word game's entry button, with a badge until today's game is finished.
class WordDayWidget : public Script {
  void OnCreated() override;
  void OnEnabled() override { canClick = true; }
  void OnFrame() override;
  void Open();

  WIDGET(Button, btn);
  WIDGET(Node, badge);
  bool canClick = true;
};
