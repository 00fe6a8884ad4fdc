#pragma once

#include "core/Prelude.h"

namespace Corvane::Ad {

// The mediation service's own banner, for a configuration with no banner units.
class ISBanner : public Object {
 public:
  ~ISBanner() override;

  void Init();
  void Show();
  void Hide();

 private:
  bool isShown_ = false;
};

}  // namespace Corvane::Ad
