#pragma once

#include "core/Prelude.h"

// Owns the eight trackers, which outlive the restart in place with all that they remember.
class TrackMng {
 public:
  static TrackMng& Instance();
  // At every start-up.
  void Init();

 private:
  struct Trackers;

  TrackMng();
  ~TrackMng();

  std::unique_ptr<Trackers> trackers_;
};
