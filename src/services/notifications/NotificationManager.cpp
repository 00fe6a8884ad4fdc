#include "services/notifications/NotificationManager.h"

#include "core/DateTimeUtil.h"
#include "core/GameStart.h"
#include "data/save/SettingData.h"
#include "platform/INotifications.h"
#include "services/native/ZanConstants.h"
#include "services/notifications/Notification.h"

namespace {

constexpr char Channel[] = "default";
constexpr std::array ReminderDays{1, 2, 3, 4, 5, 7, 10, 15, 20, 30};
constexpr double NoonSlotHour = 12.5;
constexpr double EveningSlotHour = 19.5;
constexpr double DebugDelaySeconds = 30;

// The reminder of the next slot promises no gift, so it draws among the first few only.
constexpr int GiftlessTexts = 3;
constexpr std::array Texts{
    "Need a break? Just start the game!",   "Need a cheer-up? Get an all-day charge!",
    "Keep your mind sharp with Quillmere!", "Big and sweet rewards awaits you! Collect coins right now!",
    "Gift only for you! Now get it!",       "You’re lucky. A daily gift awaits!"};

platform::INotifications& Service() { return platform::Get<platform::INotifications>(); }
bool IsSwitchedOn() { return SettingData::Get().Notification(); }

std::vector<int> scheduledIds;

void Schedule(const std::string& text, const DateTime& fireTime, std::optional<int> id) {
  scheduledIds.push_back(Service().Schedule(
      {std::string(AppConfig::AppFullName), text, "icon_s", "icon_l", Channel, fireTime}, id));
}

DateTime NextSlot(const DateTime& now) {
  const DateTime time =
      DateTime::FromTicks(now.Ticks() - now.Ticks() % ZanConstants::TicksToSeconds, now.Kind());
  const DateTime noon = time.Date().AddHours(NoonSlotHour), evening = time.Date().AddHours(EveningSlotHour);
  if (time < noon) return noon;
  return time > noon && time < evening ? evening : noon.AddDays(1);
}

}  // namespace

namespace NotificationManager {

void RegisterNotifications() {
  Service().RegisterChannel({Channel, "Default Channel", "Generic notifications"});
  RegisterWordNotification(0);
  for (const int day : ReminderDays) RegisterDailyNotification(day);
}

void RegisterWordNotification(int delayDay) {
  if (!IsSwitchedOn()) return;
  const DateTime now = DateTimeUtil::Now();
  const DateTime fire = AppConfig::IsDebug() ? now.AddSeconds(DebugDelaySeconds) : NextSlot(now);
  Log::Info("RegisterWordNotification {}", fire.ToIso());
  Schedule(Texts[Random::Range(0, GiftlessTexts)], fire, RemindDailyBonusNotificationID + delayDay);
}

void RegisterDailyNotification(int delayDay) {
  if (!IsSwitchedOn()) return;
  const DateTime start = GameStart::Instance().GameStartTime;
  const DateTime now = DateTimeUtil::Now();
  const int64_t delay = delayDay * ZanConstants::TicksToSeconds * ZanConstants::OneDaySecs;
  const DateTime fire = DateTime::FromTicks(now.Ticks() + delay, now.Kind())
                            .Date()
                            .AddHours(start.Hour())
                            .AddMinutes(start.Minute());
  Schedule(Texts[Random::Range(0, static_cast<int>(Texts.size()))], fire,
           RemindDailyBonusNotificationID + delayDay);
}

void RegisterNotificationDelayTime(double delayTime, const std::string& message) {
  if (IsSwitchedOn()) Schedule(message, DateTimeUtil::Now().AddSeconds(delayTime), std::nullopt);
}

const std::vector<int>& notificationIds() { return scheduledIds; }

void UnregisterAllNotifications() { Service().CancelAll(); }

void ClearNotifications() {
  Log::Info("ClearNotifications");
  Service().RemoveShown();
}

void PrintNotification() { Log::Info("PrintNotification"); }
void RegisterForNotification() { Notification::Register(); }

}  // namespace NotificationManager
