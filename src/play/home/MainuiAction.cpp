/*
 * Binds each entry to two shared events, one setting its clip's speed and one releasing it, and
 * starts it held.
 */
#include "play/home/MainuiAction.h"

#include "core/GameEventManager.h"

void MainuiAction::OpenUiModule() { GameEventManager::MainUiOpenItem.Invoke(); }

void MainuiAction::OnBound() {
  GameEventManager::MainUiOpenItem.Subscribe(this, &MainuiAction::OpenThisItem);
  GameEventManager::MainUiItemAniSpeed.Subscribe(this, &MainuiAction::SetAniSpeed);
  SetAniSpeed(0);
}
