/*
 * Gives the remotely tuned settings, each passing its key and a default to the remote config
 * reader. Prices go through an extra check because they serve as divisors, and the subscription
 * name comes from Settings instead.
 */
#include "core/GameConfig.h"

#include "data/remote/RemoteConfigParam.h"

namespace GameConfig {
namespace {

using RemoteConfigParam::GetBool;
using RemoteConfigParam::GetInt;

// Balances are divided by these prices.
int Price(std::string_view key, int defaultValue) {
  // Zero or less is logged and replaced by the default, so a remote HintCash2 of 0 still gives
  // 180.
  const int price = GetInt(key, defaultValue);
  if (price > 0) return price;
  Log::Error("Remote value {}: expected a price above 0, but found {}", key, price);
  return defaultValue;
}

}  // namespace

int TableGroup() { return GetInt("TableGroup5", 0); }
int IapShopTableItemPriceGroup() { return GetInt("IapShopTableItemPriceGroup", 3); }
// The key, not the function name, has to match the remote value; several keys end in a digit that
// the name lacks.
int HintCash() { return Price("HintCash2", 180); }
int SuperHintCash() { return Price("SuperHintCash2", 360); }
bool IsEnterGameWhenFirstOpen() { return GetBool("IsEnterGameWhenFirstOpen", false); }
int SaveLoadUnlockLevel() { return GetInt("SaveLoadUnlockLevel", 31); }
std::string SubscriptionName() { return Settings::Text("SubscriptionName"); }

int Ad::Banner::Level() { return GetInt("AdBannerLevel", 12); }
int Ad::Interstitial::Level() { return GetInt("AdInterstitialLevel", 12); }
int Ad::RewardedVideo::GameCash() { return GetInt("RVGameCash2", 30); }
int Ad::RewardedVideo::LevelClearCash() { return GetInt("RVLevelClearCash2", 30); }
int Ad::RewardedVideo::ChapterCash() { return GetInt("RVChapterCash2", 30); }
int Ad::RewardedVideo::DCCash() { return GetInt("RVDCCash2", 30); }

bool BattlePass::IsOpen() { return GetBool("BattlePassIsOpen2", false); }
bool CrossPromotion::ClearIsOpen() { return GetBool("CrossPromotionClearIsOpen", true); }

// The first read fixes the level for the rest of the run, even if the remote value changes.
int CrossPromotion::MainBlockStartLevel() {
  // If the banner level is 12 at the first call and 20 later, this stays at 12.
  static const int level = Ad::Banner::Level();
  return level;
}

}  // namespace GameConfig
