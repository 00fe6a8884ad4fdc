#pragma once

#include "core/Prelude.h"

// TODO(analytics)
class TrackMng : public Object {
 public:
  static TrackMng& Instance() {
    static TrackMng instance;
    return instance;
  }
  void Init() {}
};
