#pragma once

#include "core/Prelude.h"

// TODO(analytics)
class FirebaseSDK : public Object {
 public:
  static FirebaseSDK& Instance() {
    static FirebaseSDK instance;
    return instance;
  }
  Task<bool> Init() { co_return true; }
  void SetPlayerId(const std::string&) {}
};
