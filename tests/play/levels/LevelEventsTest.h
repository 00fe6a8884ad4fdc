#pragma once

#include "data/tables/LevelTables.h"
#include "play/BattleData.h"
#include "support/GameTest.h"
#include "track/LevelEvents.h"

// Tells the bus of levels that nobody plays, with only the logic under test listening.
class LevelEventsTest : public GameTest {
 protected:
  void SetUp() override { Prepare(); }

  static void StartLevel(int level) {
    BattleData::Instance().NowLevelData = std::make_shared<LevelElement>(LevelElement{.Id = level});
    LevelStartTrackEvent{}.Trigger();
  }
};
