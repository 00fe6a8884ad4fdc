#pragma once

#include "data/net/GroupPlayerRankInfo.h"
#include "data/save/Storage.h"
#include "live/race/WeekendActivityType.h"

// One row of the group list.
struct BadgeItemData {
  // In place of a BadgeCount.
  static constexpr int Divider = -2;
  static constexpr int Placeholder = -1;

  std::string PlayerID;
  bool IsMe = false;  // Never set: the own row is known by its PlayerID.
  int Rank = 0;
  int AvatarNameIndex = 0;
  std::string Name;  // Or a divider's picture.
  int BadgeCount = 0;
  int64_t UpdateTimestamp = 0;
  MEMBERS(BadgeItemData, PlayerID, IsMe, Rank, AvatarNameIndex, Name, BadgeCount, UpdateTimestamp);

  static BadgeItemData From(const GroupPlayerRankInfo& info) {
    return {.PlayerID = info.playerId, .BadgeCount = info.score, .UpdateTimestamp = info.updateTimestamp};
  }
  bool IsPlayer() const { return BadgeCount != Divider && BadgeCount != Placeholder; }
  bool IsOwn() const;
};

// -1 when the player is not in the list.
int OwnRowIndex(const std::vector<BadgeItemData>& rows);
// From 1; a row that is no player takes the rank of the next one.
void NumberRows(std::vector<BadgeItemData>& rows);

// A season that ended on a medal rank.
struct HonorItemData {
  int League = 0;
  int Rank = 0;
  DateTime GetTime;
  MEMBERS(HonorItemData, League, Rank, GetTime);

  std::string GetShowTime() const;
};

// The weekend race, its spin wheel, and the player's name and honours. Times are local.
class WeekendActivityData : public MainRecord<WeekendActivityData> {
 public:
  static constexpr int NoGroup = -1;

  int Version = 1;
  int League = 1;
  std::string PlayerName = "YOU";
  int PLayerAvatarIndex = 1;  // -1 has one picked at random.
  WeekendActivityType Type = WeekendActivityType::None;
  DateTime BeginTime;
  int Times = 0;  // The season's number.
  DateTime EndTime;
  DateTime ResultEndTime;
  int GroupID = NoGroup;
  int Score = 0;
  int Rank = 0;
  std::vector<BadgeItemData> MedaDataList;  // As last shown, with its dividers.
  int ActivityOpenStartLevel = -1;
  bool IsFullList = false;  // Only a full group moves leagues.
  bool IsGetReward = false;
  bool IsFirst = true;      // The season's intro is still due.
  int IsLevelUp = 0;        // The league move applied: 1, 0 or -1.
  int GetRewardIndex = -1;  // The last chest stage reached.

  bool GuideChangeNickName = false;
  bool GuideHonor = false;
  bool GuideGetProgressReward = false;
  bool GuideLegaus = false;
  bool GuideMedalCheckRank = false;
  bool GuideComboCheckRank = false;
  bool GuideComboGetLetter = false;
  bool GuideMedalGetLetter = false;
  bool GuideMedalTicket = false;

  bool IsEndData = false;  // The server has confirmed the final standing.
  bool FirstGetTicket = true;
  int UseTicketNum = 0;  // This season, as is the next.
  int AllWatchVideoNum = 0;
  int TicketNum = 0;
  int WatchVideoNum = 0;  // Today.
  bool FirstOpenSpin = true;

  std::vector<HonorItemData> HonorItemList;
  bool GetNewHonor = false;
  std::optional<HonorItemData> BestHonorData;
  MEMBERS(WeekendActivityData, Version, League, PlayerName, PLayerAvatarIndex, Type, BeginTime, Times,
          EndTime, ResultEndTime, GroupID, Score, Rank, MedaDataList, ActivityOpenStartLevel, IsFullList,
          IsGetReward, IsFirst, IsLevelUp, GetRewardIndex, GuideChangeNickName, GuideHonor,
          GuideGetProgressReward, GuideLegaus, GuideMedalCheckRank, GuideComboCheckRank, GuideComboGetLetter,
          GuideMedalGetLetter, GuideMedalTicket, IsEndData, FirstGetTicket, UseTicketNum, AllWatchVideoNum,
          TicketNum, WatchVideoNum, FirstOpenSpin, HonorItemList, GetNewHonor, BestHonorData);

  bool IsBadgeRace() const { return Type == WeekendActivityType::Badge; }
  // Once the move has been applied, League is already that of the next season.
  int LeaguePlayed() const { return League - IsLevelUp; }
  bool IsResultUnpaid() const { return IsEndData && !IsGetReward; }

  const std::vector<HonorItemData>& GetHonorList() const { return HonorItemList; }
  void AddHonorData(HonorItemData honor, bool refresh);
  void ChangeGetNewNonorType(bool isNew, bool refresh);

  // Spends what there is, and answers whether that was enough.
  bool UseTicket(int n);
  void AddTicket(int n, bool refreshall);

  // The group as the server would send it, with the player's current score.
  std::vector<GroupPlayerRankInfo> CopyBadgeItemDatas() const;
  // Clears what belongs to one season; the caller saves.
  void ResetSeason();
};
