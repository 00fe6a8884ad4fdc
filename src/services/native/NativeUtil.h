#pragma once

#include <string>

// TODO(native)
namespace NativeUtil {

inline void PrepareRate() {}
inline void Rate() {}
// The id comes from a server: it must be escaped in the address.
inline void showAppStoreByIdString(const std::string&) {}

}  // namespace NativeUtil
