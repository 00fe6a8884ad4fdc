/*
 * Builds the short description that travels with a copy, reads it back strictly, and formats its
 * time for display.
 */
#include "services/account/CloudSummary.h"

#include "core/AppConfig.h"
#include "core/DateTimeUtil.h"
#include "data/save/PlayerData.h"

// The values follow the order of the struct's fields.
CloudSummary CloudSummary::OfThisDevice() {
  return {AppConfig::Version, DateTimeUtil::Now(), PlayerData::Get().Level, PlayerData::Get().Cash};
}

CloudSummary CloudSummary::Parse(std::string_view displayData) {
  const Json summary = ParseJson(displayData);
  // A summary without Coins throws here, naming that member, before any conversion.
  json::ForEachMember<CloudSummary>([&](auto member) {
    if (!json::Member(summary, member.name)) throw Error("expected {} in the copy's summary", member.name);
  });
  return FromJson<CloudSummary>(summary);
}

// Only a UTC time is converted: 22:30 UTC reads 00:30 of the next day on a device two hours ahead.
std::string CloudSummary::TimeText() const {
  return (Time.Kind() == DateKind::Utc ? Time.ToLocal() : Time).ToString("yyyy-MM-dd HH:mm");
}
