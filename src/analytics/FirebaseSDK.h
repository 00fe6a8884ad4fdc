#pragma once

#include "analytics/Properties.h"

namespace Corvane {

// Calls to these two wait for the service's start, and are dropped when it did not start; all but Init and
// DisplayAnalyticsInstanceId, which are made without waiting.
class FirebaseSDKAnalytics {
 public:
  // Turns collection on, once the service has started.
  void Init() const;
  void SetUserId(std::string playerId) const;
  void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) const;
  void LogEvent(std::string name, Properties parameters = {}) const;
  void SetUserProperty(TrackProperty property) const;
  // For developers: logs the id that the service gives this install.
  void DisplayAnalyticsInstanceId() const;
};

class FirebaseSDKCrashlytics {
 public:
  void SetUserId(std::string playerId) const;
  void SetCustomKey(TrackProperty key) const;
  void Log(std::string message) const;
  void LogException(const std::exception& exception) const;
};

// The one gate to the app analytics service and its crash reporter.
class FirebaseSDK : public Object {
 public:
  static FirebaseSDK& Instance();

  // Answers whether the service started; never in the Amazon edition.
  Task<bool> Init();
  // Waits for a check that is running.
  Task<bool> IsInitSucc();
  void SetPlayerId(const std::string& playerId);
  static std::vector<std::string> GetABTestGroups();

  FirebaseSDKAnalytics Analytics;
  FirebaseSDKCrashlytics Crashlytics;

 private:
  enum class InitStatus { None, Fail, Succ };

  Task<bool> CheckAndFixDependencies();
  void Settle(const std::string& answer);
  void InitAll();
  void SetUserProperties();
  static Task<> ReportABTestGroup();

  InitStatus status = InitStatus::Fail;
};

}  // namespace Corvane

using Corvane::FirebaseSDK;
using Corvane::FirebaseSDKAnalytics;
using Corvane::FirebaseSDKCrashlytics;
