/*
 * Turns tracked events into goal progress and hands out rewards. Init empties the cached lists and
 * subscribes the handlers. Events from the board pass through UpdateFromBoard, which drops those
 * of a replay, while the others count directly. Both paths meet in UpdateAchievement, which brings
 * the daily list up to date before StatisticsData adds the progress.
 */
#include "progression/goals/AchievementLogic.h"

#include "analytics/TrackHelper.h"
#include "live/race/WeekendActivityData.h"
#include "play/BattleData.h"
#include "progression/goals/StatisticsData.h"
#include "track/AdEvents.h"
#include "track/LevelEvents.h"
#include "track/PlayerEvents.h"
#include "track/ProgressionEvents.h"
#include "track/RaceEvents.h"
#include "track/TrackEventMng.h"

using enum AchievementType;

namespace {

// The order matters: a combo of n takes entry n - 1.
constexpr std::array PraiseByCombo = {Good, Great, Amazing, Awesome, Excellent, Wonderful, Spectacular};
constexpr int LastPodiumRank = 3;

// At high priority, so that the trackers read counters that are up to date.
template <class Event, class Handler>
void Listen(AchievementLogic* logic, Handler handler) {
  TrackEventMng::Instance().AddEventListener<Event>(logic, handler, TrackPriority::High);
}

}  // namespace

void AchievementLogic::Init() {
  // Emptied so that the next request reads the types from the table again.
  achievementTypeList.clear();
  unDoneList.clear();
  RegisterEvents();
}

void AchievementLogic::RegisterEvents() {
  Listen<TaskComboScoreTrackEvent>(this, &AchievementLogic::OnComboScore);
  Listen<TaskMedalTrackEvent>(this, [this] { UpdateFromBoard(Medal); });
  Listen<WeekendActivityFinishTrackEvent>(this, &AchievementLogic::OnRaceFinish);
  Listen<LevelFinishTrackEvent>(this, &AchievementLogic::OnLevelFinish);
  Listen<SubCashTrackEvent>(this, [this](const auto& event) { UpdateAchievement(UseCash, event.SubCash); });
  Listen<AddCashTrackEvent>(this, [this](const auto& event) { UpdateAchievement(GetCash, event.AddCash); });
  Listen<RightWordTrackEvent>(this, [this] { UpdateFromBoard(CollectWord); });
  Listen<HintTrackEvent>(this, [this] { UpdateAchievement(UseBoost, 1); });
  // A super hint counts twice, as a boost and as a goal of its own.
  Listen<SuperHintTrackEvent>(this, [this] {
    UpdateAchievement(UseBoost, 1);
    UpdateAchievement(UseSuperHint, 1);
  });
  Listen<RewardedAdTrackEvent>(this, [this](const auto& event) {
    // An ad that earned no reward time doesn't count.
    if (event.earnedRewardTime > 0) UpdateAchievement(WatchRV, 1);
  });
  Listen<TaskCompleteTrackEvent>(this, [this] { UpdateAchievement(FinishMission, 1); });
  Listen<CollectCardTrackEvent>(this,
                                [this](const auto& event) { UpdateAchievement(CollectCard, event.cardNum); });
}

void AchievementLogic::OnComboScore(const TaskComboScoreTrackEvent& event) {
  // Combos outside 1 to 7 are ignored: 1 gives Good, 7 gives Spectacular and 8 nothing. The check
  // also keeps the index within the array.
  if (event.ComboNum < 1 || event.ComboNum > std::ssize(PraiseByCombo)) return;
  UpdateFromBoard(PraiseByCombo[event.ComboNum - 1]);
}

void AchievementLogic::OnRaceFinish(const WeekendActivityFinishTrackEvent& event) {
  if (event.Rank <= LastPodiumRank) UpdateAchievement(WeekendActivityTopThree, 1);
  // Passes the league's number itself, not a count of one.
  if (event.League >= 1) UpdateAchievement(LeagueIndex, event.League);
}

void AchievementLogic::OnLevelFinish(const LevelFinishTrackEvent& event) {
  if (event.IsNoError) UpdateFromBoard(LevelNoError);
  // A missing date and an empty one are treated alike, as an ordinary level.
  UpdateFromBoard(event.YmdDate.value_or("").empty() ? BeatLevel : BeatDCLevel);
}

void AchievementLogic::UpdateFromBoard(AchievementType type) {
  if (IsUpdateData()) UpdateAchievement(type, 1);
}

bool AchievementLogic::IsUpdateData() const {
  // Only regular puzzles can be ruled out as replays; every other type counts.
  if (TrackHelper::GetRunningPuzzleType() != PuzzleType::Regular) return true;
  // A medal can be collected before any level has been entered, and that is no replay.
  return !BattleData::Instance().NowLevelData || !TrackHelper::IsRegularReplay();
}

void AchievementLogic::UpdateAchievement(AchievementType type, int num) {
  // Must come first: after midnight the progress then goes to the new day's tasks and not to the
  // list about to be replaced.
  if (CanUpdateDailyTask()) GenDailyTaskList();
  StatisticsData::Get().UpdateAchievementData(type, num);
}

void AchievementLogic::SyncLocalMedalNum() {
  // Once the chain exists it has its own total, and adding the honours again would count them
  // twice. On a first run, 4 honours add 4 at once.
  if (GetAchievementProgressByType(Medal)) return;
  UpdateAchievement(Medal, static_cast<int>(WeekendActivityData::Get().GetHonorList().size()));
}

void AchievementLogic::AddRewardNumByType(GoalReward type, int num) {
  // A type outside these four pays nothing.
  switch (type) {
    // The screen counts the coins up as they fly in.
    case GoalReward::Cash: return PlayerData::Get().AddCash(num, /*refreshall=*/false);
    case GoalReward::Hint: return PlayerData::Get().AddHint(num, /*refreshall=*/true);
    case GoalReward::SuperHint: return PlayerData::Get().AddSuperHint(num, /*refreshall=*/true);
    case GoalReward::Ticket: return WeekendActivityData::Get().AddTicket(num, /*refreshall=*/true);
  }
}
