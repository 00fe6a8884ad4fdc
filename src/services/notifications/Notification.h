#pragma once

// TODO(notifications)
namespace Notification {

inline bool IsEnabled() { return true; }

}  // namespace Notification
