#include "pack/rules/Rules.h"

namespace pack {

// Later checks lean on earlier ones: the races read the maps and the wheel, the pass reads the cards.
void CheckRules(const Content& content) {
  CheckLevels(content);
  CheckCoinRewards(content);
  CheckPopups(content);
  CheckShop(content);
  CheckWheels(content);
  CheckRaces(content);
  CheckCards(content);
  CheckGoals(content);
  CheckPass(content);
  CheckWords(content);
}

}  // namespace pack
