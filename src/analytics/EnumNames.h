/*
 * Gives the trackers a text for an enumerator, so that reports carry names instead of bare
 * numbers. The macros register the enumerators with Boost.Describe, and NameOf looks a value up
 * among them; its constraint turns away an enum that has not been registered. The names are part
 * of what the services receive, so renaming an enumerator here also changes the reported text. For
 * example, NameOf(PuzzleType::DC) gives "DC".
 */
#pragma once

#include "analytics/TrackHelper.h"
#include "track/AdEvents.h"
#include "track/AppEvents.h"
#include "track/LiveEvents.h"
#include "track/ProgressionEvents.h"
#include "track/RaceEvents.h"
#include "track/ShopEvents.h"

// The services get enumerators by name.
BOOST_DESCRIBE_ENUM(PuzzleType, Regular, DC)
BOOST_DESCRIBE_ENUM(LevelKind, Regular, DC, None)
BOOST_DESCRIBE_ENUM(ItemKind, Hint, SuperHint, WeekendLuckySpinTicket)
BOOST_DESCRIBE_ENUM(SocialType, None, Facebook, Apple)
BOOST_DESCRIBE_ENUM(WeekendActivityType, None, Badge, PraiseCombo)
BOOST_DESCRIBE_ENUM(WeekendActivityLeagueChange, Up, NoChange, Down)
BOOST_DESCRIBE_ENUM(MidWeekActivityType, None, FlowerArrangement, Cake)
BOOST_DESCRIBE_ENUM(BattlePassBuyUIFrom, BattlePassUI, Pop, ShopUI, SimpleShopUI)
BOOST_DESCRIBE_ENUM(LuckySpinLevelWrongType, Consequent, Total)
BOOST_DESCRIBE_ENUM(InterstitialNotShowReason, None, Level, Interval, Remove, NoFill)
BOOST_DESCRIBE_ENUM(RewardedAdFrom, LevelClear, ChapterClear, DCClear, GameButton, SuperGameButton,
                    CloseIAPShop, LuckySpinItem, LuckySpinCoin, WeekendLuckySpin, WeekendLuckySpinCoin,
                    DailyRewardDouble, Achievement, DailyTask)
BOOST_DESCRIBE_ENUM(OpenShopUIFrom, HintWithoutCash, MainButton, GameButton, CalButton, PlayExpireWithoutCash,
                    RemoveAdUI, SimpleShopUI, DrawCards)
BOOST_DESCRIBE_ENUM(OpenSimpleShopUIFrom, HintWithoutCash, MainButton, GameButton, CalButton,
                    PlayExpireWithoutCash, DrawCards)
BOOST_DESCRIBE_ENUM(OpenLimitedSaleUIFrom, FirstPop, MainButton, GameButton, WeekendActivitySpinTicket)
BOOST_DESCRIBE_ENUM(OpenRemoveAdUIFrom, Pop)
BOOST_DESCRIBE_ENUM(OpenMembershipUIFrom, Pop, ShopUI, SimpleShopUI, DailyBonusUI, MembershipExpireUI)
BOOST_DESCRIBE_ENUM(OpenLuckySpinLimitedSaleUIFrom, Pop)
BOOST_DESCRIBE_ENUM(AchievementType, BeatLevel, UseCash, GetCash, BeatDCLevel, CollectWord, UseBoost, Good,
                    Great, Amazing, Awesome, Excellent, Wonderful, Spectacular, LevelNoError, Medal,
                    WeekendActivityTopThree, LeagueIndex, CollectCard, FinishMission, UseSuperHint, WatchRV)

// Its number, for a value that has no name.
template <class Enum>
  requires boost::describe::has_describe_enumerators<Enum>::value
std::string NameOf(Enum value) {
  // The null default marks a value that is not in the list, such as an enumerator that was added
  // to its enum but not to the macro above.
  const char* name = boost::describe::enum_to_string(value, nullptr);
  // The cast is needed because a scoped enum does not convert to a number by itself; an unlisted
  // value of 7 gives "7".
  return name ? name : std::to_string(static_cast<int>(value));
}
