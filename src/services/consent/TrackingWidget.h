#pragma once

#include "data/save/PlayerData.h"
#include "services/consent/AllowTrackingLogic.h"

// The home screen's way back to the tracking prompt.
class TrackingWidget : public Script {
 public:
  void refreshView() {
    SetActive(PlayerData::Get().HasPopTracking && AllowTrackingLogic::Instance().isShowWidget());
  }
};
