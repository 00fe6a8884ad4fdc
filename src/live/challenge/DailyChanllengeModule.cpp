/*
 * Shows the daily challenge's calendar as three month pages and acts on the selected day.
 * ShowMonths fills datelist, from which the list builds its pages; a selected cell arrives in
 * ChangeSelectDayItem, which picks the button that fits the day. From there PlaySelectedDay or
 * BuySelectedDay leads into the board. After a date's last puzzle, the first selection plays the
 * stamp instead.
 */
#include "live/challenge/DailyChanllengeModule.h"

#include "core/AudioMng.h"
#include "core/DateTimeUtil.h"
#include "core/GameConfig.h"
#include "live/challenge/ChallengeRules.h"
#include "live/challenge/DCData.h"
#include "play/BattleData.h"
#include "play/Entries.h"
#include "play/home/MainUIModule.h"
#include "shop/offers/OfferRules.h"
#include "track/LiveEvents.h"
#include "ui/TopCanvasManager.h"

namespace {

constexpr int MonthsShown = 3;
constexpr float SecondsToStamp = 0.3f;
constexpr float StampSeconds = 2;

// Steps back to the first: 15 March plus (1 - 15) days is 1 March.
DateTime MonthOf(DateTime date) { return date.Date().AddDays(1 - date.Day()); }

}  // namespace

void DailyChanllengeModule::OnLoaded() {
  View->mloopListView2->NearestChanged.AddListener(this, &DailyChanllengeModule::OnSnapNearestChanged);
  View->Pager->Swiped.AddListener(this, &DailyChanllengeModule::SetSnapIndex);
}

void DailyChanllengeModule::OnOpen() {
  // Must be set before ShowMonths, because the first selected cell uses it up.
  awaitsStamp_ = Param == AfterLastPuzzle;
  View->BackPanel->SetActive(awaitsStamp_);
  View->DayNum->SetText(BattleData::Instance().ChallengeDay.Day());
  View->PayCash->SetText(GameConfig::DC::ExpireCash);
  ShowCash(View->Cash);
  RefreshScaleCanShow();
  GameEventManager::RefreshShopPackgeEvent.Subscribe(this, &DailyChanllengeModule::RefreshScaleCanShow);
  ShowMonths();

  View->Play->OnClick(this, &DailyChanllengeModule::PlaySelectedDay);
  View->PayPlay->OnClick(this, &DailyChanllengeModule::BuySelectedDay);
  View->ShopBtn->OnClick(
      this, [] { Entries::OpenShop(OpenShopUIFrom::CalButton, OpenSimpleShopUIFrom::CalButton); });
  View->BacktoNormallevel->OnClick(this, [this] {
    GetModule<MainUIModule>()->EnterNowLevel();
    CloseAtOnce();
  });
  View->BackToMain->OnClick(this, [this] {
    GetModule<MainUIModule>()->StartModule(MainUIModule::Return);
    CloseAtOnce();
  });
}

// Opens on the month of the date last played, else on the page last seen, else on this month.
void DailyChanllengeModule::ShowMonths() {
  datelist.clear();
  // Oldest first: in March the pages are January, February and March, so the current month has
  // index 2. Counting from the first of the month keeps AddMonths clear of days that a shorter
  // month lacks.
  for (int back = MonthsShown - 1; back >= 0; --back)
    datelist.push_back(MonthOf(DateTimeUtil::Now()).AddMonths(-back));

  RecycleList& list = *View->mloopListView2;
  // Asked before SetUp, while the list still knows the page it was on.
  int page = list.IsSetUp() ? list.NearestIndex() : MonthsShown - 1;
  const auto played = std::ranges::find(datelist, MonthOf(BattleData::Instance().ChallengeDay));
  if (played != datelist.end()) page = static_cast<int>(played - datelist.begin());
  // The list builds its pages through OnUpdate, so datelist has to be full by now.
  list.SetUp(MonthsShown, [this](int index) { return OnUpdate(index); });
  list.ScrollTo(page);
}

NodeRef DailyChanllengeModule::OnUpdate(int index) {
  const auto page = View->mloopListView2->NewItem<MonthViewCtrl>("DailyPanelConnect");
  // Items come from the list's pool, so each one must be given its month anew.
  page->Init(datelist[index]);
  return page;
}

void DailyChanllengeModule::OnSnapNearestChanged(int index) {
  NowShowMonthCtrl = View->mloopListView2->ShownItem<MonthViewCtrl>(index);
  NowShowMonthCtrl->RefreshMoveBtnActive(index == 0, index == MonthsShown - 1);
}

