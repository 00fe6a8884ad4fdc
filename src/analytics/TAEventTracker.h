/*
 * Declares a tracker that listens to the game's events and turns each into one or more analytics
 * events. Init is the only public entry; after it, control arrives through the listeners. Some
 * handlers just build properties and send them, while others depend on an earlier one: a finish on
 * its start, a click on the opening of its screen, a purchase on the latest click. What passes
 * between them is kept in the Properties members at the end, so the order of the events decides
 * what is sent.
 */
#pragma once

#include "analytics/EnumNames.h"
#include "analytics/Tracker.h"
#include "track/LevelEvents.h"
#include "track/PlayerEvents.h"

// Reports the economy, levels, funnels and live events to the event-analytics service.
class TAEventTracker : public Tracker {
 public:
  // Call once, after the saved data can be read, since it takes the current attribution from
  // there.
  void Init();

 private:
  void RegisterEvents();
  // Record has to be named by the caller, while Handler is deduced, so handlers with and without a
  // parameter go through the same function.
  template <class Record, class Handler>
  void Listen(Handler handler) {
    // Passes this as the owner of the listener, so the tracker must stay alive for as long as
    // events can reach it. All handlers share the same low priority.
    TrackEventMng::Instance().AddEventListener<Record>(this, handler, TrackPriority::Low);
  }

  // Session and super properties.
  void OnAppOpen();
  void OnPlayerInit(const PlayerInitTrackEvent& init);
  // Does nothing unless the attribution differs from isOrganic.
  void OnRemoteConfigFetchDone();
  // Safe to call from several handlers, as only the first call has an effect.
  void SetSuperProp();
  // Has no guard of its own and may be repeated; each call replaces the snapshot given to the
  // service.
  static void UpdateSuperProp();
  static void LogAppInstall();

  // The economy.
  static void LogCashGet(const std::string& type, const std::string& param, int num);
  static void LogItemGet(ItemKind kind, const std::string& type, const std::string& param, int num);
  static void LogCashConsume(const std::string& type, const std::string& param, int num);
  static void LogItemConsume(ItemKind kind, const std::string& type, const std::string& param, int num);
  // For a caller that names the type itself; the overload below takes it from the gain.
  static void LogGain(const Gain& gain, const std::string& type);
  static void LogGain(const Gain& gain) { LogGain(gain, gain.Type()); }
  static void LogHintUse(const HintUse& hint);
  void OnHint(const HintTrackEvent& hint);
  void OnSuperHint(const SuperHintTrackEvent& hint);
  void OnDCPlayExpire(const DCPlayExpireEvent& day);
  void OnTicket(const TicketEvent& ticket);
  void OnDrawCards(const DrawCardsEvent& pack);
  // The reward handlers start here. OnDailyTaskReward and OnBattlePassReward send a claim event as
  // well, after the gain.
  void OnDailyReward(const DailyRewardTrackEvent& reward);
  void OnChapterReward(const ChapterRewardTrackEvent& reward);
  void OnRewardedAdReward(const RewardedAdRewardTrackEvent& reward);
  void OnRateReward(const RateRewardTrackEvent& reward);
  void OnDCReward(const DCRewardTrackEvent& reward);
  void OnCoinReward(const CoinRewardTrackEvent& reward);
  void OnButterflyReward(const ButterflyRewardTrackEvent& reward);
  void OnMembershipDailyReward(const MembershipDailyRewardTrackEvent& reward);
  void OnMembershipFirst(const MembershipFirstTrackEvent& reward);
  void OnWeekendActivityStageReward(const WeekendActivityStageRewardTrackEvent& reward);
  void OnWeekendActivityRankReward(const WeekendActivityRankRewardTrackEvent& reward);
  void OnLuckySpinReward(const LuckySpinRewardTrackEvent& reward);
  void OnUpdateVersionReward(const UpdateVersionRewardTrackEvent& reward);
  void OnMidWeekActivityStageReward(const MidWeekActivityStageRewardTrackEvent& reward);
  void OnWeekendActivitySpinReward(const WeekendActivitySpinRewardTrackEvent& reward);
  void OnDailyTaskReward(const DailyTaskRewardTrackEvent& reward);
  void OnAchievementReward(const AchievementRewardTrackEvent& reward);
  void OnBattlePassReward(const BattlePassRewardTrackEvent& reward);
  void OnATTReward(const ATTRewardTrackEvent& reward);

