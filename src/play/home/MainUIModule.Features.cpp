/*
 * Keeps the home screen's offer, race, midweek and battle pass buttons in step with the state of
 * their features. UpdateModule polls the last three every frame once GameIsInit is set, whereas
 * the offer is set up at opening and then follows events. The polled functions switch widgets on
 * or off and subscribe the count-down listeners that write the remaining time.
 */
#include "play/home/MainUIModule.h"

#include "core/DateTimeUtil.h"
#include "data/tables/GameTable.h"
#include "live/midweek/MidWeekActivityData.h"
#include "live/midweek/MidWeekRules.h"
#include "live/pass/BattlePassLogic.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"
#include "play/PlayRules.h"
#include "play/settlement/SettlementModule.h"
#include "progression/cards/CardMngLogic.h"
#include "shop/offers/OfferRules.h"

using namespace GameEventManager;

namespace {

struct RaceLook {
  const char* sprite;
  const char* greySprite;
  Color rankColor;
};

constexpr RaceLook BadgeLook{"MainUI/huizhangda", "MainUI/huizhanghuise", Color::Hex(0xFFF000)};
constexpr RaceLook TrophyLook{"MainUI/jiangbeida", "MainUI/jiangbeihuise", Color::Hex(0xFFFCDE)};
constexpr Color RankOutline = Color::Hex(0x895531);
// Stages are numbered from 0, so with 5 stages the last is 4.
constexpr int LastMidWeekStage = GameLogic::MidWeekStageCount - 1;

}  // namespace

void MainUIModule::UpdateModule() {
  // CheckItem sets the flag. Until then a cold start may still be loading, and the features must
  // not be asked for their state.
  if (!GameIsInit) return;
  CheckRaceIsOpen();
  CheckMidWeekRaceIsOpen();
  InitBattlePass();
  // Midnight may pass while the screen is up.
  if (IsOpen()) CheckDailyChallengeType();
}

void MainUIModule::RefreshRedStatus() {
  if (View) View->RedStatus();
}

void MainUIModule::CheckCardIsNew() {
  View->CardIsNew->SetActive(CardMngLogic::Instance().CheckHaveNewCard());
}

void MainUIModule::CheckShopGiftBtnOpen() {
  if (!View) return;
  RefreshScaleCanShow();
  // Subscribed ahead of the early return, so that a later package refresh can still switch Scale
  // on when no offer is shown now.
  RefreshShopPackgeEvent.Subscribe(this, &MainUIModule::RefreshScaleCanShow);
  const bool isOffered = GameLogic::CheckThisBtnCanShow();
  View->OfferGroup->SetActive(isOffered);
  if (!isOffered) return;
  ShoppacUpdateEvent.Subscribe(this, &MainUIModule::ShopPacUpdate);
  ShoppacOverEvent.Subscribe(this, &MainUIModule::ShopPacOver);
}

void MainUIModule::RefreshScaleCanShow() { View->Scale->SetActive(GameLogic::CheckThisBtnCanShow()); }

void MainUIModule::ShopPacOver() {
  GameLogic::ClearLimitedOffer();
  // UpdateModule does not poll the offer, so the group has to be hidden here.
  View->OfferGroup->SetActive(false);
}

void MainUIModule::ShakeShopPacBtn() {
  if (View->OfferGroup->IsActive()) View->ShopPacAni->Play("youhuitubiaodoudong");
}

void MainUIModule::InitRace() {
  const WeekendActivityData& race = WeekendActivityData::Get();
  // Grey stands for two cases: the results are out but the player never joined, or the race's
  // start still lies ahead.
  const bool isGrey =
      GameLogic::GetNowRaceType() == RaceState::ResultsNotJoined || race.BeginTime > DateTimeUtil::Now();
  const bool isBadge = race.Type == WeekendActivityType::Badge;
  const RaceLook& look = isBadge ? BadgeLook : TrophyLook;
  WidgetOn<Image>(View->RaceBtn)->SetSprite(isGrey ? look.greySprite : look.sprite);

  // A joined race shows its rank only after this opening's upload has answered or when a rank
  // reward can be claimed. Before that the stored rank may be out of date.
  const bool showsRank = GameLogic::CheckActivityBtnCanShow() && GameLogic::CheckjoinRace() &&
                         (updaterank || GameLogic::CheckCanGetRankReward());
  // Belongs to the coloured badge look without a rank; a trophy race never shows it.
  View->StartImage->SetActive(isBadge && !isGrey && !showsRank);
  View->Rank->SetActive(showsRank);
  View->Rank->SetText(race.Rank);
  View->Rank->SetColor(look.rankColor);
  View->Rank->SetOutlineColor(RankOutline);
}

