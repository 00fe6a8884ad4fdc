#pragma once

#include "core/GameEventManager.h"

// Passes the fixed step on to the timers.
class GameTimeUpdate : public Component {
  void OnFixedStep() override { GameEventManager::TimeUpdata.Invoke(); }
};
