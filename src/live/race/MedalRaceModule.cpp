/*
 * Runs the race screen around its refreshes: button wiring, opening, event handling, the input
 * lock and the medal flight. OnOpen clears what the last opening left, draws the season and hands
 * over to RefreshByServer, whose final action plays a promotion and leads to the results.
 * SetIsCanCtrl changes the lock that the close button obeys; an animation that takes input gives
 * it back when done.
 */
#include "live/race/MedalRaceModule.h"

#include "analytics/FirebaseSDK.h"
#include "live/race/MedalRaceResultModule.h"
#include "live/race/MedalRaceTsModule.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"
#include "live/wheels/WeekendTicketModule.h"
#include "play/Entries.h"
#include "services/profile/ProfileUIModule.h"

void MedalRaceModule::OnLoaded() {
  View->Stepped.AddListener(this, &MedalRaceModule::Updata);
  View->GoBtn->OnClick(this, &MedalRaceModule::Play);
  View->SpinBtn->OnClick(this, &MedalRaceModule::Spin);
  View->ThisBtn->OnClick(this, &MedalRaceModule::CloseShowReward);
  View->HonorBtn->OnClick(this, [] { GetModule<ProfileUIModule>()->StartModule(); });
  View->LeagueImage->OnClick(this, [this] { Explain(MedalRaceTsModule::Leagues); });
  View->HelpBtn->OnClick(this, [this] {
    Explain(WeekendActivityData::Get().IsBadgeRace() ? MedalRaceTsModule::BadgeRules
                                                     : MedalRaceTsModule::ComboRules);
  });
  View->CloseBtn->OnClick(this, [this] {
    if (IsCanCtrl()) Close();
  });
}

void MedalRaceModule::OnOpen() {
  constexpr float LockedSeconds = 1;
  ListenToRace();
  SetIsCanCtrl(false);
  // Opened any other way, the screen can be left after a second even if the server is slow. From
  // the pop-ups it stays locked until the refresh releases it.
  if (Param != FromPopups) {
    unlockTimer_ = DOTimer::Delay(this, "dailybuttoncanctrl", LockedSeconds, [this] { SetIsCanCtrl(true); });
  }
  NowShowItemCtrl = nullptr;
  StopUpdatePos = false;
  // The last opening may have been left in the middle of a climb.
  Tween::KillAllOf(View->SpanObjTool.Get());
  View->nowshouitem->SetActive(false);
  View->UpLeagueAni->Play("UpLeagueNormal");
  View->UpLeagueMask->SetActive(false);

  const WeekendActivityData& race = WeekendActivityData::Get();
  // Remembered for PlayUpLeagueAni: a result that arrives after this point leaves the flag false,
  // and the move is then applied there instead.
  const bool isMoveApplied = race.IsResultUnpaid();
  if (isMoveApplied) MedalRaceResultModule::SetLeagueData();
  ShowSeason();
  // A promotion is shown once the list has come.
  if (isMoveApplied && race.IsLevelUp == 1) ShowLeague(race.LeaguePlayed());

  RefreshByServer(JustOpened, {}, [=, this] { View->StartRoutine(PlayUpLeagueAni(isMoveApplied)); });
  // Does not wait for the list. While this round of guides runs, the check at the end of the
  // refresh starts no other.
  CheckGuide();
}

void MedalRaceModule::ListenToRace() {
  using namespace GameEventManager;
  GetNewHonorEvent.Subscribe(this, [this](bool isNew) { View->RedPoint->SetActive(isNew); });
  TicketChangeAction.Subscribe(this, [this](int tickets) { View->ShowTicketNum->SetText(tickets); });
  RaceTimeUpdateEvent.Subscribe(this, &MedalRaceModule::ShowTimeLeft);
  RaceTimeOverEvent.Subscribe(this, &MedalRaceModule::OnRaceEnded);
  OpenRaceTimeUpdateEvent.Subscribe(
      this, [this](const std::string& text) { View->ShowNextActivityTime->SetText(text); });
  // Once the race has begun, the home screen's checks raise this on every frame.
  OpenRaceTimeOverEvent.Subscribe(this, [this] {
    const bool isRunning = GameLogic::CheckActivityCanShow(Race::PlayersLevel, /*notlevel=*/true);
    // TopBg already showing means the running race is drawn, and the panels are left alone.
    if (isRunning && !View->TopBg->IsActive()) RefreshPanelRect();
  });
}

// Whoever decides about input takes over from the opening's timer, which must not cut an animation short.
void MedalRaceModule::SetIsCanCtrl(bool can) {
  DOTimer::Cancel(unlockTimer_);
  m_canctrl = can;
}

void MedalRaceModule::Play() {
  Entries::PlayIfOverHome();
  Close();
}

void MedalRaceModule::Spin() {
  // The wheel starts from the whole balance, so the chests still to come would be counted twice.
  if (isReplaying_) return;
  if (!GameLogic::CheckActivityCanShow()) return ShowTicketDisMsg();
  GetModule<WeekendTicketModule>()->StartModule();
}

void MedalRaceModule::Explain(int topic) {
  GetModule<MedalRaceTsModule>()->StartModule(topic);
  CloseShowReward();
}

void MedalRaceModule::CloseShowReward() {
  // The field is cleared in the same step, so a second call finds nothing to close.
  if (const auto chest = std::exchange(NowShowItemCtrl, nullptr)) chest->SetBubbleOpen(false);
}

// Coming back from the background can bring the next season.
void MedalRaceModule::UpdateModule() {
  // A closed screen needs nothing here, as OnOpen draws the season itself.
  if (!IsOpen() || shownSeason_ == WeekendActivityData::Get().Times) return;
  ShowSeason();
  RefreshAllItem();
}

void MedalRaceModule::PlayGetMedalAni(const NodeRef& start, int order, Action over) {
  constexpr float PauseSeconds = 0.5f, FlightSeconds = 1.5f;
  const auto giveUp = [this](const char* reason) {
    FirebaseSDK::Instance().Crashlytics.Log(reason);
    SetIsCanCtrl(true);
  };
  if (!start) return giveUp("BUG:GetMedal---需要飞行的徽章为空");
  Ref<Node> trail;
  try {
    // Loaded before input is locked and the medal copied, so a failure leaves no half-built flight
    // behind.
    trail = Views::Instantiate("Prefab/Effect/Lineeffect");
  } catch (const Error&) {
    return giveUp("BUG:GetMedal---加载实例化的特效为空");
  }

  SetIsCanCtrl(false);
  // The copy belongs to this screen, because Collect closes the pop-up that holds the original
  // right after this call.
  const Ref<Node> medal = start->Clone(View);
  medal->SetCanvasPosition(start->CanvasPosition());
  medal->SetSortingOrder(order + 1);
  trail->SetActive(false);
  trail->SetParent(medal);
  trail->SetSortingOffset(-1);

  const std::vector path{View->CtrlPoint->WorldPosition(), View->HonorBtn->GetNode()->WorldPosition()};
  // The trail stays hidden during the half-second pause; the flight then passes CtrlPoint and ends
  // at the honors button.
  DOTimer::Delay(this, "waigetmedal", PauseSeconds, [=, this] {
    trail->SetActive(true);
    Tweens::WorldPath(medal, path, FlightSeconds)->OnComplete([=, this] {
      // Lights the red point through the subscription in ListenToRace.
      GameEventManager::GetNewHonorEvent.Invoke(true);
      medal->Destroy();
      SetIsCanCtrl(true);
      if (over) over();
    });
  });
}
