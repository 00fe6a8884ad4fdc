#pragma once

#include "data/save/Storage.h"

// What the first fetch on this install saw. Holds its defaults until a fetch loads it.
class RemoteConfigLocalData : public SavedRecord<RemoteConfigLocalData> {
 public:
  static RemoteConfigLocalData& Get();

  int InstallVersion = 0;
  int64_t FirstOpenTime = 0;  // Milliseconds since 1970 UTC.
  MEMBERS(RemoteConfigLocalData, InstallVersion, FirstOpenTime);
};
