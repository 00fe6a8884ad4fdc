#include "data/save/StatData.h"

// Older files have no first payment; the last one is the best guess.
void StatData::AfterLoad() {
  if (Version == CurrentVersion || !FirstPayTime.IsUnset()) return;
  FirstPayTime = LastBoughtTime;
  Save();
}
