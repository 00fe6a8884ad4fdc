/*
 * Declares handlers that turn game events into calls of three static functions. Being static,
 * LogAppOpen can also be called from the service's start-up callback, which captures no tracker.
 */
#pragma once

#include "analytics/Tracker.h"

// Reports activations, levels and spending to the social network.
class FBTracker : public Tracker {
 public:
  void Init();

 private:
  void InitFB();
  void RegisterEvents();
  void OnAppOpen();
  void OnLevelUp();
  void OnHint(const HintTrackEvent& e);
  void OnSuperHint(const SuperHintTrackEvent& e);
  void OnDCPlayExpire(const DCPlayExpireEvent& e);

  static void LogAppOpen();
  static void LogAchieveLevelEvent(int level);
  static void LogSpendCreditsEvent(const std::string& contentId, const std::string& contentType, int coins);
};
