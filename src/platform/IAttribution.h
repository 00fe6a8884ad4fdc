#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/system/Json.h"
#include "platform/Services.h"

namespace platform {

// What the service calls back, on a scene object of the game's. A call that finds it destroyed is dropped.
class AttributionCallbacks : public engine::Component {
 public:
  // One JSON text that says where the install came from, at any time after Start.
  virtual void OnConversionData(const std::string& conversionData) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
};

class IAttribution {
 public:
  virtual ~IAttribution() = default;

  virtual void SetDebug(bool isDebug) = 0;
  virtual void Init(const std::string& developerKey, const std::string& appId,
                    engine::Ref<AttributionCallbacks> callbackObject) = 0;
  virtual void Start() = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  // The parameters are texts.
  virtual void SendEvent(const std::string& name,
                         const engine::Json& parameters = engine::Json::object()) = 0;
};

}  // namespace platform
