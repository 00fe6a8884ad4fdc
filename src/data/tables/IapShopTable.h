/*
 * Lays out the product rows of the shop. The table is indexed by Id, so GetElement takes that
 * number, and finding a product by Name means going through the rows, for example with Where.
 */
#pragma once

#include "data/tables/GameTable.h"
#include "data/tables/TableBase.h"

// A product; `Name` is its id everywhere. Price group 0 belongs to every group.
struct IapShopElement : ElementBase {
  int Id = 0;
  std::string Name;
  std::string Kind;
  int Type = 0;
  int CashNum = 0;
  int HintNum = 0;
  int SuperHintNum = 0;
  int TicketNum = 0;
  int More = 0;
  std::string ShowPrice;
  // Commas are dropped in parsing, so "1,299.99" becomes 1299.99; ShowPrice stays text exactly as
  // in the cell.
  float Price = 0;
  std::string Tag;
  int NoAd = 0;
  std::string Pic;
  float OldPrice = 0;
  int OfferCashLimit = 0;
  std::string Title;
  std::string Desc;
  std::string ProductIdAppleStore;
  std::string ProductIdGooglePlay;
  std::string ProductIdAmazon;
  int ItemPriceGroup = 0;
  MEMBERS(IapShopElement, Id, Name, Kind, Type, CashNum, HintNum, SuperHintNum, TicketNum, More, ShowPrice,
          Price, Tag, NoAd, Pic, OldPrice, OfferCashLimit, Title, Desc, ProductIdAppleStore,
          ProductIdGooglePlay, ProductIdAmazon, ItemPriceGroup);
};
using IapShopTable = Table<IapShopElement>;
