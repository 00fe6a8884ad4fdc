#pragma once

#include "play/settlement/StageSection.h"

class SettlementView;

// The weekend race at level end. Making it starts the score upload; `gotStage` shows the chest that the level
// paid as it ended.
class RaceSection : public StageSection {
 public:
  RaceSection(SettlementView& view, int gained, bool gotStage);

  // The badge's flight, the bar, the chest and the guide.
  Task<> Play();

 private:
  void InitRaceType();
  void OnTargetReached() override;
  void ShowRank();
  void OpenRaceScreen();

  SettlementView& view_;
  bool isBadgeRace_;
  // The stage has been paid, and its chest is to be shown.
  bool IsCanShowReward = false;
  Task<bool> upload_;
  Task<> chest_;
};
