/*
 * Shows one of two notices, chosen by the parameter, and passes the player on to the pass.
 * Whatever was to run when the notice closed is handed to the pass screen.
 */
#include "live/pass/BattlePassStartUIModule.h"

#include "live/pass/BattlePassLogic.h"
#include "live/pass/BattlePassModule.h"

void BattlePassStartUIModule::OnOpen() {
  const BattlePassLogic& pass = BattlePassLogic::Instance();
  const bool isOver = Param == SeasonOver;
  View->BuyBtn->OnClick(this, &BattlePassStartUIModule::Continue);
  View->Close->OnClick(this, [this] { Close(); });
  // A season's start offers no close button, which leaves the button that leads to the pass.
  View->Close->SetActive(isOver);
  View->BgImage->SetSprite(pass.SeasonArt("BPBGStart"));
  View->Title->SetSprite(isOver ? Sprite::Load("BattlePassCommon/the season is over")
                                : pass.SeasonArt("BPBGStartTitle"));
  View->TitleText->SetText(isOver ? "The season is over" : pass.SeasonName());
  View->ShowMsg->SetText(
      isOver ? "Please claim your rewards!"
             : "The Season’s started! Earn season points to win great prizes and get new cards!");
}

// The next automatic pop-up waits until the player has left the pass.
void BattlePassStartUIModule::Continue() {
  // Taken out before Close, which would otherwise find it still set. The pass is started before it
  // receives the action.
  Action next = TakeCloseAction();
  Close();
  GetModule<BattlePassModule>()->StartModule();
  GetModule<BattlePassModule>()->SetAction(std::move(next));
}
