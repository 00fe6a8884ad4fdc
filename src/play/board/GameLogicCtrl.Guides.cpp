/*
 * Decides which explanations open once the start animation is over: the first levels, butterfly,
 * board, gold level and race guides each have their own condition, and several may pass on one
 * level. ExplainWrongWord is a separate entry that depends on the wrong words recorded in
 * ErrorItemDatas.
 */
#include "play/board/GameLogicCtrl.h"

#include "data/save/OtherData.h"
#include "data/tables/LevelTables.h"
#include "live/race/MedalRaceTsModule.h"
#include "play/BattleData.h"
#include "progression/tutorial/GuideModule.h"
#include "progression/tutorial/TutorialRules.h"

namespace {

constexpr float FirstFlightDelay = 0.1f;
constexpr float ButterFlyGuideDelay = 0.2f;

void OpenGuide(GuideKind kind) { GetModule<GuideModule>()->StartModule(kind); }

}  // namespace

void GameLogicCtrl::StartAniOverFunc() {
  iscan = true;
  const BattleData& battle = BattleData::Instance();
  if (!battle.IsDailyChallenge() && GameLogic::CheckGuideCanShow(battle.NowLevelData->Id)) {
    OpenGuide(GuideKind::FirstLevels);
  }
  if (IsLevelOf(LevelType::ButterFly)) Run(IntroduceButterFly());
  if (IsLevelOf(LevelType::Boardlevel)) IntroduceBoards();
  if (IsLevelOf(LevelType::Goldlevel) && GameLogic::CheckGoldLevelGuideCanshow()) {
    OpenGuide(GuideKind::GoldLevel);
  }
  if (GameLogic::CheckGuideMedalGameUICanShow() && CountsForRace()) IntroduceRace();
}

Task<> GameLogicCtrl::IntroduceButterFly() {
  // A restored board skips the flight and goes straight to the guide check. Otherwise the flight
  // is started without being awaited, so the 0.2 seconds run from its start and include its own
  // 0.1 second delay.
  if (!IsLevelArchive && NowButtFlySeleWordCtrl) {
    Run(FlyBuuter(NowButtFlySeleWordCtrl, /*isfirst=*/true, FirstFlightDelay));
    co_await WaitSeconds(ButterFlyGuideDelay);
  }
  if (GameLogic::CheckButterFlyGuideCanshow()) OpenGuide(GuideKind::ButterFly);
}

void GameLogicCtrl::IntroduceBoards() {
  OpenLockBoard();
  // A single chained entry is enough to pick the TwoBoard guide, so the two board guides never
  // open together.
  const bool hasChains = std::ranges::any_of(
      BoardNumDic, [](const auto& entry) { return entry.second == WordItemData::ChainedBoards; });
  if (hasChains ? GameLogic::CheckTwoBoardGuideIsShow() : GameLogic::CheckBoardGuideCanshow()) {
    OpenGuide(hasChains ? GuideKind::TwoBoard : GuideKind::Board);
  }
}

void GameLogicCtrl::IntroduceRace() {
  GetModule<MedalRaceTsModule>()->StartModule(IsBadgeRace() ? MedalRaceTsModule::BadgeRules
                                                            : MedalRaceTsModule::ComboRules);
  // Recorded as soon as the rules open, without waiting for the player to close them.
  GameLogic::SetGuideMedalGameUIData(true);
  RefresMedalBtn(RaceGetNum);
}

void GameLogicCtrl::ExplainWrongWord() {
  if (!OtherData::Get().ErrorGuideIsShow && !ErrorItemDatas.empty()) OpenGuide(GuideKind::Error);
}
