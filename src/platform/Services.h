#pragma once

#include <memory>
#include <typeinfo>

#include "engine/base/Error.h"

// Each outside service is reached through its interface; the host installs what stands behind it.
namespace platform {

template <class Interface>
inline std::shared_ptr<Interface> installed;

template <class Interface>
void Install(std::shared_ptr<Interface> service) {
  installed<Interface> = std::move(service);
}

template <class Interface>
Interface& Get() {
  if (!installed<Interface>) throw engine::Error("no {} is installed", engine::TypeName(typeid(Interface)));
  return *installed<Interface>;
}

}  // namespace platform
