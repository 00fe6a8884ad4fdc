#pragma once

#include "ui/ScreenModule.h"

// TODO(settlement)
class SettlementModule : public ScreenModule<UIPanel> {
 public:
  SettlementModule() : ScreenModule("UI/Settlement") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
  Task<bool> UpdateScore() { co_return false; }
  bool CheckIsEndChapter() { return false; }  // TODO(settlement)
  bool WatchIntestitial = false;              // TODO(settlement)
};
