#pragma once

#include "play/settlement/StageSection.h"

class SettlementView;

// The mid-week activity at level end. The board has already paid a stage that was reached.
class MidWeekSection : public StageSection {
 public:
  MidWeekSection(SettlementView& view, int gained);

  // The cake's flight, the bar, and the activity's panel when a stage was reached.
  Task<> Play();

 private:
  // With `islevelup` the button still shows the stage before the one reached.
  void InitMidWeekRaceType(bool islevelup);
  void OpenPanel();

  SettlementView& view_;
  bool isCake_;
};
