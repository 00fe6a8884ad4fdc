/*
 * Fills, empties or resets the player's card, pass and weekend race records. The functions keep no
 * state of their own: they work on the shared records that Get() returns, and ClearCards,
 * SeedHonors and ResetRaceGuides save theirs after the last change. SeedHonors and ResetRaceGuides
 * form a pair, the second emptying what the first fills. AddWeekendPlayer leaves the local records
 * alone and sends scores to the server in tasks that run on after it returns.
 */
#include "devtools/Cheats.h"

#include "core/DateTimeUtil.h"
#include "core/Util.h"
#include "data/net/GameNetwork.h"
#include "data/tables/CardTables.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "live/race/WeekendActivityData.h"
#include "progression/cards/CardData.h"

namespace devtools::Cheats {
namespace {

constexpr int PlentyOfShards = 999999;
constexpr int Honors = 10;
constexpr int Tickets = 10;
constexpr int Leagues = 4;
constexpr int MedalRanks = 10;
constexpr int GroupSize = 50;
constexpr int HighestFakeScore = 199;

// The + 1 is for an upper bound that Range leaves out: UpTo(4) draws from 1 to 4.
int UpTo(int highest) { return Random::Range(1, highest + 1); }

HonorItemData RandomHonor(int worstRank, int daysAhead) {
  const int rank = UpTo(worstRank);
  return {.League = UpTo(Leagues), .Rank = rank, .GetTime = DateTimeUtil::Now().AddDays(daysAhead)};
}

// The id is taken by value, so that the task still owns it after the wait; a reference to the
// caller's temporary would dangle.
Task<> AddAndUpdateScore(int league, std::string playerId) {
  const auto result = co_await GameNetwork::UpdateScore(GameConfig::WeekendActivity::Strategy, playerId,
                                                        league, UpTo(HighestFakeScore));
  if (result) Log::Info("playerId:{} groupId:{} myRank:{}", playerId, result->groupId, result->myRank);
}

}  // namespace

void UnlockCards(const std::vector<int>& except) {
  CardData& cards = CardData::Get();
  for (const CardsElement& card : GetTable<CardsTable>().GetAllElement()) {
    // Cards already owned are passed over, so a second call adds no duplicates.
    if (!cards.IsHaveThisCard(card.Id) && std::ranges::count(except, card.Id) == 0)
      cards.AddCardItemData(card.Id, /*isNew=*/true);
  }
}

void ClearCards() {
  CardData& cards = CardData::Get();
  cards.ChapterGetNum = cards.ChapterGetIndex = 1;
  cards.CardTatterNum = PlentyOfShards;
  cards.GetCardItemDataList.clear();
  cards.Save();
}

void AddPassPoints(int points) {
  // The points must go in first, so that UpNowLevel sees the new total.
  BattlePassData::Get().GetBadgeNum += points;
  BattlePassLogic::Instance().UpNowLevel();
}

void SeedHonors() {
  WeekendActivityData& race = WeekendActivityData::Get();
  // Day runs from 0 to 9, which dates the ten honors from today to nine days ahead.
  for (int day = 0; day < Honors; ++day) race.AddHonorData(RandomHonor(MedalRanks, day), /*refresh=*/true);
  race.AddTicket(Tickets, /*refreshall=*/true);
  race.BestHonorData = RandomHonor(GroupSize, 0);
  race.Save();
}

void ResetRaceGuides() {
  WeekendActivityData& race = WeekendActivityData::Get();
  race.GuideChangeNickName = race.GuideGetProgressReward = race.GuideLegaus = false;
  race.GuideMedalCheckRank = race.GuideComboCheckRank = false;
  race.GuideComboGetLetter = race.GuideMedalGetLetter = false;
  race.BestHonorData.reset();
  race.HonorItemList.clear();
  // Takes back as many tickets as one SeedHonors hands out.
  race.UseTicket(Tickets);
  race.Save();
}

void AddWeekendPlayer(int league, int num) {
  try {
    for (int i = 0; i < num; ++i) AddAndUpdateScore(league, Util::GenUUID()).Detach();
  } catch (const Error& error) {
    Log::Error("GameNetwork-GetCurActivityInfo Error: {}", error.what());
  }
}

}  // namespace devtools::Cheats
