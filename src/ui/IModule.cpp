/*
 * Supplies module defaults: loading that only reports completion, and the shared panel sounds.
 */
#include "ui/IModule.h"

#include "core/AudioMng.h"

Task<> IModule::LoadAssets(SceneType) {
  LoadAssetsComplete();
  co_return;
}

void IModule::PlayOpenSound() { PlaySound("ui_open"); }
void IModule::PlayCloseSound() { PlaySound("ui_close"); }
