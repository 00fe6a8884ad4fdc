#include "analytics/ServerTracker.h"

#include "analytics/EnumNames.h"
#include "core/Util.h"
#include "data/net/GameNetwork.h"
#include "data/save/PlayerData.h"
#include "track/LevelEvents.h"

namespace {

using namespace TrackHelper;
using Source = Gain::Source;

void Send(const char* table, const Properties& row) { GameNetwork::Save(table, row.AsJson()).Detach(); }

Properties Puzzle() { return {{"level", GetRunningPuzzleLevel()}, {"levelMd5", GetRunningPuzzleMd5()}}; }
Properties Levels() {
  return {{"level", PlayerData::Get().Level}, {"playingLevel", GetRunningPuzzleLevel()}};
}

// `adapted` goes only into the rows of a game that adapts its difficulty.
void LogLevel(const Properties& adapted, const Properties& last) {
  if (IsDC()) return Send("A_DCLevel", Puzzle() + Properties{{"levelDate", GetDCRunningPuzzleDate()}} + last);
  if (IsRegularReplay()) return;
  if (GameConfig::LevelDiffAutoAdaptor.IsOpen) return Send("A_LevelDiff", Puzzle() + adapted + last);
  Send("A_Level", Puzzle() + last);
}

// Amounts are positive for what was spent.
void LogCash(const std::string& type, const std::string& param, int costCash) {
  Send("A_CashLog",
       Properties{
           {"type", type}, {"param", param}, {"costCash", costCash}, {"afterCash", PlayerData::Get().Cash}} +
           Levels());
}

void LogItem(ItemKind kind, const std::string& type, const std::string& param, int costNum) {
  Send("A_ItemLog", Properties{{"kind", NameOf(kind)},
                               {"type", type},
                               {"param", param},
                               {"CostNum", costNum},
                               {"afterNum", GetItemNumByKind(kind)}} +
                        Levels());
}

void LogDailyBonus(const std::string& type, const Gain& gain) {
  std::string gift = "cash";
  if (const auto items = gain.Items(); !items.empty()) {
    const auto [kind, count] = items.front();
    LogItem(kind, type, gain.param, -count);
    gift = fmt::format("{}_{}", kind == ItemKind::Hint ? "hint" : "superHint", count);
  }
  LogCash(type, gain.param + '_' + gift, -gain.cash);
}

void LogGain(const Gain& gain) {
  const std::string param = gain.source == Source::MembershipDaily ? DateTime::Now().DateKey() : gain.param;
  LogCash(gain.Type(), param, gain.source == Source::Init ? gain.cash : -gain.cash);
  if (gain.source == Source::RewardedAd) return;
  for (const auto& [kind, count] : gain.Items()) LogItem(kind, gain.Type(), param, -count);
}

}  // namespace

void ServerTracker::Init() {
  On<LevelStartTrackEvent>(
      [] { LogLevel({{"diff", GetLevelDiff(/*isDC=*/false)}, {"calcHintNum", CalcHinNum()}}, {}); });
  On<LevelFinishTrackEvent>([] { LogLevel({}, {{"endTime", Util2::GetCurrentMillisecondsInUTC()}}); });
  OnHints([](const HintUse& hint) {
    LogCash(ForMembers(hint.Name()), Mode(), hint.ListedCost());
    Send(IsDC() ? "A_DCHint" : "A_Hint",
         Properties{{"hintLetter", hint.letters}, {"hintPos", hint.positions}} + Puzzle());
    if (!hint.isUseCash) LogItem(hint.kind, Mode(), "", 1);
  });
  On<DCPlayExpireEvent>(
      [](const DCPlayExpireEvent& day) { LogCash("dcPlayExpire", day.YmdDate, GetDCPlayExpireCash()); });
  OnGains(Source::MembershipFirst, [](const Gain& gain) {
    if (gain.source == Source::Daily) return LogDailyBonus(ForMembers(gain.Type()), gain);
    LogGain(gain);
  });
  On<InterstitialAdTrackEvent>([](const InterstitialAdTrackEvent& ad) {
    if (ad.IsShow) Send("A_AdFullscreen", Levels() + Properties{{"showTime", ad.ShowTime}});
  });
  On<RewardedAdTrackEvent>([](const RewardedAdTrackEvent& ad) {
    Send("A_AdRewarded",
         Levels() + Properties{{"showTime", ad.ShowTime}, {"earnedRewardTime", ad.earnedRewardTime}});
  });
}
