#pragma once

#include "play/Logic.h"
#include "progression/cards/CardData.h"
#include "progression/cards/CardEffectType.h"

// The sources of cards, the state of the collection, and the privileges of its complete sets.
class CardMngLogic : public Logic<CardMngLogic> {
 public:
  using Cards = std::vector<CardItemData>;

  // Sets from here on come from events, not from packs.
  static constexpr int FirstEventSet = 100;

  void Init();

  // ---- Sources: each adds the new cards, credits the duplicates' shards and answers what to reveal ----

  Cards GetChapterCards();
  Cards GetDcCards();
  Cards GetWeemendActivityCards(int league);
  Cards GetRandomPacCards();
  // The pool of one draw, less the cards already in the pack. Changes nothing.
  Cards GetRandomCardList(const Cards& blackCardItemDatas) const;

  // ---- The collection ----

  // In table order, owned or not. They are copies, with the owned cards' marks.
  Cards GetCardsElementsByGroupID(int groupid) const;
  Cards GetCardsElementsByFromID(int from) const;
  Cards GetCardsElementsByEffectType(CardEffectType effecttype) const;
  // The row that gives a set its title and privilege. Throws for an unknown set.
  const CardsElement& FirstCardOf(int groupid) const;

  // The sets begun, the latest first; and the complete ones among them.
  std::vector<int> GetOpenCardGroupList() const;
  std::vector<int> GetOpenCardGroupEffectList() const;
  std::vector<Cards> GetAllShowCardList() const;

  int GetProgressByGroupID(int groupid) const;
  int GetMaxCountByGroupID(int groupid) const;
  bool CheckCardGroupIsOver(int groupid) const;
  bool CheckCardGroupHaveNewByGroupID(int groupid) const;
  bool CheckHaveNewCard() const;
  // Despite its name, whether the card is owned.
  bool CheckThisCardIsLock(int cardid) const { return CardData::Get().IsHaveThisCard(cardid); }
  bool CheckCardBtnGuideCanShow() const;
  bool CheckCardTatterGuideCanShow() const;

  // ---- Privileges ----

  bool CheckCardEffectIsOpenLock(CardEffectType type) const;

  bool CheckCanContinue() const;
  bool CheckCanOpenExtraDailyTask() const;

  bool CheckCan3timeOnce() const;
  void UseOnceHint();
  bool CheckHintThisTimeCanFree() const;
  bool HintCashIsLower() const;
  int BackHintCash(int hintCash) const;
  // The discount, whether or not it has been earned.
  int GetHintCashLower() const;

  bool CheckSuperHineCan3timeOnce() const;
  void UseSuperHineOnceHint();
  bool CheckSuperHintThisTimeCanFree() const;
  bool SuperHintCashIsLower() const;
  int BackSuperHintCash(int hintCash) const;
  int GetSuperHintCashLower() const;
  bool CheckCanTsMoreWord() const;
  bool CheckSuperHintMoreNumPlus() const;
  // The letters that one super hint reveals.
  int BackSuperHintTsNum() const;
  // Whether the card is of any set but the first that adds such a letter.
  bool GetOpenSuperHintOpenIndex(const CardItemData& data) const;

  // Each Back... answers the reward with its boost, and puts the boost's percentage or amount, 0 until it is
  // earned, in `effectNum`.
  bool CheckDailyTaskMoreReward() const;
  int BackDailyTaskReward(int reward, int* effectNum = nullptr) const;
  bool AchievementMoreReward() const;
  int BackAchievementReward(int reward, int* effectNum = nullptr) const;
  bool CheckRvMoreReward() const;
  int BackRvReward(int reward, int* effectNum = nullptr) const;
  bool CheckShopItemMoreReward() const;
  int BackShopItemReward(int reward, int* effectNum = nullptr) const;
  bool CheckGoldLevelMoreCash() const;
  int BackGoldLevelReward(int reward, int* effectNum = nullptr) const;
  bool CheckButterFlyMoreCash() const;
  int BackButterFlyReward(int reward, int* effectNum = nullptr) const;

 private:
  // Switches on the privilege that the latest card may have completed.
  void GetOneCard();
};
