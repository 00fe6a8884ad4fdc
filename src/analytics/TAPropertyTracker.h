#pragma once

#include "analytics/Tracker.h"

// Keeps the player's profile current in the event-analytics service.
class TAPropertyTracker : public Tracker {
 public:
  void Init();

 private:
  void SendProfile(const Properties& leading);
  Task<> OnConversionData(std::string data);

  bool isSetTAId = false;
};
