#pragma once

#include "ui/ScreenModule.h"

// TODO(notifications)
class NotificationsModule : public ScreenModule<UIPanel> {
 public:
  NotificationsModule() : ScreenModule("UI/NotificationsUI") {}
  void StartModule(int = 0, std::any = {}) override { Refuse(); }
};
