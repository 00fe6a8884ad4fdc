/*
 * Sends the weekend race's score to the server and stores the group and rank that come back. An
 * empty reply or a caught Error gives false and leaves the stored standing as it was, so the
 * caller needs no handler for network errors.
 */
#include "play/settlement/SettlementModule.h"

#include "core/GameConfig.h"
#include "data/net/GameNetwork.h"
#include "data/save/PlayerData.h"
#include "live/race/WeekendActivityData.h"
#include "track/RaceEvents.h"

namespace {

// The league is the one in which the score was earned, before any move at the season's end.
Task<std::optional<UpdateScoreResult>> SendScore() {
  const WeekendActivityData& race = WeekendActivityData::Get();
  // With League at 4 and IsLevelUp at 1, the score goes to league 3.
  return GameNetwork::UpdateScore(GameConfig::WeekendActivity::Strategy, PlayerData::Get().Id(),
                                  race.League - race.IsLevelUp, race.Score);
}

void StoreStanding(const UpdateScoreResult& reply) {
  WeekendActivityData& race = WeekendActivityData::Get();
  // Has to come before GroupID is overwritten, since NoGroup is what marks the first answer of a
  // race. A score of 0 is stored without the start event.
  if (race.GroupID == WeekendActivityData::NoGroup && race.Score != 0) {
    WeekendActivityStartTrackEvent{.WeekendActivityType = race.Type,
                                   .League = race.League,
                                   .Times = race.Times,
                                   .GroupId = reply.groupId}
        .Trigger();
  }
  race.GroupID = reply.groupId;
  race.Rank = reply.myRank;
  race.Save();
  Log::Info("groupId:{} myRank:{}", reply.groupId, reply.myRank);
}

}  // namespace

Task<bool> SettlementModule::UpdateScore() {
  Log::Error("结算: ");
  try {
    const std::optional<UpdateScoreResult> reply = co_await SendScore();
    Log::Info("updateScoreResult: {}", DumpJson(ToJson(reply)));
    if (reply) StoreStanding(*reply);
    co_return reply.has_value();
  } catch (const Error& error) {
    Log::Error("GameNetwork-UpdateScore Error: {}", error.what());
  }
  co_return false;
}
