/*
 * Ties the core library's records to their event names, inside Corvane::Track because
 * Boost.Describe looks there for their descriptions.
 */
#include "track/CoreEvents.h"

#include "track/DefineRecord.h"

DEFINE_RECORD_IN(Corvane::Track, EnterForegroundTrackEvent, EnterForeground);
DEFINE_RECORD_IN(Corvane::Track, EnterBackgroundTrackEvent, EnterBackground);
DEFINE_RECORD_IN(Corvane::Track, ApplicationQuitTrackEvent, ApplicationQuit);
DEFINE_RECORD_IN(Corvane::Track, ScreenTrackEvent, Screen, Name);
DEFINE_RECORD_IN(Corvane::Track, CheckBannerTrackEvent, CheckBanner, UIName);
