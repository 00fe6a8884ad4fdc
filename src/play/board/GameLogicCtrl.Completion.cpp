/*
 * Closes a finished level: its saved board is dropped, event points are paid, the result is
 * reported, and then either the daily challenge is marked done or the player moves on to the next
 * level. The amounts won stay in members and in BattleData instead of being returned. The
 * CountsFor checks decide which events a level feeds, and both the paying and the reporting go
 * through them.
 */
#include "play/board/GameLogicCtrl.h"

#include "core/GameConfig.h"
#include "core/GameEventManager.h"
#include "data/save/OtherData.h"
#include "data/tables/LevelTables.h"
#include "live/challenge/DCData.h"
#include "live/challenge/DCLevelArchive.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/midweek/MidWeekRules.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "live/race/RaceRules.h"
#include "live/race/RaceStage.h"
#include "live/race/WeekendActivityData.h"
#include "play/BattleData.h"
#include "play/PlayRules.h"
#include "play/chapters/ChooseCopyMoDule.h"
#include "play/settlement/SettlementModule.h"
#include "progression/cards/CardMngLogic.h"
#include "track/LevelEvents.h"

bool GameLogicCtrl::CountsForRace() const {
  return GameLogic::CheckActivityCanShow(Nowlevel) && CountsForEvents();
}

bool GameLogicCtrl::CountsForMidWeek() const {
  // The last stage no longer scores. If the stage count were 5, reward index 3 would still pass
  // and index 4 would not.
  return GameLogic::GetMindWeekIsPlaying(Nowlevel) && CountsForEvents() &&
         MidWeekActivityData::Get().MindWeekRewardIndex + 1 < GameLogic::MidWeekStageCount;
}

bool GameLogicCtrl::IsBadgeRace() { return WeekendActivityData::Get().Type == WeekendActivityType::Badge; }

// Runs while the last words are still being celebrated, so that quitting then loses nothing.
void GameLogicCtrl::CompleteLevel() {
  BattleData& battle = BattleData::Instance();
  ClearLevelArchive();
  StopMarker();
  // Taken before AdvancePlayer, which may add a chapter reward, so that OldCash is the balance
  // without it. ThisGetCash stays 0 when no chapter ends here.
  battle.OldCash = PlayerData::Get().Cash;
  battle.ThisGetCash = 0;
  // Comes before any reward is added, so the chapter cash does not reach SetCashChange through
  // this event.
  GameEventManager::cashChangeAction.RemoveListener(this, &ScreenModuleBase::SetCashChange);

  // Points go in before the report, which sends race.Score as the total including this level.
  GrantEventPoints();
  ReportLevelFinish();
  if (battle.IsDailyChallenge()) {
    DCData::Get().SetChallengeOver(battle.mDCLevelArchive->Date, battle.ChallengeIndex + 1);
  } else {
    // Replaying an older level changes nothing: with Level at 15, finishing 12 is skipped, while
    // finishing 15 moves the player to 16.
    if (battle.NowLevelData->Id >= PlayerData::Get().Level) AdvancePlayer();
    // Level is read after AdvancePlayer, so the level that lifts the player to UnlockLevel already
    // counts.
    if (PlayerData::Get().Level >= GameConfig::DC::UnlockLevel) ++battle.DailChallengeOpenTime;
  }

  GamePlaying = false;
  NowSelectWords.clear();
  SelectWordItemCtrl(nullptr);
}

void GameLogicCtrl::GrantEventPoints() {
  // A Flower week pays one point per level, whatever was collected. This must be set before the
  // score is added.
  if (WeekActivityType == MidWeekKind::Flower) MidWeekGetNum = 1;
  if (CountsForMidWeek()) GetMidReward = GameLogic::AddMidWeekRaceScore(MidWeekGetNum);

  WeekendActivityData& race = WeekendActivityData::Get();
  if (CountsForRace()) {
    // A score of 0 means that these are the first points. Level is still the old one here, because
    // AdvancePlayer runs later.
    if (race.Score == 0) race.ActivityOpenStartLevel = PlayerData::Get().Level;
    race.Score += RaceGetNum;
    // Here rather than at level end, which a kill during the last celebration would never reach.
    GotRaceStage = GameLogic::PayRaceStageReachedBy(RaceGetNum);
  }
  race.Save();

  BattlePassLogic& pass = BattlePassLogic::Instance();
  if (pass.CheckBattlePassType() == BattlePassType::Opening && CountsForEvents()) {
    BattlePassGetNum = pass.GetBPDoubleNum();
    BattlePassData::Get().GetBadgeNum += BattlePassGetNum;
    pass.UpNowLevel();
  }
}

void GameLogicCtrl::ReportLevelFinish() const {
  LevelFinishTrackEvent event{.IsNoError = !ThisLevelError};
  GameLogic::DescribeChallenge(event);
  if (CountsForRace()) {
    const WeekendActivityData& race = WeekendActivityData::Get();
    event.WeekendActivityType = race.Type;
    event.League = race.League;
    event.Times = race.Times;
    event.Score = RaceGetNum;
    event.TotalScore = race.Score;
    // The index counts from 0 and the event from 1, so index 0 is sent as stage 1.
    event.RewardStage = race.GetRewardIndex + 1;
  }
  event.Trigger();
}

void GameLogicCtrl::AdvancePlayer() {
  if (SettlementModule::CheckIsEndChapter()) GrantChapterReward();
  // Set from the finished level instead of counted up, so finishing level 20 with Level at 18
  // gives 21.
  PlayerData::Get().Level = BattleData::Instance().NowLevelData->Id + 1;
  OtherData::Get().Save();
  GetModule<ChooseCopyMoDule>()->RefreshAllItem();
  PlayerData::Get().Save();
  LevelUpTrackEvent{}.Trigger();
}

void GameLogicCtrl::GrantChapterReward() {
  BattleData& battle = BattleData::Instance();
  GetCard = CardMngLogic::Instance().GetChapterCards();
  battle.ThisGetCash = PlayerData::GetReword(battle.NowChallengeChapter->Reward, CashRewardKind::Chapter);
  PlayerData::Get().AddCash(battle.ThisGetCash, /*refreshall=*/true);
  ChapterRewardTrackEvent{.Chapter = battle.NowChallengeChapter->Id, .RewardCash = battle.ThisGetCash}
      .Trigger();
}
