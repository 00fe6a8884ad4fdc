#pragma once

#include "data/save/Storage.h"

// The player's switches.
class SettingData : public MainRecord<SettingData> {
 public:
  int Version = 1;
  bool Sound = true;
  bool Music = true;
  MEMBERS(SettingData, Version, Sound, Music);
  static std::vector<JsonProperty<SettingData>> Properties();

  bool Notification() const { return _notification; }
  // Reports a change as an event; the caller saves.
  void SetNotification(bool isOn);

 private:
  bool _notification = true;
};
