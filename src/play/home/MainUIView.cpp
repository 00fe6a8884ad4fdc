/*
 * Refreshes the task counter and the battle pass button when the home view is shown, and tries to
 * place the cross-promotion ad. If the ad cannot be loaded yet, ShowBlockAd listens for the
 * promotions' arrival, which runs it again. One flag records that registration, and OnDisabled
 * uses it to remove the listener.
 */
#include "play/home/MainUIView.h"

#include "core/GameConfig.h"
#include "data/save/PlayerData.h"
#include "data/tables/GameTable.h"
#include "play/home/MainUIModule.h"
#include "progression/goals/AchievementLogic.h"
#include "shop/promotion/CrossPromotion.h"
#include "track/AdEvents.h"
#include "track/TrackEventMng.h"

using PromotionsArrived = CrossPromotionUpdateServerInfoFinishedTrackEvent;

void MainUIView::ShowUI() {
  RedStatus();
  RefreshBP();
}

void MainUIView::RedStatus() {
  // A cold start shows the screen before the tables are there.
  const int unclaimed = GameTable::IsInit() ? AchievementLogic::Instance().UnclaimedCount() : 0;
  taskNum->SetText(unclaimed);
  taskRed->SetActive(unclaimed > 0);
}

void MainUIView::RefreshBP() { GetModule<MainUIModule>()->InitBattlePass(); }

void MainUIView::initView() {
  Guarded([this] { ShowBlockAd(); });
}

void MainUIView::ShowBlockAd() {
  if (PlayerData::Get().Level < GameConfig::CrossPromotion::MainBlockStartLevel()) return;
  if (CrossPromotion::Instance().LoadMainUIAd(blockAdWidget)) return;
  // The exchange sets the flag and tells what it was, so a second failure, even one inside the
  // listener, does not register again.
  if (std::exchange(isRegisterCrossPromotionUpdateServerInfoFinished, true)) return;
  TrackEventMng::Instance().AddEventListener<PromotionsArrived>(
      this, &MainUIView::OnCrossPromotionUpdateServerInfoFinished, TrackPriority::Low);
}

void MainUIView::OnDisabled() {
  // Clearing the flag lets the next initView register afresh.
  if (!std::exchange(isRegisterCrossPromotionUpdateServerInfoFinished, false)) return;
  TrackEventMng::Instance().RemoveEventListener(PromotionsArrived::Type(), this,
                                                &MainUIView::OnCrossPromotionUpdateServerInfoFinished);
}
