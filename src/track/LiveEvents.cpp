/*
 * Gives each live-feature record its event name and the members that go into its log, one
 * DEFINE_RECORD apiece. The header only declares Type and Trigger through TrackRecord, so a record
 * without a line here would compile but not link once it is fired. TrackEvent then logs the
 * payload and hands the record itself to the listeners of that name. A member left out of a list
 * therefore still reaches the listeners, but not the log.
 */
#include "track/LiveEvents.h"

#include "track/DefineRecord.h"

DEFINE_RECORD(MidWeekActivityStartTrackEvent, MidWeekActivityStart, MidWeekActivityType, StartYmdDate);
DEFINE_RECORD(MidWeekActivityStageRewardTrackEvent, MidWeekActivityStageReward, RewardCash, HintNum,
              SuperHintNum, TicketNum, Stage);
DEFINE_RECORD(MidWeekActivityFinishTrackEvent, MidWeekActivityFinish, MidWeekActivityType, StartYmdDate,
              Score, RewardStage, LevelNum);
DEFINE_RECORD(BattlePassBuyTrackEvent, BattlePassBuy, BattlePassId, BattlePassStage, BattlePassBuyUI,
              LeftTime);
DEFINE_RECORD(BattlePassUnlockTrackEvent, BattlePassUnlock, BattlePassId, BattlePassStage, LeftTime);
DEFINE_RECORD(BattlePassRewardTrackEvent, BattlePassReward, RewardCash, HintNum, SuperHintNum, BattlePassId,
              BattlePassStage, IsFree, ChestNum, LeftTime);
DEFINE_RECORD(DailyRewardOpenTrackEvent, DailyRewardOpen, IsHaveRVDoubleButton, DailyBonusId);
DEFINE_RECORD(DailyRewardTrackEvent, DailyReward, YmdDate, RewardCash, HintNum, SuperHintNum);
// There are no members to list, so the entry says only that the event took place.
DEFINE_RECORD(DailyRewardRVClickTrackEvent, DailyRewardRVClick);
// The class has no Track in its name, unlike its neighbours. The event name is still plain
// DCPlayExpire, and that is what a listener by name must use.
DEFINE_RECORD(DCPlayExpireEvent, DCPlayExpire, CostCash, YmdDate);
DEFINE_RECORD(DCRewardTrackEvent, DCReward, MonthIdx, RewardCash);
DEFINE_RECORD(DCNewFeatureOpenTrackEvent, DCNewFeatureOpen);
DEFINE_RECORD(DCNewFeatureClickTrackEvent, DCNewFeatureClick);
DEFINE_RECORD(DCRemindOpenTrackEvent, DCRemindOpen);
DEFINE_RECORD(DCRemindClickTrackEvent, DCRemindClick);
DEFINE_RECORD(DCMainButtonClickTrackEvent, DCMainButtonClick);
DEFINE_RECORD(WordDayLevelStartTrackEvent, WordDayLevelStart, WordDayLevelId, YmdDate);
DEFINE_RECORD(WordDayLevelFinishTrackEvent, WordDayLevelFinish, WordDayLevelId, YmdDate, IsSucc, StepNum);
DEFINE_RECORD(LuckySpinButtonAppearTrackEvent, LuckySpinButtonAppear, WrongType, IsButtonDisappear);
DEFINE_RECORD(LuckySpinItemOpenTrackEvent, LuckySpinItemOpen, LuckySpinId, IsHint, IsSuperHint);
DEFINE_RECORD(LuckySpinCoinOpenTrackEvent, LuckySpinCoinOpen, LuckySpinId, RewardCash, RVMultiple);
DEFINE_RECORD(LuckySpinRewardTrackEvent, LuckySpinReward, RewardCash);
DEFINE_RECORD(LuckySpinButtonClickTrackEvent, LuckySpinButtonClick);
DEFINE_RECORD(LuckySpinStopTrackEvent, LuckySpinStop);
DEFINE_RECORD(LuckySpinItemRVClickTrackEvent, LuckySpinItemRVClick);
DEFINE_RECORD(LuckySpinCoinRVClickTrackEvent, LuckySpinCoinRVClick);
