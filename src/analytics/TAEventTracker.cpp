#include "analytics/TAEventTracker.h"

#include "analytics/FirebaseSDK.h"
#include "analytics/TAHelp.h"
#include "core/AppConfig.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "platform/IEventAnalytics.h"
#include "track/PlayerEvents.h"

// Where two groups hear one record, the order here is the order of their events.
void TAEventTracker::Init() {
  if (!AppConfig::TAIsLog) return;
  isOrganic = OtherData::Get().IsOrganic;
  RegisterSession();
  RegisterLevels();
  RegisterPurchases();
  RegisterEconomy();
  RegisterLuckySpin();
  RegisterPrompts();
  RegisterAds();
  RegisterActivities();
  RegisterGoals();
  RegisterBattlePass();
  RegisterWordDayAndSync();
}

Properties TAEventTracker::PlayersLevel() { return {{"level_id", PlayerData::Get().Level}}; }

Properties TAEventTracker::LevelContext() {
  return {{"level_kind", NameOf(TrackHelper::GetLevelKind())},
          {"level_id", PlayerData::Get().Level},
          {"playing_level_id", TrackHelper::GetRunningPuzzleLevel()}};
}

void TAEventTracker::RegisterSession() {
  On<AppOpenTrackEvent>([this] { SetSuperProp(); });
  On<PlayerInitTrackEvent>([this] {
    SetSuperProp();
    TAHelp::Track("app_install", {}, PlayerData::Get().FirstAccessTime);
  });
  // A change of attribution fetches the remote values again, and with them the groups.
  On<RemoteConfigFetchDoneTrackEvent>([this] {
    if (isOrganic == OtherData::Get().IsOrganic) return;
    isOrganic = OtherData::Get().IsOrganic;
    UpdateSuperProp();
  });
}

void TAEventTracker::SetSuperProp() {
  if (std::exchange(isSetSuperProp, true)) return;
  UpdateSuperProp();
  if (TAHelp::IsValidEvent("ta_app_end")) platform::Get<platform::IEventAnalytics>().EnableAppEndEvent();
}

void TAEventTracker::UpdateSuperProp() {
  const DynamicSuperProp fixed{AppConfig::Version, FirebaseSDK::GetABTestGroups(), PlayerData::Get().Level};
  Log::Info("TAEventTracker SetSuperProp abTestGroups: {}", Strings::Join(fixed.ABTests, ","));
  platform::Get<platform::IEventAnalytics>().SetDynamicSuperProperties(
      [fixed] { return fixed.GetDynamicSuperProperties(); });
}
