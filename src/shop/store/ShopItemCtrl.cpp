/*
 * Shows one product of the shop table as a row of the shop and acts on its click. Init binds the
 * row to a product and fills in the parts that its type needs, from the picture and the coins to
 * the item strip and the offer clock. OnClick then opens another screen or list, restores, or
 * starts OnBuyProduct, which waits for the store before it shows the rewards. A row can later be
 * given another product, so Init sets again what depends on it.
 */
#include "shop/store/ShopItemCtrl.h"

#include "core/AssetRules.h"
#include "core/GameConfig.h"
#include "data/save/PlayerData.h"
#include "live/pass/BattlePassLogic.h"
#include "shop/ads/GetRewordManager.h"
#include "shop/membership/SubscriptionUIModule.h"
#include "shop/offers/OfferRules.h"
#include "shop/store/ShopModule.h"
#include "shop/store/StoreRules.h"
#include "track/ShopEvents.h"

using GameLogic::LoadAsset;

namespace {

constexpr int LargestCoinPile = 6;
constexpr Color CountColor = Color::Hex(0x895531);
constexpr Color TicketCountColor = Color::Hex(0xFFFCD2);

struct StripItem {
  const char* sprite;
  int count;
  bool isTicket = false;
};

Ref<ShopModule> Shop() { return GetModule<ShopModule>(); }

void ReportClick(const std::string& product) {
  // The full and the simple shop report clicks as different events.
  if (Shop()->ShowsFullList()) return ClickShopItemTrackEvent{.Name = product}.Trigger();
  ClickSimpleShopItemTrackEvent{.Name = product}.Trigger();
}

// Lines short prices up with the longest.
std::string Padded(const std::string& price) {
  // With a longest price of 7 characters, one of 5 gets 2 * 2 - 1 = 3 spaces. The longest itself
  // comes to -1, which is raised to 0.
  const int spaces = (Shop()->MaxCountPrice - static_cast<int>(Strings::CharacterCount(price))) * 2 - 1;
  return std::string(std::max(spaces, 0), ' ') + price;
}

Sprite GetIcon(const std::string& name) { return LoadAsset("ShopUI/" + name); }

Sprite TagPicture(const std::string& tag) {
  // The tag "HOT" loads "ShopUI/hot". Any other tag gets no picture, though SetData still shows
  // its text.
  return tag == "HOT" || tag == "BEST" ? GetIcon(Strings::Lower(tag)) : Sprite();
}

// A ticket stands out: the others shrink beside it, and alone it grows.
float IconScale(const StripItem& item, const std::vector<StripItem>& strip) {
  if (item.isTicket) return strip.size() == 1 ? 1.1f : 1;
  // Relies on the ticket being last in the strip, as SetItemData builds it.
  return strip.back().isTicket ? 0.9f : 1;
}

}  // namespace

void ShopItemCtrl::Init(const IapShopElement& data, int index) {
  Data = &data;
  NowIndex = index;
  GameLogic::SetBuyable(BuyThisItem, true);
  BuyThisItem->OnClick(this, &ShopItemCtrl::OnClick);
  if (ItemType() == ShopRowType::GoldenTicket) return InitGoldenTicket();
  // The remaining types, such as Restore or ShowAll, get only the button and its click.
  if (IsBundle() || ItemType() == ShopRowType::CoinPack || ItemType() == ShopRowType::RemoveAds) SetData();
}

void ShopItemCtrl::SetData() {
  const Ref<Image> tag = Part<Image>("Type");
  tag->SetSprite(TagPicture(Data->Tag));
  tag->Parent()->SetActive(!Data->Tag.empty());
  Part<Text>("TagText")->SetText(Data->Tag);
  Part<Node>("Ads")->SetActive(ShopProduct::AlsoEndsAds(*Data));
  Part<Text>("PriceText")->SetText(Padded(ShopProduct::PriceOf(*Data)));

  SetPicture();
  SetBonus();
  SetRewordNum();
  // Only bundles have a title and an item strip to fill, and among them only offers show an old
  // price and a clock.
  if (!IsBundle()) return;
  Part<Text>("TitleText")->SetText(Data->Title);
  SetItemData();
  if (ShopProduct::IsOffer(*Data)) SetItem1Data();
}

void ShopItemCtrl::SetPicture() {
  if (ItemType() == ShopRowType::ItemPack) Part<Image>("Icon")->SetSprite(GetIcon(Data->Pic));
  if (ItemType() != ShopRowType::CoinPack) return;
  const std::vector<const IapShopElement*> packs = ShopProduct::OfType(ShopRowType::CoinPack);
  // The pack's place among the coin packs picks the picture: the third shows coins3, while the
  // sixth and all after it share coins6.
  const auto rank = static_cast<int>(std::ranges::find(packs, Data) - packs.begin()) + 1;
  Part<Image>("Pile")->SetSprite(fmt::format("common/coins{}", std::min(rank, LargestCoinPile)));
}

void ShopItemCtrl::SetBonus() {
  const int percent = ShopProduct::BonusOf(*Data);
  // The percentage refers to coins, so it stays hidden for a row whose CashNum is 0.
  Part<Node>("MorePanel")->SetActive(percent != 0 && Data->CashNum != 0);
  Part<Text>("MoreTsText")->SetText(fmt::format("{}%<size={}>MORE</size>", percent, IsBundle() ? 20 : 18));
}

