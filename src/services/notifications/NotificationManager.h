#pragma once

#include "core/Prelude.h"

// TODO(notifications)
namespace NotificationManager {

inline void RegisterForNotification() {}
inline void RegisterNotifications() {}
inline void UnregisterAllNotifications() {}

}  // namespace NotificationManager
