/*
 * Hands out cards from four sources: chapters, the calendar, the race and bought packs. Each
 * source picks a card by its own rule and settles it through Grant or CreditDuplicate, which
 * change CardData at once, so a later pick in the same call already sees the earlier cards as
 * owned. Places in the drop order, the calendar and the pack rules are kept as counters in
 * CardData and move on with each payout. The returned cards carry the new or duplicate mark that a
 * reveal shows.
 */
#include "progression/cards/CardMngLogic.h"

#include "data/tables/CardTables.h"
#include "data/tables/LevelTables.h"
#include "play/levels/InfinityLogic.h"

namespace {

using Cards = CardMngLogic::Cards;

constexpr int CardsPerPack = 3;
// A pack draws among this many cards, close to the player's place in the drop order.
constexpr int PoolSize = 36;
// An empty entry of the drop order repeats one of this many cards before it.
constexpr int RepeatableDrops = 24;
constexpr int FromCalendar = 2;
// Once the calendar card that is due is already owned, the duplicate comes from this many cards at
// the calendar's end.
constexpr int RepeatableCalendarCards = 6;
// Lies above FirstEventSet, among the sets that come from events.
constexpr int RaceSet = 101;
// League n pays the race set's cards from LeagueStarts[n - 1] up to LeagueStarts[n].
constexpr std::array LeagueStarts{0, 1, 2, 4, 6};
// Five boundaries enclose four leagues.
constexpr int LeagueCount = LeagueStarts.size() - 1;

// Signed, because std::clamp and std::min need both sides to be of one type and the indices here
// are ints.
int Count(const auto& list) { return static_cast<int>(list.size()); }
// The list must not be empty, as at() throws when there is no card to pick.
CardItemData PickAny(const Cards& cards) { return cards.at(Random::Range(0, Count(cards))); }

// Both ends are clamped, so a range may reach past the list: from -2 to 4 on four cards gives all
// four. `from` must not exceed `to`.
Cards Slice(const Cards& cards, int from, int to) {
  return {cards.begin() + std::clamp(from, 0, Count(cards)), cards.begin() + std::clamp(to, 0, Count(cards))};
}

// Works on its own copy and keeps the order, so front() of the result is the earliest missing
// card.
Cards MissingAmong(Cards cards) {
  std::erase_if(cards, std::mem_fn(&CardItemData::IsOpenLock));
  return cards;
}

// Pays the row's shards without asking whether the card is owned; that is for the caller to
// settle. The answer is marked as not new.
CardItemData CreditDuplicate(CardItemData card) {
  if (const CardsElement* row = card.GetCardsData())
    CardData::Get().AddCardTatter(row->FragmentNum, /*refreshall=*/false);
  return {card.CardID, false};
}

// Ownership is read at the moment of the call. If one payout names the same card twice, the first
// is added as new and the second pays shards.
CardItemData Grant(CardItemData card) {
  if (card.IsOpenLock()) return CreditDuplicate(card);
  CardData::Get().AddCardItemData(card.CardID, /*isNew=*/true);
  return {card.CardID, true};
}

// Chapters count from 1. Outside infinity mode a chapter beyond the table uses the last row, and 0
// uses the first.
int CardsOfChapter(int chapter) {
  InfinityLogic& infinity = InfinityLogic::Instance();
  if (infinity.isInfinity(-1)) return infinity.getCardNumByChapterIndex(chapter);
  const auto& chapters = GetTable<ChapterTable>().GetAllElement();
  return chapters.at(std::clamp(chapter, 1, Count(chapters)) - 1).CardNum;
}

// Positions count from 1, and one past the end stays on the last entry. If entry 30 is empty and
// all before it are filled, the pick is among entries 29 down to 6, which makes 24. The first
// entry must name a card, or there would be nothing to repeat.
CardItemData DropAt(int position) {
  const auto& order = GetTable<CardOrderTable>().GetAllElement();
  const int index = std::clamp(position, 1, Count(order)) - 1;
  if (order.at(index).CardId != 0) return {order[index].CardId};

  Cards earlier;
  for (int i = index; i >= 0 && Count(earlier) < RepeatableDrops; --i) {
    if (order[i].CardId != 0) earlier.push_back({order[i].CardId});
  }
  return PickAny(earlier);
}

// Purchases beyond the table keep its last place, and a missing row falls back to the first one.
// BuyCardNum must stay unchanged during a pack, so that all its draws follow the same rules.
const BuyCardElement& NextPackRules() {
  const BuyCardTable& table = GetTable<BuyCardTable>();
  const int purchase = std::clamp(CardData::Get().BuyCardNum, 0, Count(table.GetAllElement()) - 1);
  const BuyCardElement* rules = table.GetElement(purchase);
  return rules ? *rules : table.GetAllElement().front();
}

// Keeps the drop order, on which the window in GetRandomCardList depends, and leaves out cards
// already drawn so that a pack does not hold one twice.
Cards PackCandidates(const Cards& drawn) {
  Cards candidates;
  for (const CardOrderElement& row : GetTable<CardOrderTable>().GetAllElement()) {
    const CardItemData card{row.CardId};
    const bool isDrawn = std::ranges::find(drawn, card.CardID, &CardItemData::CardID) != drawn.end();
    if (card.GetCanBuy() && !isDrawn) candidates.push_back(card);
  }
  return candidates;
}

}  // namespace

