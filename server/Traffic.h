#pragma once

#include <map>
#include <mutex>
#include <string>

namespace server {

// Counts requests and makes chosen ones fail, for trying the game against a server in trouble.
// Safe from any thread.
class Traffic {
 public:
  // A negative count has no end.
  void Fail(const std::string& prefix, int count);
  int Count(const std::string& prefix) const;

  // Counts a request; false when it is to fail.
  bool Admit(const std::string& route);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, int> failuresLeft_;
  std::map<std::string, int> counts_;
};

}  // namespace server
