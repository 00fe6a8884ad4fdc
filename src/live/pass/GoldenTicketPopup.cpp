/*
 * Backs the pop-ups that sell the golden ticket: one product lookup serves the check that it can
 * be sold, the price label and the purchase. Product has to be tested for null first, since Price
 * and Buy dereference it as it comes; GoldenTicketPopup does so in OnOpen, before Init asks for
 * the price.
 */
#include "live/pass/GoldenTicketPopup.h"

#include "core/GameConfig.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "live/pass/BattlePassModule.h"
#include "shop/store/IAPLogic.h"
#include "shop/store/ShopProduct.h"
#include "shop/store/StoreRules.h"

namespace GoldenTicket {

const IapShopElement* Product() {
  return IAPLogic::Instance().getIapShopElementByProductIdGroup(GameConfig::BattlePass::GoldenTicket);
}

std::string Price() { return ShopProduct::PriceOf(*Product()); }

// The purchase layer itself sets and saves BuyGoldenTicket, so that a late delivery is not lost.
Task<bool> Buy(BattlePassBuyUIFrom from) {
  // A purchase that does not go through ends here, so the tracking event goes out only for a
  // completed one.
  if (!co_await GameLogic::BuyUnderOverlay(Product()->Name)) co_return false;
  const BattlePassData& data = BattlePassData::Get();
  BattlePassBuyTrackEvent{.BattlePassId = data.NowBattlePassGroupID,
                          .BattlePassStage = BattlePassLogic::Instance().StageReached(),
                          .BattlePassBuyUI = from,
                          .LeftTime = BattlePassLogic::Instance().SecondsLeft()}
      .Trigger();
  co_return true;
}

void OpenPass() {
  const Ref<BattlePassModule> pass = GetModule<BattlePassModule>();
  if (!pass->IsOpen()) pass->StartModule();
}

}  // namespace GoldenTicket
