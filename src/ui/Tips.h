#pragma once

#include "core/Prelude.h"

// A short text inside a view that fades in and out by itself.
class Tips : public Script {
 public:
  // An empty message keeps the text.
  void showTips(const std::string& msg);

 private:
  WIDGET(Text, showMsgText);
  // Whose alpha fades.
  WIDGET_AT(Node, canvasGroup, ".");
  Ref<Sequence> tween;
};
