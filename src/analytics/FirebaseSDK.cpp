/*
 * Starts the analytics service and holds back calls to it and to the crash reporter until the
 * outcome is known. Init runs the dependency check, which moves status from None to Succ or Fail,
 * and after a success it turns collection on and sets the first user properties. The calls of both
 * front ends pass through CallWhenUsable, which awaits that same status; they return at once and
 * do their work later. Before Init runs, status is Fail, so calls made that early are dropped and
 * not queued.
 */
#include "analytics/FirebaseSDK.h"

#include "analytics/FirebaseLocalData.h"
#include "core/AppConfig.h"
#include "core/Util.h"
#include "data/net/GameNetwork.h"
#include "data/remote/RemoteConfigParam.h"
#include "data/save/DataMng.h"
#include "platform/IAppAnalytics.h"

namespace {

using platform::IAppAnalytics;
using platform::ICrashReporter;

// The call is taken by value, since the coroutine may go on long after the caller has returned.
// The service is looked up only after a successful start.
template <class Service>
Task<> CallWhenUsable(std::function<void(Service&)> call) {
  if (co_await FirebaseSDK::Instance().IsInitSucc()) call(platform::Get<Service>());
}

void ToAnalytics(std::function<void(IAppAnalytics&)> call) { CallWhenUsable(std::move(call)).Detach(); }
void ToCrashReporter(std::function<void(ICrashReporter&)> call) { CallWhenUsable(std::move(call)).Detach(); }

}  // namespace

