/*
 * Decides when the player is nudged toward the shop, the removal of ads or a lucky spin. The
 * checks read saved counters and settings, and CheckLuckySpinCansShow also writes: it saves the
 * level and the day's count that LevelAllowsSpin and DayAllowsSpin read on later calls. Regular
 * and DC levels write to separate fields.
 */
#include "shop/offers/OfferRules.h"

#include "core/GameConfig.h"
#include "core/TimeRules.h"
#include "data/save/OtherData.h"
#include "data/save/StatData.h"
#include "data/tables/LevelTables.h"
#include "play/BattleData.h"
#include "play/board/GameLogicCtrl.h"
#include "play/home/MainUIModule.h"
#include "play/settlement/SettlementModule.h"

namespace GameLogic {
namespace {

namespace Spin = GameConfig::LuckySpin;

constexpr int ShakeInterval = 30;

void ShakeIfShortOfCoins() {
  if (PlayerData::Get().Cash < GameConfig::HintCash()) GameEventManager::ShopPacShakeAction.Invoke();
}

// A DC level has only to differ from the last one that offered a spin, while regular levels keep a
// distance. With an interval of 5 and a last offer at level 12, levels 13 to 16 are refused and 17
// passes; -1 means no offer yet.
bool LevelAllowsSpin(bool dclevel, int level) {
  const OtherData& other = OtherData::Get();
  if (dclevel) return level != other.DCLastShowLuckSpinLevel;
  return other.LastShowLuckSpinLevel == -1 || level - other.LastShowLuckSpinLevel >= Spin::IntervalLevelNum;
}

bool DayAllowsSpin(bool dclevel) {
  const OtherData& other = OtherData::Get();
  if (PlayerData::Get().IsBought()) return other.LuckSpinOneDayShowCount < Spin::PaidPlayerPerDayNum;
  return dclevel ? other.DCLuckSpinOneDayShowCount < Spin::FreePlayerDCLevelPerDayNum
                 : other.LuckSpinOneDayShowCount < Spin::FreePlayerRegularLevelPerDayNum;
}

}  // namespace

void RefreshOfferButtons() {
  if (const Ref<GameLogicCtrl> board = GetModule<GameLogicCtrl>(); board->IsLoaded())
    board->CheckShopGiftBtnOpen();
  if (const Ref<MainUIModule> home = GetModule<MainUIModule>(); home->IsLoaded())
    home->CheckShopGiftBtnOpen();
}

void CheckShopShake() {
  // The timer repeats, so a second one would double the shakes; later calls find it set and leave.
  if (ShopPacBtnShake) return;
  ShopPacBtnShake = DOTimer::createTimer(nullptr, "ShopPacBtnShake");
  ShopPacBtnShake->startTiming(ShakeInterval, ShakeIfShortOfCoins, {.isRepeate = true});
}

bool CheckCanShowRemoveAds() {
  const PlayerData& player = PlayerData::Get();
  if (!GetModule<SettlementModule>()->WatchIntestitial || player.IsRemoveAd() || player.IsMembership())
    return false;
  // Zero means that no interval has started yet. The setting is in milliseconds and the clock in
  // seconds, hence the division: 60000 becomes 60.
  const double lastShown = OtherData::Get().ShowRemoveAdsTime;
  return lastShown == 0 || GetTimesTampNow() - lastShown >= GameConfig::RemoveAdTipInterval / 1000.0;
}

bool CheckLuckySpinCansShow(bool dclevel) {
  const DCLevelElement* puzzle = BattleData::Instance().DCNowLevelData();
  if (dclevel && !puzzle) return false;
  const int level = dclevel ? puzzle->Id : PlayerData::Get().Level;
  if (StatData::Get().SingleHighestDollar >= Spin::SingleHighestDollar ||
      PlayerData::Get().Level < Spin::Level)
    return false;
  if (!LevelAllowsSpin(dclevel, level) || !DayAllowsSpin(dclevel)) return false;

  // Written only after every check has passed, so a refusal uses up neither the level nor the
  // day's count.
  OtherData& other = OtherData::Get();
  (dclevel ? other.DCLastShowLuckSpinLevel : other.LastShowLuckSpinLevel) = level;
  ++(dclevel ? other.DCLuckSpinOneDayShowCount : other.LuckSpinOneDayShowCount);
  other.Save();
  return true;
}

}  // namespace GameLogic
