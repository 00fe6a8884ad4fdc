/*
 * Ties each ad record to its event name and lists the members that describe it. The macro also
 * instantiates the record's Type and Trigger, so a new record needs a line here before callers can
 * link.
 */
#include "track/AdEvents.h"

#include "track/DefineRecord.h"

DEFINE_RECORD(InterstitialAdTrackEvent, InterstitialAd, IsShow, NotShowReason, ShowTime);
DEFINE_RECORD(RewardedAdTrackEvent, RewardedAd, ShowTime, earnedRewardTime);
DEFINE_RECORD(RewardedAdRewardTrackEvent, RewardedAdReward, From, RewardCash, HintNum, SuperHintNum);
DEFINE_RECORD(AdImpressionDataTrackEvent, AdImpressionData, Data);
// Boost.Describe needs the description in the struct's own namespace, hence the other macro.
DEFINE_RECORD_IN(Corvane::Track, BannerAdTrackEvent, BannerAd, AdUnitId, LevelName);
DEFINE_RECORD(CrossPromotionUpdateServerInfoFinishedTrackEvent, CrossPromotionUpdateServerInfoFinished);
DEFINE_RECORD(CrossPromotionMainImpressionTrackEvent, CrossPromotionMainImpression, AppName, AdName);
DEFINE_RECORD(CrossPromotionMainClickTrackEvent, CrossPromotionMainClick, AppName, AdName);
DEFINE_RECORD(CrossPromotionClearImpressionTrackEvent, CrossPromotionClearImpression, AppNames, AdNames);
DEFINE_RECORD(CrossPromotionClearClickTrackEvent, CrossPromotionClearClick, AppName, AdName, AdPos);
