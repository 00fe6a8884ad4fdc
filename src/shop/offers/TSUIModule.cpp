/*
 * Shows the remove-ads offer with its packs, or a notice, and carries out the purchases made
 * there. The buttons lead to a purchase, a refusal or the shop. The last two write
 * ShowRemoveAdsTime, which CheckCanShowRemoveAds compares with the clock before the next offer; a
 * purchase and the notice's SureBtn leave it alone.
 */
#include "shop/offers/TSUIModule.h"

#include "core/GameConfig.h"
#include "core/TimeRules.h"
#include "data/save/OtherData.h"
#include "shop/ads/GetRewordManager.h"
#include "shop/store/ShopModule.h"
#include "shop/store/StoreRules.h"
#include "track/ShopEvents.h"

namespace {

constexpr std::array Packs{"itemPack2", "cashPack4"};

void StartInterval() {
  OtherData::Get().ShowRemoveAdsTime = GameLogic::GetTimesTampNow();
  OtherData::Get().Save();
}

}  // namespace

void TSUIModule::OnOpen() {
  removeadsdata = ShopProduct::Find(GameConfig::NoAdName);
  // Later lines dereference the row, so the screen cannot open without it.
  if (!removeadsdata) return Refuse();

  const bool isOffer = Param == RemoveAdsOffer;
  if (isOffer) OpenRemoveAdUITrackEvent{.From = OpenRemoveAdUIFrom::Pop}.Trigger();
  View->RemoveADSPanel->SetActive(isOffer);
  View->NotificationsPanel->SetActive(!isOffer);
  View->RemoveadsPrice->SetText(ShopProduct::PriceOf(*removeadsdata));
  ShowPacks();
  ShowCash(View->CashText);

  View->CloseBtn->OnClick(this, &TSUIModule::Decline);
  View->SureBtn->OnClick(this, &TSUIModule::Close);
  View->MoreBtn->OnClick(this, [this] { PlayClosing([this] { GoToShop(); }); });
  View->BuyRemoveadsBtn->OnClick(this,
                                 [this] { OnBuyProduct(removeadsdata, View->BuyRemoveadsBtn).Detach(); });
}

void TSUIModule::ShowPacks() {
  ShopList::Rows rows;
  for (const char* name : Packs) {
    if (const IapShopElement* row = ShopProduct::Find(name)) rows.push_back(row);
  }
  // Counts the rows found, not the names in Packs, so a product missing from the table leaves no
  // empty item and both lists share their indexes.
  const std::vector<Ref<RemoveAdItem>> items = Populate(View->ShopItemPar, View->ShopItem, rows.size());
  for (size_t i = 0; i < rows.size(); ++i) items[i]->Init(*rows[i]);
}

Task<> TSUIModule::OnBuyProduct(const IapShopElement* row, NodeRef StartTra) {
  ClickRemoveAdItemTrackEvent{.Name = row->Name}.Trigger();
  // A failed purchase ends here with the screen still open and not yet shielded. The click has
  // been tracked by then.
  if (!co_await GameLogic::BuyUnderOverlay(row->Name)) co_return;

  View->SetShielded(true);
  GetRewordManager::Instance().ShowGetReword(*row, /*IsShowRemoveAds=*/false);
  const NodeRef start =
      ShopProduct::HasBoosters(*row) ? NodeRef(GetRewordManager::Instance().ItemParent) : StartTra;
  GameLogic::FlyGrantedCoins(start, View->GoldImage, View->CashText, ShopProduct::CoinsOf(*row), [this] {
    CloseRemoveAdUITrackEvent{}.Trigger();
    CloseAtOnce();
  });
}

void TSUIModule::Decline() {
  CloseRemoveAdUITrackEvent{}.Trigger();
  StartInterval();
  Close();
}

void TSUIModule::GoToShop() {
  CloseRemoveAdUITrackEvent{}.Trigger();
  StartInterval();
  OpenShopUITrackEvent{.From = OpenShopUIFrom::RemoveAdUI}.Trigger();
  const Ref<ShopModule> shop = GetModule<ShopModule>();
  shop->StartModule();
  shop->NowShowListType = ShopListType::Full;
  shop->PlayRefreshAni();
  RemoveView();
  // The shop takes over the action that was due when this screen closed.
  shop->SetAction(TakeCloseAction());
}
