/*
 * Holds the steps that sellers share around a purchase: the network check, the loading overlay,
 * the messages and the flight of the coins. OnRestore checks the network and starts Restore, which
 * runs on its own and refreshes the shop and the hint buttons at the end.
 */
#include "shop/store/StoreRules.h"

#include "core/Util.h"
#include "data/save/PlayerData.h"
#include "play/BattleData.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/ShopModule.h"
#include "shop/store/ShopProduct.h"
#include "ui/LoadingUIManager.h"
#include "ui/TSUIManager.h"
#include "ui/TopCanvasManager.h"

namespace GameLogic {
namespace {

void Tell(const std::string& title, const std::string& message) {
  TSUIManager::Instance().ShowTS(message, TSType::Titled, title);
}

Task<> Restore() {
  // A failed restore ends here, with no refresh of the shop or the hint buttons.
  if (!co_await WhileLoading([] { return IAPLogic::Instance().Restore(); })) {
    co_return Tell("RESTORE", "Restore failed, please try again! If this persists, please contact us!");
  }
  if (PlayerData::Get().IsRemoveAd() || PlayerData::Get().IsMembership()) {
    Tell("RESTORE", "Restore successful!");
  } else {
    Tell("RESTORE",
         "No purchase needed to be restored. Please make sure to use the correct account that you purchased "
         "in the Store.");
  }
  // The restored rights decide which rows are listed, so the rows are chosen again.
  GetModule<ShopModule>()->PlayRefreshAni();
  RedrawHintButtons();
}

}  // namespace

void OnRestore() {
  if (!Util::IsInternetReachable())
    return Tell("NETWORK UNAVAILABLE", "Please check your internet connection.");
  Restore().Detach();
}

std::string GetOldPrice(const IapShopElement& itemdata) {
  for (const IapShopElement* row : IAPLogic::Instance().getAllIapShopElementByGroup()) {
    // Compares floats exactly, so the table must give both prices the same value. The first match
    // in table order wins.
    if (row->Price == itemdata.OldPrice && ShopProduct::TypeOf(*row) != ShopRowType::Restore)
      return ShopProduct::PriceOf(*row);
  }
  return "";
}

Task<bool> BuyUnderOverlay(std::string productId) {
  // The lambda holds its own copy of the id, because this function returns before the purchase is
  // over.
  return WhileLoading([productId] { return IAPLogic::Instance().Buy(productId); });
}

void FlyGrantedCoins(const NodeRef& start, const NodeRef& target, const Ref<Text>& counter, int coins,
                     Action over) {
  if (coins <= 0) return over();
  // The coins are already in Cash, so the counter steps back first: with 500 in Cash and 120
  // granted, it shows 380 while they fly. Cash is read again on arrival, which takes in any change
  // made meanwhile.
  BattleData::Instance().OldCash = PlayerData::Get().Cash - coins;
  counter->SetText(BattleData::Instance().OldCash);
  TopCanvasManager::Instance().PlayCoinFly(start, target, counter, coins, [over = std::move(over)] {
    BattleData::Instance().OldCash = PlayerData::Get().Cash;
    over();
  });
}

void SetBuyable(const Ref<Button>& key, bool isBuyable) {
  key->SetInteractable(isBuyable);
  // The button's own node must carry an Image.
  WidgetOn<Image>(key->GetNode())->SetGrey(!isBuyable);
}

bool CheckStoreIsReachable() {
  if (Util::IsInternetReachable()) return true;
  Tell("NETWORK UNAVAILABLE", "The purchase can't be completed. Please check your internet connection.");
  return false;
}

void RedrawHintButtons() {
  GameEventManager::FireChangeAction.Invoke(0);
  GameEventManager::hintChangeAction.Invoke(0);
}

}  // namespace GameLogic
