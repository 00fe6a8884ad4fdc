/*
 * Checks the collectable cards, the order in which packs deal with them and the table of pack
 * purchases. CheckCards first judges every card alone, then each set as a whole, then whether the
 * sources and privileges that must exist have cards at all. The opened cards sheet is passed on to
 * CheckOrder, which looks up the listed ids in it. The first failure throws and ends the run of
 * checks.
 */
#include <set>

#include "data/tables/CardTables.h"
#include "pack/rules/Rules.h"

namespace pack {
namespace {

using Cards = Sheet<CardsElement>;

constexpr int Privileges = 14;
constexpr int FewestInSet = 6;
constexpr int FirstSpecialSet = 100;
constexpr int RaceSet = 101;
constexpr int FromCalendar = 2;
constexpr int NotForShards = -1;
constexpr int PackWindow = 36;
// A discount must leave something of the price, which is halved for members.
const std::map<int, int> MemberPriceByDiscount{{3, 90}, {14, 180}};

// Only the leading digit counts: 10102 comes from packs, 20101 does not.
bool ComesFromPacks(int cardId) { return fmt::to_string(cardId).starts_with('1'); }

void CheckCard(const Cards& cards, const CardsElement& card, std::string_view pictures) {
  // The set's number decides everything else here: the leading digit of the id, the shard price
  // and the permitted source must all agree with it.
  const bool isOrdinary = card.GroupId < FirstSpecialSet;
  cards.Expect(card, IsBetween(card.CardGrade, 1, 3), "a grade from 1 to 3");
  cards.Expect(card, ComesFromPacks(card.Id) == isOrdinary,
               "ids that start with 1 in just the sets below 100");
  cards.Expect(
      card,
      isOrdinary ? card.ExchangeNum > 0 && card.CardFrom != FromCalendar : card.ExchangeNum == NotForShards,
      "a price in shards for pack cards, and -1 for all others");
  for (const std::string& sprite : {"CardItem/" + card.PicName, "CardSets/" + card.GroupName}) {
    // The line break before and the tab after make this match a whole first cell, so
    // "CardItem/Rose" is not satisfied by a row for "CardItem/Rose2". A sprite on the very first
    // line would not be found, as no line break precedes it.
    cards.Expect(card, Strings::Contains(pictures, "\n" + sprite + "\t"), sprite + " in pictures.tsv");
  }
}

void CheckSet(const Cards& cards, const Cards::Rows& set) {
  // GroupedBy never yields an empty set, so there is a first card to stand for the others.
  const CardsElement& first = *set.front();
  cards.Expect(first, set.size() >= FewestInSet, "6 or more cards in this set");
  const auto shared = [](const CardsElement& card) {
    // std::tie compares the four columns by value without copying them. Any card that differs from
    // the first is reported on its own line.
    return std::tie(card.GroupName, card.GroupEffect, card.GroupEffectNum, card.GroupEffectDesc);
  };
  for (const CardsElement* card : set) {
    cards.Expect(*card, shared(*card) == shared(first), "the name and the privilege of its set");
  }
  const auto price = MemberPriceByDiscount.find(first.GroupEffect);
  // For effect 3 a discount of 89 passes and 90 fails. Effects that are not in the map have no
  // limit here.
  cards.Expect(first, price == MemberPriceByDiscount.end() || first.GroupEffectNum < price->second,
               "a discount below the members' price");
}

void CheckSources(const Cards& cards) {
  // Each privilege from 1 to 14 needs at least one card that carries it.
  for (int privilege = 1; privilege <= Privileges; ++privilege) {
    cards.Expect(!cards.Having(&CardsElement::GroupEffect, privilege).empty(),
                 fmt::format("a set for privilege {}", privilege));
  }
  cards.Expect(!cards.Having(&CardsElement::GroupId, RaceSet).empty(), "the race's set, 101");
  cards.Expect(cards.Having(&CardsElement::CardFrom, FromCalendar).size() >= FewestInSet,
               "6 or more calendar cards");
  // The cheat that grants all cards but three holds these back.
  for (const int id : {10102, 10202, 10302}) {
    cards.Expect(!cards.Having(&CardsElement::Id, id).empty(), fmt::format("card {}", id));
  }
}

void CheckOrder(const Sheet<CardOrderElement>& order, const Cards& cards) {
  order.ExpectIdsFromOne();
  std::set<int> listed;
  for (const CardOrderElement& entry : order) {
    // A CardId of 0 names no card. Such entries may appear anywhere after the first card and skip
    // the checks below.
    order.Expect(entry, entry.CardId != 0 || !listed.empty(), "a card in the first entry");
    if (entry.CardId == 0) continue;
    order.Expect(entry,
                 ComesFromPacks(entry.CardId) && !cards.Having(&CardsElement::Id, entry.CardId).empty(),
                 "a pack card that exists");
    // insert reports false for an id that is already listed, which catches a repeated card.
    order.Expect(entry, listed.insert(entry.CardId).second, "each card once");
  }
  // Only distinct cards count, not the entries with 0, so 37 is the fewest that passes.
  order.Expect(listed.size() > PackWindow, "more than 36 cards");
}

void CheckPacks(const Sheet<BuyCardElement>& packs) {
  packs.Expect(packs.Size() > 0, "at least one row");
  int key = 0;
  for (const BuyCardElement& row : packs) {
    // The keys start at 0 here, so ExpectIdsFromOne would not fit.
    packs.Expect(row, row.BuyTime == key++, "keys from 0 without gaps");
    packs.Expect(row, row.CardProportion >= 0 && row.CardProportion <= 1, "a CardProportion from 0 to 1");
  }
}

}  // namespace

void CheckCards(const Content& content) {
  const Cards cards = content.Open<CardsTable>();
  for (const CardsElement& card : cards) CheckCard(cards, card, content.Text("pictures.tsv"));
  for (const auto& [id, set] : cards.GroupedBy(&CardsElement::GroupId)) CheckSet(cards, set);
  CheckSources(cards);
  CheckOrder(content.Open<CardOrderTable>(), cards);
  CheckPacks(content.Open<BuyCardTable>());
}

}  // namespace pack
