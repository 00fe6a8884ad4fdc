/*
 * Declares what the game can tell the user-acquisition service: its start, the identities, whether
 * it is active, traced events and purchases. Callers reach it through Get, which throws until an
 * implementation has been installed.
 */
#pragma once

#include <string>

#include "engine/system/Json.h"
#include "platform/Services.h"

namespace platform {

// A user-acquisition service that takes coded keys.
class IVendorAnalytics {
 public:
  enum class Zone { Foreign, Domestic };

  virtual ~IVendorAnalytics() = default;

  virtual void Start(const std::string& productId, const std::string& channelId, Zone zone) = 0;
  virtual void SetAttributionId(const std::string& id) = 0;
  virtual void GuestLogin(const std::string& playerId) = 0;
  virtual void StartDurationReport(const std::string& userId) = 0;
  virtual void SetActive(bool isActive) = 0;
  // The parameters are texts.
  virtual void Trace(const std::string& key, const engine::Json& parameters = engine::Json::object()) = 0;
  virtual void ReportAndroidPurchase(const std::string& accountId, const std::string& json,
                                     const std::string& signature) = 0;
  // isBase64 tells how the receipt's text is encoded, so it has to agree with the receipt passed.
  virtual void ReportApplePurchase(const std::string& playerId, const std::string& receipt,
                                   bool isBase64) = 0;
};

}  // namespace platform
