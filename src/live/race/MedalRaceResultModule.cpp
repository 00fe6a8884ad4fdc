/*
 * Shows one page of the race's pop-up, chosen by StartModule's parameter: an invitation, a lock
 * notice, the season's rewards or a league change. OnOpen hides the other pages, sets the titles
 * for the kind of race and then fills the chosen page. The league page leads on to the rewards
 * page, which pays as it opens, so its collect button just presents what is already paid.
 * SetLeagueData stands apart and does not need the pop-up to be open.
 */
#include "live/race/MedalRaceResultModule.h"

#include "live/race/MedalRaceModule.h"
#include "live/race/RaceArt.h"
#include "live/race/WeekendActivityData.h"
#include "play/Entries.h"
#include "progression/cards/GetCardUIModule.h"

namespace {

void RevealCards(const std::vector<CardItemData>& cards) {
  // A season that brought no cards opens no card screen.
  if (cards.empty()) return;
  GetModule<GetCardUIModule>()->StartModule();
  GetModule<GetCardUIModule>()->Init(cards, {}, /*AutoGet=*/false, CardSource::Race);
}

}  // namespace

int MedalRaceResultModule::SetLeagueData() {
  WeekendActivityData& race = WeekendActivityData::Get();
  // A move other than 0 marks the job as done; going on would add a second step to the league. A
  // stored 0 is worked out anew, which gives 0 again as long as Rank and League are the same.
  if (race.IsLevelUp != 0) return race.IsLevelUp;
  const int league = std::clamp(race.League + GameLogic::GetLeagueType(race.Rank), 1, Race::Leagues);
  // Taken after clamping: league 1 with a step of -1 stays at 1 and counts as 0, not as a
  // demotion.
  race.IsLevelUp = league - race.League;
  race.League = league;
  race.Save();
  return race.IsLevelUp;
}

void MedalRaceResultModule::OnOpen() {
  const bool isNotice = Param == Invitation || Param == LockNotice;
  View->Close->SetActive(isNotice);
  View->Close->OnClick(this, &MedalRaceResultModule::Close);
  View->CanJoinRace->SetActive(isNotice);
  View->RaceReard->SetActive(Param == Rewards);
  View->LegausPanel->SetActive(Param == LeagueChange);
  // Wipes the time of an earlier opening until the next RaceTimeUpdateEvent.
  View->ShowTimeText->SetText("");
  View->GoldPanel->SetActive(false);
  GameEventManager::RaceTimeUpdateEvent.Subscribe(
      this, [this](const std::string& text) { View->ShowTimeText->SetText(text); });
  InitTitles();

  if (Param == Invitation) InitJoin();
  if (Param == LockNotice) InitLock();
  if (Param == Rewards) InitReward();
  if (Param == LeagueChange) InitLeague();
}

void MedalRaceResultModule::InitTitles() {
  const bool isBadge = WeekendActivityData::Get().IsBadgeRace();
  const char* background = isBadge ? "TSUI/Medalracebg" : "TSUI/duanweibeijing";
  View->TypeImage->SetSprite(background);
  View->TypeImage1->SetSprite(background);
  View->MedalTitle->SetActive(isBadge && Param != LeagueChange);
  View->ComboTitle->SetActive(!isBadge && Param != LeagueChange);
  View->LegausTitle->SetActive(Param == LeagueChange);
  View->MedalImage->SetActive(isBadge);
  View->ComboImage->SetActive(!isBadge);
  View->RewardMedalImage->SetEnabled(isBadge);
  View->RewardComboImage->SetEnabled(!isBadge);
}

void MedalRaceResultModule::InitJoin() {
  WeekendActivityData& race = WeekendActivityData::Get();
  // Saved as the page opens, so closing it counts the same as tapping GO.
  race.IsFirst = false;
  race.Save();
  View->ShowMsgText->SetText(race.IsBadgeRace()
                                 ? "Beat one new level to join the Badge Race! The rewards are waiting!"
                                 : "Beat one new level to join the Combo Master! The rewards are waiting!");
  // The lock notice may have hidden this row, and both pages share it.
  View->ShowTimeText->Parent()->SetActive(true);
  View->GoBtnShowText->SetText("GO!");
  View->GoBtn->OnClick(this, [this] {
    Entries::PlayIfOverHome();
    Close();
  });
}

void MedalRaceResultModule::InitLock() {
  const RaceState state = GameLogic::GetNowRaceType();
  View->ShowMsgText->SetText(WeekendActivityData::Get().IsBadgeRace()
                                 ? "The Badge Race unlocks at level 30. Awesome rewards are waiting!"
                                 : "The Combo Master unlocks at level 30. Awesome rewards are waiting!");
  View->ShowTimeText->Parent()->SetActive(state == RaceState::RunningJoined ||
                                          state == RaceState::RunningNotJoined);
  View->GoBtnShowText->SetText("OK");
  View->GoBtn->OnClick(this, &MedalRaceResultModule::Close);
}

void MedalRaceResultModule::InitReward() {
  // Pays before anything is drawn; Collect later reads the same result_.
  result_ = PayRaceResult();
  View->CashText->SetText(result_.oldCash);
  View->ShowRankText->SetText(WeekendActivityData::Get().Rank);
  View->RewardCash->SetText(fmt::format("+{}", result_.coins));
  View->MedalGroup->SetActive(result_.HasMedal());
  RaceArt::ShowMedal(View->GetMedalImage, result_.medalType);
  View->ShowGetCardNum->Parent()->SetActive(!result_.cards.empty());
  View->ShowGetCardNum->SetText(fmt::format("+{}", result_.cards.size()));
  View->CollectBtn->OnClick(this, &MedalRaceResultModule::Collect);
}

void MedalRaceResultModule::Collect() {
  // The cards are copied into the action, since it may run about two seconds later, after the
  // pop-up has closed.
  const Action reveal = [cards = result_.cards] { RevealCards(cards); };
  const Ref<MedalRaceModule> screen = GetModule<MedalRaceModule>();
  if (result_.HasMedal() && screen->IsOpen()) {
    // Started before Close, while the medal image is still in place to be copied.
    screen->PlayGetMedalAni(View->GetMedalImage, View->GetNode()->SortingOrder(), reveal);
  } else {
    reveal();
  }
  Close();
}

void MedalRaceResultModule::InitLeague() {
  const int league = WeekendActivityData::Get().League;
  RaceArt::ShowSmallLeagueBadge(View->LegausImage, league);
  View->TsLegaus->SetText(GameLogic::GetLegausName(league) + " Legaue!");
  View->OkBtn->OnClick(this, &MedalRaceResultModule::GoOnToRewards);
}

// The close action stays stored, and runs when the rewards close.
void MedalRaceResultModule::GoOnToRewards() {
  PlayClosing([this] { StartModule(Rewards); });
}
