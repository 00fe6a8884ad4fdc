#pragma once

#include "core/Prelude.h"

// TODO(consent)
class TrackingWidget : public Script {
 public:
  void refreshView() { SetActive(false); }
};
