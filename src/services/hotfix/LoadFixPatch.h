#pragma once

#include "core/Prelude.h"

// TODO(hotfix)
namespace LoadFixPatch {

inline void LoadFixFile() {}
inline void DownLoadFixFile() {}

}  // namespace LoadFixPatch
