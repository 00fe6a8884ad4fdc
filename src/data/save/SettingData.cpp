/*
 * Changes the notification switch and reports it, but only when the value differs and this record
 * is not being loaded.
 */
#include "data/save/SettingData.h"

#include "track/PlayerEvents.h"

std::vector<JsonProperty<SettingData>> SettingData::Properties() {
  return {Property<SettingData, &SettingData::Notification, &SettingData::SetNotification>("Notification")};
}

void SettingData::SetNotification(bool isOn) {
  if (std::exchange(_notification, isOn) == isOn || IsLoading()) return;
  SetNotificationTrackEvent{.IsNotification = isOn}.Trigger();
}
