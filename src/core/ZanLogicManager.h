#pragma once

#include "core/Prelude.h"

namespace Corvane::Logic {

class BaseZanLogic : public Object {};

// The core library's registry of logic objects. The game keeps its own in LogicMng and registers none here.
class ZanLogicManager {
 public:
  static ZanLogicManager& Instance() {
    static ZanLogicManager manager;
    return manager;
  }

  void RegisterLogic() {}

  template <class T>
  Ref<T> GetLogic() const {
    const auto found = logics_.find(TypeName(typeid(T)));
    return found == logics_.end() ? nullptr : dynamic_cast<T*>(found->second.get());
  }

 private:
  std::map<std::string, std::unique_ptr<BaseZanLogic>> logics_;
};

}  // namespace Corvane::Logic

using Corvane::Logic::BaseZanLogic;
using Corvane::Logic::ZanLogicManager;

inline void CoreBuildMethod() { Log::Info("CoreBuildMethod-->CoreBuildMethod"); }
