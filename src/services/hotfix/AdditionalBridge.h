#pragma once

#include <typeindex>
#include <vector>

#include "core/Prelude.h"

// What the patch machine is told a patch's code may implement beyond the methods that it replaces: the
// routine that a frame-stepped wait is written as.
namespace AdditionalBridge {

inline const std::vector<std::type_index> bridge{typeid(Task<>)};

}  // namespace AdditionalBridge
