/*
 * Forwards four cross-promotion events, an impression and a click for each of two places, to
 * TAHelp::Track. RegisterEvents subscribes the handlers directly on the event bus, and each
 * handler builds its properties from the event alone, so there is no state to keep in step.
 */
#include "analytics/CrossPromotionTAEventTracker.h"

#include "analytics/TAHelp.h"
#include "core/Util.h"

namespace {

// Works for any event that has AppName and AdName; the clear impression has lists instead and
// builds its own properties.
template <class Record>
Properties AdOf(const Record& record) {
  return {{"app", record.AppName}, {"ad_name", record.AdName}};
}

}  // namespace

void CrossPromotionTAEventTracker::RegisterEvents() {
  auto& bus = TrackEventMng::Instance();
  using Self = CrossPromotionTAEventTracker;
  bus.AddEventListener(this, &Self::OnCrossPromotionMainImpression, TrackPriority::Low);
  bus.AddEventListener(this, &Self::OnCrossPromotionMainClick, TrackPriority::Low);
  bus.AddEventListener(this, &Self::OnCrossPromotionClearImpression, TrackPriority::Low);
  bus.AddEventListener(this, &Self::OnCrossPromotionClearClick, TrackPriority::Low);
}

void CrossPromotionTAEventTracker::OnCrossPromotionMainImpression(
    const CrossPromotionMainImpressionTrackEvent& ad) {
  TAHelp::Track("ad_cp_main_impression", AdOf(ad));
}

void CrossPromotionTAEventTracker::OnCrossPromotionMainClick(const CrossPromotionMainClickTrackEvent& ad) {
  TAHelp::Track("ad_cp_main_click", AdOf(ad));
}

// The two lists go as JSON text, in the row's order.
void CrossPromotionTAEventTracker::OnCrossPromotionClearImpression(
    const CrossPromotionClearImpressionTrackEvent& row) {
  TAHelp::Track("ad_cp_clear_impression",
                {{"apps", Util::ToJsonStr(row.AppNames)}, {"ad_names", Util::ToJsonStr(row.AdNames)}});
}

void CrossPromotionTAEventTracker::OnCrossPromotionClearClick(const CrossPromotionClearClickTrackEvent& ad) {
  // This click also tells which position in the row was tapped.
  TAHelp::Track("ad_cp_clear_click", AdOf(ad) + Properties{{"ad_pos", ad.AdPos}});
}
