/*
 * Replays freshly won points and chests on the race screen and then shows a ranking. A refresh
 * redraws the panels, then plays as a routine of the view: points, bar, one pop-up for each chest,
 * and last the list. Input is given back when the list is done, and guides or the league animation
 * can follow. The new points are already in the stored score, so the animations work backwards
 * from it. Coins of unopened chests wait in cashInChests_ until ShowGetReward or OnClosed takes
 * them off.
 */
#include "live/race/MedalRaceModule.h"

#include "live/race/MedalBoxGetModule.h"
#include "live/race/MedalRaceResultModule.h"
#include "live/race/RaceRules.h"
#include "live/race/RaceStage.h"
#include "live/race/WeekendActivityData.h"
#include "play/BattleData.h"
#include "play/settlement/SettlementModule.h"
#include "progression/tutorial/GuideModule.h"
#include "progression/tutorial/TutorialRules.h"

namespace {

int Score() { return WeekendActivityData::Get().Score; }
bool HasRanking() { return GameLogic::CheckjoinRace() && GameLogic::CheckActivityBtnCanShow(); }
// Once the rewards are paid the list is frozen, and the server is left in peace.
bool IsFrozen() { return WeekendActivityData::Get().IsGetReward; }

}  // namespace

void MedalRaceModule::RefreshByServer(int gain, Chests newChests, Action over) {
  cashInChests_ += GameLogic::CashOf(newChests);
  View->ShowListCanvasGroup->SetAlpha(0);
  View->Loading->SetActive(false);
  RefreshPanelRect();
  View->StartRoutine(ReplayAndFetch(gain, std::move(newChests), std::move(over)));
}

void MedalRaceModule::RefreshByLocal(int gain, Chests newChests) {
  cashInChests_ += GameLogic::CashOf(newChests);
  View->Loading->SetActive(false);
  RefreshPanelRect();
  if (HasRanking()) View->StartRoutine(ReplayAndRerank(gain, std::move(newChests)));
}

Task<> MedalRaceModule::ReplayAndFetch(int gain, Chests newChests, Action over) {
  bool isShown = false;
  // JustOpened (-1) stands for an opening with nothing to replay. A gain of 0 still asks for the
  // ranking, since both animations return at once for it.
  if (gain == JustOpened) {
    isShown = co_await ShowRankingAtOpening();
  } else {
    co_await Replay(gain, std::move(newChests));
    if (HasRanking()) isShown = co_await TestGetGroupRankInfo(IsFrozen());
  }
  // Released before the action runs, because PlayUpLeagueAni locks input again for its own length.
  SetIsCanCtrl(true);
  if (!isShown) co_return;
  CheckGuide();
  if (over) over();
}

Task<bool> MedalRaceModule::ShowRankingAtOpening() {
  if (HasRanking()) co_return co_await TestGetGroupRankInfo(IsFrozen());
  if (GameLogic::CheckjoinRace() || Score() == 0) co_return false;

  // The upload that should have found the player a group has failed so far.
  View->Loading->SetActive(true);
  if (!co_await SettlementModule::UpdateScore()) co_return false;
  RefreshPanelRect();
  co_return co_await TestGetGroupRankInfo(IsFrozen());
}

Task<> MedalRaceModule::ReplayAndRerank(int gain, Chests newChests) {
  SetIsCanCtrl(false);
  co_await Replay(gain, std::move(newChests));
  co_await TestGetGroupRankInfo(/*isLocal=*/true);
  SetIsCanCtrl(true);
  if (gain != 0) CheckGuide();
}

Task<> MedalRaceModule::Replay(int gain, Chests newChests) {
  // Spin refuses to open the wheel while this is set. If the screen closes midway the routine ends
  // with it, and OnClosed clears the flag.
  isReplaying_ = true;
  co_await PlayGetScoreAni(gain);
  co_await PlaySliderMoveAni(gain, std::move(newChests));
  isReplaying_ = false;
}

Task<> MedalRaceModule::PlayGetScoreAni(int gain) {
  constexpr float FlightSeconds = 1.7f, CountSeconds = 0.5f;
  if (gain <= 0) co_return;
  const Ref<Text> points = View->NowShowBadgeCount;
  // The score already holds the gain: with 120 points after winning 20, the text starts at 100 and
  // later counts up to 120.
  points->SetText(Score() - gain);
  View->ShowGetScoreNum->SetText(fmt::format("+{}", gain));
  View->GetScoreAni->SetActive(true);
  View->GetScoreAni->Play("huizhangjiangbeihuodedonghua");
  co_await DOTimer::WaitFor(this, "getscoretime", FlightSeconds);

  View->GetScoreAni->SetActive(false);
  // Not awaited, so the number counts up while the bar is already filling.
  Tweens::Value(points, Score() - gain, Score(), CountSeconds,
                [points](float value) { points->SetText(static_cast<int>(value)); });
}

