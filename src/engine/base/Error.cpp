/*
 * Turns exceptions and types into readable text and keeps count of reported faults. Guarded
 * catches what a callback throws, MessageOf gets its text, and Report counts, stores and logs it.
 * Count and Last cover the time since the last Clear.
 */
#include "engine/base/Error.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/system/Log.h"

namespace engine {
namespace {
int faultCount = 0;
std::string lastFault;
}  // namespace

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free. It gives null on failure, and then the
  // raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Looks for the last scope before any template arguments: "engine::Ref<engine::Node>" gives
  // "Ref<engine::Node>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string MessageOf(const std::exception_ptr& error) {
  try {
    // Throwing it again is how the type behind an exception_ptr is found; a null pointer must not
    // be passed.
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown error";
  }
}

void Faults::Report(std::string_view message) {
  ++faultCount;
  lastFault = message;
  Log::WriteAlways(Log::Level::Error, message);
}

int Faults::Count() { return faultCount; }
const std::string& Faults::Last() { return lastFault; }

void Faults::Clear() {
  faultCount = 0;
  lastFault.clear();
}

}  // namespace engine
