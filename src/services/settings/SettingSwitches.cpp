/*
 * Keeps the music, sound and notification switches in step with the saved settings. OnBound ties
 * the switches to their setters, and InitToggleUI reloads their positions. Each setter saves at
 * once, and turning notifications on under Apple also deals with the system's permission.
 */
#include "services/settings/SettingSwitches.h"

#include "core/AudioMng.h"
#include "core/Util.h"
#include "data/save/OtherData.h"
#include "data/save/SettingData.h"
#include "services/notifications/Notification.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationRules.h"
#include "services/notifications/NotificationsModule.h"

namespace {

// About two and three quarter hours.
constexpr float PermissionRecheckSeconds = 9999;

}  // namespace

void SettingSwitches::OnBound() {
  MusicCtrl->SetAction(this, &SettingSwitches::SetMusic);
  SoundCtrl->SetAction(this, &SettingSwitches::SetSound);
  Notificatior->SetAction(this, &SettingSwitches::SetNotification);
}

void SettingSwitches::InitToggleUI() {
  // Drops a re-check still waiting from an earlier visit.
  DOTimer::Cancel(UpdateType);
  MusicCtrl->Init(SettingData::Get().Music);
  SoundCtrl->Init(SettingData::Get().Sound);
  Notificatior->Init(SettingData::Get().Notification());
}

void SettingSwitches::SetMusic(bool isOpen) {
  // The switch says on and the audio manager takes mute, hence the negation.
  AudioMng::Instance().SetMusicMute(!isOpen);
  SettingData::Get().Music = isOpen;
  SettingData::Get().Save();
}

void SettingSwitches::SetSound(bool isOpen) {
  AudioMng::Instance().SetSoundMute(!isOpen);
  SettingData::Get().Sound = isOpen;
  SettingData::Get().Save();
}

void SettingSwitches::SetNotification(bool isOpen) {
  SettingData::Get().SetNotification(isOpen);
  SettingData::Get().Save();
  if (!isOpen || Util::GetIapProvider() != IapProvider::Apple) return;

  // While the saved flag is unset, the system is asked. Once it is set and notifications are still
  // off, the game's own screen opens instead.
  if (!OtherData::Get().IsNotificationAuthority) {
    // Cancelled before it is replaced, so that at most one re-check waits.
    DOTimer::Cancel(UpdateType);
    UpdateType = DOTimer::Delay(this, "", PermissionRecheckSeconds, GameLogic::CheckIOSNotification);
    NotificationManager::RegisterForNotification();
  } else if (!Notification::IsEnabled()) {
    GetModule<NotificationsModule>()->StartModule(NotificationsModule::FromSettings);
  }
}
