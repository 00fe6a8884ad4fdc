/*
 * Shows one daily task and answers its button, which collects the reward of a complete task and
 * otherwise leads to the place where the task is played. The view works on its own copy of the
 * task and uses the table row without a check, so the caller has to make sure that Row() is not
 * null before InitViewData.
 */
#include "progression/goals/TaskItemView.h"

#include "data/save/PlayerData.h"
#include "data/tables/GoalTables.h"
#include "live/challenge/DailyChanllengeModule.h"
#include "play/home/MainUIModule.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/goals/AchievementLogic.h"
#include "progression/goals/TaskUIModule.h"
#include "shop/ads/RewodVideoModule.h"
#include "track/ProgressionEvents.h"

namespace {

// The column EnterUi: where a task is played.
enum class TaskPlace { AnyBoard = 1, Calendar, Video, RegularBoard };

void OfferVideo() {
  const Ref<RewodVideoModule> video = GetModule<RewodVideoModule>();
  video->From = RewardedAdFrom::DailyTask;
  video->SetAction([] { GetModule<TaskUIModule>()->RefreshUIData(); });
  video->StartModule(RewodVideoModule::PlainOffer);
}

}  // namespace

void TaskItemView::InitViewData(const DailyTaskProgressData& data, const OpenSettingOption& option) {
  progressData = data;
  _settingOption = option;
  const DailyTaskElement& row = *data.Row();
  ShowGoal(data.Title(), row.PicName, data.Progress, data.Target());
  int rate = 0;
  const int amount = CardMngLogic::Instance().BackDailyTaskReward(data.Reward(), &rate);
  ShowReward(static_cast<GoalReward>(row.RewardType), amount, rate);

  // The states are tested from last to first, because a collected task is complete as well. An
  // unfinished one gets the go button only if EnterUi is at least 1; 0 means that there is nowhere
  // to go.
  get->SetActive(data.isGetRewards);
  if (data.isGetRewards) return;
  if (data.isComplete) return ShowCollectButton();
  if (row.EnterUi >= 1) ShowGoButton();
}

void TaskItemView::ClickGoBtn() {
  if (progressData.isComplete) return Collect();
  GoToTask();
}

// A player who is there already only leaves the goals screen.
void TaskItemView::GoToTask() const {
  const bool isInLevel = _settingOption.isFromNormalGame, isInChallenge = _settingOption.isFromDCGame;
  switch (static_cast<TaskPlace>(progressData.Row()->EnterUi)) {
    case TaskPlace::AnyBoard:
      if (!isInLevel && !isInChallenge) GetModule<MainUIModule>()->EnterNowLevel();
      break;
    case TaskPlace::RegularBoard:
      if (!isInLevel) GetModule<MainUIModule>()->EnterNowLevel();
      break;
    case TaskPlace::Calendar:
      if (!isInChallenge) GetModule<DailyChanllengeModule>()->StartModule();
      break;
    // Returns instead of breaking, so the goals screen stays open and the action set in OfferVideo
    // can refresh it.
    case TaskPlace::Video: return OfferVideo();
    default: return;
  }
  GetModule<TaskUIModule>()->CloseAtOnce();
}

void TaskItemView::Collect() {
  AchievementLogic& logic = AchievementLogic::Instance();
  const DailyTaskElement& row = *progressData.Row();
  // Has to be read before the reward is paid, since PlayClaim takes the balance from before the
  // claim.
  const int cashBefore = PlayerData::Get().Cash;
  logic.GetDailyTaskReward(row.Id);
  GetModule<TaskUIModule>()->RefreshRedNum();
  // Asked again because the list may have changed during the claim; if the task is gone from it,
  // nothing is reported or played. `row` belongs to the table and stays usable.
  if (!logic.GetDailyTaskProgressDataByTaskId(row.Id)) return;

  Report(DailyTaskRewardTrackEvent{.TaskId = row.Id,
                                   .TaskDiff = row.MissionDiff,
                                   .GoalType = static_cast<AchievementType>(row.MissionType)});
  PlayClaim(cashBefore);
}
