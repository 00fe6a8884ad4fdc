#pragma once

#include "analytics/Properties.h"
#include "analytics/TrackHelper.h"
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

// Turns the bus's records into calls on one service. Listens at low priority, after the game's own counters.
class Tracker : public Object {
 protected:
  template <class Record, class Handler>
  void On(Handler handler) {
    TrackEventMng::Instance().AddEventListener<Record>(this, handler, TrackPriority::Low);
  }
  void OnGains(Gain::Source last, const std::function<void(const Gain&)>& handler);
  void OnHints(const std::function<void(const HintUse&)>& handler);

  // With "Membership" after it for a member.
  static std::string ForMembers(const std::string& type);
  static const char* Mode() { return TrackHelper::IsDC() ? "dc" : "regular"; }
  static bool IsAmazon();
};
