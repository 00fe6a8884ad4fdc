#pragma once

#include "core/Prelude.h"

// One item on the strip of things received.
class GetRewordItem : public Script {
 public:
  enum class Type { NoAds = -2, Cash, Hint, SuperHint, Ticket };

  void Init(Type type, int num);

 private:
  WIDGET(Image, Icon);
  WIDGET(Text, ShowNum);
  WIDGET(Node, IsGet);
  WIDGET_AT(Animator, Ani, "Icon");
};
