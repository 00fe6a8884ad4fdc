#pragma once

#include <functional>
#include <string>

#include "engine/system/Json.h"
#include "platform/Services.h"

namespace platform {

class IAttribution {
 public:
  // Gets one JSON text that says where the install came from, at any time after Start.
  using ConversionHandler = std::function<void(const std::string&)>;

  virtual ~IAttribution() = default;

  virtual void SetDebug(bool isDebug) = 0;
  virtual void Init(const std::string& developerKey, const std::string& appId, ConversionHandler handler) = 0;
  virtual void Start() = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  // The parameters are texts.
  virtual void SendEvent(const std::string& name,
                         const engine::Json& parameters = engine::Json::object()) = 0;
};

}  // namespace platform
