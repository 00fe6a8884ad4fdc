/*
 * Ties the records of the app's life cycle, remote values and cloud save to their event names and
 * members. A record without fields has only its event name here.
 */
#include "track/AppEvents.h"

#include "track/DefineRecord.h"

DEFINE_RECORD(AppOpenTrackEvent, AppOpen);
DEFINE_RECORD(EnterBackgroundTrackEvent, EnterBackground);
DEFINE_RECORD(EnterForegroundTrackEvent, EnterForeground);
DEFINE_RECORD(ApplicationQuitTrackEvent, ApplicationQuit);
DEFINE_RECORD(ScreenTrackEvent, Screen, Name);
DEFINE_RECORD(RemoteConfigFetchDoneTrackEvent, RemoteConfigFetchDone);
DEFINE_RECORD(RemoteConfigFetchTrackEvent, RemoteConfigFetch, IsSucc, Timeout, ActualTime);
DEFINE_RECORD(ConversionDataTrackEvent, ConversionData, Data);
DEFINE_RECORD(SyncSaveTrackEvent, SyncSave, IsSucc, SyncAccountType);
DEFINE_RECORD(SyncLoadTrackEvent, SyncLoad, IsSucc, SyncAccountType);
