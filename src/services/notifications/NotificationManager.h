#pragma once

#include <string>

// The reminders that bring a player back. None is scheduled while the player's switch is off.
namespace NotificationManager {

// The whole set, on going to the background.
void RegisterNotifications();
// For the next 12:30 or 19:30.
void RegisterWordNotification(int delayDay);
// At the time of day at which this run began.
void RegisterDailyNotification(int delayDay);
void RegisterNotificationDelayTime(double delayTime, const std::string& message);

void UnregisterAllNotifications();
// Only those already shown.
void ClearNotifications();
void PrintNotification();
void RegisterForNotification();

}  // namespace NotificationManager
