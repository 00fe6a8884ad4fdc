/*
 * Draws one chest of the race's bar and its bubble. Init sets the look for a state, and taps go
 * through the screen's NowShowItemCtrl, so opening one bubble closes the one before.
 */
#include "live/race/MedalRewardItemCtrl.h"

#include "data/tables/RewardTables.h"
#include "live/race/ItemData.h"
#include "live/race/MedalRaceModule.h"

void MedalRewardItemCtrl::Init(const ProgressRewardElement& data, State iscanget) {
  // In the order of State, whose value is the index.
  constexpr const char* Clips[] = {"Dailychallengenormal", "meiribaoxiangdonghua", "DailychallengeGIftover"};
  IsCanCtrl = iscanget == State::Ahead;
  IsOpen = false;
  Ani->Play(Clips[static_cast<int>(iscanget)]);
  Effect->SetActive(iscanget == State::Reached);
  ProgressText->SetText(data.TargetNum);
  ProgressText->SetActive(iscanget != State::Taken);
  Isover->SetActive(iscanget == State::Taken);

  const bool hasHints = data.HintNum > 0;
  OneGiftPanel->SetActive(false);
  TwoGiftPanel->SetActive(false);
  // Either kind of hint calls for the two-gift bubble. With 0 hints and 2 super hints it shows the
  // super hint icon and x2; with both, the plain hints win.
  bubble_ = hasHints || data.SuperHintNum > 0 ? TwoGiftPanel : OneGiftPanel;
  OneCashText->SetText(data.CashNum);
  CashText->SetText(data.CashNum);
  HintImage->SetSprite(ItemData::IconOf(hasHints ? ItemData::Hints : ItemData::SuperHints));
  HintNumText->SetText(fmt::format("x{}", hasHints ? data.HintNum : data.SuperHintNum));
}

void MedalRewardItemCtrl::SetBubbleOpen(bool open) {
  if (std::exchange(IsOpen, open) == open) return;
  bubble_->SetActive(true);
  bubble_->Play(open ? "qipaodonghuatanchu" : "qixiaoxiaoshidonghua");
}

void MedalRewardItemCtrl::OnTapped() {
  if (!IsCanCtrl) return;
  // Read first, because CloseShowReward closes this bubble too.
  const bool wasOpen = IsOpen;
  const Ref<MedalRaceModule> screen = GetModule<MedalRaceModule>();
  screen->CloseShowReward();
  if (wasOpen) return;
  SetBubbleOpen(true);
  screen->NowShowItemCtrl = this;
}
