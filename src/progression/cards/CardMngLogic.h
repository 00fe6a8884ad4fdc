#pragma once

#include "play/Logic.h"
#include "progression/cards/CardData.h"

// The sources of cards, and the privileges of their sets.
class CardMngLogic : public Logic<CardMngLogic> {
 public:
  void Init() {}                                                // TODO(cards)
  bool CheckHaveNewCard() { return false; }                     // TODO(cards)
  bool CheckCanContinue() { return false; }                     // TODO(cards)
  bool CheckCan3timeOnce() { return false; }                    // TODO(cards)
  bool CheckSuperHineCan3timeOnce() { return false; }           // TODO(cards)
  bool CheckHintThisTimeCanFree() { return false; }             // TODO(cards)
  bool CheckSuperHintThisTimeCanFree() { return false; }        // TODO(cards)
  bool CheckRvMoreReward() { return false; }                    // TODO(cards)
  bool CheckButterFlyMoreCash() { return false; }               // TODO(cards)
  void UseOnceHint() {}                                         // TODO(cards)
  void UseSuperHineOnceHint() {}                                // TODO(cards)
  int BackHintCash(int cash) { return cash; }                   // TODO(cards)
  int BackSuperHintCash(int cash) { return cash; }              // TODO(cards)
  int BackSuperHintTsNum() { return 3; }                        // TODO(cards)
  int BackRvReward(int reward, int&) { return reward; }         // TODO(cards)
  int BackGoldLevelReward(int reward, int&) { return reward; }  // TODO(cards)
  int BackButterFlyReward(int reward, int&) { return reward; }  // TODO(cards)
  std::vector<CardItemData> GetChapterCards() { return {}; }    // TODO(cards)
};
