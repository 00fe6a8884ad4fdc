/*
 * Opens the goals screen with the options it was given, passes refreshes on while there is a view,
 * and on closing has the home screen and the board renew their red marks.
 */
#include "progression/goals/TaskUIModule.h"

#include "play/board/GameLogicCtrl.h"
#include "play/home/MainUIModule.h"

void TaskUIModule::OnOpen() {
  View->InitUI(DataAs<OpenSettingOption>());
  View->close->OnClick(this, &TaskUIModule::Close);
}

void TaskUIModule::OnClosing() {
  GetModule<MainUIModule>()->RefreshRedStatus();
  GetModule<GameLogicCtrl>()->RefreshRedStatus();
}

void TaskUIModule::RefreshUIData() {
  if (View) View->RefreshPage();
}

void TaskUIModule::RefreshRedNum() {
  if (View) View->InitRedNum();
}

void TaskUIModule::RefreshCashNum() {
  if (View) View->InitCash();
}
