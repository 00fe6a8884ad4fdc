/*
 * Listens for conversion events and fetches the remote values again only if the stored attribution
 * differs from the one last noted.
 */
#include "data/remote/RemoteConfigLogic.h"

#include "data/remote/RemoteConfigService.h"
#include "data/save/OtherData.h"
#include "track/AppEvents.h"
#include "track/TrackEventMng.h"

RemoteConfigLogic::Attribution RemoteConfigLogic::Attribution::Stored() {
  const OtherData& other = OtherData::Get();
  return {other.IsOrganic, other.Campaign, other.CostCentsUSD};
}

// Low, so that the player's statistics have stored the new attribution by then.
void RemoteConfigLogic::Init() {
  fetchedFor_ = Attribution::Stored();
  TrackEventMng::Instance().AddEventListener<ConversionDataTrackEvent>(
      this, &RemoteConfigLogic::OnConversionData, TrackPriority::Low);
}

void RemoteConfigLogic::OnConversionData() {
  if (fetchedFor_ == Attribution::Stored()) return;
  // Noted before the fetch starts, so another event with the same attribution starts no second
  // fetch, even when this one fails.
  fetchedFor_ = Attribution::Stored();
  RemoteConfigService::Fetch().Detach();
}
