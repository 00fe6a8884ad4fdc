/*
 * Fills two parts of the spin screen's view from values handed in: the look of the main button,
 * and the package panel with its goods, bonus, price and coins.
 */
#include "live/wheels/WheelrewardUIView.h"

#include "shop/store/ShopProduct.h"

void WheelrewardUIView::ShowButton(const std::string& caption, bool isInteractable) {
  TapStop->SetInteractable(isInteractable);
  WidgetOn<Image>(TapStop)->SetSprite(isInteractable ? "kit/key-go" : "kit/key-paper");
  TapBtnText->SetText(caption);
  TapBtnText->SetColor(isInteractable ? Color() : Color::Hex(0x828282));
}

void WheelrewardUIView::SetData(const IapShopElement& product) {
  std::vector<std::pair<const char*, int>> goods{{"LimitedSaleUI/dengpaotubiao", product.HintNum},
                                                 {"LimitedSaleUI/feijitubiao", product.SuperHintNum}};
  // Goods with a count of zero or less are dropped before the rows are made, so counts of 3 and 0
  // leave a single row. Rows and goods then share an index in the loop below.
  std::erase_if(goods, [](const auto& good) { return good.second <= 0; });
  const std::vector<Ref<Node>> items = PopulateNodes(ItemParent, Item, goods.size());
  for (size_t i = 0; i < goods.size(); ++i) {
    FindWidget<Image>(items[i], "Icon")->SetSprite(goods[i].first);
    FindWidget<Text>(items[i], "Count")->SetText(fmt::format("+{}", goods[i].second));
  }
  ItemParent->SetActive(!goods.empty());
  ADS->SetActive(ShopProduct::AlsoEndsAds(product));

  const int more = ShopProduct::BonusOf(product);
  MorePanel->SetActive(more != 0);
  MoreTsText->SetText(fmt::format("{}% More", more));
  PriceText->SetText(ShopProduct::PriceOf(product));
  Reword->SetText(ShopProduct::CoinsOf(product));
  LimitedSimpePanel->SetActive(true);
}