  // Levels.
  void OnLevelStart(const LevelStartTrackEvent& start);
  // Relies on OnLevelStart having run for the same level. With no start since launch
  // levelDiffProperties is empty, and the result goes out without the starting balance.
  void OnLevelFinish(const LevelFinishTrackEvent& finish);

  // Purchases: each screen's opening gives the context of its clicks, and a click that of its purchase.
  static void LogOpenUI(const std::string& from, const std::string& ui, Properties& params);
  // Takes the screen's context as const, so a click cannot alter it through this parameter and a
  // second click on the same screen finds it as it was.
  void LogClickItem(const Properties& params, const std::string& name);
  void OnOpenShopUI(const OpenShopUITrackEvent& open);
  void OnClickShopItem(const ClickShopItemTrackEvent& click);
  void OnOpenLimitedSaleUI(const OpenLimitedSaleUITrackEvent& open);
  void OnClickLimitedSaleItem(const ClickLimitedSaleItemTrackEvent& click);
  void OnOpenRemoveAdUI(const OpenRemoveAdUITrackEvent& open);
  void OnClickRemoveAdItem(const ClickRemoveAdItemTrackEvent& click);
  void OnOpenMembershipUI(const OpenMembershipUITrackEvent& open);
  void OnClickMembershipItem(const ClickMembershipItemTrackEvent& click);
  void OnOpenSimpleShopUI(const OpenSimpleShopUITrackEvent& open);
  void OnClickSimpleShopItem(const ClickSimpleShopItemTrackEvent& click);
  void OnOpenLuckySpinLimitedSaleUI(const OpenLuckySpinLimitedSaleUITrackEvent& open);
  void OnClickLuckySpinLimitedSaleItem(const ClickLuckySpinLimitedSaleItemTrackEvent& click);
  void OnIAPBuySucc(const IAPBuySuccTrackEvent& purchase);
  // Const, so it cannot clear or change the click context in buySuccParams.
  void LogIapBuySucc(const std::string& name, const std::string& transactionId, float price) const;
  void OnIAPSubscriptionExpired(const IAPSubscriptionExpiredTrackEvent& expiry);
  static void LogIAPSubscriptionExpired(const std::string& name, int subscriptionNum,
                                        const std::string& originalTransactionId);

  // The other funnels. A first step draws an id; the later ones repeat what was sent before, with more.
  static void BeginFunnel(Properties& context, const std::string& event, Properties properties);
  // Static, so the funnel is chosen only by the context passed in; handing over another funnel's
  // member would mix their ids. With more left empty, the step has nothing to add to what was sent
  // before.
  static void ContinueFunnel(Properties& context, const std::string& event, const Properties& more = {});
  void OnLuckySpinButtonAppear(const LuckySpinButtonAppearTrackEvent& button);
  void OnLuckySpinButtonClick(const LuckySpinButtonClickTrackEvent& click);
  void OnLuckySpinStop(const LuckySpinStopTrackEvent& stop);
  void OnLuckySpinCoinOpen(const LuckySpinCoinOpenTrackEvent& prize);
  void OnLuckySpinCoinRVClick(const LuckySpinCoinRVClickTrackEvent& click);
  void OnLuckySpinItemOpen(const LuckySpinItemOpenTrackEvent& prize);
  void OnLuckySpinItemRVClick(const LuckySpinItemRVClickTrackEvent& click);
  void OnWeekendActivitySpinCoinOpen(const WeekendActivitySpinCoinOpenTrackEvent& prize);
  void OnWeekendActivitySpinCoinRVClick(const WeekendActivitySpinCoinRVClickTrackEvent& click);
  void OnDCNewFeatureOpen(const DCNewFeatureOpenTrackEvent& open);
  void OnDCNewFeatureClick(const DCNewFeatureClickTrackEvent& click);
  void OnDCRemindOpen(const DCRemindOpenTrackEvent& open);
  void OnDCRemindClick(const DCRemindClickTrackEvent& click);
  void OnDailyRewardOpen(const DailyRewardOpenTrackEvent& open);
  void OnDailyRewardRVClick(const DailyRewardRVClickTrackEvent& click);

