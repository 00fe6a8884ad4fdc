/*
 * Checks the in-app purchase table in three passes: first each row by itself, whatever its price
 * group, then the products looked up by name, then the shelves, which are the rows of one type.
 * The last two see just the rows that IsOnSale accepts, so a product in another price group counts
 * as absent there. A failed check throws, so later steps can build on earlier ones.
 */
#include "data/tables/IapShopTable.h"
#include "pack/rules/Rules.h"

namespace pack {
namespace {

using Products = Sheet<IapShopElement>;

enum ProductType { Restore = -2, ShowAll = -1, CoinPack = 0, ItemPack = 5, GoldenTicket = 6 };
constexpr int DefaultPriceGroup = 3;

constexpr const char* NamedByTheGame[] = {
    "beginnerCash1", "beginnerCash2", "saleItem0",    "saleItem1", "saleItem2",  "saleItem3",
    "saleItem4",     "saleCash1",     "saleCash2",    "saleCash3", "saleCash4",  "saleCash5",
    "saleCash6",     "noAd2",         "itemPack2",    "cashPack4", "membership", "membership2",
    "membership3",   "membership4",   "goldenTicket2"};

bool IsOnSale(const IapShopElement& row) {
  return row.ItemPriceGroup == 0 || row.ItemPriceGroup == DefaultPriceGroup;
}

// The check must come before front(), which needs a non-empty result. If several rows on sale
// share the name, the first one found is returned.
const IapShopElement& Named(const Products& products, std::string_view name) {
  const auto found = products.Where([&](const auto& row) { return IsOnSale(row) && row.Name == name; });
  products.Expect(!found.empty(), fmt::format("{} in price group 0 or {}", name, DefaultPriceGroup));
  return *found.front();
}

// Prices must rise in the order in which Where returns the rows; rows of other types or price
// groups are not compared.
void CheckShelf(const Products& products, ProductType type, int fewest) {
  const auto shelf = products.Where([&](const auto& row) { return IsOnSale(row) && row.Type == type; });
  products.Expect(std::ssize(shelf) >= fewest, fmt::format("{} or more rows of type {}", fewest, int{type}));
  products.ExpectRising(shelf, &IapShopElement::Price, "Price");
}

void CheckProduct(const Products& products, const IapShopElement& row) {
  const bool isConsumable = row.Kind == "consumable";
  products.Expect(row, isConsumable || row.Kind == "nonconsumable" || row.Kind == "subscription",
                  "a store's Kind");
  products.Expect(row, isConsumable || row.CashNum + row.HintNum + row.SuperHintNum + row.TicketNum == 0,
                  "no coins or items, which every restore would grant again");
  products.Expect(row, row.OfferCashLimit != 0, "an OfferCashLimit, or -1 for none: 0 blocks the offer");
  products.Expect(row, !row.ProductIdAmazon.empty(), "a ProductIdAmazon");
  // An OldPrice of 0 passes unchecked. Otherwise the match is sought among all rows, on sale or
  // not: an OldPrice of 10 needs some row with a Price of 10.
  products.Expect(row, row.OldPrice == 0 || !products.Having(&IapShopElement::Price, row.OldPrice).empty(),
                  "an OldPrice that is some row's Price");
}

}  // namespace

void CheckShop(const Content& content) {
  const Products products = content.Open<IapShopTable>();
  for (const IapShopElement& row : products) CheckProduct(products, row);
  for (const char* name : NamedByTheGame) Named(products, name);

  const IapShopElement& noAds = Named(products, "noAd2");
  products.Expect(noAds, noAds.Kind == "nonconsumable", "a nonconsumable");
  const IapShopElement& ticket = Named(products, "goldenTicket2");
  // Stricter than Named, which would also accept price group 3.
  products.Expect(ticket, ticket.Type == GoldenTicket && ticket.ItemPriceGroup == 0 && ticket.Price > 0,
                  "type 6, price group 0 and a price");

  CheckShelf(products, CoinPack, 4);
  CheckShelf(products, ItemPack, 2);
  CheckShelf(products, ShowAll, 1);
  CheckShelf(products, Restore, 1);
}

}  // namespace pack
