#pragma once

#include <any>

#include "core/Prelude.h"

enum class SceneType { Test = -1, None, City, Copy };

// The controller of one screen. It lives as long as the registry, which the restart in place replaces.
class IModule : public Object {
 public:
  virtual void InitModule() {}
  virtual void StartModule(int param = 0, std::any data = {}) = 0;
  virtual void EnterScene(SceneType) {}
  virtual void DestroyModule() {}
  // As the program quits.
  virtual void GameOer() {}
  virtual Task<> LoadAssets(SceneType);
  virtual std::string GetProgress() { return ""; }
  virtual int ModuleAscensionValue() { return 0; }
  virtual void SimulateHTabClick([[maybe_unused]] int tabIndex) {}
  virtual void SimulateVTabClick([[maybe_unused]] int tabIndex) {}
  virtual void OpenModule([[maybe_unused]] int MoudleType) {}
  // Every frame, open or not.
  virtual void UpdateModule() {}

  void LoadAssetsComplete() { OnLoadAssetsComplete.Invoke(*this); }
  static void PlayOpenSound();
  static void PlayCloseSound();

  Signal<IModule&> OnLoadAssetsComplete;
  SceneType sceneType = SceneType::None;
  // A module with this set is left out of the registry's set-up and quit hook; only Clear touches it.
  bool isModuleInit = false;
};
