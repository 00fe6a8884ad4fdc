/*
 * Sends the player's and the app's attributes to the remote-config service and waits a limited
 * time for its answer. Fetch clears IsFetchDone, Request hands over the callback, and
 * ApplyRemoteSettings sets the flag that ends the wait. IsFetchValueOK is separate: it outlasts
 * each fetch, and here only Init clears it.
 */
#include "data/remote/RemoteConfigService.h"

#include "core/AppConfig.h"
#include "core/DateTimeUtil.h"
#include "core/Util.h"
#include "data/remote/RemoteConfigLocalData.h"
#include "data/save/DataMng.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/save/StatData.h"
#include "platform/IRemoteConfig.h"
#include "track/AppEvents.h"

namespace RemoteConfigService {
namespace {

using platform::IRemoteConfig;

constexpr double LongestWait = 5;

bool IsFetchDone = false;

Json UserAttributes() {
  return {{"Level", PlayerData::Get().Level}, {"Dollar", ToJson(StatData::Get().Dollar)}};
}

Json AppAttributes() {
  RemoteConfigLocalData& LocalData = RemoteConfigLocalData::Get();
  DataMng::Load(LocalData);
  // Zero marks an install on which no fetch has been recorded yet, so version and time are written
  // once and later fetches send the same pair.
  if (LocalData.InstallVersion == 0) {
    LocalData.InstallVersion = AppConfig::Version;
    LocalData.FirstOpenTime = DateTimeUtil::GetCurrentMillisecondsInUTC();
    LocalData.Save();
  }
  const OtherData& other = OtherData::Get();
  return {{"IapProvider", NameOf(Util::GetIapProvider())},
          {"InstallVersion", LocalData.InstallVersion},
          {"Version", AppConfig::Version},
          {"FirstOpenTime", LocalData.FirstOpenTime},
          {"IsOrganic", other.IsOrganic},
          {"Campaign", ToJson(other.Campaign)},
          {"CostCentsUSD", ToJson(other.CostCentsUSD)}};
}

void ApplyRemoteSettings(const IRemoteConfig::Response& response) {
  Log::Info("Remote values: origin {}", static_cast<int>(response.origin));
  // A default answer ends the wait too, but leaves IsFetchValueOK as it was.
  if (response.origin != IRemoteConfig::Origin::Default) {
    Util::PrintJsonStrTight(platform::Get<IRemoteConfig>().Values(),
                            fmt::format("Assignment {}: ", response.assignmentId));
    IsFetchValueOK = true;
  }
  IsFetchDone = true;
}

void Request() {
  IRemoteConfig& service = platform::Get<IRemoteConfig>();
  if (!IsFetchValueOK) service.SetCustomUserId(PlayerData::Get().Id());
  const Json user = UserAttributes(), app = AppAttributes();
  Util::PrintJsonStrTight(user, "User attributes: ");
  Util::PrintJsonStrTight(app, "App attributes: ");
  try {
    service.Fetch(user, app, ApplyRemoteSettings);
  } catch (const Error& error) {
    Log::Error("Remote values: {}", error.what());
    // Without this, a request that fails at once would hold Fetch for the full five seconds.
    IsFetchDone = true;
  }
}

}  // namespace

void Init() { IsFetchDone = IsFetchValueOK = false; }

Task<> Fetch() {
  const double began = Clock::Real();
  IsFetchDone = false;
  Request();
  // An answer after 7 seconds comes too late for the event below, which has gone out at about 5,
  // but ApplyRemoteSettings can still put its values in force.
  co_await WaitUntil([began] { return IsFetchDone || Clock::Real() - began >= LongestWait; });
  Log::Info("Remote values: waited {:.0f} ms", (Clock::Real() - began) * 1000);
  RemoteConfigFetchDoneTrackEvent{}.Trigger();
}

}  // namespace RemoteConfigService
