/*
 * Gathers helpers around the device, the settings and the app's configuration: store edition, ids,
 * region and country, JSON for the log, and MD5 hashes. Questions to the device go through
 * Device(), and random ids are built on GenRandomStr. Failures mostly turn into plain results that
 * the caller must check, such as no country code or an empty hash, while an unknown edition is
 * handed to Settings::Reject.
 */
#include "core/Util.h"

#include "core/AppConfig.h"
#include "engine/net/Http.h"
#include "platform/IDevice.h"
#include "ui/TSUIManager.h"

namespace {

constexpr int IdLength = 24;

// The service's whole answer; only the code is used. The position may come as numbers.
struct Country {
  std::optional<std::string> businessName, businessWebsite, city, continent, country, countryCode, ipName,
      ipType, isp, org, query, region, status;
  Json lat, lon;
  MEMBERS(Country, businessName, businessWebsite, city, continent, country, countryCode, ipName, ipType, isp,
          lat, lon, org, query, region, status);
};

platform::IDevice& Device() { return platform::Get<platform::IDevice>(); }

}  // namespace

IapProvider Util::GetIapProvider() {
  const std::string edition = Settings::Text("Edition");
  for (const IapProvider provider : {IapProvider::Apple, IapProvider::GP, IapProvider::Amazon}) {
    // Only the name is lowered, not the setting, so "gp" matches GP while "GP" in the settings is
    // rejected.
    if (edition == Strings::Lower(std::string(NameOf(provider)))) return provider;
  }
  Settings::Reject("Edition", "expected gp, apple or amazon");
}

bool Util::IsDebug() { return AppConfig::IsDebug(); }
bool Util::IsInternetReachable() { return Device().IsInternetReachable(); }
void Util::OpenURL(const std::string& url) { Device().OpenUrl(url); }

std::string Util::GetUniqueId() {
  const std::string id = Device().UniqueId();
  return id == "00000000-0000-0000-0000-000000000000" ? GenUniqueId() : id;
}

// Random on each call and stored nowhere here, so a caller that needs a lasting id has to keep it.
// Equal bounds ask for a fixed length.
std::string Util::GenUniqueId() { return Strings::Lower(GenRandomStr(IdLength, IdLength)); }

std::string Util::GenRandomStr(int minCharAmount, int maxCharAmount) {
  constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string text(Random::Range(minCharAmount, maxCharAmount), ' ');
  // The upper bound is left out, so the index runs from 0 to 35 over the 36 characters.
  for (char& c : text) c = Alphabet[Random::Range(0, static_cast<int>(Alphabet.size()))];
  return text;
}

std::string Util::GenUUID() {
  const std::string device = Device().UniqueId();
  std::string id = GenRandomStr(IdLength, IdLength);
  for (size_t i = 0; i < id.size(); ++i) {
    // Each place has an even chance of taking the device id's character at the same position.
    // Dashes and places beyond the end of the device id keep their random character, so the result
    // stays 24 long and differs between calls.
    if (Random::Range(0, 2) == 0 && i < device.size() && device[i] != '-') id[i] = device[i];
  }
  return id;
}

Task<std::optional<std::string>> Util::GetCountryCode() {
  const HttpResponse response =
      co_await Http::Send({.url = Settings::Text("CountryUrl") + "/json", .timeoutSeconds = 3});
  try {
    // Thrown to reach the handler below, so that a failed request and an unreadable answer share
    // one log line and one empty result.
    if (!response.IsOk()) throw Error("{}", response.error);
    co_return FromJson<Country>(ParseJson(response.body)).countryCode;
  } catch (const Error& error) {
    Log::Error("GetCountryCode Network Error: {}", error.what());
  }
  co_return std::nullopt;
}

Json Util::FilterOutNullValue(const Json& object) {
  // The unset date is compared in its JSON form, because the members no longer carry their C++
  // types here.
  const Json unset = ToJson(DateTime());
  // Starts as an object, so that the result is {} and not null when every member is dropped.
  Json filtered = Json::object();
  for (const auto& [key, value] : json::Members(object)) {
    // Looks at the top level only; nulls inside a nested object pass through with it.
    if (!value.is_null() && value != unset) json::Put(filtered, key, value);
  }
  return filtered;
}

std::string Util::GetRegion() {
  const std::string locale = Device().Locale();
  const size_t separator = locale.find('_');
  // "en_US" gives "US"; a locale without an underscore gives an empty string.
  return separator == std::string::npos ? "" : locale.substr(separator + 1, 2);
}

void Util::PrintJsonStr(const Json& value, std::string_view desc) {
  // The log switch is tested first to spare the cost of dumping. The replace handler swaps invalid
  // UTF-8 for a substitute character, where the default would throw.
  if (Log::IsEnabled()) Log::Info("{}{}", desc, value.dump(2, ' ', false, Json::error_handler_t::replace));
}

void Util::PrintJsonStrTight(const Json& value, std::string_view desc) {
  if (Log::IsEnabled()) Log::Info("{}{}", desc, DumpJson(value));
}

// Log lines carry no stack trace here, so only the switch is left.
void Util2::CloseLogStackTrace() {
  // Logging stays on in debug mode or when Desktop.Log is set; this method can turn it off but not
  // on again.
  if (!AppConfig::IsDebug() && !Settings::Get<bool>("Desktop.Log")) Log::SetEnabled(false);
}

void Util2::CheckFBAppId(const std::string& configuredId) {
  // Logged on every call, whether or not the ids match.
  Log::Warning("FacebookAppId: {}", configuredId);
  if (configuredId != AppConfig::FBAppId(Util::GetIapProvider())) {
    Log::Error("CheckFBAppId Fail - Exit - Please check Editor Facebook - Edit Setting");
  }
}

bool Util2::checkInternetReachable() {
  if (Util::IsInternetReachable()) return true;
  // Shown on each failed check, so callers need no message of their own.
  TSUIManager::Instance().ShowTS("Please connect to the internet and try again.", TSType::Titled,
                                 "NETWORK UNAVAILABLE");
  return false;
}

std::string ZanUtils::GetMD5HashFromFile(const Path& path) {
  try {
    return GetMD5Hash(Files::Read(path));
  } catch (const Error&) {
    return "";
  }
}

std::string ZanUtils::GetMD5Hash(std::string_view content) { return Crypto::Md5(content); }
