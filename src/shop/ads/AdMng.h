#pragma once

#include "core/AppConfig.h"

// TODO(ads)
class AdMng : public Object {
 public:
  static AdMng& Instance() {
    static AdMng instance;
    return instance;
  }
  void Init(const std::string&, const ISConfig&, const AdMobConfig&) {}
};
