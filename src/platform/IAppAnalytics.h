#pragma once

#include <functional>
#include <string>

#include "engine/system/Json.h"
#include "platform/Services.h"

namespace platform {

class IAppAnalytics {
 public:
  static constexpr char Available[] = "Available";

  virtual ~IAppAnalytics() = default;

  // Covers the crash reporter too. Answers Available or the name of what is wrong; may throw, or never
  // answer.
  virtual void CheckAndFixDependencies(std::function<void(const std::string&)> answer) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // The parameters are texts, integers and doubles.
  virtual void LogEvent(const std::string& name, const engine::Json& parameters) = 0;
  enum class FetchStatus { Done, Failed, Canceled };
  // Answers once, with the id or the error's message; with nothing when the fetch was canceled.
  virtual void FetchInstanceId(
      std::function<void(FetchStatus status, const std::string& idOrError)> answer) = 0;
};

class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;

  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void Log(const std::string& message) = 0;
  virtual void LogException(const std::string& message) = 0;
};

}  // namespace platform
