/*
 * Plain aggregates that carry the facts of one event each from the feature that fires it to the
 * log and the listeners. A caller fills one with designated initializers and calls Trigger on it
 * in the same expression, so the members must be named in the order they are declared here. A
 * member that is not named keeps its default, which is reported like a real value. A new member
 * also needs a place in its DEFINE_RECORD line to be logged.
 */
#pragma once

#include "track/TrackEvent.h"

// The events of the live features other than the race. A LeftTime is in seconds.

enum class MidWeekActivityType { None, FlowerArrangement, Cake };

// BattlePassUI is the first value, so it is what an unset BattlePassBuyUI reports.
enum class BattlePassBuyUIFrom { BattlePassUI, Pop, ShopUI, SimpleShopUI };

enum class LuckySpinLevelWrongType { Consequent, Total };

// The member's type is written with a leading :: because the member has the same name and hides
// the enum inside the struct.
struct MidWeekActivityStartTrackEvent : TrackRecord<MidWeekActivityStartTrackEvent> {
  ::MidWeekActivityType MidWeekActivityType{};
  std::string StartYmdDate;
};

struct MidWeekActivityStageRewardTrackEvent : TrackRecord<MidWeekActivityStageRewardTrackEvent> {
  int RewardCash = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
  int TicketNum = 0;
  int Stage = 0;  // From 0.
};

struct MidWeekActivityFinishTrackEvent : TrackRecord<MidWeekActivityFinishTrackEvent> {
  ::MidWeekActivityType MidWeekActivityType{};
  std::string StartYmdDate;  // A full date and time, despite its name.
  int Score = 0;
  // The default 0 means the first stage, so a finish without any stage must pass -1 itself.
  int RewardStage = 0;  // From 0; -1 for none.
  int LevelNum = 0;
};

struct BattlePassBuyTrackEvent : TrackRecord<BattlePassBuyTrackEvent> {
  int BattlePassId = 0;
  int BattlePassStage = 0;
  BattlePassBuyUIFrom BattlePassBuyUI{};
  // An hour left is 3600.
  int LeftTime = 0;
};

struct BattlePassUnlockTrackEvent : TrackRecord<BattlePassUnlockTrackEvent> {
  int BattlePassId = 0;
  int BattlePassStage = 0;
  int LeftTime = 0;
};

struct BattlePassRewardTrackEvent : TrackRecord<BattlePassRewardTrackEvent> {
  int RewardCash = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
  int BattlePassId = 0;
  int BattlePassStage = 0;
  bool IsFree = false;
  // Left unset, it marks the record as a stage's reward, so a chest has to pass its number.
  int ChestNum = 0;  // 0 for a stage's reward.
  int LeftTime = 0;
};

struct DailyRewardOpenTrackEvent : TrackRecord<DailyRewardOpenTrackEvent> {
  bool IsHaveRVDoubleButton = false;
  int DailyBonusId = 0;
};

struct DailyRewardTrackEvent : TrackRecord<DailyRewardTrackEvent> {
  std::string YmdDate;
  int RewardCash = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
};

struct DailyRewardRVClickTrackEvent : TrackRecord<DailyRewardRVClickTrackEvent> {};

struct DCPlayExpireEvent : TrackRecord<DCPlayExpireEvent> {
  int CostCash = 0;
  std::string YmdDate;
};

struct DCRewardTrackEvent : TrackRecord<DCRewardTrackEvent> {
  // It is text because the underscore and the part after it would not fit in a plain number.
  std::string MonthIdx;  // Such as "202403_1".
  int RewardCash = 0;
};

struct DCNewFeatureOpenTrackEvent : TrackRecord<DCNewFeatureOpenTrackEvent> {};
struct DCNewFeatureClickTrackEvent : TrackRecord<DCNewFeatureClickTrackEvent> {};
struct DCRemindOpenTrackEvent : TrackRecord<DCRemindOpenTrackEvent> {};
struct DCRemindClickTrackEvent : TrackRecord<DCRemindClickTrackEvent> {};
struct DCMainButtonClickTrackEvent : TrackRecord<DCMainButtonClickTrackEvent> {};

struct WordDayLevelStartTrackEvent : TrackRecord<WordDayLevelStartTrackEvent> {
  int WordDayLevelId = 0;
  std::string YmdDate;
};

struct WordDayLevelFinishTrackEvent : TrackRecord<WordDayLevelFinishTrackEvent> {
  int WordDayLevelId = 0;
  std::string YmdDate;
  bool IsSucc = false;
  // A level won at the first step gives 1, so 0 does not stand for a quick win; it goes with
  // IsSucc being false.
  int StepNum = 0;  // From 1; 0 when lost.
};

struct LuckySpinButtonAppearTrackEvent : TrackRecord<LuckySpinButtonAppearTrackEvent> {
  // Consequent unless set, as it is the first value of the enum.
  LuckySpinLevelWrongType WrongType{};
  bool IsButtonDisappear = false;
};

struct LuckySpinItemOpenTrackEvent : TrackRecord<LuckySpinItemOpenTrackEvent> {
  int LuckySpinId = 0;
  // The two flags are independent, and both report false when left unset.
  bool IsHint = false;
  bool IsSuperHint = false;
};

struct LuckySpinCoinOpenTrackEvent : TrackRecord<LuckySpinCoinOpenTrackEvent> {
  int LuckySpinId = 0;
  int RewardCash = 0;
  int RVMultiple = 0;
};

struct LuckySpinRewardTrackEvent : TrackRecord<LuckySpinRewardTrackEvent> {
  int RewardCash = 0;
};

struct LuckySpinButtonClickTrackEvent : TrackRecord<LuckySpinButtonClickTrackEvent> {};
struct LuckySpinStopTrackEvent : TrackRecord<LuckySpinStopTrackEvent> {};
struct LuckySpinItemRVClickTrackEvent : TrackRecord<LuckySpinItemRVClickTrackEvent> {};
struct LuckySpinCoinRVClickTrackEvent : TrackRecord<LuckySpinCoinRVClickTrackEvent> {};
