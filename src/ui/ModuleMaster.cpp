/*
 * Registers the screen modules and passes each stage of the program on to them in list order:
 * set-up, loading, scene entry, frames and clearing. Loading is counted through a signal that each
 * module raises when its assets are ready, whichever of the two loading forms was used.
 */
#include "ui/ModuleMaster.h"

#include "core/SceneSingleton.h"
#include "ui/ModuleData.h"

ModuleMaster& ModuleMaster::Instance() {
  return SceneSingleton<ModuleMaster>("ModuleMaster", Lifetime::AcrossReloads);
}

void ModuleMaster::AddModule(std::unique_ptr<IModule> module, int index) {
  // The modules live on the heap, so the pointers in both maps stay valid when the list grows.
  IModule& added = *m_ModuleList.emplace_back(std::move(module));
  if (!m_ModuleDic_type.emplace(typeid(added), &added).second ||
      !m_ModuleDic_index.emplace(index, &added).second) {
    throw Error("{} or its index {} is registered twice", TypeName(typeid(added)), index);
  }
}

Ref<IModule> ModuleMaster::GetModule(int index) const {
  const auto found = m_ModuleDic_index.find(index);
  return found == m_ModuleDic_index.end() ? nullptr : found->second;
}

void ModuleMaster::InitModule() {
  // Runs once until Clear resets the flag.
  if (std::exchange(isInit, true)) return;
  for (const auto& module : m_ModuleList) {
    if (!module->isModuleInit) module->InitModule();
  }
}

Task<> ModuleMaster::ReadyModuleAssets(SceneType scene) {
  StartLoading(scene);
  // Loads one module at a time, each waiting for the one before; the other form starts them
  // without waiting.
  for (const auto& module : m_ModuleList) co_await LoadAssetsOf(module.get(), scene);
}

void ModuleMaster::ReadyModuleAssets(SceneType scene, Progress complete) {
  // Stored before any load starts, because a module with nothing to load may report at once.
  LoadAssetsComplete = std::move(complete);
  StartLoading(scene);
  for (const auto& module : m_ModuleList) LoadAssetsOf(module.get(), scene).Detach();
}

void ModuleMaster::StartLoading(SceneType scene) {
  sceneType = scene;
  loadAssetsMaxNum = static_cast<int>(m_ModuleList.size());
  loadAssetsNum = 0;
}

Task<> ModuleMaster::LoadAssetsOf(IModule* module, SceneType scene) {
  // Subscribing must come before LoadAssets, whose default form raises the signal itself.
  module->OnLoadAssetsComplete.Subscribe(this, &ModuleMaster::OnLoadAssetsComplete);
  return module->LoadAssets(scene);
}

void ModuleMaster::OnLoadAssetsComplete(IModule& module) {
  // Dropping the listener keeps a second report from the same module out of the count.
  module.OnLoadAssetsComplete.RemoveListenersOf(this);
  // Called back once, at the end: with 30 modules it gets (30, 30) and no steps in between.
  if (++loadAssetsNum == loadAssetsMaxNum && LoadAssetsComplete)
    LoadAssetsComplete(loadAssetsNum, loadAssetsNum);
}

void ModuleMaster::EnterScene(SceneType scene) {
  sceneType = scene;
  for (const auto& module : m_ModuleList) {
    // Set before the hook, so EnterScene can already read it.
    module->sceneType = scene;
    module->EnterScene(scene);
  }
}

// The modules stay registered; resetting both flags lets the next InitModule set up every one of
// them, even those left out before.
void ModuleMaster::Clear() {
  isInit = false;
  for (const auto& module : m_ModuleList) {
    module->isModuleInit = false;
    module->sceneType = SceneType::None;
    module->DestroyModule();
  }
  ModuleDataMaster::Instance().Destroy();
}

void ModuleMaster::ClearModuleAction() {
  for (const auto& module : m_ModuleList) {
    if (!module->isModuleInit) module->GameOer();
  }
}

void ModuleMaster::OnFrame() {
  for (const auto& module : m_ModuleList) Guarded([&] { module->UpdateModule(); });
}
