#pragma once

#include "core/GameConfig.h"
#include "data/net/GroupPlayerRankInfo.h"
#include "live/race/WeekendActivityType.h"
#include "services/account/SocialType.h"

// The weekend race that is on. Times are milliseconds since 1970 UTC.
struct ActivityInfo {
  WeekendActivityType type = WeekendActivityType::None;
  // The season's number.
  int times = 0;
  int64_t beginTime = 0, endTime = 0, resultEndTime = 0;
  MEMBERS(ActivityInfo, type, times, beginTime, endTime, resultEndTime);
};

struct UpdateScoreResult {
  int groupId = 0;
  int myRank = 0;
  MEMBERS(UpdateScoreResult, groupId, myRank);
};

// The cloud copy of a player.
struct SyncSocialAllData {
  std::string socialId;
  SocialType socialType{};
  std::string data;
  std::string displayData;
  MEMBERS(SyncSocialAllData, socialId, socialType, data, displayData);
};

// The game server's routes. All but Save fail their task with Error; a reply with no result answers nothing.
namespace GameNetwork {

// Writes a row into the log table `key`. Answers the plain reply, or nothing on any failure.
Task<std::string> Save(std::string key, Json value, bool isAddExtra = false);

Task<std::optional<ActivityInfo>> GetCurActivityInfo(WeekendActivityStrategy strategy);
// Tried twice.
Task<std::optional<UpdateScoreResult>> UpdateScore(WeekendActivityStrategy strategy, std::string playerId,
                                                   int league, int score);
Task<std::optional<std::vector<GroupPlayerRankInfo>>> GetGroupRankInfo(WeekendActivityStrategy strategy,
                                                                       std::string playerId, int league);

Task<bool> SyncSave(SyncSocialAllData socialAllData);
Task<std::optional<SyncSocialAllData>> SyncLoad(std::string socialId, SocialType socialType);
Task<bool> SyncDelete(std::string socialId, SocialType socialType);

}  // namespace GameNetwork
