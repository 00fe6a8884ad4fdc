#pragma once

#include "analytics/Tracker.h"
#include "data/save/Storage.h"
#include "track/AppEvents.h"

// Keeps the player's profile current in the event-analytics service.
class TAPropertyTracker : public Tracker {
 public:
  void Init();

 private:
  // Not part of a cloud save.
  struct TAPropertyLocalData : SavedRecord<TAPropertyLocalData> {
    // The install's attribution has been handed over.
    bool IsLogConversionData = false;
    MEMBERS(TAPropertyLocalData, IsLogConversionData);
  };

  void RegisterEvents();
  void OnPlayerInit();
  void OnConversionData(const ConversionDataTrackEvent& e);
  void OnAppOpen();
  void OnIAPBuySucc();
  void OnSetRemoveAd(const SetRemoveAdTrackEvent& e);
  void OnSetRated(const SetRatedTrackEvent& e);

  // Names the service's user after the player.
  void SetTAId();
  Task<> LogConversionData(std::string data);
  static Properties GetPlayerInitProperties();

  TAPropertyLocalData localData;
  bool isSetTAId = false;
};
