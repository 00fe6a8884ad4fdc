/*
 * Keeps the one shared record, built on the first call to Get.
 */
#include "data/remote/RemoteConfigLocalData.h"

RemoteConfigLocalData& RemoteConfigLocalData::Get() {
  static RemoteConfigLocalData record;
  return record;
}
