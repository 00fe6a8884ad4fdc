/*
 * Gathers the tuning values by feature: constants fixed at build time, and functions for what can
 * change without a new build. Plain settings sit at the top and each feature has its own nested
 * namespace. Code that reads a constant and code that calls a function look alike apart from the
 * parentheses, but only the second can follow a remote change.
 */
#pragma once

#include "core/Prelude.h"
#include "core/RewardData.h"

enum class SaleOfferStrategy { RandomSmallPack, ConsideringHighestIAP, OnlySaleItem };
enum class SimplifiedIAPShopListStrategy { None, Current, Next };
enum class WeekendActivityStrategy { Close, Badge, PraiseCombo, InTurn };

// The member defaults are the values in use, since LevelDiffAutoAdaptor below is made without
// overriding any of them.
struct LevelDiffAutoAdaptorConfig {
  bool IsOpen = true;
  int DefaultLevelDiff = 0;
  int StartLevel = 200;
  int UpCheckLevelNum = 48;
  float UpHintNum = 6;
  float UpHintUsePerLevel = 0.3f;
  int DownCheckLevelNum = 8;
  float DownHintNum = 1.5f;
};

// The game's tuning. The functions read a remote value on every call. Intervals are in milliseconds.
namespace GameConfig {

// 24 * 60 * 60 * 1000. An int has room for 24 such days; 25 * OneDay would overflow.
inline constexpr int OneDay = 86'400'000;

inline constexpr int InitCash = 0;
inline constexpr int InitHintNum = 3;
inline constexpr int InitSuperHintNum = 3;
inline constexpr int MinChapterReward = 10;
inline constexpr int DrawCardCash = 240;
inline constexpr int UpdateVersionRewardCash = 100;
inline constexpr bool IsShowCardEffectWhenLock = false;
inline constexpr LevelDiffAutoAdaptorConfig LevelDiffAutoAdaptor;

inline constexpr bool OfferIsIncludeBeginnerInShop = true;
inline constexpr int OfferBeginner1Level = 20;
inline constexpr int OfferBeginner2Level = 99999;
inline constexpr auto OfferSaleOfferStrategy = SaleOfferStrategy::OnlySaleItem;
inline constexpr int OfferDuration = OneDay;
// The minimum and the maximum are equal, so the range between them is the single value
// 172,800,000.
inline constexpr int OfferCdTimeMin = 2 * OneDay;
inline constexpr int OfferCdTimeMax = 2 * OneDay;
// Inside GameConfig this constant hides the enum of the same name; the leading :: makes it plain
// that the type is meant.
inline constexpr auto SimplifiedIAPShopListStrategy = ::SimplifiedIAPShopListStrategy::Current;
inline constexpr int RemoveAdTipInterval = 3 * OneDay;
inline constexpr char NoAdName[] = "noAd2";

inline constexpr int TurnOnNotificationInterval = 3 * OneDay;
inline constexpr int TrackingPopLevel = 15;
// Counted in days, unlike TurnOnNotificationInterval above, so the two cannot be compared without
// converting.
inline constexpr int TrackingPopIntervalDay = 3;
// The size is part of the type, so a third reward needs the 2 changed as well. RewardData has to
// stay usable in constant expressions.
inline constexpr std::array<RewardData, 2> trackingRewardList{
    {{RewardType::Cash, 100}, {RewardType::Hint, 1}}};

int TableGroup();
int IapShopTableItemPriceGroup();
// This and SuperHintCash are above 0 whatever the remote value is, so callers may divide by them.
// The other amounts are passed on unchecked.
int HintCash();
int SuperHintCash();
bool IsEnterGameWhenFirstOpen();
int SaveLoadUnlockLevel();
// While it is empty there is no membership.
std::string SubscriptionName();

namespace Ad {
inline constexpr bool IsShowInterstitialAfterRV = true;

namespace Banner {
int Level();
}

namespace Interstitial {
// 30 seconds.
inline constexpr int Interval = 30'000;
int Level();
}  // namespace Interstitial

namespace RewardedVideo {
// From this level on, so many videos a day.
inline constexpr std::array<std::pair<int, int>, 3> LevelCountMap{{{6, 20}, {100, 30}, {5000, 50}}};
inline constexpr bool IsDailyRewardDouble = true;
inline constexpr int PaidUserCount = 3;
inline constexpr int CashAdjust = 0;
inline constexpr int GameAppearCashLimit = 300;
int GameCash();
int LevelClearCash();
int ChapterCash();
int DCCash();
}  // namespace RewardedVideo
}  // namespace Ad

namespace Rate {
// The size is deduced from the list, so a level can be added here without changing a count.
inline constexpr std::array PopLevels{11, 93, 301};
inline constexpr int Cash = 300;
}  // namespace Rate

namespace DailyBonus {
inline constexpr int FirstDayLevel = 14;
}

namespace DC {
// Stars in a month, and the coins that they earn.
inline constexpr std::array<std::pair<int, int>, 3> Star2Cash{{{5, 100}, {15, 300}, {31, 500}}};
inline constexpr int ExpireCash = 80;
inline constexpr int UnlockLevel = 23;
}  // namespace DC

namespace ButterflyLevel {
inline constexpr int BonusCash = 3;
}

namespace CoinLevel {
inline constexpr int BonusCash = 2;
inline constexpr int CoinNum = 5;
}  // namespace CoinLevel

namespace Membership {
inline constexpr int PopupFirstLevel = 50;
// Three days, 259,200,000 milliseconds.
inline constexpr int PopupInterval = 3 * OneDay;
inline constexpr int EveryDayCash = 150;
inline constexpr int FirstCash = 1000;
inline constexpr int FirstHintNum = 2;
inline constexpr int FirstSuperHintNum = 2;
}  // namespace Membership

namespace LuckySpin {
// Fixed at build time, whereas BattlePass::IsOpen is a function and can be switched remotely.
inline constexpr bool IsOpen = true;
inline constexpr bool IsRandomContent = false;
inline constexpr bool IsSpinDisappear = false;
inline constexpr bool IsDefaultPushSaleRule = true;
inline constexpr int Level = 50;
inline constexpr int FreePlayerRegularLevelPerDayNum = 10;
inline constexpr int FreePlayerDCLevelPerDayNum = 2;
inline constexpr int PaidPlayerPerDayNum = 1;
inline constexpr int IntervalLevelNum = 3;
inline constexpr float SingleHighestDollar = 28;
inline constexpr int ConsequentWrongNum = 3;
inline constexpr int TotalWrongNum = 5;
}  // namespace LuckySpin

namespace WeekendActivity {
// Not constexpr, unlike the other values here: it can be assigned at run time, and `inline` makes
// all files that include this header share the one variable.
inline WeekendActivityStrategy Strategy = WeekendActivityStrategy::InTurn;
inline constexpr bool IsWeekendSpinTicketInSale = true;
inline constexpr int AppearLevel = 18;
inline constexpr int OpenLevel = 30;
}  // namespace WeekendActivity

namespace MidWeekActivity {
// Both levels are the same here, while WeekendActivity leaves 12 levels between its two.
inline constexpr int AppearLevel = 30;
inline constexpr int OpenLevel = 30;
// In hours; multiply by 3,600,000 before comparing it with the millisecond intervals.
inline constexpr int DurationHour = 24;
}  // namespace MidWeekActivity

namespace BattlePass {
inline constexpr char GoldenTicket[] = "goldenTicket2";
// The pass levels after which the ticket is offered, each with the rewards that the offer shows.
inline constexpr std::array<std::pair<int, std::array<int, 4>>, 3> ShowRewardDic{
    {{6, {1, 7, 2, 3}}, {10, {9, 11, 1, 7}}, {13, {9, 11, 1, 7}}}};
inline constexpr int OpenLevel = 29;
inline constexpr int Durationtime = 15;
inline constexpr int Showtime = 3;
inline constexpr int CDtime = 15;
inline constexpr int Badgenum = 1;
bool IsOpen();
}  // namespace BattlePass

namespace CrossPromotion {
// An exception to reading on every call: the value is kept from the first call on.
int MainBlockStartLevel();
bool ClearIsOpen();
}  // namespace CrossPromotion

}  // namespace GameConfig
