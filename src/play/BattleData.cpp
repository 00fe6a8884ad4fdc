/*
 * Gives access to the one shared context of play and to its current daily puzzle.
 */
#include "play/BattleData.h"

BattleData& BattleData::Instance() {
  static BattleData instance;
  return instance;
}

const DCLevelElement* BattleData::DCNowLevelData() const {
  // An empty list gives null even at index 0.
  if (ChallengeIndex < 0 || ChallengeIndex >= std::ssize(DCLevelList)) return nullptr;
  return DCLevelList[ChallengeIndex].get();
}
