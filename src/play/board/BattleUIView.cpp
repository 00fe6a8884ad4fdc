#include "play/board/BattleUIView.h"

#include "live/pass/BattlePassLogic.h"
#include "play/board/GameLogicCtrl.h"
#include "play/board/PlayStartSound.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/goals/AchievementLogic.h"

void BattleUIView::OnBound() {
  CanShowBanner = true;
  OwnNode().GetOrAdd<PlayStartSound>();
}

void BattleUIView::ShowUI() {
  const int unclaimed = AchievementLogic::Instance().UnclaimedCount();
  taskNum->SetText(unclaimed);
  taskRed->SetActive(unclaimed > 0);
  cardRed->SetActive(unclaimed <= 0 && (CardMngLogic::Instance().CheckHaveNewCard() ||
                                        BattlePassLogic::Instance().CheckCanShowGetReward()));
}

void BattleUIView::OnFrame() {
  if (Input::IsAnyInputDown()) GameLogicCtrl::Get().PlayerTypeScreen();
}
