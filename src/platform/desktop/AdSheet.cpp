/*
 * Shows one placeholder ad at a time and reports its course through the caller's callback. Present
 * creates the sheet and hands Begin to AnswerLater; Begin reports the opening and starts the
 * countdown in Play, and Close hides the sheet and reports last. The newest sheet is kept in
 * current, from which IsOpen tells whether one is up.
 */
#include "platform/desktop/AdSheet.h"

#include "platform/IDevice.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {

using namespace engine;

namespace {

// Above every layer of the game.
constexpr int SortingOrder = 20000;

Ref<AdSheet> current;

}  // namespace

bool AdSheet::HasFill() { return Get<IDevice>().IsInternetReachable() && OutcomeOf("Ads") == Outcome::Ok; }
bool AdSheet::IsOpen() { return current && current->IsActive(); }

void AdSheet::Present(Format format, Report report) {
  if (IsOpen() || OutcomeOf("AdShow") == Outcome::Fail) {
    return AnswerLater("AdShow", [report](Outcome) { report(AdEvent::ShowFailed); });
  }
  const Ref<AdSheet> sheet = Views::Instantiate<AdSheet>("desktop/AdSheet");
  current = sheet;
  sheet->isRewarded_ = format == Format::Rewarded;
  sheet->report_ = std::move(report);
  sheet->OwnNode().SetSortingOrder(SortingOrder);
  sheet->OwnNode().SetHitTest(true);
  sheet->Kind->SetText(sheet->isRewarded_ ? "Rewarded video" : "Interstitial ad");
  AnswerLater("AdShow", [sheet](Outcome outcome) { sheet->Begin(outcome); });
}

void AdSheet::Begin(Outcome outcome) {
  report_(AdEvent::Opened);
  report_(AdEvent::Impression);
  // A cancelled ad closes before Play has started, so a video then reports Closed without
  // Rewarded.
  if (outcome == Outcome::Cancel) return Close();
  StartRoutine(Play());
}

Task<> AdSheet::Play() {
  CloseBtn->OnClick(this, &AdSheet::Close);
  OkBtn->OnClick(this, &AdSheet::Close);
  const float length = Settings::Get<float>("Desktop.AdShow.Seconds");
  // With a length of 5, 1.2 s left is shown as 2 s and puts the bar at 0.76.
  for (float left = length; left > 0; left -= Clock::UnscaledDelta()) {
    Status->SetText(
        fmt::format("{} in {} s", isRewarded_ ? "Reward" : "Ends", static_cast<int>(std::ceil(left))));
    Progress->SetValue(1 - left / length);
    co_await NextFrame();
  }
  // The loop's last value falls short of 1, and a length of 0 skips the loop altogether.
  Progress->SetValue(1);
  Status->SetText(isRewarded_ ? "Reward earned!" : "Thanks for watching!");
  CloseBtn->SetActive(false);
  OkBtn->SetActive(true);
  if (isRewarded_) report_(AdEvent::Rewarded);
}

void AdSheet::Close() {
  // Done before the report, so IsOpen is already false if the listener to Closed presents another
  // ad.
  SetActive(false);
  OwnNode().Destroy();
  report_(AdEvent::Closed);
}

}  // namespace platform::desktop
