#pragma once

#include "analytics/Properties.h"
#include "analytics/TrackHelper.h"
#include "track/AdEvents.h"
#include "track/LevelEvents.h"
#include "track/LiveEvents.h"
#include "track/PlayerEvents.h"
#include "track/ProgressionEvents.h"
#include "track/RaceEvents.h"
#include "track/ShopEvents.h"
#include "track/TrackEventMng.h"

// Coins and items that the player has just been given, whichever of the many records told of it.
struct Gain {
  // Each tracker reports the sources up to some point of this list.
  enum class Source {
    Init,
    Iap,
    Daily,
    Chapter,
    RewardedAd,
    Rate,
    DC,
    Coin,
    Butterfly,
    MembershipDaily,
    MembershipFirst,
    WeekendStage,
    WeekendRank,
    LuckySpin,
    ATT,
    UpdateVersion,
    MidWeekStage,
    WeekendSpin,
    DailyTask,
    Achievement,
    BattlePass,
  };

  Source source;
  std::string param;
  int cash = 0, hints = 0, superHints = 0, tickets = 0;

  std::string Type() const;
  // Some sources report an amount of 0 too.
  bool ReportsCash() const;
  // Hints, then super hints.
  std::vector<std::pair<ItemKind, int>> Items() const;
};

// What a reward record gave; its class tells the source.
Gain GainOf(const PlayerInitTrackEvent& record);
Gain GainOf(const IAPBuySuccTrackEvent& record);
Gain GainOf(const DailyRewardTrackEvent& record);
Gain GainOf(const ChapterRewardTrackEvent& record);
Gain GainOf(const RewardedAdRewardTrackEvent& record);
Gain GainOf(const RateRewardTrackEvent& record);
Gain GainOf(const DCRewardTrackEvent& record);
Gain GainOf(const CoinRewardTrackEvent& record);
Gain GainOf(const ButterflyRewardTrackEvent& record);
Gain GainOf(const MembershipDailyRewardTrackEvent& record);
Gain GainOf(const MembershipFirstTrackEvent& record);
Gain GainOf(const WeekendActivityStageRewardTrackEvent& record);
Gain GainOf(const WeekendActivityRankRewardTrackEvent& record);
Gain GainOf(const LuckySpinRewardTrackEvent& record);
Gain GainOf(const ATTRewardTrackEvent& record);
Gain GainOf(const UpdateVersionRewardTrackEvent& record);
Gain GainOf(const MidWeekActivityStageRewardTrackEvent& record);
Gain GainOf(const WeekendActivitySpinRewardTrackEvent& record);
Gain GainOf(const DailyTaskRewardTrackEvent& record);
Gain GainOf(const AchievementRewardTrackEvent& record);
Gain GainOf(const BattlePassRewardTrackEvent& record);

// A hint or a super hint, just used.
struct HintUse {
  ItemKind kind;
  bool isUseCash;
  int costCash;
  std::string letters, positions;

  std::string Name() const { return kind == ItemKind::Hint ? "hint" : "superHint"; }
  // The list price as a member pays it; 0 for one from the stock.
  int ListedCost() const;
};

HintUse HintUseOf(const HintTrackEvent& hint);
HintUse HintUseOf(const SuperHintTrackEvent& hint);

// Turns the bus's records into calls on one service. Listens at low priority, after the game's own counters.
class Tracker : public Object {
 protected:
  template <class Record, class Handler>
  void On(Handler handler) {
    TrackEventMng::Instance().AddEventListener<Record>(this, handler, TrackPriority::Low);
  }
  // A named handler of the tracker itself.
  template <class Record, class Self, class Result>
  void On(Result (Self::*handler)(const Record&)) {
    TrackEventMng::Instance().AddEventListener<Record>(static_cast<Self*>(this), handler, TrackPriority::Low);
  }
  template <class Record, class Self, class Result>
  void On(Result (Self::*handler)()) {
    TrackEventMng::Instance().AddEventListener<Record>(static_cast<Self*>(this), handler, TrackPriority::Low);
  }
  void OnGains(Gain::Source last, const std::function<void(const Gain&)>& handler);
  void OnHints(const std::function<void(const HintUse&)>& handler);

  // With "Membership" after it for a member.
  static std::string ForMembers(const std::string& type);
  static const char* Mode() { return TrackHelper::IsDC() ? "dc" : "regular"; }
  static bool IsAmazon();
};
