#pragma once

#include "core/Prelude.h"

template <class... Args>
using GameEvent = Signal<Args...>;

// What the records and rules tell the open screens. Listen with Subscribe, which replaces an earlier
// registration of the same handler.
namespace GameEventManager {

// Each carries the amount to show.
inline GameEvent<int> cashChangeAction, hintChangeAction, FireChangeAction, TicketChangeAction,
    CardTatterNumChangeAction;

inline GameEvent<> NewGetComboSaveEffect, ButterFlyMoreRewardEffect, CardNewChangeAction, ShopPacShakeAction,
    RefreshShopPackgeEvent, MainUiOpenItem, AchievementUpdate;
inline GameEvent<bool> GetNewHonorEvent;
inline GameEvent<float> MainUiItemAniSpeed;

// The count-downs: the time left as text, and the end.
inline GameEvent<const std::string&> ShoppacUpdateEvent, RaceTimeUpdateEvent, OpenRaceTimeUpdateEvent,
    BPTimeUpdateEvent, BPDoubleTimeUpdateEvent, MidWeekTimeUpdateEvent;
inline GameEvent<> ShoppacOverEvent, RaceTimeOverEvent, OpenRaceTimeOverEvent, BPTimeOverEvent,
    BPDoubleOverEvent, MidWeekTimeOverEvent;

// Raised on every fixed step.
inline GameEvent<> TimeUpdata;

void clearAllEvent();

}  // namespace GameEventManager
