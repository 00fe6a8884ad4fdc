#pragma once

#include "core/IapProvider.h"
#include "core/Prelude.h"

namespace Util {

// The edition chosen at launch.
IapProvider GetIapProvider();
bool IsDebug();
bool IsInternetReachable();
void OpenURL(const std::string& url);

// The device's, such as "US".
std::string GetRegion();
std::string GetUniqueId();
std::string GenUniqueId();
std::string GenRandomStr(int minCharAmount, int maxCharAmount);
std::string GenUUID();

// Nothing when the service cannot be reached or understood.
Task<std::optional<std::string>> GetCountryCode();

// Drops the members that are null or an unset date.
Json FilterOutNullValue(const Json& object);
void PrintJsonStr(const Json& value, std::string_view desc = "");
void PrintJsonStrTight(const Json& value, std::string_view desc = "");

template <class T>
std::string ToJsonStr(const T& value) {
  return DumpJson(ToJson(value));
}

template <class T, class Source>
T ConvertObj(const Source& source) {
  return FromJson<T>(ToJson(source));
}

}  // namespace Util

// As the log writes a flag.
inline const char* TrueOrFalse(bool flag) { return flag ? "True" : "False"; }

namespace Util2 {

// By the device's clock, not the trusted one.
inline int64_t GetCurrentMillisecondsInUTC() { return Clock::UtcMilliseconds(); }
void CloseLogStackTrace();
// Given the id that the social service is set up with; only logs.
void CheckFBAppId(const std::string& configuredId);
// Tells the player when there is no network.
bool checkInternetReachable();
using Util::ConvertObj;

}  // namespace Util2

namespace Corvane::Utils::ZanUtils {

// Empty on any error.
std::string GetMD5HashFromFile(const Path& path);
std::string GetMD5Hash(std::string_view content);

}  // namespace Corvane::Utils::ZanUtils

namespace ZanUtils = Corvane::Utils::ZanUtils;
