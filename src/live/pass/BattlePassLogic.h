#pragma once

#include "play/Logic.h"

struct BattlePassElement;

enum class BattlePassType { CdTime, Opening, ShowResult, CanOpen };

// The rules of the battle pass's seasons.
class BattlePassLogic : public Logic<BattlePassLogic> {
 public:
  void Init() {}                                                       // TODO(pass)
  bool CheckBattlePassStartGuideCanShow() { return false; }            // TODO(pass)
  bool CheckBattlePassOverGuideCanShow() { return false; }             // TODO(pass)
  bool CheckGoldenTicketBuyCanShow() { return false; }                 // TODO(pass)
  int GetGoldenTicketBuyLevel() { return 0; }                          // TODO(pass)
  bool CheckCanShowGetReward() { return false; }                       // TODO(pass)
  BattlePassType CheckBattlePassType() { return {}; }                  // TODO(pass)
  int GetBPDoubleNum() { return 1; }                                   // TODO(pass)
  void UpNowLevel() {}                                                 // TODO(pass)
  bool CheckBPDoubleCanShow() { return false; }                        // TODO(pass)
  bool CheckBPProgressIsOver() { return false; }                       // TODO(pass)
  const BattlePassElement* GetElementInLevel(int) { return nullptr; }  // TODO(pass)
};
