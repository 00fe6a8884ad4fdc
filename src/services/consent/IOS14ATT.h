/*
 * Wraps the platform's tracking service in short calls for its status and its prompt.
 */
#pragma once

#include "platform/ITracking.h"

// The system's tracking question.
namespace IOS14ATT {

inline platform::ITracking& Service() { return platform::Get<platform::ITracking>(); }

inline bool IsAuthorized() { return Service().GetStatus() == platform::ITracking::Status::Authorized; }

// Whether it has still to be asked.
inline bool GetNeedIOS14ATT() {
  // False once the player has answered either way, and also where the platform has no prompt.
  return Service().HasPrompt() && Service().GetStatus() == platform::ITracking::Status::NotDetermined;
}

// Does not wait for the answer, unlike the variant below, whose task the caller awaits.
inline void RequestTrackingAuthorization() {
  Service().RequestAuthorization(platform::ITracking::Occasion::Launch).Detach();
}

inline engine::Task<> RequestTrackingAuthorizationByNotification() {
  return Service().RequestAuthorization(platform::ITracking::Occasion::PlayerAsked);
}

}  // namespace IOS14ATT
