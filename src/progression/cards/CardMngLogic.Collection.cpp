/*
 * Answers questions about the collection by joining the card table with the player's saved cards.
 * The table says which cards a set has and in what order, and the save says which are owned.
 * CardsWith makes that join for the lookups by set, source and effect, and the progress and
 * new-mark checks build on the one by set. The collection is read here and not changed.
 */
#include "progression/cards/CardMngLogic.h"

#include "data/tables/CardTables.h"

namespace {

const std::vector<CardsElement>& AllCards() { return GetTable<CardsTable>().GetAllElement(); }

// Gives one card for each table row whose chosen column holds the value. An owned card is copied
// from the save with its new mark; a missing one has its id and no mark.
CardMngLogic::Cards CardsWith(int CardsElement::* column, int value) {
  CardMngLogic::Cards cards;
  for (const CardsElement& row : AllCards()) {
    if (row.*column != value) continue;
    const CardItemData* owned = CardData::Get().GetThisCard(row.Id);
    cards.push_back(owned ? *owned : CardItemData{row.Id});
  }
  return cards;
}

// A save may hold cards that the table has since lost; they count for nothing.
bool IsInTable(const CardItemData& card) { return GetTable<CardsTable>().HaveElement(card.CardID); }

}  // namespace

CardMngLogic::Cards CardMngLogic::GetCardsElementsByGroupID(int groupid) const {
  return CardsWith(&CardsElement::GroupId, groupid);
}

CardMngLogic::Cards CardMngLogic::GetCardsElementsByFromID(int from) const {
  return CardsWith(&CardsElement::CardFrom, from);
}

CardMngLogic::Cards CardMngLogic::GetCardsElementsByEffectType(CardEffectType effecttype) const {
  return CardsWith(&CardsElement::GroupEffect, static_cast<int>(effecttype));
}

// The reference points into the table. Callers read the set-wide columns, such as GroupName, from
// this row.
const CardsElement& CardMngLogic::FirstCardOf(int groupid) const {
  const auto first = std::ranges::find(AllCards(), groupid, &CardsElement::GroupId);
  if (first == AllCards().end()) throw Error("there is no card set {}", groupid);
  return *first;
}

std::vector<int> CardMngLogic::GetOpenCardGroupList() const {
  std::vector<int> sets;
  for (const CardItemData& card : CardData::Get().GetCardItemDataList) {
    // Must come before the row is used, because GetCardsData returns null for a card that the
    // table lacks.
    if (!IsInTable(card)) continue;
    const int set = card.GetCardsData()->GroupId;
    // New sets go to the front, so the set started last comes first: cards from sets 2, 5, 2, 3
    // give 3, 5, 2.
    if (std::ranges::find(sets, set) == sets.end()) sets.insert(sets.begin(), set);
  }
  return sets;
}

std::vector<int> CardMngLogic::GetOpenCardGroupEffectList() const {
  std::vector<int> sets = GetOpenCardGroupList();
  std::erase_if(sets, [this](int set) { return !CheckCardGroupIsOver(set); });
  return sets;
}

// Lists the started sets in table order, unlike GetOpenCardGroupList.
std::vector<CardMngLogic::Cards> CardMngLogic::GetAllShowCardList() const {
  std::vector<Cards> sets;
  std::set<int> seen;
  for (const CardsElement& row : AllCards()) {
    // The insert succeeds at a set's first row only, so its progress is counted once.
    if (seen.insert(row.GroupId).second && GetProgressByGroupID(row.GroupId) > 0) {
      sets.push_back(GetCardsElementsByGroupID(row.GroupId));
    }
  }
  return sets;
}

int CardMngLogic::GetProgressByGroupID(int groupid) const {
  return std::ranges::count_if(GetCardsElementsByGroupID(groupid), &CardItemData::IsOpenLock);
}

int CardMngLogic::GetMaxCountByGroupID(int groupid) const {
  return std::ranges::count(AllCards(), groupid, &CardsElement::GroupId);
}

// Expects an id from the table; for one without rows both counts are 0 and the result is true.
bool CardMngLogic::CheckCardGroupIsOver(int groupid) const {
  return GetProgressByGroupID(groupid) >= GetMaxCountByGroupID(groupid);
}

bool CardMngLogic::CheckCardGroupHaveNewByGroupID(int groupid) const {
  return std::ranges::any_of(GetCardsElementsByGroupID(groupid), &CardItemData::IsNew);
}

bool CardMngLogic::CheckHaveNewCard() const {
  // The home screen first asks before the tables have loaded.
  return std::ranges::any_of(CardData::Get().GetCardItemDataList, [](const CardItemData& card) {
    // Until the tables are loaded a new mark counts by itself; after that the card must also be in
    // the table.
    return card.IsNew && (!GameTable::IsInit() || IsInTable(card));
  });
}

bool CardMngLogic::CheckCardBtnGuideCanShow() const {
  const Cards& owned = CardData::Get().GetCardItemDataList;
  // The empty check comes before back(), which needs a card. The last entry is the card got most
  // recently, and its set decides the answer.
  if (CardData::Get().BuyCardGuide || owned.empty() || !IsInTable(owned.back())) return false;
  return owned.back().GetCardsData()->GroupId < FirstEventSet;
}

// Needs at least one shard and a guide flag that is not yet set.
bool CardMngLogic::CheckCardTatterGuideCanShow() const {
  return CardData::Get().CardTatterNum > 0 && !CardData::Get().CardTatterGuide;
}
