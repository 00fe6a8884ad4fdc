/*
 * Compares the running version with the two announced for the player's store. A forced update is
 * checked first and is answered at every call, while a suggestion is spaced out by a date kept in
 * the save.
 */
#include "services/update/UpdateLogic.h"

#include "core/AppConfig.h"
#include "core/DateTimeUtil.h"
#include "core/Util.h"
#include "data/save/OtherData.h"

namespace {

struct Versions {
  int suggested, forced;
};

Versions AnnouncedVersions() {
  const VersionConfig config = AppConfig::VersionConfig();
  switch (Util::GetIapProvider()) {
    case IapProvider::Apple: return {config.AppleSuggestVersion, config.AppleForceVersion};
    case IapProvider::GP: return {config.GPSuggestVersion, config.GPForceVersion};
    case IapProvider::Amazon: return {config.AmazonSuggestVersion, config.AmazonForceVersion};
  }
  // For a provider outside the three both versions are zero, so no update is asked for.
  return {};
}

}  // namespace

AppUpdate UpdateLogic::GetAppUpdate() {
  const Versions versions = AnnouncedVersions();
  if (versions.forced > AppConfig::Version) return AppUpdate::ForceUpdate;
  // Running 12 with 12 suggested ends here; with 13 suggested the day check decides.
  if (versions.suggested <= AppConfig::Version) return AppUpdate::None;

  OtherData& other = OtherData::Get();
  const DateTime now = DateTime::Now();
  if (DateTimeUtil::CalcDiffDay(other.showUpdateUIDay, now) < 1) return AppUpdate::None;
  other.showUpdateUIDay = now;
  other.Save();
  return AppUpdate::Update;
}
