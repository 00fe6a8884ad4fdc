/*
 * Fills a row from the saved progress of one chain and claims its reward on a tap. The row keeps
 * its own copy of the progress, while the claim itself works on the saved chain, so the two differ
 * from the payment until the row is filled again.
 */
#include "progression/goals/AchievementItemView.h"

#include "data/save/PlayerData.h"
#include "data/tables/GoalTables.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/goals/AchievementLogic.h"
#include "progression/goals/TaskUIModule.h"
#include "track/ProgressionEvents.h"

namespace {

AchievementProgressData CurrentStep(AchievementType type) {
  AchievementLogic& logic = AchievementLogic::Instance();
  const AchievementProgressData* chain = logic.GetAchievementProgressByType(type);
  // Without saved progress the row shows the first step at zero, and nothing is stored.
  if (!chain) return {.achievementId = logic.GetFirstAchievementByType(type)};
  // A finished chain goes on when the table has gained steps.
  if (chain->isLast && !logic.IsLastAchievement(chain->achievementId)) logic.UpdateAchievementData(type);
  return *chain;
}

}  // namespace

void AchievementItemView::InitViewData(AchievementType type) {
  achievementType = type;
  progressData = CurrentStep(type);
  const AchievementElement& row = *progressData.Row();
  ShowGoal(row.Description, row.PicName, progressData.totalNum, row.AchievementNum);
  int rate = 0;
  const int amount = CardMngLogic::Instance().BackAchievementReward(row.RewardNum, &rate);
  ShowReward(static_cast<GoalReward>(row.RewardType), amount, rate);

  get->SetActive(progressData.isLast);
  if (progressData.IsClaimable()) ShowCollectButton();
}

void AchievementItemView::ClickGoBtn() {
  if (!progressData.isComplete) return;
  // Read before the payment, so that the coin animation gets the old total.
  const int cashBefore = PlayerData::Get().Cash;
  AchievementLogic::Instance().GetAchievementReward(achievementType);
  GetModule<TaskUIModule>()->RefreshRedNum();
  // The copy still holds the step just paid, although the saved chain may have moved on.
  Report(AchievementRewardTrackEvent{.AchievementId = progressData.achievementId});
  PlayClaim(cashBefore);
}
