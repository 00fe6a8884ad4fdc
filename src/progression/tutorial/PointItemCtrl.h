/*
 * Fills a help page with its picture and text.
 */
#pragma once

#include "core/Prelude.h"

struct GuideElement;

// One help page.
class PointItemCtrl : public Script {
 public:
  void Init(const GuideElement& data, int index);

 private:
  WIDGET(Image, MainIcon);
  WIDGET(Text, Des);
};
