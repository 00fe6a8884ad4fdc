/*
 * Counts requests by route and decides, under one lock, which are to fail.
 */
#include "server/Traffic.h"

namespace server {

void Traffic::Fail(const std::string& prefix, int count) {
  const std::scoped_lock lock(mutex_);
  failuresLeft_[prefix] = count;
}

int Traffic::Count(const std::string& prefix) const {
  const std::scoped_lock lock(mutex_);
  int total = 0;
  for (const auto& [route, count] : counts_) {
    if (route.starts_with(prefix)) total += count;
  }
  return total;
}

bool Traffic::Admit(const std::string& route) {
  const std::scoped_lock lock(mutex_);
  ++counts_[route];
  for (auto& [prefix, left] : failuresLeft_) {
    // A spent entry is skipped, and a negative one never runs down. Only the first matching prefix
    // is charged for a request.
    if (left == 0 || !route.starts_with(prefix)) continue;
    if (left > 0) --left;
    return false;
  }
  return true;
}

}  // namespace server
