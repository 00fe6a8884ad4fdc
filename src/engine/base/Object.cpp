#include "engine/base/Object.h"

#include <string_view>

#include "engine/base/Error.h"

namespace engine {

void ThrowDeadHandle(const char* function, bool wasSet) {
  // The signature ends in "[T = Name]"; typeid would need the type to be complete.
  std::string_view type = function;
  type.remove_prefix(type.rfind("= ") + 2);
  type.remove_suffix(1);
  throw Error("expected a live {}, but the handle {}", type, wasSet ? "has outlived it" : "is empty");
}

}  // namespace engine
