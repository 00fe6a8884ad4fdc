/*
 * Turns impression reports from the mediation service into a log line and a tracking event.
 * Nothing is reported until RegisterCB has subscribed; null reports are dropped.
 */
#include "shop/ads/ISImpressionLevelRevenueLogic.h"

#include "platform/IAdMediation.h"
#include "track/AdEvents.h"

namespace {

void ReportImpression(const platform::ImpressionData* impression) {
  if (!impression) return;
  Log::Info("ISImpressionLevelRevenueLogic: {}", DumpJson(ToJson(*impression)));
  AdImpressionDataTrackEvent{.Data = *impression}.Trigger();
}

}  // namespace

void ISImpressionLevelRevenueLogic::RegisterCB() {
  platform::Get<platform::IAdMediation>().ImpressionSucceeded.Subscribe(this, ReportImpression);
}
