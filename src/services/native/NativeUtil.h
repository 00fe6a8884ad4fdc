#pragma once

// TODO(native)
namespace NativeUtil {

inline void PrepareRate() {}
inline void Rate() {}

}  // namespace NativeUtil
