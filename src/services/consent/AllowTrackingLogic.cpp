/*
 * Decides when to show the tracking prompt and pays its reward once. The last prompt time and the
 * flags for the answer and the reward live in PlayerData.
 */
#include "services/consent/AllowTrackingLogic.h"

#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "data/save/PlayerData.h"
#include "services/consent/IOS14ATT.h"
#include "track/PlayerEvents.h"

namespace {

bool CanEarnReward() {
  return !PlayerData::Get().HasGotTrackingReward && PlayerData::Get().Level >= GameConfig::TrackingPopLevel;
}

}  // namespace

bool AllowTrackingLogic::isShowWidget() const { return CanEarnReward() && IOS14ATT::GetNeedIOS14ATT(); }

// The wait restarts only when a prompt is due. With an interval of 3, a difference of 2 days
// answers false and keeps the old time, while 3 answers true and stores the present one.
bool AllowTrackingLogic::checkPopAllowTracking() {
  if (!isShowWidget()) return false;
  PlayerData& player = PlayerData::Get();
  const DateTime now = DateTimeUtil::Now();
  const bool isDue =
      DateTimeUtil::CalcDiffDay(player.PopAllowTrackingTime, now) >= GameConfig::TrackingPopIntervalDay;
  if (isDue) player.PopAllowTrackingTime = now;
  player.HasPopTracking = true;
  player.Save();
  return isDue;
}

// Needs both the player's yes on the game's own screen and the system's authorization.
bool AllowTrackingLogic::checkPopAllowTrackingReward() const {
  return CanEarnReward() && PlayerData::Get().HasSetTracking && IOS14ATT::IsAuthorized();
}

void AllowTrackingLogic::setRewardToPlayer() {
  PlayerData& player = PlayerData::Get();
  // The flag is set before anything is paid, so a second call returns here without paying again.
  if (std::exchange(player.HasGotTrackingReward, true)) return;

  ATTRewardTrackEvent event;
  for (const auto& [type, count] : GameConfig::trackingRewardList) {
    if (type == RewardType::Cash) {
      event.RewardCash = count;
      // The coins' flight tells the counters.
      player.AddCash(count, /*refreshall=*/false);
    } else if (type == RewardType::Hint) {
      event.HintNum = count;
      player.AddHint(count, /*refreshall=*/true);
    } else if (type == RewardType::SuperHint) {
      event.SuperHintNum = count;
      player.AddSuperHint(count, /*refreshall=*/true);
    }
  }
  event.Trigger();
}
