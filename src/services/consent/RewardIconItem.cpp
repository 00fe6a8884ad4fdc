/*
 * Draws one reward as an icon and a count, keeping the last type and number it was given.
 */
#include "services/consent/RewardIconItem.h"

#include "core/AssetRules.h"

Sprite RewardIconItem::getIconSprite(RewardType type) {
  switch (type) {
    case RewardType::Cash: return ZanResManager::LoadSprite("BattleUI/jinbijiangliyong");
    case RewardType::Hint: return ZanResManager::LoadSprite("BattleUI/Light");
    case RewardType::SuperHint: return ZanResManager::LoadSprite("BattleUI/SuperLevel0");
    // Other reward types have no icon here and get an empty sprite.
    default: return {};
  }
}

void RewardIconItem::updateIconByType(RewardType newType) {
  type = newType;
  icon->SetSprite(getIconSprite(type));
}
// A count of 3 reads "+3".
void RewardIconItem::updateCount(int newCount) {
  count = newCount;
  countText->SetText(fmt::format("+{}", count));
}
