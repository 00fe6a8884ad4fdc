/*
 * Reports changes to the player's balances and settings, one small record per change. The records
 * only tell of a change: they hold no running balance and alter none. Each is fired in one
 * expression, such as SubCashTrackEvent{.SubCash = 20}.Trigger(), and its listeners have run by
 * the time that returns.
 */
#pragma once

#include "track/TrackEvent.h"

// The events of the player's balances, flags and one-time rewards.

struct PlayerInitTrackEvent : TrackRecord<PlayerInitTrackEvent> {
  int RewardCash = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
};

struct AddCashTrackEvent : TrackRecord<AddCashTrackEvent> {
  int AddCash = 0;
};

struct SubCashTrackEvent : TrackRecord<SubCashTrackEvent> {
  int SubCash = 0;
};

struct AddHintTrackEvent : TrackRecord<AddHintTrackEvent> {
  int AddHint = 0;
};

struct SubHintTrackEvent : TrackRecord<SubHintTrackEvent> {
  int SubHint = 0;
};

struct AddSuperHintTrackEvent : TrackRecord<AddSuperHintTrackEvent> {
  int AddSuperHint = 0;
};

struct SubSuperHintTrackEvent : TrackRecord<SubSuperHintTrackEvent> {
  int SubSuperHint = 0;
};

struct SetBoughtTrackEvent : TrackRecord<SetBoughtTrackEvent> {
  // Left unset, the flag reports false, just like one that was really switched off, so pass it
  // explicitly.
  bool IsBought = false;
};

struct SetRemoveAdTrackEvent : TrackRecord<SetRemoveAdTrackEvent> {
  bool IsRemoveAd = false;
};

struct SetRatedTrackEvent : TrackRecord<SetRatedTrackEvent> {
  bool IsRated = false;
};

struct SetNotificationTrackEvent : TrackRecord<SetNotificationTrackEvent> {
  bool IsNotification = false;
};

struct RateRewardTrackEvent : TrackRecord<RateRewardTrackEvent> {
  int Level = 0;  // The last level completed.
  int RewardCash = 0;
};

struct UpdateVersionRewardTrackEvent : TrackRecord<UpdateVersionRewardTrackEvent> {
  int RewardCash = 0;
};

struct ATTRewardTrackEvent : TrackRecord<ATTRewardTrackEvent> {
  int RewardCash = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
};
