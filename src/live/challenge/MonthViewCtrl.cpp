/*
 * Fills one month page: the day cells, the progress bar and the chests along it. Init must come
 * first, since the other methods use the month, its length and the cells it stores. The arrows and
 * the day selection go through the calendar module, which turns the pages.
 */
#include "live/challenge/MonthViewCtrl.h"

#include "core/DateTimeUtil.h"
#include "live/challenge/ChallengeRules.h"
#include "live/challenge/DCData.h"
#include "live/challenge/DailyChanllengeModule.h"
#include "play/BattleData.h"

namespace {

constexpr float BarLength = 750;
constexpr float ChestHeight = 12;

}  // namespace

void MonthViewCtrl::OnBound() {
  Left->OnClick(this, [] { GetModule<DailyChanllengeModule>()->SetSnapIndex(-1); });
  Right->OnClick(this, [] { GetModule<DailyChanllengeModule>()->SetSnapIndex(1); });
}

void MonthViewCtrl::Init(DateTime monthStart) {
  Ani->Play("meiriprogresstextnormal");
  ThisTime = monthStart;
  ThisMonthCountDay = GameLogic::GetthisMonthHaveCountDay(monthStart);
  week = GameLogic::GetthisMonthFirstDayOfWeek(monthStart);
  MonthName->SetText(Strings::Upper(monthStart.ToString("MMMM")));

  // With 5 blanks and 31 days there are 36 cells. Cells 0 to 4 are blanks holding the first's
  // date, and cell 5 is day 1.
  dayitemlist = Populate(Item->Parent(), Item, week + ThisMonthCountDay);
  for (int i = 0; i < std::ssize(dayitemlist); ++i) {
    dayitemlist[i]->Init(monthStart.AddDays(std::max(i - week, 0)), i < week);
  }
  RefreshGift();
  SetData();
}

void MonthViewCtrl::RefreshGift() {
  using State = RewoarItemCtrl::State;
  const int starredDays = DCData::Get().GetThisMonthOverCount(ThisTime);
  int index = 0;
  // RewardList needs a chest for each reward, as the index runs over both.
  for (const auto& [days, coins] : GameLogic::GetMonthIndexAndReward(ThisTime)) {
    const bool isTaken = DCData::Get().CheckGiftIsGet(RewoarItemCtrl::KeyOf(ThisTime, index));
    const State onceReached = isTaken ? State::Claimed : State::Claimable;
    const Ref<RewoarItemCtrl>& chest = RewardList[index];
    // Too few starred days lock the chest whatever the claim record says.
    chest->Init(coins, days, starredDays < days ? State::Locked : onceReached, ThisTime, index, this);
    // A chest for 10 days in a month of 30 stands at 750 * 10 / 30 = 250. The float comes first,
    // so nothing is cut to a whole number.
    chest->GetNode()->SetLocalPosition({BarLength * days / ThisMonthCountDay, ChestHeight});
    ++index;
  }
}

void MonthViewCtrl::SetData() {
  const int starredDays = DCData::Get().GetThisMonthOverCount(ThisTime);
  // Without the cast the bar would stay empty until the month is full.
  ChallengeSlider->SetValue(static_cast<float>(starredDays) / ThisMonthCountDay);
  ChallengePorgress->SetText(fmt::format("{}/{}", starredDays, ThisMonthCountDay));
}

void MonthViewCtrl::PlayMoveTestAni() {
  Ani->Play("meirixingxingwenzidonghua");
  SetData();
}

void MonthViewCtrl::RefreshMoveBtnActive(bool isFirst, bool isLast) {
  Left->SetActive(!isFirst);
  Right->SetActive(!isLast);
  // The cell index is the blanks plus the day less one: with 5 blanks, day 1 is cell 5.
  GetModule<DailyChanllengeModule>()->ChangeSelectDayItem(dayitemlist[week + DefaultDay() - 1]);
}

// The day last played, else today, else the first.
int MonthViewCtrl::DefaultDay() const {
  for (const DateTime day : {BattleData::Instance().ChallengeDay, DateTimeUtil::Now()}) {
    // The next month's first is excluded, so a date matches a single month.
    if (day >= ThisTime && day < ThisTime.AddMonths(1)) return day.Day();
  }
  return 1;
}
