#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

namespace engine {

class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);
std::string MessageOf(const std::exception_ptr& error);

// Faults are the errors that nobody caught. The game logs them and goes on; tests and the driver fail on
// them.
namespace Faults {
void Report(std::string_view message);
int Count();
const std::string& Last();
void Clear();
}  // namespace Faults

// Runs a callback from the frame loop, where an exception must stop.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    std::forward<Callback>(callback)();
  } catch (...) {
    Faults::Report(MessageOf(std::current_exception()));
  }
}

}  // namespace engine
