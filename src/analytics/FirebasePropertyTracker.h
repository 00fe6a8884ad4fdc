/*
 * Declares a tracker with two ways of getting a value: handlers without a parameter read it back
 * from the saved records, while the OnSet handlers take the new flag from their event.
 */
#pragma once

#include "analytics/Tracker.h"

// Keeps the player's counters and flags current in the app analytics service.
class FirebasePropertyTracker : public Tracker {
 public:
  void Init();

 private:
  void RegisterEvents();
  void OnIAPBuySucc();
  void OnInterstitialAd(const InterstitialAdTrackEvent& e);
  void OnRewardedAdReward();
  void OnLevelStart();
  void OnLevelFinish();
  void OnHint();
  void OnSuperHint();
  void OnWrongWord();
  void OnSetBought(const SetBoughtTrackEvent& e);
  void OnSetRemoveAd(const SetRemoveAdTrackEvent& e);
  void OnSetRated(const SetRatedTrackEvent& e);
  void OnSetNotification(const SetNotificationTrackEvent& e);
  void OnLevelUp();
  void OnPlayerInit(const PlayerInitTrackEvent& e);
};
