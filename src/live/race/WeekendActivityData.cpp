/*
 * Keeps the race's saved record: honours, tickets, the group list and the reset between seasons.
 * The methods that change honours and tickets save by themselves, while ResetSeason leaves saving
 * to its caller.
 */
#include "live/race/WeekendActivityData.h"

#include <limits>

#include "core/GameEventManager.h"
#include "data/save/PlayerData.h"
#include "track/RaceEvents.h"

bool BadgeItemData::IsOwn() const { return PlayerID == PlayerData::Get().Id(); }

// An index into the rows, dividers included, so it is not a rank.
int OwnRowIndex(const std::vector<BadgeItemData>& rows) {
  const auto own = std::ranges::find_if(rows, &BadgeItemData::IsOwn);
  return own == rows.end() ? -1 : static_cast<int>(own - rows.begin());
}

void NumberRows(std::vector<BadgeItemData>& rows) {
  int rank = 1;
  // Two players, a divider and a third player are numbered 1, 2, 3, 3.
  for (BadgeItemData& row : rows) row.Rank = row.IsPlayer() ? rank++ : rank;
}

std::string HonorItemData::GetShowTime() const {
  return fmt::format("{}.{}.{}", GetTime.Year(), GetTime.Month(), GetTime.Day());
}

void WeekendActivityData::AddHonorData(HonorItemData honor, bool refresh) {
  ChangeGetNewNonorType(/*isNew=*/true, refresh);
  // The flag's own Save ran before this, so the Save below is the one that stores the honour.
  HonorItemList.push_back(honor);
  Save();
}

void WeekendActivityData::ChangeGetNewNonorType(bool isNew, bool refresh) {
  GetNewHonor = isNew;
  if (refresh) GameEventManager::GetNewHonorEvent.Invoke(isNew);
  Save();
}

bool WeekendActivityData::UseTicket(int n) {
  // Read before the count is cut off at 0: with 3 tickets and n of 5, none are left and the answer
  // is false.
  const bool hadEnough = TicketNum >= n;
  UseTicketNum += n;
  TicketNum = std::max(TicketNum - n, 0);
  GameEventManager::TicketChangeAction.Invoke(TicketNum);
  TicketEvent{}.Trigger();
  Save();
  return hadEnough;
}

void WeekendActivityData::AddTicket(int n, bool refreshall) {
  TicketNum += n;
  if (refreshall) GameEventManager::TicketChangeAction.Invoke(TicketNum);
  Save();
}

// Works on copies, so the stored rows keep their old scores. A player who isn't in the list is not
// added.
std::vector<GroupPlayerRankInfo> WeekendActivityData::CopyBadgeItemDatas() const {
  std::vector<GroupPlayerRankInfo> group;
  for (const BadgeItemData& row : MedaDataList) {
    if (row.BadgeCount == BadgeItemData::Divider) continue;
    group.push_back({row.PlayerID, row.BadgeCount, row.UpdateTimestamp});
  }
  const auto own = std::ranges::find(group, PlayerData::Get().Id(), &GroupPlayerRankInfo::playerId);
  if (own != group.end()) {
    own->score = Score;
    // The player wins every tie.
    own->updateTimestamp = std::numeric_limits<int64_t>::max();
  }
  // Highest score first, then the latest timestamp. At 12 points each the player comes before a
  // rival, but a rival with 13 stays ahead. Equal pairs keep their stored order.
  std::ranges::stable_sort(group, std::greater(), [](const GroupPlayerRankInfo& info) {
    return std::pair(info.score, info.updateTimestamp);
  });
  return group;
}

// League, tickets, honours, name and avatar outlive the season and are left as they are.
void WeekendActivityData::ResetSeason() {
  MedaDataList.clear();
  GroupID = NoGroup;
  IsGetReward = false;
  IsFirst = true;
  IsLevelUp = 0;
  UseTicketNum = 0;
  AllWatchVideoNum = 0;
  IsEndData = false;
  GetRewardIndex = -1;
  Score = 0;
  ActivityOpenStartLevel = -1;
  Rank = 0;
}