Task<> MedalRaceModule::PlaySliderMoveAni(int gain, Chests newChests) {
  constexpr float FillSeconds = 0.5f;
  if (gain == 0) co_return;
  const Ref<Image> bar = View->Slider;
  // From a fill of 0.4 to a share of 0.7 the change is 0.3, and with p at 0.5 the bar stands at
  // 0.55.
  const float from = bar->FillAmount(), change = GameLogic::ShareOfChestBar(Score()) - from;
  const Ref<DOTimer> filling = DOTimer::Drive(this, "moveslider", FillSeconds, [bar, from, change](float p) {
    bar->SetFillAmount(from + change * p);
  });
  co_await WaitUntil([filling] { return !filling; });
  if (!newChests.empty()) co_await ShowGetReward(newChests);
  // Redrawn last, so the chests change their look after the bar and the pop-ups.
  InitRewardList();
}

Task<> MedalRaceModule::ShowGetReward(Chests chests) {
  // A closing screen leaves the coins in cashInChests_, for OnClosed to put on the counters.
  if (IsClosing()) co_return;
  cashInChests_ -= GameLogic::CashOf(chests);
  // The record already points at the last of them.
  int stage = WeekendActivityData::Get().GetRewardIndex - static_cast<int>(chests.size());
  const Ref<MedalBoxGetModule> popup = GetModule<MedalBoxGetModule>();
  for (const ProgressRewardElement* chest : chests) {
    popup->StartModule();
    popup->Init(MedalBoxGetModule::PlainChest, *chest, ++stage);
    // The same pop-up serves every chest, so the next one must wait until it has closed.
    co_await popup->Closed();
  }
  GameEventManager::cashChangeAction.Invoke(BattleData::Instance().OldCash);
}

// The coins of chests that were never opened still have to reach the counters.
void MedalRaceModule::OnClosed() {
  isReplaying_ = false;
  if (cashInChests_ == 0) return;
  // The exchange empties the sum, so the same coins cannot be added again at a later closing.
  BattleData::Instance().OldCash += std::exchange(cashInChests_, 0);
  GameEventManager::cashChangeAction.Invoke(BattleData::Instance().OldCash);
}

void MedalRaceModule::CheckGuide() {
  if (!guides_.IsPending() && GameLogic::CheckActivityCanShow()) guides_ = View->StartRoutine(InitGuide());
}

Task<> MedalRaceModule::InitGuide() {
  const std::pair<GuideKind, bool (*)()> guides[] = {
      {GuideKind::RaceProgress, GameLogic::CheckGuideGetProgressRewardCanShow},
      {GuideKind::RaceLeague, GameLogic::CheckGuideLegausCanShow},
      {GuideKind::RaceHonor, GameLogic::CheckGuideHonorCanShow},
      {GuideKind::RaceSpin, [] { return !WeekendActivityData::Get().GuideMedalTicket; }}};
  const Ref<GuideModule> tutorial = GetModule<GuideModule>();
  for (const auto& [kind, isDue] : guides) {
    // Asked when its turn comes, so it sees what the guides before it have changed.
    if (!isDue()) continue;
    co_await WaitUntil([tutorial] { return !tutorial->IsOpen(); });
    tutorial->StartModule(kind);
    co_await tutorial->Closed();
  }
  // Until then a refresh that ends meanwhile starts no second round of guides.
  co_await WaitUntil([this] { return IsCanCtrl(); });
}

Task<> MedalRaceModule::PlayUpLeagueAni(bool isMoveApplied) {
  constexpr float SwitchSeconds = 1.15f, ShowSeconds = 3;
  if (!WeekendActivityData::Get().IsResultUnpaid() || IsClosing()) co_return;
  // The standing may have been confirmed only while the list was on its way.
  if (!isMoveApplied && MedalRaceResultModule::SetLeagueData() < 0)
    ShowLeague(WeekendActivityData::Get().League);
  // A promotion's new league is swapped in 1.15 seconds into the animation, and the mask stays for
  // the remaining 1.85. A demotion or an unchanged league goes straight to the rewards.
  if (WeekendActivityData::Get().IsLevelUp == 1) {
    SetIsCanCtrl(false);
    View->UpLeagueMask->SetActive(true);
    View->UpLeagueAni->Play("duanweidonghua");
    co_await WaitSeconds(SwitchSeconds);
    ShowLeague(WeekendActivityData::Get().League);
    co_await WaitSeconds(ShowSeconds - SwitchSeconds);
    View->UpLeagueMask->SetActive(false);
    SetIsCanCtrl(true);
    // A stay in the background can have brought the next season.
    if (!WeekendActivityData::Get().IsResultUnpaid()) co_return;
  }
  GetModule<MedalRaceResultModule>()->StartModule(MedalRaceResultModule::Rewards);
}
