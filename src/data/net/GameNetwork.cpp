/*
 * Wraps each route of the game server in a typed call. The calls build a JSON request and pass it
 * to Ask, which sends it through a Network client and converts the reply; Save uses Send instead
 * and returns the text as it came. Errors travel to the caller except in Save, which swallows
 * those from sending, and UpdateScore, which tries once more first.
 */
#include "data/net/GameNetwork.h"

#include "core/AppConfig.h"
#include "core/Util.h"
#include "data/net/Network.h"
#include "data/save/PlayerData.h"

namespace GameNetwork {
namespace {

constexpr double UsualTimeout = 30;
constexpr double SyncTimeout = 8;

// Built anew for each request, so the key and the server address are those in force at that
// moment.
Network Client() { return {AppConfig::Keys::Network(), AppConfig::ServerUrl::InUse()}; }

// Route and request are taken by value because several callers return this task without awaiting
// it; references to their locals would dangle once they had returned.
template <class T>
Task<std::optional<T>> Ask(std::string route, Json request, double timeout) {
  co_return FromJson<std::optional<T>>(co_await Client().Ask(route, request, timeout));
}

Json Account(const std::string& socialId, SocialType socialType) {
  return {{"socialId", socialId}, {"socialType", socialType}};
}

}  // namespace

Task<std::string> Save(std::string key, Json value, bool isAddExtra) {
  // With extras, `value` has to be a JSON object; members already named iapPlatform or version are
  // replaced.
  if (isAddExtra)
    value.update({{"iapPlatform", NameOf(Util::GetIapProvider())}, {"version", AppConfig::Version}});
  const Json request{{"playerId", PlayerData::Get().Id()}, {"key", key}, {"value", value}};
  try {
    co_return co_await Client().Send("Save", request, UsualTimeout);
  } catch (const Error&) {
    co_return "";
  }
}

Task<std::optional<ActivityInfo>> GetCurActivityInfo(WeekendActivityStrategy strategy) {
  return Ask<ActivityInfo>("Activity/getCurActivityInfo", {{"strategy", strategy}}, UsualTimeout);
}

namespace {

// One request; UpdateScore tries it twice.
Task<std::optional<UpdateScoreResult>> InnerUpdateScore(WeekendActivityStrategy strategy,
                                                        const std::string& playerId, int league, int score) {
  const Json request{{"strategy", strategy}, {"playerId", playerId}, {"league", league}, {"score", score}};
  // The request is complete before the task is handed back, so the reference to playerId isn't
  // needed afterwards.
  return Ask<UpdateScoreResult>("Activity/updateScore", request, UsualTimeout);
}

}  // namespace

Task<std::optional<UpdateScoreResult>> UpdateScore(WeekendActivityStrategy strategy, std::string playerId,
                                                   int league, int score) {
  // The second try follows at once, without a pause. After a timeout the server may already have
  // handled the first, so the same score can reach it twice.
  constexpr int Attempts = 2;
  for (int attempt = 1; attempt <= Attempts; ++attempt) {
    try {
      // Awaited inside the try, since a request's error surfaces at the co_await; returning the
      // bare task would carry it past this handler.
      co_return co_await InnerUpdateScore(strategy, playerId, league, score);
    } catch (const Error& error) {
      Log::Warning("UpdateScore attempt {}: {}", attempt, error.what());
    }
  }
  // Reached when both attempts have failed; their own messages are in the log only.
  throw Error("UpdateScore Failed");
}

Task<std::optional<std::vector<GroupPlayerRankInfo>>> GetGroupRankInfo(WeekendActivityStrategy strategy,
                                                                       std::string playerId, int league) {
  const Json request{{"strategy", strategy}, {"playerId", playerId}, {"league", league}};
  return Ask<std::vector<GroupPlayerRankInfo>>("Activity/getGroupRankInfo", request, UsualTimeout);
}

Task<bool> SyncSave(SyncSocialAllData socialAllData) {
  // A reply without a result counts as false, while a failed request still throws, so callers must
  // handle both.
  co_return (co_await Ask<bool>("Sync/save", ToJson(socialAllData), SyncTimeout)).value_or(false);
}

Task<std::optional<SyncSocialAllData>> SyncLoad(std::string socialId, SocialType socialType) {
  return Ask<SyncSocialAllData>("Sync/load", Account(socialId, socialType), SyncTimeout);
}

Task<bool> SyncDelete(std::string socialId, SocialType socialType) {
  co_return (co_await Ask<bool>("Sync/delete", Account(socialId, socialType), SyncTimeout)).value_or(false);
}

}  // namespace GameNetwork
