#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/system/Json.h"
#include "platform/Services.h"

namespace platform {

// The social network's app events.
class ISocialEvents {
 public:
  virtual ~ISocialEvents() = default;

  // Calls back whether or not it succeeded.
  virtual void Init(std::function<void()> done) = 0;
  virtual bool IsInitialized() = 0;
  virtual std::string AppId() = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const engine::Json& parameters) = 0;
};

}  // namespace platform