  // Ads, activities, goals, the pass, the word game and the cloud.
  void OnInterstitialAd(const InterstitialAdTrackEvent& ad);
  // Being told of an ad is not enough to report it: the earned reward time must not be 0.
  void OnRewardedAd(const RewardedAdTrackEvent& ad);
  void OnWeekendActivityStart(const WeekendActivityStartTrackEvent& race);
  void OnWeekendActivityFinish(const WeekendActivityFinishTrackEvent& race);
  void OnMidWeekActivityStart(const MidWeekActivityStartTrackEvent& week);
  void OnMidWeekActivityFinish(const MidWeekActivityFinishTrackEvent& week);
  // The event itself is not read; what is sent is the level context at the time of the click.
  void OnDCMainButtonClick(const DCMainButtonClickTrackEvent& click);
  // Logs no gain, because the reward is given at the claim and belongs to OnDailyTaskReward.
  void OnDailyTaskComplete(const DailyTaskCompleteTrackEvent& task);
  void OnBattlePassBuy(const BattlePassBuyTrackEvent& ticket);
  void OnBattlePassUnlock(const BattlePassUnlockTrackEvent& stage);
  void OnWordDayLevelStart(const WordDayLevelStartTrackEvent& word);
  void OnWordDayLevelFinish(const WordDayLevelFinishTrackEvent& word);
  void OnSyncSave(const SyncSaveTrackEvent& sync);
  void OnSyncLoad(const SyncLoadTrackEvent& sync);

  // Adds the kind and number of the level being played, which PlayersLevel leaves out.
  static Properties LevelContext();
  static Properties PlayersLevel();
  // In the header because both the level result and, through GroupOf, the weekend events use it.
  // It takes any record with these three fields, whichever event that is.
  template <class Record>
  static Properties RaceOf(const Record& record) {
    return {{"weekend_activity_type", NameOf(record.WeekendActivityType)},
            {"weekend_activity_league", record.League},
            {"weekend_activity_times", record.Times}};
  }
  // For the weekend activity's own events, which know their group. The level result uses RaceOf
  // alone and so sends no group id.
  template <class Record>
  static Properties GroupOf(const Record& race) {
    return PlayersLevel() + RaceOf(race) + Properties{{"weekend_activity_group_id", race.GroupId}};
  }

  // The contexts of the purchase screens and of the other funnels; empty until their first step.
  Properties shopParams;
  // Apart from shopParams, because each screen has its own open and click events and a click must
  // find the context of its own screen.
  Properties limitedSaleParams;
  Properties removeAdParams;
  Properties membershipParams;
  Properties simpleShopParams;
  Properties luckySpinLimitedSaleParams;
  // Belongs to the spin funnel, and is not the context of the sale screen above.
  Properties luckySpinParams;
  // What the latest click on any product sent.
  Properties buySuccParams;
  Properties dcNewFeatureParams;
  Properties dcRemindParams;
  Properties weekendActivitySpinParams;
  Properties dailyRewardParams;
  // Goes from false to true at the first SetSuperProp and is not set back there, so it holds for
  // the life of the tracker.
  bool isSetSuperProp = false;
  // The attribution last acted on. The default counts only until Init reads the saved one.
  bool isOrganic = true;
  // Taken at the latest level start.
  Properties levelDiffProperties;
};
