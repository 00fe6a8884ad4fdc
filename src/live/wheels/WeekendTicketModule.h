#pragma once

#include "ui/ScreenModule.h"

// TODO(wheels)
class WeekendTicketModule : public ScreenModule<UIPanel> {
 public:
  WeekendTicketModule() : ScreenModule("UI/WeekendTicketUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
