/*
 * Fills one pack's row and wires its button to the purchase in TSUIModule. The click handler keeps
 * a pointer to the row, so the data passed to Init must outlive this item.
 */
#include "shop/offers/RemoveAdItem.h"

#include "core/AssetRules.h"
#include "shop/offers/TSUIModule.h"
#include "shop/store/ShopProduct.h"

void RemoveAdItem::Init(const IapShopElement& data) {
  const bool hasHints = data.HintNum > 0;
  const bool hasItems = ShopProduct::HasBoosters(data);
  Price->SetText(ShopProduct::PriceOf(data));
  CashNum->SetText(ShopProduct::CoinsOf(data));
  Icon->SetSprite(GameLogic::LoadAsset(hasItems ? "TSUI/quguanggaotubiao1" : "TSUI/quguanggaotubiao2"));

  HitImage->Parent()->SetActive(hasItems);
  HitImage->SetSprite(GameLogic::LoadAsset(hasHints ? "DailyReword/jianglidengpao" : "DailyReword/FireIcon"));
  // A pack with 5 hints shows +5; with none, the super hints are counted instead.
  HintNum->SetText(fmt::format("+{}", hasHints ? data.HintNum : data.SuperHintNum));
  BuyThis->OnClick(this, [this, row = &data] { GetModule<TSUIModule>()->OnBuyProduct(row, Icon).Detach(); });
}
