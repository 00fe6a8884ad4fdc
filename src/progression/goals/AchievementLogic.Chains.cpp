/*
 * Keeps each achievement type as a chain of table steps, of which the save holds only the current
 * one. Progress is looked up by type and its step by id; claiming pays that step and then moves
 * the chain to the next higher order. The end of a chain is marked by flags, and its last id stays
 * in place.
 */
#include "progression/goals/AchievementLogic.h"

#include "data/tables/GoalTables.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/goals/StatisticsData.h"

void AchievementLogic::CheckStatus() {
  for (auto& [type, chain] : StatisticsData::Get().AchievementDataDic) {
    // Only ever clears the flag: a chain completed at 50 opens again when its target is now 60,
    // and one whose row is gone is left alone.
    if (chain.Row() && chain.totalNum < chain.Row()->AchievementNum) chain.isComplete = false;
  }
  StatisticsData::Get().Save();
}

const std::vector<AchievementType>& AchievementLogic::GetAchievementTypeList() {
  if (achievementTypeList.empty()) {
    // The set drops repeats and puts the types in the order of their numbers. The result is kept
    // until Init clears it.
    std::set<AchievementType> types;
    for (const AchievementElement& row : GetTable<AchievementTable>().GetAllElement()) {
      types.insert(static_cast<AchievementType>(row.AchievementType));
    }
    achievementTypeList.assign(types.begin(), types.end());
  }
  return achievementTypeList;
}

std::vector<const AchievementElement*> AchievementLogic::GetAchievementListByType(
    AchievementType type) const {
  auto steps = GetTable<AchievementTable>().Where(
      [type](const AchievementElement& row) { return row.AchievementType == static_cast<int>(type); });
  std::ranges::stable_sort(steps, {}, &AchievementElement::AchievementOrder);
  return steps;
}

int AchievementLogic::GetFirstAchievementByType(AchievementType type) const {
  const auto steps = GetAchievementListByType(type);
  return steps.empty() ? 0 : steps.front()->Id;
}

AchievementProgressData* AchievementLogic::GetAchievementProgressByType(AchievementType type) const {
  auto& chains = StatisticsData::Get().AchievementDataDic;
  const auto found = chains.find(static_cast<int>(type));
  // Points into the saved data, so changes made through it are changes to the save.
  return found == chains.end() ? nullptr : &found->second;
}

const AchievementElement* AchievementLogic::StepAfter(const AchievementElement& step) const {
  for (const auto* later : GetAchievementListByType(static_cast<AchievementType>(step.AchievementType))) {
    // Strictly greater, so steps that share an order count as one: with orders 1, 2, 2, 3 the
    // chain visits the first 2 and then 3.
    if (later->AchievementOrder > step.AchievementOrder) return later;
  }
  return nullptr;
}

bool AchievementLogic::IsLastAchievement(int achievementId) const {
  const AchievementElement* step = GetTable<AchievementTable>().GetElement(achievementId);
  // An id that the table doesn't know counts as last.
  return !step || !StepAfter(*step);
}

void AchievementLogic::UpdateAchievementData(AchievementType type) {
  AchievementProgressData* chain = GetAchievementProgressByType(type);
  if (!chain || !chain->Row()) return;
  const AchievementElement* next = StepAfter(*chain->Row());
  if (next) chain->achievementId = next->Id;
  // The total carries over, so a chain at 120 whose next target is 100 is complete at once. After
  // the last step this is false.
  chain->isComplete = next && chain->totalNum >= next->AchievementNum;
  chain->isLast = !next;
  chain->isGetRewards = chain->isLast;
  StatisticsData::Get().Save();
}

void AchievementLogic::GetAchievementReward(AchievementType type) {
  const AchievementProgressData* chain = GetAchievementProgressByType(type);
  if (!chain || !chain->IsClaimable()) return;
  const AchievementElement& step = *chain->Row();
  const int amount = CardMngLogic::Instance().BackAchievementReward(step.RewardNum);
  AddRewardNumByType(static_cast<GoalReward>(step.RewardType), amount);
  // Comes after the payment, since it changes the id by which the step is found.
  UpdateAchievementData(type);
}

int AchievementLogic::UnGetRewardByAchievement() const {
  return std::ranges::count_if(StatisticsData::Get().AchievementDataDic,
                               [](const auto& entry) { return entry.second.IsClaimable(); });
}
