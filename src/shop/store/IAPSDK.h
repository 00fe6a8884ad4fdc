#pragma once

#include "core/Prelude.h"

// TODO(store)
class IAPSDK : public Object {
 public:
  struct SubscriptionInfo {
    bool isFreeTrial = false;
  };

  static IAPSDK& Instance() {
    static IAPSDK instance;
    return instance;
  }
  std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string&) { return std::nullopt; }
};
