#pragma once

#include "core/Prelude.h"
#include "live/race/WeekendActivityType.h"

struct BadgeItemData;
struct GroupPlayerRankInfo;
struct ProgressRewardElement;
struct RankRewardElement;

enum class RaceState {
  Locked = -2,
  Over,
  RunningJoined,
  RunningNotJoined,
  ResultsJoined,
  ResultsNotJoined,
  NotStarted,
  // Points have been won, but no upload has found the player a group yet.
  RunningUngrouped
};

enum class RaceButtonState { NothingDue = -1, NotJoined = 1, Locked, ResultDue, Running, RewardTaken };

namespace Race {
inline constexpr int Leagues = 4;
inline constexpr int GroupSize = 50;
inline constexpr int Avatars = 40;
inline constexpr int LastRankWithMedal = 10;
inline constexpr int LastRankWithCard = 20;
inline constexpr int VideoSpinsPerDay = 5;
inline constexpr int NoMedal = -1;
inline constexpr int PlayersLevel = -1;
}  // namespace Race

// Nothing runs in the background: each answer comes from the race's record and the clock.
namespace GameLogic {

// ---- The season ----
RaceState GetNowRaceType();
RaceButtonState CheckMedalResult();
// The same, with NothingDue for a running race and for a reward already taken.
RaceButtonState CheckCanShowMedalResult();
// From the start to the end of the results.
bool CheckActivityInOpenTime();
bool CheckActivityBtnCanShow();
bool CheckCanGetRankReward();
// Whether a level scores now; `notlevel` leaves the level out of it. Keeps the count-down going.
bool CheckActivityCanShow(int level = Race::PlayersLevel, bool notlevel = false);
bool CheckjoinRace();
// Whether the invitation is due.
bool CheckShowFirstTS();

// Start or keep the count-downs to the end and to the start.
void CheckRaceNeedShowLastTime();
void CheckOpenRaceNeedShowLastTime();
// Refreshes the board's race button.
void CheckRaceCanShow();

// ---- Leagues and rewards ----
// The league move that a final rank earns: 1, 0 or -1.
int GetLeagueType(int target);
int GetCanUpleague();
std::string GetLegausName(int legausIndex);
// Null when no band holds the rank.
const RankRewardElement* GetRankRewardData(WeekendActivityType Type, int Rank);
// The name of the prize's picture, and its coins.
std::pair<std::string, int> GetRankGoldData(WeekendActivityType Type, int Rank);
// The chests of the player's league.
std::vector<const ProgressRewardElement*> GetRewardElementsByType(WeekendActivityType Type);
// Where a score lies on the bar that ends at the last of them, from 0 to 1.
float ShareOfChestBar(int score);

// ---- The group ----
// The list for a ranking, with its dividers, for the caller to store. Players keep the name and avatar that
// the stored list gave them. The two places are the own row's indexes, -1 when it is in neither list.
std::vector<BadgeItemData> AddPlayerInGroup(const std::vector<GroupPlayerRankInfo>& infolist, int& OldRank,
                                            int& NewRank);
// These avoid what the stored list already uses, for as long as there is anything else.
std::string GetRandonName();
int GetRaondomAvatar();
// Enough for the rest of a group.
std::vector<std::string> GetRandonNamList();
std::vector<int> GetRaondomAvatarName();

}  // namespace GameLogic
