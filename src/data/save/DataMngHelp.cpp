/*
 * Gives a new player the starting stock and reports it, and tells the caller whether it did so. An
 * unset FirstAccessTime is the sign of a first open.
 */
#include "data/save/DataMngHelp.h"

#include "core/AppConfig.h"
#include "core/GameConfig.h"
#include "core/TimeRules.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "track/PlayerEvents.h"

namespace {

void SetFirstOpenDefault() {
  PlayerData& player = PlayerData::Get();
  player.Cash = GameConfig::InitCash;
  player.HintNum = GameConfig::InitHintNum;
  player.SuperHintNum = GameConfig::InitSuperHintNum;
  // Setting this closes the test in SetDefault, so later opens skip the defaults.
  player.FirstAccessTime = DateTime::Now();
  player.Save();

  OtherData& other = OtherData::Get();
  // OtherData may outlive a lost player record, so a start time already set is kept.
  if (other.ShopPackegStartTime1 == 0) other.ShopPackegStartTime1 = GameLogic::GetTimesTampNow();
  other.GetRewardsVersion = AppConfig::Version;
  other.Save();

  PlayerInitTrackEvent{
      .RewardCash = player.Cash, .HintNum = player.HintNum, .SuperHintNum = player.SuperHintNum}
      .Trigger();
}

}  // namespace

bool DataMngHelp::SetDefault() {
  const bool isFirstOpen = PlayerData::Get().FirstAccessTime.IsUnset();
  if (isFirstOpen) SetFirstOpenDefault();
  return isFirstOpen;
}
