/*
 * Draws one cell of the month grid from the saved progress of its date. Init settles the day's
 * state first, because the button, the background and the star row all depend on it. A tap changes
 * nothing here: it goes to the calendar module, which holds the selection.
 */
#include "live/challenge/DayItemCtrl.h"

#include "live/challenge/ChallengeRules.h"
#include "live/challenge/DCData.h"
#include "live/challenge/DailyChanllengeModule.h"

namespace {

struct Look {
  const char* background;
  Color number;
  bool isOutlined;
};

constexpr Color Cream = Color::Hex(0xFFFBDE), Brown = Color::Hex(0x895531);
constexpr Color Outline = Color::Hex(0x22335B, 0.7f);

// The order matters: after the first three returns only Playable is left. A past day that is still
// playable gets the same background as a started one, but with a brown number and no outline.
Look LookOf(DayState state, DateTime date) {
  if (state == DayState::Future) return {nullptr, Color::Hex(0x744B2D, 0.6f), false};
  if (state == DayState::Solved) return {"DailyChallenge/wanchengdise", Color::Hex(0xFDFF6D), false};
  if (state == DayState::Missed) return {"DailyChallenge/yuanxingdi", Brown, false};
  if (GameLogic::CheckIsToday(date) == DayStanding::Past)
    return {"DailyChallenge/lvyuanxingdi", Brown, false};
  const bool isStarted = DCData::Get().CheckProgress(date) != DCData::NotStarted;
  return {isStarted ? "DailyChallenge/lvyuanxingdi" : "DailyChallenge/yuanxingdise", Cream, true};
}

}  // namespace

void DayItemCtrl::Init(DateTime date, bool isnull) {
  thisData = date;
  Type = CheckType(date);
  OwnNode().SetName(isnull ? "Blank" : fmt::format("Day{}", date.Day()));
  // A blank carries a real date, so its type alone would not stop taps.
  ThisBtn->SetInteractable(!isnull && Type != DayState::Future);
  ThisBtn->OnClick(this, &DayItemCtrl::OnTap);
  Face->SetActive(!isnull);
  ChangeSelectType(false);
  SetItemType();
  SetStarCount();
}

// Full stars win over the date. A past day is missed only if it was neither started nor paid for:
// yesterday with one star stays playable.
DayState DayItemCtrl::CheckType(DateTime date) {
  const int stars = DCData::Get().CheckProgress(date);
  if (stars >= DCData::MaxStars) return DayState::Solved;
  const DayStanding standing = GameLogic::CheckIsToday(date);
  if (standing == DayStanding::Future) return DayState::Future;
  const bool isMissed =
      standing == DayStanding::Past && stars == DCData::NotStarted && !DCData::Get().CheckISPay(date);
  return isMissed ? DayState::Missed : DayState::Playable;
}

void DayItemCtrl::SetItemType() {
  const Look look = LookOf(Type, thisData);
  BG->SetEnabled(look.background != nullptr);
  if (look.background) BG->SetSprite(look.background);
  DayNum->SetText(thisData.Day());
  DayNum->SetColor(look.number);
  DayNum->SetOutlineColor(look.isOutlined ? Outline : Outline.WithAlpha(0));
}

void DayItemCtrl::SetStarCount() {
  StarRow->SetActive(Type != DayState::Future);
  int stars = DCData::Get().CheckProgress(thisData);
  // With 2 stars the first two images are filled and the rest are empty. A count of zero or below
  // fills none.
  for (const Ref<Image>& star : StartList) {
    star->SetSprite(stars-- > 0 ? "DailyChallenge/xiaoxingxing" : "DailyChallenge/xiaoxingxingkong");
  }
}

void DayItemCtrl::OnTap() { GetModule<DailyChanllengeModule>()->ChangeSelectDayItem(this); }
