#pragma once

#include "play/Logic.h"

// The state of the social sign-in.
class AccountLogic : public Logic<AccountLogic> {
 public:
  void Init() {}                      // TODO(account)
  void Update() {}                    // TODO(account)
  Task<> autoSignIn() { co_return; }  // TODO(account)
};
