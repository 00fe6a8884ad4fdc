/*
 * Defines the event names as constants, so that a misspelt name fails to compile instead of
 * quietly matching nothing. The macro turns each identifier into its own text, so renaming one
 * also changes its string. The names come in two sets, one inside Corvane::Track and one in a
 * global namespace that pulls the first set in. Code outside Corvane can thus reach both through
 * TrackEventType.
 */
#pragma once

#include <string_view>

// Each event name is its own identifier.
#define EVENT_NAME(name) inline constexpr std::string_view name = #name

namespace Corvane::Track::TrackEventType {
// The text is a string literal, which lives as long as the program, so copies of the view never
// dangle. Being inline, the constant is shared by all the sources that include this header.
EVENT_NAME(EnterForeground);
EVENT_NAME(EnterBackground);
EVENT_NAME(ApplicationQuit);
EVENT_NAME(Screen);
EVENT_NAME(CheckBanner);
EVENT_NAME(BannerAd);
EVENT_NAME(CrossPromotionUpdateServerInfoFinished);
EVENT_NAME(CrossPromotionMainImpression);
EVENT_NAME(CrossPromotionMainClick);
EVENT_NAME(CrossPromotionClearImpression);
EVENT_NAME(CrossPromotionClearClick);
}  // namespace Corvane::Track::TrackEventType

namespace TrackEventType {
using namespace Corvane::Track::TrackEventType;

// Code inside Corvane::Track finds the inner TrackEventType first, and this name and those below
// are not in it. There it has to be written ::TrackEventType::AppOpen, with the leading colons.
EVENT_NAME(AppOpen);
EVENT_NAME(RemoteConfigFetchDone);
EVENT_NAME(LevelUp);
EVENT_NAME(LevelStart);
EVENT_NAME(LevelFinish);
EVENT_NAME(LevelQuit);
EVENT_NAME(IAPBuySucc);
EVENT_NAME(IAPReceipt);
EVENT_NAME(IAPSubscriptionExpired);
EVENT_NAME(Hint);
EVENT_NAME(SuperHint);
EVENT_NAME(DCPlayExpire);
EVENT_NAME(Ticket);
EVENT_NAME(DrawCards);
EVENT_NAME(PlayerInit);
EVENT_NAME(DailyReward);
EVENT_NAME(ChapterReward);
EVENT_NAME(RewardedAdReward);
EVENT_NAME(RateReward);
EVENT_NAME(DCReward);
EVENT_NAME(CoinReward);
EVENT_NAME(ButterflyReward);
EVENT_NAME(MembershipDailyReward);
EVENT_NAME(MembershipFirst);
EVENT_NAME(ATTReward);
EVENT_NAME(WeekendActivityStageReward);
EVENT_NAME(WeekendActivityRankReward);
EVENT_NAME(LuckySpinReward);
EVENT_NAME(UpdateVersionReward);
EVENT_NAME(MidWeekActivityStageReward);
EVENT_NAME(WeekendActivitySpinReward);
EVENT_NAME(DailyTaskReward);
EVENT_NAME(AchievementReward);
EVENT_NAME(BattlePassReward);
EVENT_NAME(MoveSelect);
EVENT_NAME(FillInLetter);
EVENT_NAME(FallbackLetter);
EVENT_NAME(WrongWord);
EVENT_NAME(RightWord);
EVENT_NAME(SetBought);
EVENT_NAME(SetRemoveAd);
EVENT_NAME(SetRated);
EVENT_NAME(SetNotification);
// AddCashTrackEvent has a member of the same name; the namespace keeps the two apart.
EVENT_NAME(AddCash);
EVENT_NAME(SubCash);
EVENT_NAME(AddHint);
EVENT_NAME(SubHint);
EVENT_NAME(AddSuperHint);
EVENT_NAME(SubSuperHint);
// The bus matches names whole, so a listener to this one does not hear RemoteConfigFetchDone.
EVENT_NAME(RemoteConfigFetch);
EVENT_NAME(OpenShopUI);
EVENT_NAME(CloseShopUI);
EVENT_NAME(ClickShopItem);
EVENT_NAME(OpenLimitedSaleUI);
EVENT_NAME(CloseLimitedSaleUI);
EVENT_NAME(ClickLimitedSaleItem);
EVENT_NAME(OpenRemoveAdUI);
EVENT_NAME(CloseRemoveAdUI);
EVENT_NAME(ClickRemoveAdItem);
EVENT_NAME(OpenMembershipUI);
EVENT_NAME(CloseMembershipUI);
EVENT_NAME(ClickMembershipItem);
EVENT_NAME(OpenSimpleShopUI);
EVENT_NAME(CloseSimpleShopUI);
EVENT_NAME(ClickSimpleShopItem);
EVENT_NAME(OpenLuckySpinLimitedSaleUI);
EVENT_NAME(CloseLuckySpinLimitedSaleUI);
EVENT_NAME(ClickLuckySpinLimitedSaleItem);
EVENT_NAME(LuckySpinButtonAppear);
EVENT_NAME(LuckySpinButtonClick);
EVENT_NAME(LuckySpinStop);
EVENT_NAME(LuckySpinCoinOpen);
EVENT_NAME(LuckySpinCoinRVClick);
EVENT_NAME(LuckySpinItemOpen);
EVENT_NAME(LuckySpinItemRVClick);
EVENT_NAME(WeekendActivitySpinCoinOpen);
EVENT_NAME(WeekendActivitySpinCoinRVClick);
EVENT_NAME(DCNewFeatureOpen);
EVENT_NAME(DCNewFeatureClick);
EVENT_NAME(DCRemindOpen);
EVENT_NAME(DCRemindClick);
EVENT_NAME(DCMainButtonClick);
EVENT_NAME(DailyRewardOpen);
EVENT_NAME(DailyRewardRVClick);
EVENT_NAME(InterstitialAd);
EVENT_NAME(RewardedAd);
EVENT_NAME(AdImpressionData);
EVENT_NAME(WeekendActivityStart);
EVENT_NAME(WeekendActivityFinish);
EVENT_NAME(MidWeekActivityStart);
EVENT_NAME(MidWeekActivityFinish);
EVENT_NAME(ConversionData);
// This is the name given to TaskMedalTrackEvent, which has no member to hold a number.
EVENT_NAME(TaskMedalNum);
EVENT_NAME(TaskComboScore);
EVENT_NAME(TaskComplete);
EVENT_NAME(DailyTaskComplete);
EVENT_NAME(CollectCard);
EVENT_NAME(BattlePassBuy);
EVENT_NAME(BattlePassUnlock);
EVENT_NAME(SyncSave);
EVENT_NAME(SyncLoad);
EVENT_NAME(WordDayLevelStart);
// New names must be added above the closing brace, because the macro is undefined right after it
// and is not available to the files that include this one.
EVENT_NAME(WordDayLevelFinish);
}  // namespace TrackEventType

#undef EVENT_NAME
