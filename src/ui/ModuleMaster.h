/*
 * Keeps every screen module in one owning list, with one map by class and one by index for
 * lookups. Modules are registered as the script is created, then set up, loaded and told of the
 * scene through the calls below. Clear takes them back to the state before set-up without removing
 * them.
 */
#pragma once

#include <typeindex>

#include "ui/IModule.h"

// Owns the one instance of each screen module, and drives them each frame.
class ModuleMaster : public Script {
 public:
  using Progress = std::function<void(int loaded, int total)>;

  static ModuleMaster& Instance();

  // Empty for a class that is not registered.
  template <class T>
  Ref<T> GetModule() const {
    // The key is the exact class of the registered object, so asking for a base class finds
    // nothing. That also makes the static_cast below correct.
    const auto found = m_ModuleDic_type.find(typeid(T));
    return found == m_ModuleDic_type.end() ? nullptr : static_cast<T*>(found->second);
  }
  Ref<IModule> GetModule(int index) const;
  template <class T>
  bool Exist() const {
    return m_ModuleDic_type.contains(typeid(T));
  }
  const std::vector<std::unique_ptr<IModule>>& Modules() const { return m_ModuleList; }

  void InitModule();
  Task<> ReadyModuleAssets(SceneType scene);
  void ReadyModuleAssets(SceneType scene, Progress complete);
  void EnterScene(SceneType scene);
  void Clear();
  void ClearModuleAction();

  // Declared for a hit effect that no screen plays.
  Ref<Node> HitEffect;

 private:
  void OnCreated() override { RegisteredModule(); }
  void OnFrame() override;

  void RegisteredModule();
  void AddModule(std::unique_ptr<IModule> module, int index);
  void StartLoading(SceneType scene);
  Task<> LoadAssetsOf(IModule* module, SceneType scene);
  void OnLoadAssetsComplete(IModule& module);

  // Sole owner of the modules; the maps only borrow. Its order is the order of set-up, loading and
  // updates.
  std::vector<std::unique_ptr<IModule>> m_ModuleList;
  std::unordered_map<std::type_index, IModule*> m_ModuleDic_type;
  std::map<int, IModule*> m_ModuleDic_index;
  Progress LoadAssetsComplete;
  // The number of reports expected, fixed when a loading starts.
  int loadAssetsMaxNum = 0;
  int loadAssetsNum = 0;
  SceneType sceneType = SceneType::None;
  bool isInit = false;
  bool isRegisteredModule = false;
};

template <class T>
Ref<T> GetModule() {
  return ModuleMaster::Instance().GetModule<T>();
}
