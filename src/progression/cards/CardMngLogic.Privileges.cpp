/*
 * Answers which card privileges are in force and what they change in prices, letters and rewards.
 * A privilege holds once every card carrying its effect is owned; this is worked out from the card
 * table and CardData at each call, so no flag needs to be kept in step. The Check methods give
 * that answer, and the Back methods go through EarnedNumber, which yields 0 until the set is
 * complete. Init must run before a collected card can reach GetOneCard, which announces a newly
 * completed effect to the parts that show it. The two free-use counters live in CardData and are
 * saved at each use.
 */
#include "progression/cards/CardMngLogic.h"

#include "core/GameEventManager.h"
#include "data/save/PlayerData.h"
#include "data/tables/CardTables.h"
#include "progression/goals/AchievementLogic.h"
#include "track/ProgressionEvents.h"
#include "track/TrackEventMng.h"

namespace {

using Effect = CardEffectType;

constexpr int PaidUsesPerFreeOne = 3;
constexpr int SuperHintLetters = 3;

Effect EffectOf(const CardsElement& row) { return static_cast<Effect>(row.GroupEffect); }

// Every row with this effect must be owned, and the first missing one ends the search. An effect
// that no row carries answers false, since hasCards stays false; without that flag an empty set
// would count as complete.
bool IsActive(Effect type) {
  bool hasCards = false;
  for (const CardsElement& row : GetTable<CardsTable>().GetAllElement()) {
    if (EffectOf(row) != type) continue;
    if (!CardData::Get().IsHaveThisCard(row.Id)) return false;
    hasCards = true;
  }
  return hasCards;
}

// Takes the number from the first row with the effect, so differing numbers on later rows have no
// influence. No ownership is checked here, which lets a price label show a discount before it is
// earned. An effect without rows gives 0.
int NumberOf(Effect type) {
  const auto& rows = GetTable<CardsTable>().GetAllElement();
  const auto first = std::ranges::find(rows, type, EffectOf);
  return first == rows.end() ? 0 : first->GroupEffectNum;
}

// The number only when the set is complete, else 0. `report` may be null; when given it is written
// in both cases, so the caller's variable needs no initial value.
int EarnedNumber(Effect type, int* report = nullptr) {
  const int number = IsActive(type) ? NumberOf(type) : 0;
  if (report) *report = number;
  return number;
}

// Single precision decides where the amount is cut, and so what is paid.
int PercentBoost(Effect type, int reward, int* report) {
  // The cast cuts the fraction of the boost, not of the sum: 15 percent on 50 gives 7.5, which is
  // cut to 7, and 57 is paid.
  return reward + static_cast<int>(EarnedNumber(type, report) / 100.f * static_cast<float>(reward));
}

// Here the table's number is an amount, not a percentage: 5 on a reward of 20 gives 25.
int FlatBoost(Effect type, int reward, int* report) { return reward + EarnedNumber(type, report); }

}  // namespace

void CardMngLogic::Init() {
  TrackEventMng::Instance().AddEventListener<CollectCardTrackEvent>(this, &CardMngLogic::GetOneCard,
                                                                    TrackPriority::High);
}

// Takes the last entry of the owned list as the card just collected, so new cards must be appended
// there before the event fires. An empty list, a card without a row or an unfinished set ends it
// quietly.
void CardMngLogic::GetOneCard() {
  const Cards& owned = CardData::Get().GetCardItemDataList;
  const CardsElement* row = owned.empty() ? nullptr : owned.back().GetCardsData();
  if (!row || !IsActive(EffectOf(*row))) return;

  // The hint and super hint effects send the current count unchanged; the event serves to make
  // listeners look again, not to report a gain.
  switch (EffectOf(*row)) {
    case Effect::NoBreakContinue: return GameEventManager::NewGetComboSaveEffect.Invoke();
    case Effect::Hint3timefreeonce:
    case Effect::UseHintCashLower:
      return GameEventManager::hintChangeAction.Invoke(PlayerData::Get().HintNum);
    case Effect::SuperHintMoreNum:
    case Effect::SuperHint3timeFreeonce:
    case Effect::SuperHintMoreNumPlus:
    case Effect::UseSuperHintCashLower:
      return GameEventManager::FireChangeAction.Invoke(PlayerData::Get().SuperHintNum);
    case Effect::OpenExtraDailyTask: return AchievementLogic::Instance().GenOneTask();
    case Effect::ButterFlyMoreReward: return GameEventManager::ButterFlyMoreRewardEffect.Invoke();
    default:
      // The other boosts are read when their rewards are paid.
      return;
  }
}

bool CardMngLogic::CheckCardEffectIsOpenLock(CardEffectType type) const { return IsActive(type); }
bool CardMngLogic::CheckCanContinue() const { return IsActive(Effect::NoBreakContinue); }
bool CardMngLogic::CheckCanOpenExtraDailyTask() const { return IsActive(Effect::OpenExtraDailyTask); }

