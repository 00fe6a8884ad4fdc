/*
 * Brings the saved race in line with the server's current one. CheckGetCurActivityInfo restarts
 * the count-downs from the saved times, awaits the answer and hands it to Apply, which stores it
 * and starts the count-downs again. When the configured strategy is Close, the season is cleared
 * without asking the server.
 */
#include "live/race/RaceSeason.h"

#include "data/net/GameNetwork.h"
#include "data/tables/GameTable.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"

namespace {

void RefreshCountDowns() {
  GameLogic::CheckRaceNeedShowLastTime();
  GameLogic::CheckOpenRaceNeedShowLastTime();
}

void SetTimes(WeekendActivityData& race, const ActivityInfo& info) {
  race.EndTime = DateTime::FromUnixMilliseconds(info.endTime).ToLocal();
  race.BeginTime = DateTime::FromUnixMilliseconds(info.beginTime).ToLocal();
  race.ResultEndTime = DateTime::FromUnixMilliseconds(info.resultEndTime).ToLocal();
}

void CloseRaces() {
  WeekendActivityData& race = WeekendActivityData::Get();
  SetTimes(race, {});
  race.ResetSeason();
  race.Save();
}

void Apply(const ActivityInfo& info) {
  WeekendActivityData& race = WeekendActivityData::Get();
  SetTimes(race, info);
  // Compared before Type and Times are overwritten, or a new season would never be noticed. If
  // only the dates changed, score and group are kept.
  if (race.Type != info.type || race.Times != info.times) race.ResetSeason();
  race.Type = info.type;
  race.Times = info.times;
  race.Save();
  RefreshCountDowns();
}

}  // namespace

Task<> CheckGetCurActivityInfo() {
  if (!GameTable::IsInit()) co_return;
  if (GameConfig::WeekendActivity::Strategy == WeekendActivityStrategy::Close) co_return CloseRaces();

  // Runs on the saved times first, so the count-downs don't depend on the request succeeding.
  RefreshCountDowns();
  std::optional<ActivityInfo> info;
  try {
    info = co_await GameNetwork::GetCurActivityInfo(GameConfig::WeekendActivity::Strategy);
  } catch (const Error& error) {
    Log::Warning("GetCurActivityInfo: {}", error.what());
  }
  if (info) Apply(*info);

  const WeekendActivityData& race = WeekendActivityData::Get();
  Log::Info("type:{} times:{} beginTime:{} endTime:{} resultEndTime:{}", static_cast<int>(race.Type),
            race.Times, race.BeginTime.ToIso(), race.EndTime.ToIso(), race.ResultEndTime.ToIso());
}
