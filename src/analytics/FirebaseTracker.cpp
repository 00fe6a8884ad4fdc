#include "analytics/FirebaseTracker.h"

#include "analytics/EnumNames.h"
#include "analytics/FirebaseSDK.h"
#include "data/save/PlayerData.h"
#include "track/LevelEvents.h"

namespace {

using namespace TrackHelper;

void Send(std::string name, Properties parameters = {}) {
  FirebaseSDK::Instance().Analytics.LogEvent(std::move(name), std::move(parameters));
}

Properties AddLevelInfo(const Properties& parameters) {
  return parameters + Properties{{"level", GetRunningPuzzleLevel()},
                                 {"level_name", GetRunningPuzzleLevelName()},
                                 {"type", NameOf(GetRunningPuzzleType())},
                                 {"levelMd5", GetRunningPuzzleMd5()}};
}

template <class Move>
Properties WordsOf(const Move& move) {
  return {{"SelectedWord", move.SelectedWord}, {"OtherWord", move.OtherWord}};
}

void LogScreen(const ScreenTrackEvent& screen) {
  const std::string name = ChangeUI2ScreenName(screen.Name);
  Log::Info("ScreenName: {}", name);
  FirebaseSDK::Instance().Analytics.SetCurrentScreen(name, name);
}

void LogLevelFinish() {
  Send("level_end", AddLevelInfo({{"success", 1}}));
  const int level = GetRunningPuzzleLevel();
  if ((level >= 1 && level <= 20) || level == 50 || level == 100)
    Send(fmt::format("gfb_level{}_complete", level));
}

Properties Cash(const std::string& type, const std::string& param, int cash) {
  return {{"virtual_currency_name", "cash"}, {"value", cash}, {"type", type}, {"param", param}};
}

void LogGain(const Gain& gain) {
  const Properties level{{"level", PlayerData::Get().Level}},
      playing{{"playingLevel", GetRunningPuzzleLevel()}};
  if (gain.ReportsCash()) {
    Send("earn_virtual_currency", Cash(gain.Type(), gain.param, gain.cash) + level +
                                      Properties{{"afterCash", PlayerData::Get().Cash}} + playing);
  }
  if (gain.source == Gain::Source::RewardedAd) return;
  const std::string type = gain.source == Gain::Source::Daily ? "dailyReward" : gain.Type();
  for (const auto& [kind, count] : gain.Items()) {
    Send("earn_virtual_currency", Properties{{"item_name", type}, {"value", count}, {"type", type}} + level +
                                      Properties{{"afterNum", GetItemNumByKind(kind)}} + playing);
  }
}

}  // namespace

void FirebaseTracker::Init() {
  if (IsAmazon()) return;
  RegisterProgress();
  RegisterEconomy();
  RegisterMoves();
  RegisterServices();
}

void FirebaseTracker::RegisterProgress() {
  On<ScreenTrackEvent>(LogScreen);
  On<AppOpenTrackEvent>([] { Send("app_open"); });
  On<EnterForegroundTrackEvent>([] { Send("app_open"); });
  On<LevelUpTrackEvent>([] { Send("level_up", {{"level", PlayerData::Get().Level}}); });
  On<LevelStartTrackEvent>([] { Send("level_start", AddLevelInfo({})); });
  On<LevelFinishTrackEvent>(LogLevelFinish);
}

void FirebaseTracker::RegisterEconomy() {
  OnGains(Gain::Source::MembershipFirst, LogGain);
  OnHints([](const HintUse& hint) {
    Send("spend_virtual_currency", Cash(ForMembers(hint.Name()), Mode(), hint.ListedCost()));
  });
  On<DCPlayExpireEvent>([](const DCPlayExpireEvent& day) {
    Send("spend_virtual_currency", Cash("dcPlayExpire", day.YmdDate, GetDCPlayExpireCash()));
  });
}

// Letters that are filled in are not reported.
void FirebaseTracker::RegisterMoves() {
  On<HintTrackEvent>([](const HintTrackEvent& hint) {
    Send("Hint", AddLevelInfo(Properties{{"HintLetter", hint.HintLetter},
                                         {"Pos", hint.Pos},
                                         {"FallbackLetter", hint.FallbackLetter}} +
                              WordsOf(hint)));
  });
  On<MoveSelectTrackEvent>([](const MoveSelectTrackEvent& move) {
    Send("MoveSelect",
         AddLevelInfo(Properties{{"FromPos", move.FromPos}, {"ToPos", move.ToPos}} + WordsOf(move)));
  });
  On<FallbackLetterTrackEvent>([](const FallbackLetterTrackEvent& move) {
    Send(
        "FallbackLetter",
        AddLevelInfo(Properties{{"FallbackLetter", move.FallbackLetter}, {"Pos", move.Pos}} + WordsOf(move)));
  });
  On<WrongWordTrackEvent>([](const WrongWordTrackEvent& word) {
    Send("WrongWord", AddLevelInfo({{"RightWord", word.RightWord},
                                    {"WrongWord", word.WrongWord},
                                    {"ActiveIdxes", fmt::to_string(fmt::join(word.ActiveIdxes, ","))}}));
  });
  On<RightWordTrackEvent>([](const RightWordTrackEvent& word) {
    Send("RightWord", AddLevelInfo({{"RightWord", word.RightWord}}));
  });
}

void FirebaseTracker::RegisterServices() {
  On<RemoteConfigFetchTrackEvent>([](const RemoteConfigFetchTrackEvent& fetch) {
    Send("RemoteConfigFetch", {{"IsSucc", fetch.IsSucc ? 1 : 0},
                               {"Timeout", double{fetch.Timeout}},
                               {"ActualTime", double{fetch.ActualTime}}});
  });
  On<AdImpressionDataTrackEvent>([](const AdImpressionDataTrackEvent& impression) {
    const platform::ImpressionData& data = impression.Data;
    Send("ad_impression", {{"ad_platform", "ironSource"},
                           {"ad_source", data.adNetwork},
                           {"ad_unit_name", data.instanceName},
                           {"ad_format", data.adUnit},
                           {"currency", "USD"},
                           {"value", data.revenue.value_or(0)}});
  });
}
