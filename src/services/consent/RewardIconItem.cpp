#include "services/consent/RewardIconItem.h"

#include "core/AssetRules.h"

Sprite RewardIconItem::getIconSprite(RewardType type) {
  switch (type) {
    case RewardType::Cash: return ZanResManager::LoadSprite("BattleUI/jinbijiangliyong");
    case RewardType::Hint: return ZanResManager::LoadSprite("BattleUI/Light");
    case RewardType::SuperHint: return ZanResManager::LoadSprite("BattleUI/SuperLevel0");
    default: return {};
  }
}

void RewardIconItem::updateIconByType(RewardType newType) { icon->SetSprite(getIconSprite(type = newType)); }
void RewardIconItem::updateCount(int newCount) { countText->SetText(fmt::format("+{}", count = newCount)); }
