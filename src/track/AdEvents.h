/*
 * Declares the records that report interstitials, rewarded videos, banners and cross-promotion. A
 * caller fills in the fields and calls Trigger, which TrackRecord supplies by casting itself to
 * the type named in its template argument; that argument must therefore be the struct itself.
 */
#pragma once

#include "platform/ImpressionData.h"
#include "track/TrackEvent.h"

// The events of ads and cross-promotion. Times are in milliseconds since 1970 UTC.

enum class InterstitialNotShowReason { None, Level, Interval, Remove, NoFill };

// Says where a rewarded video was offered. ShopModule, for one, sets CloseIAPShop on the video
// that it starts when the shop closes.
enum class RewardedAdFrom {
  LevelClear,
  ChapterClear,
  DCClear,
  GameButton,
  SuperGameButton,
  CloseIAPShop,
  LuckySpinItem,
  LuckySpinCoin,
  WeekendLuckySpin,
  WeekendLuckySpinCoin,
  DailyRewardDouble,
  Achievement,
  DailyTask
};

// After every attempt, shown or not.
struct InterstitialAdTrackEvent : TrackRecord<InterstitialAdTrackEvent> {
  bool IsShow = false;
  // Braces give None, the first value.
  InterstitialNotShowReason NotShowReason{};
  int64_t ShowTime = 0;
};

struct RewardedAdTrackEvent : TrackRecord<RewardedAdTrackEvent> {
  int64_t ShowTime = 0;
  int64_t earnedRewardTime = 0;  // 0 when no reward was earned.
};

// A doubling reports the extra amount only.
struct RewardedAdRewardTrackEvent : TrackRecord<RewardedAdRewardTrackEvent> {
  // Starts as LevelClear, the first value, so a sender that leaves it unset reports that place.
  RewardedAdFrom From{};
  int RewardCash = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
};

struct AdImpressionDataTrackEvent : TrackRecord<AdImpressionDataTrackEvent> {
  platform::ImpressionData Data{};
};

// The core banner manager's own record.
namespace Corvane::Track {

// Lives in the core namespace; the using declaration below lets callers name it without the
// prefix.
struct BannerAdTrackEvent : TrackRecord<BannerAdTrackEvent> {
  std::string AdUnitId;
  std::string LevelName;
};

}  // namespace Corvane::Track

using Corvane::Track::BannerAdTrackEvent;

struct CrossPromotionUpdateServerInfoFinishedTrackEvent
    : TrackRecord<CrossPromotionUpdateServerInfoFinishedTrackEvent> {};

struct CrossPromotionMainImpressionTrackEvent : TrackRecord<CrossPromotionMainImpressionTrackEvent> {
  std::string AppName;
  std::string AdName;
};

struct CrossPromotionMainClickTrackEvent : TrackRecord<CrossPromotionMainClickTrackEvent> {
  std::string AppName;
  std::string AdName;
};

// One event carries several apps, with their names in lists, while the matching click event names
// a single app and its position.
struct CrossPromotionClearImpressionTrackEvent : TrackRecord<CrossPromotionClearImpressionTrackEvent> {
  std::vector<std::string> AppNames;
  std::vector<std::string> AdNames;
};

struct CrossPromotionClearClickTrackEvent : TrackRecord<CrossPromotionClearClickTrackEvent> {
  std::string AppName;
  std::string AdName;
  int AdPos = 0;
};
