#pragma once

#include "core/DOTimer.h"

// A note about spin tickets, shown by a button. It goes by itself, or at the next tap.
class TicketTip : public Script {
 public:
  void Toggle(const NodeRef& button, const char* timerName);

 private:
  void OnFrame() override;
  void HideAfter(const char* timerName, float seconds);

  Ref<Node> button_;
  Ref<DOTimer> ShowTicketMsgTimer;
};
