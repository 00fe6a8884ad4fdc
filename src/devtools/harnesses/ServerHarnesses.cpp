// The game server's race routes and its encrypted envelope, tried by hand.

#include "analytics/TrackMng.h"
#include "core/AppConfig.h"
#include "core/Util.h"
#include "data/net/GameNetwork.h"
#include "data/net/Network.h"
#include "devtools/Tool.h"
#include "track/AdEvents.h"

namespace devtools {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame until the request
// ends, after the statement that started it is over. A std::exception stops here as a log line;
// anything else thrown passes on to whoever awaits the result.
Task<> LoggingFailure(Task<> request, std::string prefix) {
  try {
    co_await request;
  } catch (const std::exception& error) {
    Log::Error("{}{}", prefix, error.what());
  }
}

namespace GameNetworkTest {

constexpr auto Strategy = WeekendActivityStrategy::InTurn;
constexpr char PlayerId[] = "xxx";
constexpr int League = 1;

Task<> AskActivity() {
  constexpr const char* TypeNames[] = {"None", "Badge", "PraiseCombo"};
  // value() throws when there is no activity to report, and LoggingFailure then logs that with the
  // "Fail: " prefix.
  const ActivityInfo race = (co_await GameNetwork::GetCurActivityInfo(Strategy)).value();
  // A value outside the table, a negative one included, becomes an index too large for TypeNames
  // and prints as "?".
  const auto type = static_cast<size_t>(race.type);
  Log::Info("type:{} times:{} beginTime:{} endTime:{} resultEndTime:{}",
            type < std::size(TypeNames) ? TypeNames[type] : "?", race.times, race.beginTime, race.endTime,
            race.resultEndTime);
  const int64_t now = Util2::GetCurrentMillisecondsInUTC();
  Log::Info("now: {}", now);
  // The start of each phase belongs to it and the end does not. With beginTime 100, endTime 200
  // and resultEndTime 300, a now of 199 is open, 200 is resulting and 300 is closed.
  if (race.beginTime <= now && now < race.endTime) co_return Log::Info("Activity is open");
  if (now < race.beginTime || now >= race.resultEndTime) co_return Log::Info("Activity is close");
  Log::Info("Activity is resulting");
}

Task<> SendScore() {
  const auto result = co_await GameNetwork::UpdateScore(Strategy, PlayerId, League, 10);
  Log::Info("updateScoreResult: {}", Util::ToJsonStr(result));
  // An empty result is not an error here: its JSON is logged above and the details are skipped.
  if (result) Log::Info("groupId:{} myRank:{}", result->groupId, result->myRank);
}

Task<> AskRanks() {
  Util::PrintJsonStr(ToJson(co_await GameNetwork::GetGroupRankInfo(Strategy, PlayerId, League)),
                     "rankInfos: ");
}

Task<> TestGetCurActivityInfo() { return LoggingFailure(AskActivity(), "Fail: "); }
Task<> TestUpdateScore() { return LoggingFailure(SendScore(), "Fail: "); }
Task<> TestGetGroupRankInfo() { return LoggingFailure(AskRanks(), "Fail: "); }

// Each step logs its own failure instead of throwing, so a failed request does not keep the later
// ones from being sent.
Task<> TestActivity() {
  co_await TestGetCurActivityInfo();
  co_await TestUpdateScore();
  co_await TestGetGroupRankInfo();
}

void TriggerInterstitialAdTrackEvent() {
  const int64_t now = Util2::GetCurrentMillisecondsInUTC();
  InterstitialAdTrackEvent{.IsShow = true, .NotShowReason = InterstitialNotShowReason::Level, .ShowTime = now}
      .Trigger();
}

void TriggerRewardedAdTrackEvent() {
  const int64_t now = Util2::GetCurrentMillisecondsInUTC();
  RewardedAdTrackEvent{.ShowTime = now, .earnedRewardTime = now}.Trigger();
}

void Test1() {
  // Comes before the triggers. The two events started from their own tool entries go out without
  // this call.
  TrackMng::Instance().Init();
  TriggerInterstitialAdTrackEvent();
  TriggerRewardedAdTrackEvent();
}

constexpr auto Test = TestActivity;

}  // namespace GameNetworkTest

class Test : public Component {
  void OnCreated() override { Util2::CloseLogStackTrace(); }
  // Detach lets OnStart return while the requests are still under way.
  void OnStart() override { GameNetworkTest::Test().Detach(); }
};

class NetworkTest : public Component {
  void OnStart() override { LoggingFailure(Echo(), "").Detach(); }

  // Static, so the running coroutine does not depend on the component. The network object and the
  // sample are locals of its frame and last until Send has finished.
  static Task<> Echo() {
    constexpr double Timeout = 30;
    const Network network(AppConfig::Keys::Network(), AppConfig::ServerUrl::InUse());
    // The Chinese text puts multi-byte characters through the envelope, not just ASCII.
    const Json sample{{"b", "这是中文"}};
    Log::Info("{}", co_await network.Send("EncryptEcho", sample, Timeout));
  }
};

}  // namespace

// GameNetworkTest::Test is a constant that points to TestActivity, so those two entries run the
// same function.
Tools ServerHarnesses() {
  return {
      Placed<Test>(Tool::Kind::Call),
      Placed<NetworkTest>(Tool::Kind::Call),
      DEV_TOOL(GameNetworkTest::Test),
      DEV_TOOL(GameNetworkTest::Test1),
      DEV_TOOL(GameNetworkTest::TestActivity),
      DEV_TOOL(GameNetworkTest::TestGetCurActivityInfo),
      DEV_TOOL(GameNetworkTest::TestUpdateScore),
      DEV_TOOL(GameNetworkTest::TestGetGroupRankInfo),
      DEV_TOOL(GameNetworkTest::TriggerInterstitialAdTrackEvent),
      DEV_TOOL(GameNetworkTest::TriggerRewardedAdTrackEvent),
  };
}

}  // namespace devtools
