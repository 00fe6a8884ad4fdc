/*
 * Keeps the saved mid-week event in step with the clock, turns points into stage rewards, and
 * answers whether the event runs. GetMidWeekOpenTime closes an ended event and sets up the next,
 * so GetMindWeekIsPlaying and CheckMindWeekLastTime call it before they test the time; the other
 * functions read the record as it stands. AddMidWeekRaceScore adds to the saved score and compares
 * it with the target of the next stage.
 */
#include "live/midweek/MidWeekRules.h"

#include "core/CountDown.h"
#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "data/save/PlayerData.h"
#include "data/tables/GameTable.h"
#include "data/tables/RewardTables.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/pass/BattlePassLogic.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"
#include "track/LiveEvents.h"

namespace GameLogic {
namespace {

using GameConfig::MidWeekActivity::DurationHour;

MidWeekActivityData& Record() { return MidWeekActivityData::Get(); }
bool IsFlowers() { return Record().MidWeekType == MidWeekKind::Flower; }

MidWeekActivityType ReportedType() {
  return IsFlowers() ? MidWeekActivityType::FlowerArrangement : MidWeekActivityType::Cake;
}

// LevelNum is the number of levels gained since the first points, when BeginStartLevel was taken.
void ReportFinish() {
  MidWeekActivityFinishTrackEvent{.MidWeekActivityType = ReportedType(),
                                  .StartYmdDate = Record().MidWeekOpenTime.ToString("MM/dd/yyyy HH:mm:ss"),
                                  .Score = Record().MindWeekScore,
                                  .RewardStage = Record().MindWeekRewardIndex,
                                  .LevelNum = PlayerData::Get().Level - Record().BeginStartLevel}
      .Trigger();
}

void Grant(const ProgressRewardElement& stage) {
  PlayerData& player = PlayerData::Get();
  if (stage.CashNum > 0) player.AddCash(stage.CashNum, /*refreshall=*/false);
  if (stage.HintNum > 0) player.AddHint(stage.HintNum, /*refreshall=*/false);
  if (stage.SuperHintNum > 0) player.AddSuperHint(stage.SuperHintNum, /*refreshall=*/false);
  if (stage.TicketNum > 0) WeekendActivityData::Get().AddTicket(stage.TicketNum, /*refreshall=*/false);
}

// The pictures count from 1, for no stage reached.
Sprite StageSprite(std::string_view name, int islevelup) {
  // MindWeekRewardIndex is -1 before the first stage, which gives picture 1; index 4, the fifth
  // stage, gives 6. With islevelup 1, index 0 gives 1, the picture from before that stage was
  // reached.
  const int number = std::clamp(Record().MindWeekRewardIndex - islevelup + 2, 1, MidWeekStageCount + 1);
  return Sprite::Load(fmt::format("Common/{}{}", name, number));
}

}  // namespace

void GetMidWeekOpenTime() {
  MidWeekActivityData& record = Record();
  if (DateTimeUtil::Now() < record.MidWeekEndTime) return;
  // The report reads the old variant, times and score, so it must go out before they are
  // overwritten below. An event without points sends none.
  if (record.MindWeekScore != 0) ReportFinish();

  record.MidWeekOpenTime = GetNextWednesday(DateTimeUtil::Now().Date());
  record.MidWeekEndTime = record.MidWeekOpenTime.AddHours(DurationHour);
  // The variants alternate; None, like Cake, is followed by Flower.
  record.MidWeekType = IsFlowers() ? MidWeekKind::Cake : MidWeekKind::Flower;
  record.IsTsStartActivity = false;
  record.MindWeekScore = 0;
  record.MindWeekRewardIndex = -1;
  record.Save();
}

DateTime GetNextWednesday(DateTime date) {
  // Starting a day early finds an event that began yesterday and still runs. On a Thursday,
  // yesterday's Wednesday is taken if DurationHour has not run out since its midnight; otherwise
  // the search walks on to the one a week later.
  DateTime day = date.Date().AddDays(-1);
  while (day.DayOfWeek() != Weekday::Wednesday || day.AddHours(DurationHour) <= DateTimeUtil::Now()) {
    day = day.AddDays(1);
  }
  return day;
}

bool IsInMidWeekRaceTime() {
  const DateTime now = DateTimeUtil::Now();
  return Record().MidWeekOpenTime < now && now < Record().MidWeekEndTime &&
         BattlePassLogic::Instance().CheckBattlePassType() != BattlePassType::Opening;
}

bool GetMindWeekIsPlaying(int level) {
  GetMidWeekOpenTime();
  if (level == Race::PlayersLevel) level = PlayerData::Get().Level;
  return level >= GameConfig::MidWeekActivity::OpenLevel && IsInMidWeekRaceTime();
}

// Does not move the record on, so once the stored event has ended this stays false until another
// call does.
bool CheclMindWeekBtnCanShow() {
  return PlayerData::Get().Level >= GameConfig::MidWeekActivity::AppearLevel && IsInMidWeekRaceTime();
}

void CheckMindWeekLastTime() {
  // Static, so that repeated calls work on one count-down.
  static CountDown countDown("racetime", GameEventManager::MidWeekTimeUpdateEvent,
                             GameEventManager::MidWeekTimeOverEvent);
  GetMidWeekOpenTime();
  if (!IsInMidWeekRaceTime()) return GameEventManager::MidWeekTimeOverEvent.Invoke();
  countDown.Run(std::trunc((Record().MidWeekEndTime - DateTimeUtil::Now()).TotalSeconds()));
  MidWeekLastDoTimer = countDown.Timer();
}

int MidWeekEventType() {
  constexpr int FlowerEventType = 3, CakeEventType = 4;
  return IsFlowers() ? FlowerEventType : CakeEventType;
}

// MindWeekRewardIndex is a position in this list, so the order of a variant's rows must not change
// while its event runs.
std::vector<const ProgressRewardElement*> GetMidWeekProgressRewards() {
  return GetTable<ProgressRewardTable>().Where(
      [](const auto& row) { return row.EventType == MidWeekEventType(); });
}

bool AddMidWeekRaceScore(int points) {
  MidWeekActivityData& record = Record();
  // A score of 0 marks the first points of an event.
  if (record.MindWeekScore == 0) {
    record.BeginStartLevel = PlayerData::Get().Level;
    MidWeekActivityStartTrackEvent{.MidWeekActivityType = ReportedType(),
                                   .StartYmdDate = record.MidWeekOpenTime.DateKey()}
        .Trigger();
  }
  record.MindWeekScore += points;
  record.Save();

  const auto stages = GetMidWeekProgressRewards();
  // Targets are met by the running total, which is not spent. With targets 10 and 30, adding 40 at
  // once pays the first stage, and the next call pays the second. Past the last stage nothing more
  // is paid.
  const int next = record.MindWeekRewardIndex + 1;
  if (next >= std::ssize(stages) || record.MindWeekScore < stages.at(next)->TargetNum) return false;
  const ProgressRewardElement& stage = *stages[next];
  Grant(stage);
  record.MindWeekRewardIndex = next;
  record.Save();
  MidWeekActivityStageRewardTrackEvent{.RewardCash = stage.CashNum,
                                       .HintNum = stage.HintNum,
                                       .SuperHintNum = stage.SuperHintNum,
                                       .TicketNum = stage.TicketNum,
                                       .Stage = next}
      .Trigger();
  return true;
}

Sprite GetFlowerBtnImage(int islevelup) { return StageSprite("Flower", islevelup); }
Sprite GetCakeBtnImage(int islevelup) { return StageSprite("Cake", islevelup); }

}  // namespace GameLogic
