/*
 * Shows a month's chest as locked, claimable or claimed, and pays it out on a tap. Claim records
 * the chest and draws its cards at once, then hands the coins to the calendar. When their flight
 * is over, the callback opens the card screen, which is given a callback that refreshes the page's
 * chests.
 */
#include "live/challenge/RewoarItemCtrl.h"

#include "core/AudioMng.h"
#include "live/challenge/DCData.h"
#include "live/challenge/DailyChanllengeModule.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/cards/GetCardUIModule.h"
#include "track/LiveEvents.h"

void RewoarItemCtrl::Init(int cash, int daynum, State iscanget, DateTime date, int index,
                          Ref<MonthViewCtrl> monthView) {
  // By state.
  constexpr const char* Clips[] = {"Dailychallengenormal", "meiribaoxiangdonghua", "DailychallengeGIftover"};
  MonthView = std::move(monthView);
  GetCash = cash;
  // The state's number picks the clip, so Clips must keep the order of the enum.
  Ani->Play(Clips[static_cast<int>(iscanget)]);
  Effect->SetActive(iscanget == State::Claimable);

  const bool isClaimed = iscanget == State::Claimed;
  Daynum->SetText(daynum);
  Daynum->SetActive(!isClaimed);
  RewardParent->SetActive(!isClaimed);
  Isover->SetActive(isClaimed);
  InitRewardList();

  ThisBtn->SetInteractable(iscanget == State::Claimable);
  // The key is built now and kept by the handler, so the tap claims the month and index given
  // here.
  ThisBtn->OnClick(this, [this, key = KeyOf(date, index)] { Claim(key); });
}

void RewoarItemCtrl::InitRewardList() {
  std::vector<RewardRow::Content> contents;
  // A chest without coins lists only its card.
  if (GetCash > 0) contents.push_back({"DailyReword/tanchudajinbi", std::to_string(GetCash)});
  contents.push_back({"DailyReword/cardshow", "+1"});
  RewardRow::List(RewardItem, contents);
}

// Claim, card and coins are all saved here; what follows is only the show.
void RewoarItemCtrl::Claim(const std::string& key) {
  // Switched off before anything is paid, so a second tap cannot claim the chest again.
  ThisBtn->SetInteractable(false);
  Ani->Play("meiribaoxiangkaiqi");
  PlaySound("box_open");
  DCData::Get().AddGiftIsGet(key);
  const auto cards = CardMngLogic::Instance().GetDcCards();

  const Ref<DailyChanllengeModule> calendar = GetModule<DailyChanllengeModule>();
  // The coins are added now, with the chest's mark; they fly once the lid is off.
  calendar->PlayGetCoin(ThisBtn, GetCash, [cards, page = MonthView] {
    Log::Info("金币飞完");
    const Ref<GetCardUIModule> reveal = GetModule<GetCardUIModule>();
    reveal->StartModule();
    reveal->Init(cards, [page] { page->RefreshGift(); }, /*AutoGet=*/false, CardSource::CalendarOrPass);
  });
  // Owned by the calendar, which outlives this page.
  DOTimer::Delay(calendar, "xx", DailyChanllengeModule::ChestOpeningSeconds, [key, cash = GetCash] {
    DCRewardTrackEvent{.MonthIdx = key, .RewardCash = cash}.Trigger();
  });
}
