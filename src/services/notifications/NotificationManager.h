#pragma once

#include <string>
#include <vector>

// The reminders that bring a player back. None is scheduled while the player's switch is off.
namespace NotificationManager {

// The first id of each kind of reminder; a reminder's id adds its day. Only the daily ones are scheduled.
inline constexpr int RemindPlayNotificationID = 10000;
inline constexpr int RemindDailyBonusNotificationID = 20000;
inline constexpr int RemindHintNotificationID = 30000;
inline constexpr int RemindRewardNotificationID = 40000;

// The whole set, on going to the background.
void RegisterNotifications();
// For the next 12:30 or 19:30.
void RegisterWordNotification(int delayDay);
// At the time of day at which this run began.
void RegisterDailyNotification(int delayDay);
void RegisterNotificationDelayTime(double delayTime, const std::string& message);

// Every one scheduled in this run, cancelled or not.
const std::vector<int>& notificationIds();

void UnregisterAllNotifications();
// Only those already shown.
void ClearNotifications();
void PrintNotification();
void RegisterForNotification();

}  // namespace NotificationManager
