/*
 * Picks three of the shop's settings from a saved debug record in debug mode, and from GameConfig
 * otherwise. The setters and those getters share one record, which Data loads, or fills from
 * GameConfig and saves, before handing it out. Outside debug mode the getters do not touch that
 * record.
 */
#include "data/remote/ABTestDebug.h"

#include "core/AppConfig.h"
#include "data/save/DataMng.h"
#include "data/save/Storage.h"

namespace {

struct ABTestDebugData : SavedRecord<ABTestDebugData> {
  bool IsInit = false;
  ::SimplifiedIAPShopListStrategy SimplifiedIAPShopListStrategy{};
  ::SaleOfferStrategy SaleOfferStrategy{};
  std::string SubscriptionName;
  bool IsIncludeBeginnerInShop = false;
  MEMBERS(ABTestDebugData, IsInit, SimplifiedIAPShopListStrategy, SaleOfferStrategy, SubscriptionName,
          IsIncludeBeginnerInShop);
};

ABTestDebugData& Data() {
  static ABTestDebugData data;
  // IsInit is saved with the record, so it tells a stored record from a fresh one. Once true it
  // also stops further loads, and later values in GameConfig no longer reach the record.
  if (!data.IsInit) DataMng::Load(data);
  if (data.IsInit) return data;

  data.SimplifiedIAPShopListStrategy = GameConfig::SimplifiedIAPShopListStrategy;
  data.SaleOfferStrategy = GameConfig::OfferSaleOfferStrategy;
  data.SubscriptionName = GameConfig::SubscriptionName();
  data.IsIncludeBeginnerInShop = GameConfig::OfferIsIncludeBeginnerInShop;
  data.IsInit = true;
  data.Save();
  return data;
}

template <class T>
void Store(T ABTestDebugData::* member, T value) {
  // Data runs first, so the other fields are loaded or filled before the whole record is saved; a
  // bare record would overwrite them with its defaults.
  Data().*member = std::move(value);
  Data().Save();
}

}  // namespace

SimplifiedIAPShopListStrategy ABTestDebug::SimplifiedIAPShopListStrategy() {
  return AppConfig::IsDebug() ? Data().SimplifiedIAPShopListStrategy
                              : GameConfig::SimplifiedIAPShopListStrategy;
}

SaleOfferStrategy ABTestDebug::SaleOfferStrategy() {
  return AppConfig::IsDebug() ? Data().SaleOfferStrategy : GameConfig::OfferSaleOfferStrategy;
}

bool ABTestDebug::IsIncludeBeginnerInShop() {
  return AppConfig::IsDebug() ? Data().IsIncludeBeginnerInShop : GameConfig::OfferIsIncludeBeginnerInShop;
}

std::string ABTestDebug::SubscriptionName() { return GameConfig::SubscriptionName(); }

void ABTestDebug::SetSimplifiedIAPShopListStrategy(::SimplifiedIAPShopListStrategy strategy) {
  Store(&ABTestDebugData::SimplifiedIAPShopListStrategy, strategy);
}

void ABTestDebug::SetSaleOfferStrategy(::SaleOfferStrategy strategy) {
  Store(&ABTestDebugData::SaleOfferStrategy, strategy);
}
void ABTestDebug::SetIsIncludeBeginnerInShop(bool isIncluded) {
  Store(&ABTestDebugData::IsIncludeBeginnerInShop, isIncluded);
}
void ABTestDebug::SetSubscriptionName(std::string name) {
  Store(&ABTestDebugData::SubscriptionName, std::move(name));
}
