// The store, the analytics services and the crash report, tried by hand.

#include <deque>
#include <thread>

#include "analytics/FirebaseSDK.h"
#include "analytics/FirebaseTracker.h"
#include "analytics/ServerTracker.h"
#include "core/AsyncHelp.h"
#include "core/GameConfig.h"
#include "core/Util.h"
#include "devtools/Tool.h"
#include "platform/IAppAnalytics.h"
#include "platform/IAttribution.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/IAPSDK.h"
#include "track/LevelEvents.h"
#include "track/PlayerEvents.h"

namespace devtools {
namespace {

namespace IAPTest {

// Runs the whole purchase path in order: Firebase, the game tables, the shop logic, a wait for the
// store, the purchase, and then the subscription that the store reports.
Task<> TestSubscription() {
  co_await FirebaseSDK::Instance().Init();
  co_await GameTable::Init(AssetType::GAME_TABLE);
  IAPLogic::Instance().Init(false);
  // Waits once before the first check and then polls without a limit, so the task stays here for
  // as long as the store does not report itself initialised.
  do co_await AsyncHelp::Delay(1);
  while (!IAPSDK::Instance().IsInitialized());

  const std::string name = GameConfig::SubscriptionName();
  const bool isSucc = co_await IAPLogic::Instance().Buy(name);
  Log::Info("isSucc: {}", TrueOrFalse(isSucc));
  if (!isSucc) co_return;
  const auto info = IAPSDK::Instance().GetSubscriptionInfo(name);
  // The store may have no subscription info even after a successful purchase; the line is then
  // logged with nothing after the colon.
  Log::Info("subscriptionInfo: {}", info ? "until " + info->expireDate.ToIso() : "");
  // Valid means that the store answered exactly No to "expired"; every other answer prints as not
  // valid.
  if (info) Log::Info("{} isValid:{}", name, TrueOrFalse(info->expired == platform::SubscriptionInfo::No));
}

// Throws when the receipt has no "Payload" or when it is not a string.
std::string PayloadOf(std::string_view sample) { return ParseJson(Resources::Read(sample)).at("Payload"); }

void PrintAppleReceipt() { Log::Info("Payload: {}", PayloadOf("dev/apple-receipt.json")); }

void PrintGoogleReceipt() {
  // Google's payload is itself JSON text inside a string, so it is parsed a second time, after
  // PayloadOf has parsed the receipt around it.
  const Json payload = ParseJson(PayloadOf("dev/google-receipt.json"));
  for (const char* name : {"json", "signature"})
    Log::Info("{}: {}", name, payload.at(name).get<std::string>());
}

constexpr auto Test = TestSubscription;

}  // namespace IAPTest

namespace FirebaseTest {

// Nothing to try any more; kept for the scene that starts it.
Task<> TestRemoteConfigActivationEvent() { co_return; }

Task<> TestRemoteConfigParam2() {
  // Init is awaited before the settings are read. Its result is only logged, so the values are
  // printed after a false as well.
  Log::Info("b: {}", TrueOrFalse(co_await FirebaseSDK::Instance().Init()));
  Log::Info("IsOpen: {}", TrueOrFalse(GameConfig::LevelDiffAutoAdaptor.IsOpen));
  Log::Info("UpHintUsePerLevel: {}", GameConfig::LevelDiffAutoAdaptor.UpHintUsePerLevel);
}

}  // namespace FirebaseTest

namespace CrashLogTest {

void AppsflyerCrash() { platform::Get<platform::IAttribution>().SendEvent("af_login"); }

std::thread::id mainThreadID;

void Output(std::string_view message) {
  for (const std::string_view line :
       {std::string_view("----------------------"), message, std::string_view("Exception")}) {
    Log::Info("{}", line);
  }
}

// Only the frame loop, on the main thread, reports uncaught errors, and they carry no stack trace.
void LogCallback(Log::Level level, std::string_view message) {
  // An ordinary Log::Error differs from the last fault's text and is passed over. Output writes at
  // Info level, so its own lines fail the level test and cannot lead back into Output.
  if (std::this_thread::get_id() == mainThreadID && level == Log::Level::Error && message == Faults::Last())
    Output(message);
}

void Test() {
  // Set before the listener is added, so that LogCallback never compares against an id that has
  // not been filled in. This makes the calling thread count as the main one.
  mainThreadID = std::this_thread::get_id();
  Log::AddListener(LogCallback);
  // Comes last, so that the listener is already in place for whatever this call logs.
  AppsflyerCrash();
}

Task<> XXX() {
  // The delay moves the throw out of the call that starts the task, so the error surfaces later,
  // from the frame loop. LogCallback sees it only if Test has run before.
  co_await AsyncHelp::Delay(2);
  throw Error("XXX Exception");
}

}  // namespace CrashLogTest

namespace AnalyticsTest {

void Test1() {
  platform::IAppAnalytics& analytics = platform::Get<platform::IAppAnalytics>();
  analytics.LogEvent("app_open", Json::object());
  analytics.LogEvent("level_start", {{"level", 1}});
}

constexpr auto Test = Test1;

}  // namespace AnalyticsTest

namespace TrackTest {

// Each listens for the rest of the process.
template <class T>
void AddTracker() {
  // One deque for each T. Growing at its end leaves the existing trackers where they are, while a
  // vector would move them and break any address kept by a listener. Each call adds one more
  // tracker.
  static std::deque<T> trackers;
  trackers.emplace_back().Init();
}

void Test1() { AddTracker<ServerTracker>(); }

void Test2() {
  // The tracker has to be listening before the event is triggered, or it would miss it.
  Test1();
  RateRewardTrackEvent{.Level = 30, .RewardCash = 150}.Trigger();
}

void Test4() {
  for (const char* view : {"GameLogicCtrlPanel", "TopCanvas", "XXX"})
    Log::Info("{}", TrackHelper::ChangeUI2ScreenName(view));
}

Task<> Test5() {
  // One try covers the set-up, the tracker and the event, so the first exception ends the run with
  // a log line. A false from Init is only logged, and the tracker is added all the same.
  try {
    Log::Info("b: {}", TrueOrFalse(co_await FirebaseSDK::Instance().Init()));
    AddTracker<FirebaseTracker>();
    WrongWordTrackEvent{.RightWord = "RightWord", .WrongWord = "WrongWord", .ActiveIdxes = {1, 2}}.Trigger();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

constexpr auto Test = Test5;

}  // namespace TrackTest

namespace UtilTest {

void Test3() {
  for (int i = 0; i < 10; ++i) Log::Info("uuid: {}", Util::GenUUID());
}

constexpr auto Test = Test3;

}  // namespace UtilTest
}  // namespace

// Entries made with Vacant carry a name and no function. The first Firebase entry is written out
// by hand because it is listed as "FirebaseTest" and not under the name of the function it starts.
Tools ServiceHarnesses() {
  return {
      DEV_TOOL(IAPTest::Test),
      DEV_TOOL(IAPTest::PrintAppleReceipt),
      DEV_TOOL(IAPTest::PrintGoogleReceipt),
      {"FirebaseTest", [] { FirebaseTest::TestRemoteConfigActivationEvent().Detach(); }},
      Vacant("FirebaseTest.TestRemoteConfigParam"),
      DEV_TOOL(FirebaseTest::TestRemoteConfigParam2),
      DEV_TOOL(CrashLogTest::Test),
      DEV_TOOL(CrashLogTest::AppsflyerCrash),
      DEV_TOOL(CrashLogTest::XXX),
      DEV_TOOL(AnalyticsTest::Test),
      DEV_TOOL(AnalyticsTest::Test1),
      DEV_TOOL(TrackTest::Test),
      DEV_TOOL(TrackTest::Test1),
      DEV_TOOL(TrackTest::Test2),
      Vacant("TrackTest.Test3"),
      DEV_TOOL(TrackTest::Test4),
      DEV_TOOL(TrackTest::Test5),
      DEV_TOOL(UtilTest::Test),
      Vacant("UtilTest.Test1"),
      DEV_TOOL(UtilTest::Test3),
      Vacant("IosHostTest"),
      Vacant("RateTest.Test"),
      Vacant("NativeTest.Test"),
  };
}

}  // namespace devtools
