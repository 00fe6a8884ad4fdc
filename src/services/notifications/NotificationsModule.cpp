#include "services/notifications/NotificationsModule.h"

#include "data/save/OtherData.h"
#include "data/save/SettingData.h"
#include "services/notifications/Notification.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationRules.h"

namespace {

// Looked up at each use: a cloud load replaces the record.
OtherData& otherdata() { return OtherData::Get(); }
bool HasSystemAsked() { return otherdata().IsNotificationAuthority; }

void SwitchOn() {
  SettingData::Get().SetNotification(true);
  SettingData::Get().Save();
}

}  // namespace

void NotificationsModule::OnLoaded() {
  dailyImage = Sprite::Load("NotificationsUI/dailytubiao");
  Setting = Sprite::Load("NotificationsUI/1xiaotu");
}

void NotificationsModule::OnOpen() {
  const bool isDaily = Param == AfterDailyBonus;
  const bool isNeedless =
      isDaily ? HasSystemAsked() && Notification::IsEnabled() : !SettingData::Get().Notification();
  if (isNeedless) return Refuse();
  if (isDaily) {
    otherdata().IsShowNotification = true;
    otherdata().Save();
  }

  ShowPage(false);
  View->TSImage->SetSprite(isDaily ? dailyImage : Setting);
  View->TSImage->SetNativeSize();
  View->SureBtn->OnClick(this, &NotificationsModule::Accept);
  View->ContinueBtn->OnClick(this, &NotificationsModule::GoToSystemSettings);
  View->Close->OnClick(this, &NotificationsModule::Decline);
}

void NotificationsModule::ShowPage(bool isSecond) {
  View->NotificationsPanel->SetActive(!isSecond);
  View->OpenNotificationsSetting->SetActive(isSecond);
}

void NotificationsModule::Accept() {
  if (HasSystemAsked() && !Notification::IsEnabled()) return ShowPage(true);
  Close();
  if (HasSystemAsked()) return;
  NotificationManager::RegisterForNotification();
  SwitchOn();
}

void NotificationsModule::GoToSystemSettings() {
  SwitchOn();
  Notification::OpenSystemSetting();
  Close();
}

void NotificationsModule::Decline() {
  GameLogic::CheckIOSNotification();
  Close();
}