void ShopItemCtrl::SetRewordNum() {
  const bool isRemoveAds = ItemType() == ShopRowType::RemoveAds;
  const Ref<Text> coins = Part<Text>("RewordNum");
  coins->SetText(ShopProduct::CoinsOf(*Data));
  coins->Parent()->SetActive(!isRemoveAds);
  if (!IsBundle()) Part<Node>("RemoveAdsPanel")->SetActive(isRemoveAds);
}

void ShopItemCtrl::SetItemData() {
  // The ticket must stay last, since IconScale looks for it at the back; removing the empty
  // entries keeps the order.
  std::vector<StripItem> strip{{"jianglidengpao", Data->HintNum},
                               {"FireIcon", Data->SuperHintNum},
                               {"ShowTicketShop", ShopProduct::TicketsOf(*Data), true}};
  std::erase_if(strip, [](const StripItem& item) { return item.count <= 0; });

  const Ref<Node> parent = Part<Node>("ItemParent");
  // OnBuyProduct reads this state later to choose where the coins start from.
  parent->SetActive(!strip.empty());
  const std::vector<Ref<Node>> nodes = Populate(parent, Part<Node>("HitItem"), strip.size());
  for (size_t i = 0; i < strip.size(); ++i) {
    const StripItem& item = strip[i];
    const Ref<Image> icon = FindWidget<Image>(nodes[i], "Picture");
    icon->SetSprite(LoadAsset(fmt::format("DailyReword/{}", item.sprite)));
    icon->GetNode()->SetScale(IconScale(item, strip));
    const Ref<Text> count = FindWidget<Text>(nodes[i], "Count");
    count->SetText(fmt::format("+{}", item.count));
    count->SetColor(item.isTicket ? TicketCountColor : CountColor);
    // Alpha 0 makes the outline invisible for everything but tickets.
    count->SetOutlineColor(CountColor.WithAlpha(item.isTicket ? 1 : 0));
  }
}

void ShopItemCtrl::SetItem1Data() {
  const Ref<Text> oldPrice = Part<Text>("OldReword");
  oldPrice->SetText(GameLogic::GetOldPrice(*Data));
  oldPrice->SetActive(!oldPrice->GetText().empty());

  offerClock_.Follow(Part<Text>("LastTime"), BuyThisItem);
}

void ShopItemCtrl::InitGoldenTicket() {
  Part<Image>("Icon")->SetSprite(BattlePassLogic::Instance().SeasonArt("BPGoldenTicket"));
  SetGoldenTicketValue();
}

void ShopItemCtrl::SetGoldenTicketValue() {
  const int value = ShopProduct::GoldenTicketValue(*Data);
  const Ref<Text> line = Part<Text>("GoldenTicketValueText");
  // Keeps the text with its placeholder from the first call. Once "v1" has been replaced by a
  // number, the label has nothing left to replace, and a second Init would show the old value.
  if (GoldenTicketValueStr.empty()) GoldenTicketValueStr = line->GetText();
  line->SetText(Strings::Replace(GoldenTicketValueStr, "v1", std::to_string(value)));
}

void ShopItemCtrl::OnClick() {
  const Ref<ShopModule> shop = Shop();
  if (!shop->IsCanCtrl) return;
  switch (ItemType()) {
    case ShopRowType::Restore: return GameLogic::OnRestore();
    case ShopRowType::GoldenTicket: return shop->LeaveForGoldenTicket();
    case ShopRowType::Subscription:
      OpenMembershipUITrackEvent{.From = shop->ShowsFullList() ? OpenMembershipUIFrom::ShopUI
                                                               : OpenMembershipUIFrom::SimpleShopUI}
          .Trigger();
      return GetModule<SubscriptionUIModule>()->StartModule();
    case ShopRowType::ShowAll:
      // Both lists belong to one module, so the switch is reported as closing the simple shop and
      // opening the full one.
      shop->NowShowListType = ShopListType::Full;
      shop->PlayRefreshAni();
      CloseSimpleShopUITrackEvent{}.Trigger();
      return OpenShopUITrackEvent{.From = OpenShopUIFrom::SimpleShopUI}.Trigger();
    // The click handler cannot wait for the store, so the purchase runs on by itself.
    default: ReportClick(Data->Name); return OnBuyProduct().Detach();
  }
}

Task<> ShopItemCtrl::OnBuyProduct() {
  // The list may give this row to another product during the wait.
  const IapShopElement& product = *Data;
  // Read before buying, because granting a product that removes ads sets this flag.
  const bool wasAdFree = PlayerData::Get().IsRemoveAd();
  // After a failed purchase the row stays as it is.
  if (!co_await GameLogic::BuyUnderOverlay(product.Name)) co_return;

  GameLogic::RefreshOfferButtons();
  if (ShopProduct::IsOffer(product)) offerClock_.ShowEnded();
  GetRewordManager::Instance().ShowGetReword(product, wasAdFree);

  const bool hasStrip = IsBundle() && Part<Node>("ItemParent")->IsActive();
  const NodeRef start =
      hasStrip ? NodeRef(GetRewordManager::Instance().ItemParent) : NodeRef(Part<Node>("RewordNum"));
  // True only when this purchase ended the ads: a player who was already free of them needs no
  // refreshed list. The callback holds a copy, as it may run after this task has finished.
  const bool endedAds = !wasAdFree && ShopProduct::RemovesAds(product);
  Shop()->PlayGetCashAni(start, ShopProduct::CoinsOf(product), [endedAds] {
    if (endedAds) Shop()->PlayRefreshAni();
  });
}
