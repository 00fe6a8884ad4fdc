/*
 * Connects the game's tracking events to the handlers of TAEventTracker and keeps the super
 * properties that the service adds to its events. Init registers the handlers only when logging is
 * on. The first of OnPlayerInit and OnAppOpen to run sets the super properties, and isSetSuperProp
 * stops the other from doing it again. Later a change of attribution alone renews them, found by
 * comparing isOrganic with the saved value. The two context helpers here are shared by handlers in
 * the other sources of the class.
 */
#include "analytics/TAEventTracker.h"

#include "analytics/FirebaseSDK.h"
#include "analytics/TAHelp.h"
#include "core/AppConfig.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "platform/IEventAnalytics.h"

void TAEventTracker::Init() {
  // Without listeners none of the handlers below is called by an event, so this one test switches
  // the whole tracker off.
  if (!AppConfig::TAIsLog) return;
  // Read before any listener exists, so that the first OnRemoteConfigFetchDone compares with the
  // attribution known at start and not with the default of the field.
  isOrganic = OtherData::Get().IsOrganic;
  RegisterEvents();
}

// Pairs each event type with its handler. A new handler does nothing until it has a line here, and
// a second call would ask for every listener again.
void TAEventTracker::RegisterEvents() {
  using Self = TAEventTracker;
  // Some handlers, such as this one, take no argument, which is why the event type is written out
  // on each line and not read from the handler.
  Listen<AppOpenTrackEvent>(&Self::OnAppOpen);
  Listen<LevelStartTrackEvent>(&Self::OnLevelStart);
  Listen<LevelFinishTrackEvent>(&Self::OnLevelFinish);
  Listen<HintTrackEvent>(&Self::OnHint);
  Listen<SuperHintTrackEvent>(&Self::OnSuperHint);
  Listen<DCPlayExpireEvent>(&Self::OnDCPlayExpire);
  Listen<TicketEvent>(&Self::OnTicket);
  Listen<DrawCardsEvent>(&Self::OnDrawCards);
  Listen<IAPBuySuccTrackEvent>(&Self::OnIAPBuySucc);
  Listen<PlayerInitTrackEvent>(&Self::OnPlayerInit);
  Listen<DailyRewardTrackEvent>(&Self::OnDailyReward);
  Listen<ChapterRewardTrackEvent>(&Self::OnChapterReward);
  Listen<RewardedAdRewardTrackEvent>(&Self::OnRewardedAdReward);
  Listen<RateRewardTrackEvent>(&Self::OnRateReward);
  Listen<DCRewardTrackEvent>(&Self::OnDCReward);
  Listen<CoinRewardTrackEvent>(&Self::OnCoinReward);
  Listen<ButterflyRewardTrackEvent>(&Self::OnButterflyReward);
  Listen<MembershipDailyRewardTrackEvent>(&Self::OnMembershipDailyReward);
  Listen<MembershipFirstTrackEvent>(&Self::OnMembershipFirst);
  Listen<WeekendActivityStageRewardTrackEvent>(&Self::OnWeekendActivityStageReward);
  Listen<WeekendActivityRankRewardTrackEvent>(&Self::OnWeekendActivityRankReward);
  Listen<LuckySpinRewardTrackEvent>(&Self::OnLuckySpinReward);
  Listen<UpdateVersionRewardTrackEvent>(&Self::OnUpdateVersionReward);
  Listen<MidWeekActivityStageRewardTrackEvent>(&Self::OnMidWeekActivityStageReward);
  Listen<WeekendActivitySpinRewardTrackEvent>(&Self::OnWeekendActivitySpinReward);
  Listen<DailyTaskRewardTrackEvent>(&Self::OnDailyTaskReward);
  Listen<AchievementRewardTrackEvent>(&Self::OnAchievementReward);
  Listen<BattlePassRewardTrackEvent>(&Self::OnBattlePassReward);
  Listen<ATTRewardTrackEvent>(&Self::OnATTReward);
  Listen<InterstitialAdTrackEvent>(&Self::OnInterstitialAd);
  Listen<RewardedAdTrackEvent>(&Self::OnRewardedAd);
  Listen<OpenShopUITrackEvent>(&Self::OnOpenShopUI);
  Listen<ClickShopItemTrackEvent>(&Self::OnClickShopItem);
  Listen<OpenLimitedSaleUITrackEvent>(&Self::OnOpenLimitedSaleUI);
  Listen<ClickLimitedSaleItemTrackEvent>(&Self::OnClickLimitedSaleItem);
  Listen<OpenRemoveAdUITrackEvent>(&Self::OnOpenRemoveAdUI);
  Listen<ClickRemoveAdItemTrackEvent>(&Self::OnClickRemoveAdItem);
  Listen<OpenMembershipUITrackEvent>(&Self::OnOpenMembershipUI);
  Listen<ClickMembershipItemTrackEvent>(&Self::OnClickMembershipItem);
  Listen<OpenSimpleShopUITrackEvent>(&Self::OnOpenSimpleShopUI);
  Listen<ClickSimpleShopItemTrackEvent>(&Self::OnClickSimpleShopItem);
  Listen<OpenLuckySpinLimitedSaleUITrackEvent>(&Self::OnOpenLuckySpinLimitedSaleUI);
  Listen<ClickLuckySpinLimitedSaleItemTrackEvent>(&Self::OnClickLuckySpinLimitedSaleItem);
  Listen<LuckySpinButtonAppearTrackEvent>(&Self::OnLuckySpinButtonAppear);
  Listen<LuckySpinButtonClickTrackEvent>(&Self::OnLuckySpinButtonClick);
  Listen<LuckySpinStopTrackEvent>(&Self::OnLuckySpinStop);
  Listen<LuckySpinCoinOpenTrackEvent>(&Self::OnLuckySpinCoinOpen);
  Listen<LuckySpinCoinRVClickTrackEvent>(&Self::OnLuckySpinCoinRVClick);
  Listen<LuckySpinItemOpenTrackEvent>(&Self::OnLuckySpinItemOpen);
  Listen<LuckySpinItemRVClickTrackEvent>(&Self::OnLuckySpinItemRVClick);
  Listen<WeekendActivitySpinCoinOpenTrackEvent>(&Self::OnWeekendActivitySpinCoinOpen);
  Listen<WeekendActivitySpinCoinRVClickTrackEvent>(&Self::OnWeekendActivitySpinCoinRVClick);
  Listen<IAPSubscriptionExpiredTrackEvent>(&Self::OnIAPSubscriptionExpired);
  Listen<WeekendActivityStartTrackEvent>(&Self::OnWeekendActivityStart);
  Listen<WeekendActivityFinishTrackEvent>(&Self::OnWeekendActivityFinish);
  Listen<MidWeekActivityStartTrackEvent>(&Self::OnMidWeekActivityStart);
  Listen<MidWeekActivityFinishTrackEvent>(&Self::OnMidWeekActivityFinish);
  Listen<DCNewFeatureOpenTrackEvent>(&Self::OnDCNewFeatureOpen);
  Listen<DCNewFeatureClickTrackEvent>(&Self::OnDCNewFeatureClick);
  Listen<DCRemindOpenTrackEvent>(&Self::OnDCRemindOpen);
  Listen<DCRemindClickTrackEvent>(&Self::OnDCRemindClick);
  Listen<DCMainButtonClickTrackEvent>(&Self::OnDCMainButtonClick);
  Listen<DailyRewardOpenTrackEvent>(&Self::OnDailyRewardOpen);
  Listen<DailyRewardRVClickTrackEvent>(&Self::OnDailyRewardRVClick);
  Listen<DailyTaskCompleteTrackEvent>(&Self::OnDailyTaskComplete);
  Listen<BattlePassBuyTrackEvent>(&Self::OnBattlePassBuy);
  Listen<BattlePassUnlockTrackEvent>(&Self::OnBattlePassUnlock);
  Listen<SyncSaveTrackEvent>(&Self::OnSyncSave);
  Listen<SyncLoadTrackEvent>(&Self::OnSyncLoad);
  Listen<RemoteConfigFetchDoneTrackEvent>(&Self::OnRemoteConfigFetchDone);
  Listen<WordDayLevelStartTrackEvent>(&Self::OnWordDayLevelStart);
  Listen<WordDayLevelFinishTrackEvent>(&Self::OnWordDayLevelFinish);
}

