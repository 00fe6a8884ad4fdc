/*
 * Declares the records for the app's life cycle, remote configuration, conversion data and cloud
 * save, each sent by filling its fields and calling Trigger.
 */
#pragma once

#include "services/account/SocialType.h"
#include "track/TrackEvent.h"

// The events of the app's life cycle, its remote values and the cloud save.

struct AppOpenTrackEvent : TrackRecord<AppOpenTrackEvent> {};
// Corvane::Track has structs with this name and the next two, so code that imports that namespace
// must qualify them.
struct EnterBackgroundTrackEvent : TrackRecord<EnterBackgroundTrackEvent> {};
struct EnterForegroundTrackEvent : TrackRecord<EnterForegroundTrackEvent> {};
struct ApplicationQuitTrackEvent : TrackRecord<ApplicationQuitTrackEvent> {};

struct ScreenTrackEvent : TrackRecord<ScreenTrackEvent> {
  std::string Name;
};

struct RemoteConfigFetchDoneTrackEvent : TrackRecord<RemoteConfigFetchDoneTrackEvent> {};

struct RemoteConfigFetchTrackEvent : TrackRecord<RemoteConfigFetchTrackEvent> {
  bool IsSucc = false;
  float Timeout = 0;
  float ActualTime = 0;
};

struct ConversionDataTrackEvent : TrackRecord<ConversionDataTrackEvent> {
  std::string Data;  // JSON text.
};

struct SyncSaveTrackEvent : TrackRecord<SyncSaveTrackEvent> {
  bool IsSucc = false;
  // Braces give the enum's zero value until the sender sets the account type.
  SocialType SyncAccountType{};
};

struct SyncLoadTrackEvent : TrackRecord<SyncLoadTrackEvent> {
  bool IsSucc = false;
  SocialType SyncAccountType{};
};
