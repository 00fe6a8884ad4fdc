/*
 * Ties the records of a level in play to their event names and members, from the start through
 * hints and letters to the rewards. A field added to a struct must be added to its list here too,
 * or it is left undescribed.
 */
#include "track/LevelEvents.h"

#include "track/DefineRecord.h"

DEFINE_RECORD(LevelStartTrackEvent, LevelStart, YmdDate, Step, IsToday);
DEFINE_RECORD(LevelFinishTrackEvent, LevelFinish, IsNoError, YmdDate, Step, IsToday, WeekendActivityType,
              League, Times, Score, TotalScore, RewardStage);
DEFINE_RECORD(LevelUpTrackEvent, LevelUp);
DEFINE_RECORD(LevelQuitTrackEvent, LevelQuit);
DEFINE_RECORD(HintTrackEvent, Hint, CostCash, IsUseCash, HintLetter, Pos, FallbackLetter, SelectedWord,
              OtherWord);
DEFINE_RECORD(SuperHintTrackEvent, SuperHint, CostCash, IsUseCash, HintLetters, Poses);
DEFINE_RECORD(MoveSelectTrackEvent, MoveSelect, FromPos, ToPos, SelectedWord, OtherWord);
// The first FillInLetter is the event's name and the second is the member; FallbackLetter,
// WrongWord and RightWord below repeat in the same way.
DEFINE_RECORD(FillInLetterTrackEvent, FillInLetter, FillInLetter, Pos, FallbackLetter, SelectedWord,
              OtherWord);
DEFINE_RECORD(FallbackLetterTrackEvent, FallbackLetter, FallbackLetter, Pos, SelectedWord, OtherWord);
DEFINE_RECORD(WrongWordTrackEvent, WrongWord, RightWord, WrongWord, ActiveIdxes);
DEFINE_RECORD(RightWordTrackEvent, RightWord, RightWord);
DEFINE_RECORD(TaskComboScoreTrackEvent, TaskComboScore, ComboNum);
DEFINE_RECORD(CoinRewardTrackEvent, CoinReward, RewardCash);
DEFINE_RECORD(ButterflyRewardTrackEvent, ButterflyReward, RewardCash);
DEFINE_RECORD(ChapterRewardTrackEvent, ChapterReward, Chapter, RewardCash);
