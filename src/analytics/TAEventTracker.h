#pragma once

#include "analytics/EnumNames.h"
#include "analytics/Tracker.h"
#include "track/LevelEvents.h"

// Reports the economy, levels, funnels and live events to the event-analytics service.
class TAEventTracker : public Tracker {
 public:
  void Init();

 private:
  void RegisterSession();
  void SetSuperProp();
  static void UpdateSuperProp();
  void RegisterEconomy();

  void RegisterLevels();
  void OnLevelStart(const LevelStartTrackEvent& start);
  void OnLevelFinish(const LevelFinishTrackEvent& finish) const;

  void RegisterPurchases();
  template <class Open, class Click>
  void RegisterPurchaseScreen(const char* ui);
  void LogIapBuySucc(const IAPBuySuccTrackEvent& purchase) const;

  void RegisterLuckySpin();
  void RegisterPrompts();
  // A funnel's first step draws an id; its later steps repeat what was sent before, with more.
  void BeginFunnel(const std::string& funnel, const std::string& event, const Properties& properties);
  void ContinueFunnel(const std::string& funnel, const std::string& event, const Properties& more = {});

  void RegisterAds();
  void RegisterActivities();
  void RegisterGoals();
  void RegisterBattlePass();
  void RegisterWordDayAndSync();

  static Properties LevelContext();
  static Properties PlayersLevel();
  template <class Record>
  static Properties RaceOf(const Record& record) {
    return {{"weekend_activity_type", NameOf(record.WeekendActivityType)},
            {"weekend_activity_league", record.League},
            {"weekend_activity_times", record.Times}};
  }

  // By funnel or purchase screen; one that never began is empty.
  std::map<std::string, Properties> contexts_;
  // What the latest click on any product sent.
  Properties buySuccParams;
  // Taken at the latest level start.
  Properties levelDiffProperties;
  bool isSetSuperProp = false;
  bool isOrganic = true;
};
