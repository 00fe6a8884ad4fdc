/*
 * Drops the listeners of all the game events at once by handing the signals to one variadic
 * lambda; the signals themselves stay in place and can be subscribed to again.
 */
#include "core/GameEventManager.h"

void GameEventManager::clearAllEvent() {
  const auto clear = [](auto&... events) { (events.RemoveAllListeners(), ...); };
  // An event added to the header must be listed here too, or its listeners stay on after a
  // restart.
  clear(cashChangeAction, hintChangeAction, FireChangeAction, TicketChangeAction, CardTatterNumChangeAction,
        NewGetComboSaveEffect, ButterFlyMoreRewardEffect, CardNewChangeAction, ShopPacShakeAction,
        RefreshShopPackgeEvent, MainUiOpenItem, AchievementUpdate, GetNewHonorEvent, MainUiItemAniSpeed,
        ShoppacUpdateEvent, RaceTimeUpdateEvent, OpenRaceTimeUpdateEvent, BPTimeUpdateEvent,
        BPDoubleTimeUpdateEvent, MidWeekTimeUpdateEvent, ShoppacOverEvent, RaceTimeOverEvent,
        OpenRaceTimeOverEvent, BPTimeOverEvent, BPDoubleOverEvent, MidWeekTimeOverEvent, TimeUpdata);
}
