#pragma once

#include "core/Prelude.h"

namespace drive {

// Keeps the books of the player's coins from the events alone, afresh at each start-up.
class Ledger : public Object {
 public:
  Ledger();

  // Throws unless the save holds the opening balance plus the gains less the spends, counted both by the
  // events of the balance and by those of the features that paid or charged. For moments of rest.
  void Check();

  int64_t Gained() const { return gained_; }
  int64_t Spent() const { return spent_; }

 private:
  void Book(const Json& event);

  int64_t opening_ = 0;
  int64_t gained_ = 0;
  int64_t spent_ = 0;
  int64_t explained_ = 0;
  // What has been booked since the last check, for its error.
  std::vector<std::string> entries_;
};

}  // namespace drive
