#pragma once

#include "analytics/Tracker.h"

// Reports milestones to the attribution service, and relays what it knows of the install.
class AppsFlyerTracker : public Tracker {
 public:
  void Init();
  static void didReceiveConversionData(const std::string& conversionData);

 private:
  void RegisterEvents();
};
