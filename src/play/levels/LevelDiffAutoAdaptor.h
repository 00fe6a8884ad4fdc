#pragma once

#include "play/Logic.h"

// Chooses which variant of a map the player gets: harder for one who hoards hints, easier for one who runs
// dry. Stocks and uses are counted in hints, with super hints and coins converted at their list prices.
class LevelDiffAutoAdaptor : public Logic<LevelDiffAutoAdaptor> {
 public:
  static constexpr int MinLevelDiff = 0;
  static constexpr int MaxLevelDiff = 3;

  void Init();

  int GetDiffIdx(bool isDC) const;
  int GetLevelDiff() const;
  // `levelAtLevelDiffChange` is the first level to be played at the new difficulty.
  void SetLevelDiff(int levelDiff, int levelAtLevelDiffChange);

  bool CanUpLevelDiff() const;
  bool CanDownLevelDiff() const;

  static float CalcHinNum();
  static int CalcLevelNumFromLevelDiffChange();
  // The share of the last `count` levels that began with a stock above, or below, the target.
  static float CalcSatisfyHintNumRatio(int count, float targetValue, bool isBigger);
  static float CalcHintUseRatio(int count);

 private:
  void SetDefaultLevelDiff();
  void RegisterEvents();
  void OnLevelStart();
  void OnHint();
  void OnSuperHint();
  void AdjustLevelDiffIsNeeded();
};
