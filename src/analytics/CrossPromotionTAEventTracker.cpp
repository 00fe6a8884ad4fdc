#include "analytics/CrossPromotionTAEventTracker.h"

#include "analytics/TAHelp.h"
#include "core/Util.h"
#include "track/AdEvents.h"

namespace {

template <class Record>
Properties AdOf(const Record& record) {
  return {{"app", record.AppName}, {"ad_name", record.AdName}};
}

}  // namespace

void CrossPromotionTAEventTracker::Init() {
  On<CrossPromotionMainImpressionTrackEvent>([](const CrossPromotionMainImpressionTrackEvent& ad) {
    TAHelp::Track("ad_cp_main_impression", AdOf(ad));
  });
  On<CrossPromotionMainClickTrackEvent>(
      [](const CrossPromotionMainClickTrackEvent& ad) { TAHelp::Track("ad_cp_main_click", AdOf(ad)); });
  On<CrossPromotionClearImpressionTrackEvent>([](const CrossPromotionClearImpressionTrackEvent& row) {
    TAHelp::Track("ad_cp_clear_impression",
                  {{"apps", Util::ToJsonStr(row.AppNames)}, {"ad_names", Util::ToJsonStr(row.AdNames)}});
  });
  On<CrossPromotionClearClickTrackEvent>([](const CrossPromotionClearClickTrackEvent& ad) {
    TAHelp::Track("ad_cp_clear_click", AdOf(ad) + Properties{{"ad_pos", ad.AdPos}});
  });
}