namespace Corvane {

// Needs no wait, because InitAll runs only after the check has succeeded.
void FirebaseSDKAnalytics::Init() const { platform::Get<IAppAnalytics>().SetCollectionEnabled(true); }

void FirebaseSDKAnalytics::SetUserId(std::string playerId) const {
  // Captured by copy: the id must outlive this function while the call waits.
  ToAnalytics([=](IAppAnalytics& service) { service.SetUserId(playerId); });
}

void FirebaseSDKAnalytics::SetCurrentScreen(const std::string& screenName,
                                            const std::string& screenClass) const {
  LogEvent("screen_view", {{"screen_name", screenName}, {"screen_class", screenClass}});
}

void FirebaseSDKAnalytics::LogEvent(std::string name, Properties parameters) const {
  ToAnalytics([=](IAppAnalytics& service) { service.LogEvent(name, parameters.AsJson()); });
}

void FirebaseSDKAnalytics::SetUserProperty(TrackProperty property) const {
  ToAnalytics(
      [=](IAppAnalytics& service) { service.SetUserProperty(property.name, TextOf(property.value)); });
}

void FirebaseSDKAnalytics::DisplayAnalyticsInstanceId() const {
  using Status = IAppAnalytics::FetchStatus;
  platform::Get<IAppAnalytics>().FetchInstanceId([](Status status, const std::string& idOrError) {
    // The second argument is the id on success and the error text on failure.
    if (status == Status::Done) return Log::Info("App instance ID: {}", idOrError);
    if (status == Status::Failed)
      return Log::Info("Encounted an error fetching app instance ID {}", idOrError);
    Log::Info("App instance ID fetch was canceled.");
  });
}

void FirebaseSDKCrashlytics::SetUserId(std::string playerId) const {
  ToCrashReporter([=](ICrashReporter& service) { service.SetUserId(playerId); });
}

void FirebaseSDKCrashlytics::SetCustomKey(TrackProperty key) const {
  ToCrashReporter([=](ICrashReporter& service) { service.SetCustomKey(key.name, TextOf(key.value)); });
}

void FirebaseSDKCrashlytics::Log(std::string message) const {
  ToCrashReporter([=](ICrashReporter& service) { service.Log(message); });
}

void FirebaseSDKCrashlytics::LogException(const std::exception& exception) const {
  // Only the text is kept, because the exception itself may be gone by the time the call is made.
  ToCrashReporter(
      [message = std::string(exception.what())](ICrashReporter& service) { service.LogException(message); });
}

FirebaseSDK& FirebaseSDK::Instance() {
  static FirebaseSDK instance;
  return instance;
}

Task<bool> FirebaseSDK::Init() {
  // Leaves before status is touched, so it stays at Fail and waiting calls are dropped at once
  // instead of hanging.
  if (Util::GetIapProvider() == IapProvider::Amazon) co_return false;
  if (!co_await CheckAndFixDependencies()) co_return false;
  InitAll();
  // Detached, so that start-up does not wait for the network.
  ReportABTestGroup().Detach();
  co_return true;
}

// Whatever the service does, this ends in Succ or Fail: start-up and every call wait for it.
Task<bool> FirebaseSDK::CheckAndFixDependencies() {
  constexpr double LongestWait = 5;
  // From here until Settle, callers of IsInitSucc wait.
  status = InitStatus::None;
  try {
    platform::Get<IAppAnalytics>().CheckAndFixDependencies(
        [this](const std::string& answer) { Settle(answer); });
  } catch (const Error& error) {
    Settle(error.what());
  }
  co_await WaitUntil([this, due = Clock::Real() + LongestWait] {
    return status != InitStatus::None || Clock::Real() >= due;
  });
  // Has an effect only when no answer came within the five seconds.
  Settle("TimedOut");
  Log::Info("FirebaseSDK status: {}", status == InitStatus::Succ ? "Succ" : "Fail");
  co_return status == InitStatus::Succ;
}

void FirebaseSDK::Settle(const std::string& answer) {
  // The first answer stands. One that arrives after the time limit can no longer turn Fail into
  // Succ.
  if (status != InitStatus::None) return;
  status = answer == IAppAnalytics::Available ? InitStatus::Succ : InitStatus::Fail;
  if (status == InitStatus::Fail) Log::Error("Could not resolve all Firebase dependencies: {}", answer);
}

Task<bool> FirebaseSDK::IsInitSucc() {
  co_await WaitUntil([this] { return status != InitStatus::None; });
  co_return status == InitStatus::Succ;
}

void FirebaseSDK::InitAll() {
  Analytics.Init();
  SetUserProperties();
}

void FirebaseSDK::SetUserProperties() {
  FirebaseLocalData& LocalData = FirebaseLocalData::Get();
  // Must come before the test for 0, or the default would pass for a first launch each time.
  DataMng::Load(LocalData);
  // Zero means that no launch has been recorded. The time is saved at once, so the starting values
  // for Level and Dollar are not sent again over later progress.
  if (LocalData.FirstOpenTime == 0) {
    LocalData.FirstOpenTime = Util2::GetCurrentMillisecondsInUTC();
    LocalData.Save();
    Analytics.SetUserProperty({"FirstOpenTime", LocalData.FirstOpenTime});
    Analytics.SetUserProperty({"Level", 0});
    Analytics.SetUserProperty({"Dollar", 0.f});
  }
  // Sent at each successful start, since an update changes it.
  Analytics.SetUserProperty({"Version", AppConfig::Version});
}

void FirebaseSDK::SetPlayerId(const std::string& playerId) {
  constexpr size_t LongestId = 36;
  Analytics.SetUserId(Strings::FirstCharacters(playerId, LongestId));
  Crashlytics.SetUserId(Strings::FirstCharacters(playerId, LongestId));
}

std::vector<std::string> FirebaseSDK::GetABTestGroups() {
  constexpr int TestCount = 20;
  std::vector<std::string> groups;
  for (int test = 0; test < TestCount; ++test) {
    // Asks for ABTest0Group to ABTest19Group. A test without a group gives the empty default and
    // is skipped, so the result may have fewer entries than there are tests.
    std::string group = RemoteConfigParam::GetString(fmt::format("ABTest{}Group", test), "");
    if (!group.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

// On a cold start this comes before the first fetch, so there are no groups yet.
Task<> FirebaseSDK::ReportABTestGroup() {
  // The groups are saved one after another; each save is awaited before the next begins.
  for (const std::string& group : GetABTestGroups())
    co_await GameNetwork::Save("A_ABTestGroup", {{"abTestGroup", group}});
}

}  // namespace Corvane
