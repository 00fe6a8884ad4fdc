#pragma once

#include "play/Logic.h"
#include "play/levels/LevelStatData.h"

// Measures the level in play, ahead of the trackers that report it.
class LevelStatLogic : public Logic<LevelStatLogic> {
 public:
  static constexpr int InvalidLevel = -1000000;

  void Init();

  // All zero before the first level start.
  const LevelStatInfo& GetCurLevelStatInfo() const { return curLevelStatInfo_; }
  // A replay is measured, but never stored.
  static bool IsNeedRecord();
  void UpdateCurLevelTimeAndSave();

 private:
  void OnLevelStart();
  void EndLevel(std::string_view occasion);
  void Interrupt(std::string_view occasion);
  void OnEnterForeground();
  bool IsMeasuring() const;
  void LogState(std::string_view occasion) const;

  int curLevel_ = InvalidLevel;
  LevelStatInfo curLevelStatInfo_;
  // Of the stretch of play that is not counted yet, in UTC milliseconds; none in the background.
  std::optional<int64_t> beginTime_;
};