// CheckItem starts this detached, so the opening does not wait for the network. No redraw is
// needed at the end: the next frame's CheckRaceIsOpen runs InitRace, which sees the flag and shows
// the rank.
Task<> MainUIModule::UploadRaceScore() {
  if (!GameLogic::CheckActivityBtnCanShow() || !GameLogic::CheckjoinRace()) co_return;
  co_await SettlementModule::UpdateScore();
  // Also after a failure, when the stored rank is the best there is.
  updaterank = true;
}

void MainUIModule::CheckRaceIsOpen() {
  GameLogic::CheckOpenRaceNeedShowLastTime();
  const RaceState state = GameLogic::GetNowRaceType();
  const bool isRunning = state == RaceState::RunningJoined || state == RaceState::RunningNotJoined;
  const bool isComing = state == RaceState::NotStarted;
  InitRace();
  View->RaceBtn->SetActive(state != RaceState::Locked && state != RaceState::Over);
  View->ShowNext->SetActive(isComing);
  View->TimeImage->SetActive(isRunning || isComing);
  // The text sits inside a parent node, and the whole node is switched.
  View->ShowResults->Parent()->SetActive(state == RaceState::ResultsJoined);
  // Running and coming races write to the same time label but count down through different events,
  // so the state decides which one is heard.
  if (isRunning) RaceTimeUpdateEvent.Subscribe(this, &MainUIModule::UpdateRaceLasttime);
  if (isComing) {
    OpenRaceTimeUpdateEvent.Subscribe(this, &MainUIModule::UpdateRaceLasttime);
    OpenRaceTimeOverEvent.Subscribe(this, &MainUIModule::OpenRacetimeOver);
  }
}

void MainUIModule::CheckMidWeekRaceIsOpen() {
  const bool isShown = GameLogic::CheclMindWeekBtnCanShow() && GameLogic::MidWeekLastDoTimer;
  View->MidWeekGroup->SetActive(isShown);
  if (isShown) InitMidWeek();
}

void MainUIModule::InitMidWeek() {
  const MidWeekActivityData& activity = MidWeekActivityData::Get();
  const bool isFlowers = activity.MidWeekType == MidWeekKind::Flower;
  WidgetOn<Image>(View->MidWeekRaceBtn)
      ->SetSprite(isFlowers ? GameLogic::GetFlowerBtnImage(/*islevelup=*/0)
                            : GameLogic::GetCakeBtnImage(/*islevelup=*/0));
  // At the last stage the results mark takes the clock's place; exactly one of the two is visible.
  const bool isComplete = activity.MindWeekRewardIndex == LastMidWeekStage;
  View->ClockImage->SetActive(!isComplete);
  View->MidWeekShowResults->SetActive(isComplete);
  // Subscribed even when all stages are complete, because the end of the count-down is also what
  // hides the group.
  MidWeekTimeUpdateEvent.Subscribe(this, &MainUIModule::UpdateMidRaceLasttime);
  MidWeekTimeOverEvent.Subscribe(this, &MainUIModule::MidRacetimeOver);
}

void MainUIModule::InitBattlePass() {
  if (!View) return;
  BattlePassLogic& pass = BattlePassLogic::Instance();
  const BattlePassType state = pass.CheckBattlePassType();
  const bool isRunning = state == BattlePassType::Opening;
  // The pass stays visible after its season while results are due. In any other state the group is
  // hidden and the rest is skipped.
  View->PassGroup->SetActive(isRunning || state == BattlePassType::ShowResult);
  if (!View->PassGroup->IsActive()) return;

  // MainUIView::ShowUI also leads here, and on a cold start that is before the tables are loaded.
  // The mark then keeps its state until a later call.
  if (GameTable::IsInit()) View->BPRedImage->SetActive(pass.CheckCanShowGetReward());
  View->BPClockImage->SetActive(isRunning);
  View->BPResult->SetActive(!isRunning);
  if (isRunning) {
    BPTimeUpdateEvent.Subscribe(this, &MainUIModule::UpdateBattlePassLasttime);
    BPTimeOverEvent.Subscribe(this, &MainUIModule::BattlePassOver);
  }
  WidgetOn<Image>(View->BattlePassBtn)->SetSprite(pass.SeasonArt("BattlepassBtn"));
  ShowPassMultiplier();
}

void MainUIModule::ShowPassMultiplier() {
  BattlePassLogic& pass = BattlePassLogic::Instance();
  const bool isMultiplied = pass.CheckBPDoubleCanShow();
  View->DoubleBPBtn->SetActive(isMultiplied);
  if (!isMultiplied) return;
  // The multiplier is part of the sprite's name: 2 gives "BattlePassCommon/BPDouble2".
  View->DoubleImage->SetSprite(fmt::format("BattlePassCommon/BPDouble{}", pass.GetBPDoubleNum()));
  BPDoubleTimeUpdateEvent.Subscribe(this, &MainUIModule::UpdateBPDoubleLasttime);
  BPDoubleOverEvent.Subscribe(this, &MainUIModule::BPDoubleOver);
}
