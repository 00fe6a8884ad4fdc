#pragma once

#include "analytics/Tracker.h"
#include "track/AdEvents.h"

// Reports the promoted titles that are shown and tapped. It has no switch.
class CrossPromotionTAEventTracker : public Tracker {
 public:
  void Init() { RegisterEvents(); }
  void RegisterEvents();

 private:
  void OnCrossPromotionMainImpression(const CrossPromotionMainImpressionTrackEvent& ad);
  void OnCrossPromotionMainClick(const CrossPromotionMainClickTrackEvent& ad);
  void OnCrossPromotionClearImpression(const CrossPromotionClearImpressionTrackEvent& row);
  void OnCrossPromotionClearClick(const CrossPromotionClearClickTrackEvent& ad);
};
