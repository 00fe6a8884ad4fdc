#pragma once

#include "data/save/Storage.h"

// Holds its defaults until the analytics service loads it.
class FirebaseLocalData : public SavedRecord<FirebaseLocalData> {
 public:
  static FirebaseLocalData& Get();

  int64_t FirstOpenTime = 0;  // Milliseconds since 1970 UTC.
  MEMBERS(FirebaseLocalData, FirstOpenTime);
};
