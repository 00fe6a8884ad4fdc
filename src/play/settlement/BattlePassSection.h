#pragma once

#include "play/settlement/ScoreBar.h"

class SettlementView;

// The battle pass at level end. It keeps no progress of its own, so it can be refreshed at any time.
class BattlePassSection : public Object {
 public:
  explicit BattlePassSection(SettlementView& view) : view_(view) {}

  static bool IsShown();
  void Refresh();
  // The points fly in and the bar fills; the pass opens when that completes a stage or a chest.
  Task<> PlayBattlePassGetScoreAni();

 private:
  struct Progress {
    int points;
    int target;
  };

  static Progress BeforeLevel();
  void ShowMultiplier();
  void ShowPoints(float points, int target) const;

  SettlementView& view_;
  bool IsPlayingBPAni = false;
};
