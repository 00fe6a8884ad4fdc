#include "services/notifications/NotificationRules.h"

#include "core/GameConfig.h"
#include "core/TimeRules.h"
#include "data/save/OtherData.h"
#include "data/save/SettingData.h"
#include "services/notifications/Notification.h"
#include "services/settings/SettingModule.h"

namespace GameLogic {

bool CheckIosShowNotification() {
  OtherData& other = OtherData::Get();
  const double now = GetTimesTampNow();
  if (now - other.ShowNotificationTime < GameConfig::TurnOnNotificationInterval / 1000.0) return false;
  other.ShowNotificationTime = now;
  other.Save();
  return true;
}

void CheckIOSNotification() {
  if (Notification::IsEnabled()) return;
  SettingData::Get().SetNotification(false);
  const Ref<SettingModule> settings = GetModule<SettingModule>();
  if (settings && settings->View) settings->View->Switches->Notificatior->Init(false);
}

}  // namespace GameLogic
