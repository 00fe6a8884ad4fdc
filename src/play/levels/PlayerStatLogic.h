#pragma once

#include "play/Logic.h"

struct ConversionDataTrackEvent;
struct IAPBuySuccTrackEvent;
struct InterstitialAdTrackEvent;
struct WeekendActivityFinishTrackEvent;

// Keeps the player's lifetime counters and the install's attribution, ahead of the trackers that report them.
class PlayerStatLogic : public Logic<PlayerStatLogic> {
 public:
  void Init();

 private:
  void OnConversionData(const ConversionDataTrackEvent& event);
  void OnIAPBuySucc(const IAPBuySuccTrackEvent& event);
  void OnInterstitialAd(const InterstitialAdTrackEvent& event);
  void OnWeekendActivityFinish(const WeekendActivityFinishTrackEvent& event);
};
