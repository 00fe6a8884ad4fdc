#pragma once

#include "core/Prelude.h"

class BlockAdWidget;

struct CrossPromotionConfig {
  std::string userId;
  std::string appName;
  bool isDebug = false;
};

// TODO(promotion)
class CrossPromotion : public Object {
 public:
  static CrossPromotion& Instance() {
    static CrossPromotion instance;
    return instance;
  }
  void Init(const CrossPromotionConfig&) {}
  Task<> UpdateServerInfo() { co_return; }
  bool LoadMainUIAd(const Ref<BlockAdWidget>&) { return true; }  // TODO(promotion)
  bool CanShowClearUIAds() { return false; }
  bool LoadClearUIAds(const NodeRef&) { return false; }
};
