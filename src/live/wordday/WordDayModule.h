#pragma once

#include "ui/ScreenModule.h"

// TODO(wordday)
class WordDayModule : public ScreenModule<UIPanel> {
 public:
  WordDayModule() : ScreenModule("UI/WordDay/WordDayUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