Properties TAEventTracker::PlayersLevel() { return {{"level_id", PlayerData::Get().Level}}; }

// For events that belong to the level on screen. The player's own level and the playing level are
// sent separately, because they can differ, for example in a replay.
Properties TAEventTracker::LevelContext() {
  return {{"level_kind", NameOf(TrackHelper::GetLevelKind())},
          {"level_id", PlayerData::Get().Level},
          {"playing_level_id", TrackHelper::GetRunningPuzzleLevel()}};
}

// Runs at every opening, but after the first call SetSuperProp returns at once.
void TAEventTracker::OnAppOpen() { SetSuperProp(); }

// A fresh install hears this before its first AppOpen.
void TAEventTracker::OnPlayerInit(const PlayerInitTrackEvent& init) {
  // Comes before the two reports below, so that the install and the first gain already carry the
  // super properties.
  SetSuperProp();
  LogAppInstall();
  LogGain(GainOf(init));
}

// Passes the first access time as the time of the event, so the install is dated by that and not
// by the moment of sending.
void TAEventTracker::LogAppInstall() { TAHelp::Track("app_install", {}, PlayerData::Get().FirstAccessTime); }

// A change of attribution fetches the remote values again, and with them the groups.
void TAEventTracker::OnRemoteConfigFetchDone() {
  // An unchanged attribution needs no update. If isOrganic is true and the saved value has become
  // false, the code goes on and stores false; the next fetch with false stops here.
  if (isOrganic == OtherData::Get().IsOrganic) return;
  isOrganic = OtherData::Get().IsOrganic;
  // Calls the update directly, since SetSuperProp would return early once its flag is set.
  UpdateSuperProp();
}

void TAEventTracker::SetSuperProp() {
  // The exchange returns the old value and sets the flag in one step: the first call sees false
  // and goes on, later ones see true and leave.
  if (std::exchange(isSetSuperProp, true)) return;
  UpdateSuperProp();
  // Inside the guarded part, so the app end event is enabled at most once by this tracker.
  if (TAHelp::IsValidEvent("ta_app_end")) platform::Get<platform::IEventAnalytics>().EnableAppEndEvent();
}

void TAEventTracker::UpdateSuperProp() {
  // A snapshot: the level in it stays as it is now until the next update, even if the player moves
  // on. Handlers that need the current level send their own level_id.
  const DynamicSuperProp fixed{AppConfig::Version, FirebaseSDK::GetABTestGroups(), PlayerData::Get().Level};
  Log::Info("TAEventTracker SetSuperProp abTestGroups: {}", Strings::Join(fixed.ABTests, ","));
  // The callback holds its own copy of the snapshot, because it can be called after this function
  // has returned. A capture by reference would then point at a dead local.
  platform::Get<platform::IEventAnalytics>().SetDynamicSuperProperties(
      [fixed] { return fixed.GetDynamicSuperProperties(); });
}
