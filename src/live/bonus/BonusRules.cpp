/*
 * Decides when the daily bonus may be offered and keeps the day's record. OtherData.NowDay holds
 * the day that was last settled: the check compares it with the clock, and SetNowDayToOtherData
 * moves it on when the bonus is taken.
 */
#include "live/bonus/BonusRules.h"

#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "live/race/WeekendActivityData.h"
#include "play/home/MainUIModule.h"
#include "ui/PopupOrderManager.h"

namespace GameLogic {

bool CheckDailWordCanShow() {
  constexpr int FirstBonusLevel = 4;
  OtherData& other = OtherData::Get();
  const PlayerData& player = PlayerData::Get();
  const DateTime now = DateTimeUtil::Now();
  if (other.NowDay.IsUnset()) {
    other.NowDay = now;
    other.Save();
  }
  if (player.Level < FirstBonusLevel) return false;
  // Calendar dates count, not hours: a bonus taken at 23:50 is due again at 00:10. NowDay stays as
  // it is here, so until the bonus is taken each call repeats the reset and answers true.
  if (now.Date() > other.NowDay.Date()) {
    ClearDayData();
    return true;
  }
  // With no new date, a bonus is still possible if NowDay lies within a day of the first access
  // and none was taken yet.
  const bool isFirstDay = (other.NowDay - player.FirstAccessTime).Days() < 1;
  return isFirstDay && !other.DailyShowThisDay && player.Level >= GameConfig::DailyBonus::FirstDayLevel;
}

void ClearDayData() {
  WeekendActivityData::Get().WatchVideoNum = 0;
  WeekendActivityData::Get().Save();

  OtherData& other = OtherData::Get();
  other.DailyShowThisDay = false;
  other.WatchVideoTime = 0;
  other.LuckSpinOneDayShowCount = other.DCLuckSpinOneDayShowCount = 0;
  other.LastShowLuckSpinLevel = other.DCLastShowLuckSpinLevel = -1;
  other.LastShowIndex = -1;
  other.LastShowCount = 0;
  other.Save();
}

void SetNowDayToOtherData() {
  OtherData& other = OtherData::Get();
  other.NowDay = DateTimeUtil::Now();
  other.DailyShowThisDay = true;
  other.Save();
}

void CheckPausDailWordCanShow() {
  const Ref<UIPanel> top = UI::Instance().GetTopUI();
  if (!top || PopupOrderManager::TipIsShow) return;
  const std::string screen = UI::getUIPanelName(top);
  if (screen == "GameLogicCtrlPanel" || (screen == "MainUI" && GetModule<MainUIModule>()->CanCtrl)) {
    PopupOrderManager::CheckCanShowTips(PopupOccasion::Foreground);
  }
}

}  // namespace GameLogic
