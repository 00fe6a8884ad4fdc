/*
 * Decides from saved data whether a guide is still due. The first-levels guide keeps a single step
 * number, while the others keep a flag that turns true once they have been shown, so their checks
 * return the opposite of the flag. Two of the race guides have separate flags for the badge and
 * combo races, chosen by the race's current type.
 */
#include "progression/tutorial/TutorialRules.h"

#include "data/save/OtherData.h"
#include "live/race/WeekendActivityData.h"
#include "progression/tutorial/FirstLevelsStep.h"

namespace {

// Returns a reference, so that the check and the setter work on the same saved flag. A type other
// than Badge uses the combo flag.
bool& GetLetterFlag() {
  WeekendActivityData& race = WeekendActivityData::Get();
  return race.Type == WeekendActivityType::Badge ? race.GuideMedalGetLetter : race.GuideComboGetLetter;
}

bool& CheckRankFlag() {
  WeekendActivityData& race = WeekendActivityData::Get();
  return race.Type == WeekendActivityType::Badge ? race.GuideMedalCheckRank : race.GuideComboCheckRank;
}

}  // namespace

namespace GameLogic {

bool CheckGuideCanShow(int level) {
  using enum FirstLevelsStep;
  const auto step = static_cast<FirstLevelsStep>(OtherData::Get().GuideIndex);
  switch (level) {
    // Relies on the order of the enum: each step placed before LetterCount belongs to level 1.
    case 1: return step < LetterCount;
    case 2: return step == LetterCount || step == FreeChoice;
    case 3: return step == Hint;
    // An exact match: a player whose saved step is still Hint gets nothing on level 4, which waits
    // for SuperHint.
    case 4: return step == SuperHint;
    default: return false;
  }
}

bool CheckButterFlyGuideCanshow() { return !OtherData::Get().ButterFlyGuideIsShow; }
bool CheckGoldLevelGuideCanshow() { return !OtherData::Get().GoldLevelGuideIsShow; }
bool CheckBoardGuideCanshow() { return !OtherData::Get().BoardGuideIsShow; }
bool CheckTwoBoardGuideIsShow() { return !OtherData::Get().TwoBoardGuideIsShow; }

bool CheckGuideChangeNickNameCanShow() { return !WeekendActivityData::Get().GuideChangeNickName; }
bool CheckGuideHonorCanShow() { return !WeekendActivityData::Get().GuideHonor; }
bool CheckGuideLegausCanShow() { return !WeekendActivityData::Get().GuideLegaus; }
bool CheckGuideGetProgressRewardCanShow() { return !WeekendActivityData::Get().GuideGetProgressReward; }

bool CheckGuideMedalGameUICanShow() { return !GetLetterFlag(); }
bool CheckGuideMedalSettlementCanShow() { return !CheckRankFlag(); }

void SetGuideMedalGameUIData(bool isshow) {
  // Writes the flag of the race type set at this moment, so call it before the type changes.
  // Passing true makes the matching check answer false.
  GetLetterFlag() = isshow;
  WeekendActivityData::Get().Save();
}

void SetGuideMedalSettlementData(bool isshow) {
  CheckRankFlag() = isshow;
  WeekendActivityData::Get().Save();
}

}  // namespace GameLogic
