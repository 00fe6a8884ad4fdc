#pragma once

#include <optional>
#include <string>

#include "engine/system/Json.h"
#include "platform/Services.h"

namespace platform {

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

  std::string id, name, description;
  Importance importance = Importance::Default;
  MEMBERS(NotificationChannel, id, name, description, importance);
};

struct LocalNotification {
  std::string title, text, smallIcon, largeIcon, channel;
  engine::DateTime fireTime;
  MEMBERS(LocalNotification, title, text, smallIcon, largeIcon, channel, fireTime);
};

// Local notifications, and the system's permission for them.
class INotifications {
 public:
  virtual ~INotifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Replaces a pending one of the same id; without an id the service picks one. Answers the id.
  virtual int Schedule(const LocalNotification& notification, std::optional<int> id) = 0;
  // The pending and the shown.
  virtual void CancelAll() = 0;
  virtual void RemoveShown() = 0;

  virtual bool IsAllowed() = 0;
  virtual void RequestPermission() = 0;
  virtual void OpenSystemSettings() = 0;
};

}  // namespace platform
