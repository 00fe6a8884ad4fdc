/*
 * Names the balance, flag and reward records and lists what each one logs. Listeners are found by
 * that name, so changing one here cuts off those that still use the old one.
 */
#include "track/PlayerEvents.h"

#include "track/DefineRecord.h"

DEFINE_RECORD(PlayerInitTrackEvent, PlayerInit, RewardCash, HintNum, SuperHintNum);
// The first AddCash is the event's name, the second the record's member.
DEFINE_RECORD(AddCashTrackEvent, AddCash, AddCash);
DEFINE_RECORD(SubCashTrackEvent, SubCash, SubCash);
DEFINE_RECORD(AddHintTrackEvent, AddHint, AddHint);
DEFINE_RECORD(SubHintTrackEvent, SubHint, SubHint);
DEFINE_RECORD(AddSuperHintTrackEvent, AddSuperHint, AddSuperHint);
DEFINE_RECORD(SubSuperHintTrackEvent, SubSuperHint, SubSuperHint);
DEFINE_RECORD(SetBoughtTrackEvent, SetBought, IsBought);
DEFINE_RECORD(SetRemoveAdTrackEvent, SetRemoveAd, IsRemoveAd);
DEFINE_RECORD(SetRatedTrackEvent, SetRated, IsRated);
DEFINE_RECORD(SetNotificationTrackEvent, SetNotification, IsNotification);
DEFINE_RECORD(RateRewardTrackEvent, RateReward, Level, RewardCash);
DEFINE_RECORD(UpdateVersionRewardTrackEvent, UpdateVersionReward, RewardCash);
DEFINE_RECORD(ATTRewardTrackEvent, ATTReward, RewardCash, HintNum, SuperHintNum);
