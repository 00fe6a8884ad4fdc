#pragma once

#include "core/Prelude.h"

struct HonorItemData;

// One medal in the profile's list.
class HonorItemCtrl : public Script {
 public:
  void Init(const HonorItemData& data);

 private:
  WIDGET(Image, RankIcon);
  WIDGET(Text, RankText);
  WIDGET(Image, LeagueIcon);
  WIDGET(Text, LeagueName);
  WIDGET(Text, ShowGetName);
};
