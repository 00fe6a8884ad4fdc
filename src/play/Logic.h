#pragma once

#include "core/Prelude.h"

// One of the rules objects that LogicMng owns: `CardMngLogic::Instance()`.
// Its constructor only sets defaults. It lives as long as the process, so the in-place restart runs its Init
// a second time.
template <class Rules>
class Logic : public Object {
 public:
  static Rules& Instance();

  Logic(const Logic&) = delete;

 protected:
  Logic() = default;
};