Cards CardMngLogic::GetChapterCards() {
  CardData& record = CardData::Get();
  Cards cards;
  // The number of cards is read once for the current chapter, while the place in the drop order
  // moves on with each card. Both counters are saved together after the loop.
  for (int left = CardsOfChapter(record.ChapterGetIndex); left > 0; --left) {
    cards.push_back(Grant(DropAt(record.ChapterGetNum)));
    ++record.ChapterGetNum;
  }
  ++record.ChapterGetIndex;
  record.Save();
  return cards;
}

Cards CardMngLogic::GetDcCards() {
  CardData& record = CardData::Get();
  const Cards calendar = GetCardsElementsByFromID(FromCalendar);
  const int count = Count(calendar);
  if (count == 0) return {};

  const int index = std::clamp(record.DCGetCardIndex, 0, count - 1);
  CardItemData card = calendar[index];
  if (card.IsOpenLock()) {
    // With ten calendar cards the pick is among the last six, indices 4 to 9.
    card = CreditDuplicate(PickAny(Slice(calendar, count - RepeatableCalendarCards, count)));
    // The stored card may still be marked as new from an earlier payout; a repeat clears that
    // mark.
    if (CardItemData* owned = record.GetThisCard(card.CardID)) owned->IsNew = false;
  } else {
    card = Grant(card);
  }
  // Stops at the last card. Once that is owned too, each further call pays a duplicate.
  record.DCGetCardIndex = std::min(index + 1, count - 1);
  record.Save();
  return {card};
}

Cards CardMngLogic::GetWeemendActivityCards(int league) {
  league = std::clamp(league, 1, LeagueCount);
  const Cards set = GetCardsElementsByGroupID(RaceSet);
  const auto cardsOf = [&](int owner) { return Slice(set, LeagueStarts[owner - 1], LeagueStarts[owner]); };
  // Starts with the player's own league and goes down: league 3 looks at indices 2 and 3, then
  // league 2 at 1, then league 1 at 0. Only when all of these are owned does it pay a duplicate,
  // from the own league's cards.
  for (int lower = league; lower >= 1; --lower) {
    if (const Cards missing = MissingAmong(cardsOf(lower)); !missing.empty()) return {Grant(missing.front())};
  }
  return {CreditDuplicate(PickAny(cardsOf(league)))};
}

Cards CardMngLogic::GetRandomPacCards() {
  CardData& record = CardData::Get();
  // With a LowestChance of 5, four packs in a row without a new card make the fifth one due.
  const bool isPityDue = record.NoGetNewCardNum >= NextPackRules().LowestChance - 1;
  const int pitySlot = isPityDue ? Random::Range(0, CardsPerPack) : 0;

  // The pool is built anew for each draw, since the pack so far and the cards just granted change
  // it.
  Cards pack;
  while (Count(pack) < CardsPerPack) pack.push_back(Grant(PickAny(GetRandomCardList(pack))));
  const auto hasNewCard = [&] { return std::ranges::any_of(pack, &CardItemData::IsNew); };

  if (isPityDue && !hasNewCard()) {
    // The duplicate that makes room keeps the shards that it has paid.
    const Cards missing = MissingAmong(GetRandomCardList(pack));
    // If the pool has no missing card left, the pack stays as drawn.
    if (!missing.empty()) pack[pitySlot] = Grant(PickAny(missing));
  }
  record.NoGetNewCardNum = hasNewCard() ? 0 : record.NoGetNewCardNum + 1;
  // Raised only after the draws, because NextPackRules reads it for each of them.
  ++record.BuyCardNum;
  record.Save();
  return pack;
}

// The window over the drop order widens until it holds enough missing cards; the pool keeps its size by
// dropping the earliest owned ones.
Cards CardMngLogic::GetRandomCardList(const Cards& blackCardItemDatas) const {
  const Cards candidates = PackCandidates(blackCardItemDatas);
  const int size = std::min(PoolSize, Count(candidates));
  // Halves go to the even neighbour.
  const int wanted =
      static_cast<int>(std::nearbyint(NextPackRules().CardProportion * static_cast<float>(size)));

  // Suppose 36 places, 18 wanted and 10 missing cards among the first 36. The window grows until 8
  // more are found, say at 50 cards, and then 18 of its 32 owned cards fill the pool.
  Cards pool = MissingAmong(Slice(candidates, 0, size));
  int end = size;
  for (; Count(pool) < wanted && end < Count(candidates); ++end) {
    if (!candidates[end].IsOpenLock()) pool.push_back(candidates[end]);
  }
  // No widening took place, so the first cards serve as they are, owned and missing together.
  if (end == size) return Slice(candidates, 0, size);

  // Runs from the far end back, which leaves out the earliest owned cards. It cannot run past the
  // start: the window holds more than `size` cards, and each one is either in the pool already or
  // owned.
  for (int i = end - 1; Count(pool) < size; --i) {
    if (candidates[i].IsOpenLock()) pool.push_back(candidates[i]);
  }
  return pool;
}