bool CardMngLogic::CheckCan3timeOnce() const { return IsActive(Effect::Hint3timefreeonce); }
// Looks at the counter alone, not at the privilege, so it has to be asked together with
// CheckCan3timeOnce. Counts of 0 to 2 answer false, and 3 or more answers true.
bool CardMngLogic::CheckHintThisTimeCanFree() const {
  return CardData::Get().UseHintNum >= PaidUsesPerFreeOne;
}
bool CardMngLogic::HintCashIsLower() const { return IsActive(Effect::UseHintCashLower); }
// With a number of 20, a price of 50 becomes 30 once the set is complete and stays 50 before that.
int CardMngLogic::BackHintCash(int hintCash) const {
  return hintCash - EarnedNumber(Effect::UseHintCashLower);
}
int CardMngLogic::GetHintCashLower() const { return NumberOf(Effect::UseHintCashLower); }

// Adds one to the counter that CheckHintThisTimeCanFree reads, and saves at once so that the
// progress outlives the session.
void CardMngLogic::UseOnceHint() {
  ++CardData::Get().UseHintNum;
  CardData::Get().Save();
}

bool CardMngLogic::CheckSuperHineCan3timeOnce() const { return IsActive(Effect::SuperHint3timeFreeonce); }
bool CardMngLogic::SuperHintCashIsLower() const { return IsActive(Effect::UseSuperHintCashLower); }
int CardMngLogic::GetSuperHintCashLower() const { return NumberOf(Effect::UseSuperHintCashLower); }
bool CardMngLogic::CheckCanTsMoreWord() const { return IsActive(Effect::SuperHintMoreNum); }
bool CardMngLogic::CheckSuperHintMoreNumPlus() const { return IsActive(Effect::SuperHintMoreNumPlus); }

void CardMngLogic::UseSuperHineOnceHint() {
  ++CardData::Get().UseSuperHintNum;
  CardData::Get().Save();
}

// The same threshold as for plain hints, on a counter of its own, so uses of one kind do not bring
// the other closer to a free one.
bool CardMngLogic::CheckSuperHintThisTimeCanFree() const {
  return CardData::Get().UseSuperHintNum >= PaidUsesPerFreeOne;
}

int CardMngLogic::BackSuperHintCash(int hintCash) const {
  return hintCash - EarnedNumber(Effect::UseSuperHintCashLower);
}

// Each bool adds 0 or 1, so the result is 3, 4 or 5 letters. The two privileges count
// independently of each other.
int CardMngLogic::BackSuperHintTsNum() const {
  return SuperHintLetters + CheckCanTsMoreWord() + CheckSuperHintMoreNumPlus();
}

// A card without a table row also answers true.
bool CardMngLogic::GetOpenSuperHintOpenIndex(const CardItemData& data) const {
  const CardsElement* row = data.GetCardsData();
  return !row || EffectOf(*row) != Effect::SuperHintMoreNum;
}

bool CardMngLogic::CheckDailyTaskMoreReward() const { return IsActive(Effect::DailyTaskMoreReward); }
bool CardMngLogic::AchievementMoreReward() const { return IsActive(Effect::AchievementMoreReward); }
bool CardMngLogic::CheckRvMoreReward() const { return IsActive(Effect::RVMoarReward); }
bool CardMngLogic::CheckShopItemMoreReward() const { return IsActive(Effect::ShopCashMoreReward); }
bool CardMngLogic::CheckGoldLevelMoreCash() const { return IsActive(Effect::GoldLevelMoreReward); }
bool CardMngLogic::CheckButterFlyMoreCash() const { return IsActive(Effect::ButterFlyMoreReward); }

// This and the next three rewards grow by a percentage; the gold level and butterfly rewards
// further down grow by a fixed amount.
int CardMngLogic::BackDailyTaskReward(int reward, int* effectNum) const {
  return PercentBoost(Effect::DailyTaskMoreReward, reward, effectNum);
}

int CardMngLogic::BackAchievementReward(int reward, int* effectNum) const {
  return PercentBoost(Effect::AchievementMoreReward, reward, effectNum);
}

int CardMngLogic::BackRvReward(int reward, int* effectNum) const {
  return PercentBoost(Effect::RVMoarReward, reward, effectNum);
}

int CardMngLogic::BackShopItemReward(int reward, int* effectNum) const {
  return PercentBoost(Effect::ShopCashMoreReward, reward, effectNum);
}

int CardMngLogic::BackGoldLevelReward(int reward, int* effectNum) const {
  return FlatBoost(Effect::GoldLevelMoreReward, reward, effectNum);
}

int CardMngLogic::BackButterFlyReward(int reward, int* effectNum) const {
  return FlatBoost(Effect::ButterFlyMoreReward, reward, effectNum);
}