void DailyChanllengeModule::SetSnapIndex(int offset) {
  const int page = View->mloopListView2->NearestIndex() + offset;
  // A swipe past the first or last page is ignored.
  if (page >= 0 && page < MonthsShown) View->mloopListView2->SnapTo(page);
}

void DailyChanllengeModule::MoveStart() {
  NowShowMonthCtrl->PlayMoveTestAni();
  PlaySound("dc_cal_star");
}

void DailyChanllengeModule::RefreshScaleCanShow() {
  View->Scale->SetActive(GameLogic::CheckThisBtnCanShow());
}

void DailyChanllengeModule::SetAniSpeed(float speed) {
  if (View) Ani()->SetSpeed(speed);
}

void DailyChanllengeModule::ChangeSelectDayItem(const Ref<DayItemCtrl>& cell) {
  // A stamp still under way would otherwise change the buttons of the newly selected day.
  BacktonormallevleDoTimer.Stop();
  if (NowSelectDay) NowSelectDay->ChangeSelectType(false);
  NowSelectDay = cell;
  cell->ChangeSelectType(true);
  // exchange clears the mark, so the stamp plays for the first selection and later ones get their
  // normal button.
  CheckBtnType(std::exchange(awaitsStamp_, false));
}

// With isBack none of the three fits, and StampSolved brings Solved up itself. Otherwise the day's
// state shows at most one of them.
void DailyChanllengeModule::CheckBtnType(bool isBack) {
  const auto isFor = [&](DayState state) { return !isBack && NowSelectDay->Type == state; };
  View->Play->SetActive(isFor(DayState::Playable));
  View->PayPlay->SetActive(isFor(DayState::Missed));
  View->Solved->SetActive(isFor(DayState::Solved));
  View->BacktoNormallevel->SetActive(false);
  View->CompleteAni->Play("gaichuinormal");
  if (isBack) BacktonormallevleDoTimer = View->StartRoutine(StampSolved());
}

Task<> DailyChanllengeModule::StampSolved() {
  co_await WaitSeconds(SecondsToStamp);
  View->Solved->SetActive(true);
  View->CompleteAni->Play("gaichuodonghua");
  PlaySound("peng");
  // For a past date the stamp simply stays. For today it gives way after two more seconds to the
  // button that leads on to the regular levels.
  if (GameLogic::CheckIsToday(BattleData::Instance().ChallengeDay) != DayStanding::Today) co_return;

  co_await WaitSeconds(StampSeconds);
  View->Solved->SetActive(false);
  View->BacktoNormallevel->SetActive(true);
}

void DailyChanllengeModule::PlaySelectedDay() {
  // Closing comes first because EnterCopy may start this same module again when the date has no
  // puzzle left; the other way round, that calendar would be closed at once.
  CloseAtOnce();
  GameLogic::EnterCopy(NowSelectDay->thisData);
}

void DailyChanllengeModule::BuySelectedDay() {
  constexpr int Price = GameConfig::DC::ExpireCash;
  // Having exactly the price is enough.
  if (PlayerData::Get().Cash < Price) {
    return Entries::OpenShop(OpenShopUIFrom::PlayExpireWithoutCash,
                             OpenSimpleShopUIFrom::PlayExpireWithoutCash);
  }
  PlayerData::Get().SubCash(Price);
  // Gives the date zero stars, so EnterCopy then starts it at its first puzzle.
  DCData::Get().SetBuyChallenge(NowSelectDay->thisData);
  DCPlayExpireEvent{.CostCash = Price, .YmdDate = NowSelectDay->thisData.DateKey()}.Trigger();
  PlaySelectedDay();
}

void DailyChanllengeModule::PlayGetCoin(const NodeRef& start, int cash, Action over) {
  // The old total is kept for the counters before the coins are added. The coins are booked at
  // once; the flight merely shows them, and over runs when it has ended.
  const int before = PlayerData::Get().Cash;
  BattleData::Instance().OldCash = before;
  PlayerData::Get().AddCash(cash, /*refreshall=*/true);
  SetCashChange(before);
  View->StartRoutine(FlyChestCoins(start, cash, std::move(over)));
}

// Taps wait meanwhile: turning the page would hand the chest to another month.
Task<> DailyChanllengeModule::FlyChestCoins(NodeRef start, int cash, Action over) {
  View->SetShielded(true);
  co_await WaitSeconds(ChestOpeningSeconds);
  co_await TopCanvasManager::Instance().FlyCoins(start, View->CoinPos, View->Cash, cash);
  View->SetShielded(false);
  over();
}
