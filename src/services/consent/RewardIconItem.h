#pragma once

#include "core/RewardData.h"

// One reward, as a picture over its amount.
class RewardIconItem : public Script {
 public:
  // Empty for a type that has no picture.
  static Sprite getIconSprite(RewardType type);
  void updateIconByType(RewardType newType);
  void updateCount(int newCount);

  WIDGET(Image, icon);
  RewardType type = RewardType::Cash;
  int count = 0;

 private:
  WIDGET(Text, countText);
};
