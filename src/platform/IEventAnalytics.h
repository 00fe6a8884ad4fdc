#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/system/Json.h"
#include "platform/Services.h"

namespace platform {

class IEventAnalytics {
 public:
  virtual ~IEventAnalytics() = default;

  virtual std::string DistinctId() = 0;
  virtual void Identify(const std::string& id) = 0;
  // Asked for each event, whose own properties win.
  virtual void SetDynamicSuperProperties(std::function<engine::Json()> properties) = 0;
  // Has the service send "ta_app_end" by itself when the app is left.
  virtual void EnableAppEndEvent() = 0;

  virtual void Track(const std::string& event, const engine::Json& properties,
                     std::optional<engine::DateTime> time) = 0;
  virtual void UserSet(const engine::Json& properties) = 0;
  // A property that has a value keeps it.
  virtual void UserSetOnce(const engine::Json& properties) = 0;
};

}  // namespace platform
