/*
 * Dresses the race screen around its list: the art of the race's type, the chest bar, the league
 * and the panels that depend on the state of the event. ShowSeason runs InitRaceType and then
 * InitRewardList, which ends in RefreshPanelRect either directly or through OnRaceEnded.
 * RefreshPanelRect sets the panels from the current state alone, so it can be run again whenever
 * that state may have changed.
 */
#include "live/race/MedalRaceModule.h"

#include "data/tables/RewardTables.h"
#include "live/race/RaceArt.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"

void MedalRaceModule::ShowSeason() {
  shownSeason_ = WeekendActivityData::Get().Times;
  InitRaceType();
  InitRewardList();
}

void MedalRaceModule::InitRaceType() {
  const bool isBadge = WeekendActivityData::Get().IsBadgeRace();
  View->MedalTitle->SetActive(isBadge);
  View->CommboTitle->SetActive(!isBadge);
  View->BadgeImage->SetSprite(isBadge ? "BadgeTournament/dahuizhangda" : "BadgeTournament/Commboda");
  View->TopBg->SetSprite(isBadge ? "BadgeTournament/jianglidikuang" : "BadgeTournament/CommboBg");
  View->Slider->SetSprite(isBadge ? "BadgeTournament/jindutiaolanse" : "BadgeTournament/CommbleSlider");
  RaceArt::ShowPoints(View->GetScoreType);
  View->GetScoreAni->SetActive(false);
}

void MedalRaceModule::InitRewardList() {
  constexpr float BarLength = 660, ChestHeight = 15;
  const WeekendActivityData& race = WeekendActivityData::Get();
  View->RedPoint->SetActive(race.GetNewHonor);
  View->NowShowBadgeCount->SetText(race.Score);
  View->Slider->SetFillAmount(GameLogic::ShareOfChestBar(race.Score));

  const Chests stages = GameLogic::GetRewardElementsByType(race.Type);
  for (int i = 0; i < std::ssize(View->ReWardItemList); ++i) {
    const Ref<MedalRewardItemCtrl>& chest = View->ReWardItemList[i];
    // The view has a fixed set of chests; those beyond the stages of this race type are hidden and
    // skipped, so that stages[i] stays in range.
    chest->SetActive(i < std::ssize(stages));
    if (!chest->IsActive()) continue;
    using enum MedalRewardItemCtrl::State;
    // GetRewardIndex is the last stage taken: at 1 the chests 0 and 1 show as taken, at -1 none
    // does.
    chest->Init(*stages[i], i <= race.GetRewardIndex ? Taken : Ahead);
    // Chests are placed by the same function that fills the slider, so the fill reaches a chest
    // just when the score reaches its target. A share of 0.5 puts it at x 330.
    chest->GetNode()->SetLocalPosition(
        {GameLogic::ShareOfChestBar(stages[i]->TargetNum) * BarLength, ChestHeight});
  }

  ShowLeague(race.League);
  // An ended race has to replace the time label too, so it takes the longer way to
  // RefreshPanelRect.
  if (!GameLogic::CheckActivityCanShow()) return OnRaceEnded();
  RefreshPanelRect();
}

void MedalRaceModule::ShowLeague(int league) {
  RaceArt::ShowLeagueBadge(View->LeagueBadge, league);
  View->LeagueName->SetText(GameLogic::GetLegausName(league));
}

void MedalRaceModule::ShowTimeLeft(const std::string& text) {
  View->ClockImage->SetActive(true);
  // OnRaceEnded hides this label, so a new time has to show it again.
  View->ShowLasttime->SetActive(true);
  View->ShowLasttime->SetText(text);
}

void MedalRaceModule::OnRaceEnded() {
  View->ShowLasttime->SetActive(false);
  View->ShowLasttime->SetText("Results");
  RefreshPanelRect();
}

void MedalRaceModule::RefreshPanelRect() {
  // The count-downs also end while the screen is closed, and must not use up the invitation then.
  if (!IsOpen()) return;
  using enum RaceState;
  // Read once, so that the panels below agree even if the state changes meanwhile.
  const RaceState state = GameLogic::GetNowRaceType();
  const bool isRunning = state == RunningJoined || state == RunningNotJoined || state == RunningUngrouped;

  RefreshSpinBtn();
  ShowProgressPanel(isRunning);
  View->ClockImage->SetActive(isRunning);
  View->TimeResult->SetActive(state == ResultsJoined || state == ResultsNotJoined);
  View->NotInRank->SetActive(state == RunningNotJoined);
  // Hidden by default; ShowWaiting brings it back in the two states that have something to
  // announce.
  View->WaitNextActivity->SetActive(false);
  View->ShowLasttime->Parent()->SetActive(isRunning || state == ResultsJoined);

  if (state == RunningNotJoined) {
    // Showing the invitation uses it up, and saving at once keeps that across a restart.
    WeekendActivityData::Get().IsFirst = false;
    WeekendActivityData::Get().Save();
  } else if (state == ResultsNotJoined) {
    ShowWaiting("This weekend event is not open yet.", /*withCountDown=*/false);
  } else if (state == NotStarted) {
    RefreshAllItem();
    ShowWaiting("The event will start", /*withCountDown=*/true);
  }
}

void MedalRaceModule::RefreshSpinBtn() {
  const WeekendActivityData& race = WeekendActivityData::Get();
  const bool isOpen = GameLogic::CheckActivityCanShow();
  View->ShowMsgbg->SetActive(false);
  View->ShowTicketNum->SetText(race.TicketNum);
  WidgetOn<Image>(View->SpinBtn)
      ->SetSprite(isOpen ? "BadgeTournament/SpinBtn" : "BadgeTournament/SpinBtngray");
  // Lit only while the event is open and a spin can be had: no tickets but one video spin left is
  // enough.
  View->SpinCanUse->SetActive(isOpen && (race.TicketNum > 0 || race.WatchVideoNum < Race::VideoSpinsPerDay));
}

// The list takes up the room that the panel leaves.
void MedalRaceModule::ShowProgressPanel(bool shown) {
  constexpr float TitleHeight = 312, PanelRoom = 150;
  constexpr Vec2 ListSize{980, 1030};
  // Hiding the panel frees 150: the title moves from 312 up to 462 and the list grows from 1030 to
  // 1180 high. Updata reads the list's size each time, so the floating row follows.
  const Vec2 freed{0, shown ? 0 : PanelRoom};
  View->TopBg->SetActive(shown);
  View->MedalTitle->Parent()->SetLocalPosition(Vec2(0, TitleHeight) + freed);
  View->ListArea->SetSize(ListSize + freed);
}

void MedalRaceModule::ShowWaiting(const char* message, bool withCountDown) {
  View->WaitNextActivity->SetActive(true);
  View->ShowNextAcvitityMsg->SetText(message);
  View->ShowNextActivityTime->Parent()->SetActive(withCountDown);
}
