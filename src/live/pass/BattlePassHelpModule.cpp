/*
 * Shows the current season's help picture and closes when ThisBtn is tapped.
 */
#include "live/pass/BattlePassHelpModule.h"

#include "live/pass/BattlePassLogic.h"

void BattlePassHelpModule::OnOpen() {
  View->Icon->SetSprite(BattlePassLogic::Instance().SeasonArt("BattlePassHelp"));
  View->ThisBtn->OnClick(this, &BattlePassHelpModule::CloseInBackground);
}
