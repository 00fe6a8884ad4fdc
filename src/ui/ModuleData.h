#pragma once

#include "core/Prelude.h"

// Data of a screen that outlives its module; making one registers it.
class ModuleData : public Object {
 public:
  ModuleData();
  virtual void Destroy();
};

class ModuleDataMaster : public Component {
 public:
  static ModuleDataMaster& Instance();

  template <class T>
  Ref<T> GetModule() const {
    for (const Ref<ModuleData>& data : registered_) {
      if (const Ref<T> found = data.As<T>()) return found;
    }
    return nullptr;
  }
  void Destroy();

 private:
  friend class ModuleData;

  std::vector<Ref<ModuleData>> registered_;
};
