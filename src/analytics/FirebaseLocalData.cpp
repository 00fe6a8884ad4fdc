/*
 * Keeps the one shared record, built on first use.
 */
#include "analytics/FirebaseLocalData.h"

FirebaseLocalData& FirebaseLocalData::Get() {
  static FirebaseLocalData record;
  return record;
}
