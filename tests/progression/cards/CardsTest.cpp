/*
 * Checks where cards come from and what they do: chapter, calendar, race and shop draws, the
 * privileges of complete sets, and the screens that reveal them. The draws read and update one
 * shared card record, which holds the owned cards, the shards and a progress counter for each
 * source. The tests set that record first, call the logic and then compare the cards returned with
 * what was stored. Cards that are already owned come back as duplicates and turn into shards.
 */
#include "core/GameEventManager.h"
#include "data/tables/CardTables.h"
#include "progression/cards/CardGroupEffectUIModule.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/cards/GetCardUIModule.h"
#include "support/GameTest.h"

namespace {

using Cards = CardMngLogic::Cards;
using Effect = CardEffectType;
using testing::AnyOf;
using testing::ElementsAre;

class CardsTest : public GameTest {
 protected:
  void SetUp() override { Start({.players = {"regular"}}); }

  static CardMngLogic& Logic() { return CardMngLogic::Instance(); }
  static CardData& Record() { return CardData::Get(); }

  // Writes cards straight into the record, past AddCardItemData, so that no shards are added along
  // the way. Owned cards are skipped, so overlapping calls are fine: asking for 26 drops after 18
  // adds only the last eight.
  static void Own(const Cards& cards) {
    for (const CardItemData& card : cards) {
      if (!card.IsOpenLock()) Record().GetCardItemDataList.push_back({card.CardID});
    }
  }

  static std::vector<int> Ids(const Cards& cards) {
    std::vector<int> ids;
    for (const CardItemData& card : cards) ids.push_back(card.CardID);
    return ids;
  }

  static Cards DropOrder() {
    Cards order;
    for (const auto& row : GetTable<CardOrderTable>().GetAllElement()) {
      // A row with card 0 is a gap in the order, where a chapter brings no card of its own.
      if (row.CardId != 0) order.push_back({row.CardId});
    }
    return order;
  }
  static Cards FirstDrops(int count) {
    Cards order = DropOrder();
    order.resize(count);
    return order;
  }

  static int ShardsOf(const Cards& cards) {
    int shards = 0;
    // A new card gives no shards, so only the duplicates are summed.
    for (const CardItemData& card : cards) shards += card.IsNew ? 0 : card.GetCardsData()->FragmentNum;
    return shards;
  }
};

TEST_F(CardsTest, ChaptersFollowTheDropOrderAndFillItsGapsWithDuplicates) {
  Cards drops;
  while (Record().ChapterGetNum <= 8) std::ranges::copy(Logic().GetChapterCards(), std::back_inserter(drops));
  ASSERT_EQ(drops.size(), 8u);
  // The eighth row is a gap, so that chapter brings a duplicate. Seven cards are owned after eight
  // chapters, and the shards come from the last drop alone.
  EXPECT_FALSE(drops.back().IsNew);
  EXPECT_EQ(Ids(Record().GetCardItemDataList), Ids(FirstDrops(7)));
  EXPECT_EQ(Record().CardTatterNum, ShardsOf({drops.back()}));
  EXPECT_EQ(Record().ChapterGetIndex, 6);
}

TEST_F(CardsTest, AChangedDropOrderGoesBackToTheFirstMissingCardOnce) {
  Own(FirstDrops(7));
  // The stored hash no longer matches the order, so the first call moves the chapter counter from
  // 25 back to 9: rows 1 to 7 are owned and row 8 is a gap. The call must also store the current
  // hash, or the second round would go back to 9 again instead of keeping 25.
  Record().CardOrderMd5Msg = "an older order";
  for (const int expected : {9, 25}) {
    Record().ChapterGetNum = 25;
    Record().ChangeAfterFunc();
    EXPECT_EQ(Record().ChapterGetNum, expected);
  }
}

TEST_F(CardsTest, TheCalendarGivesEachCardAndThenDuplicatesOfTheLastSix) {
  const std::vector<int> calendar = Ids(Logic().GetCardsElementsByFromID(2));
  for (const int id : calendar) EXPECT_THAT(Ids(Logic().GetDcCards()), ElementsAre(id));
  // An index far past the end must still give a card rather than read beyond the calendar.
  Record().DCGetCardIndex = 999;
  const Cards duplicate = Logic().GetDcCards();
  EXPECT_THAT(std::span(calendar).last(6), testing::Contains(duplicate.at(0).CardID));
  EXPECT_FALSE(Record().GetThisCard(duplicate[0].CardID)->IsNew);
  EXPECT_EQ(Record().CardTatterNum, duplicate[0].GetCardsData()->FragmentNum);
}

TEST_F(CardsTest, TheRacePaysItsLeaguesCardsThenLowerOnesThenDuplicates) {
  const std::vector<int> set = Ids(Logic().GetCardsElementsByGroupID(101));
  // League 3 starts with the cards at positions 2 and 3 of the set, then falls back to 1 and 0
  // from the lower leagues. Once the four are owned, the duplicate again comes from the league's
  // own pair.
  for (const int position : {2, 3, 1, 0}) {
    EXPECT_THAT(Ids(Logic().GetWeemendActivityCards(3)), ElementsAre(set[position]));
  }
  const Cards duplicate = Logic().GetWeemendActivityCards(3);
  EXPECT_THAT(Ids(duplicate), ElementsAre(AnyOf(set[2], set[3])));
  EXPECT_EQ(Record().CardTatterNum, duplicate[0].GetCardsData()->FragmentNum);
}

TEST_F(CardsTest, ThePoolWidensUntilItsShareIsMissing) {
  Record().BuyCardNum = 3;  // Half of 36.
  Own(FirstDrops(18));
  // Of the first 36 cards 18 are missing, which is exactly the share required, so the pool does
  // not widen.
  EXPECT_EQ(Ids(Logic().GetRandomCardList({})), Ids(FirstDrops(36)));

  // Now only 10 of the first 36 are missing, so the pool reaches on to position 43 to find 18. The
  // missing cards come first, followed by 18 owned ones from position 25 back to 8, which makes 36
  // again.
  Own(FirstDrops(26));
  const std::vector<int> order = Ids(DropOrder());
  std::vector<int> expected(order.begin() + 26, order.begin() + 44);
  for (int i = 25; i >= 8; --i) expected.push_back(order[i]);
  EXPECT_EQ(Ids(Logic().GetRandomCardList({})), expected);
}

TEST_F(CardsTest, PityBringsANewCardOnlyWhenItIsDue) {
  // With a single card missing, a pack brings something new exactly when it contains that card.
  Cards allButOne = DropOrder();
  const int last = allButOne.back().CardID;
  std::erase_if(allButOne, [&](const CardItemData& card) { return card.CardID == last; });
  std::array<int, 3> emptyPacks{};
  for (int round = 0; round < 30; ++round) {
    const int misses = round % 3;
    // The record is rebuilt in each round, because the previous pack may have brought the missing
    // card.
    Record().GetCardItemDataList = allButOne;
    Record().BuyCardNum = 999;  // The last row: the third pack in a row is sure.
    Record().NoGetNewCardNum = misses;
    Record().CardTatterNum = 0;
    const Cards pack = Logic().GetRandomPacCards();
    const std::vector<int> ids = Ids(pack);
    const bool isLucky = Record().IsHaveThisCard(last);
    emptyPacks[misses] += !isLucky;
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3u);
    // A new card clears the count of misses, and a pack without one raises it by one.
    EXPECT_EQ(Record().NoGetNewCardNum, isLucky ? 0 : misses + 1);
    EXPECT_GE(Record().CardTatterNum, ShardsOf(pack));
  }
  // Each number of misses gets ten packs. After none or one, some pack has to come up without the
  // new card, which shows that pity does not act early; after two, none may.
  EXPECT_THAT(emptyPacks, ElementsAre(testing::Gt(0), testing::Gt(0), 0));
}

TEST_F(CardsTest, EachPrivilegeTakesEffectWithTheLastCardOfItsSet) {
  // The values before and after are what ask returns with one card of the set missing and with the
  // set complete.
  struct Case {
    Effect effect;
    int (*ask)();
    int before, after;
    const char* shown;
  };
  // Bonuses are cut to whole numbers: 25 coins with 10% more are 27.5 and pay 27, and 4 with 20%
  // more are 4.8 and stay 4. The order of the rows matters, because completed sets stay in the
  // record: SuperHintMoreNumPlus starts from 4 only since SuperHintMoreNum has already raised 3 to
  // 4.
  const Case cases[] = {
      {Effect::NoBreakContinue, []() -> int { return Logic().CheckCanContinue(); }, 0, 1, "Combo saved"},
      {Effect::Hint3timefreeonce, []() -> int { return Logic().CheckCan3timeOnce(); }, 0, 1, "FREE"},
      {Effect::UseHintCashLower, [] { return Logic().BackHintCash(180); }, 180, 160, "-20"},
      {Effect::SuperHintMoreNum, [] { return Logic().BackSuperHintTsNum(); }, 3, 4, "+1 letter"},
      {Effect::OpenExtraDailyTask, []() -> int { return Logic().CheckCanOpenExtraDailyTask(); }, 0, 1,
       "+1 task"},
      {Effect::DailyTaskMoreReward, [] { return Logic().BackDailyTaskReward(150); }, 150, 180, "+20%"},
      {Effect::AchievementMoreReward, [] { return Logic().BackAchievementReward(4); }, 4, 4, "+20%"},
      {Effect::RVMoarReward, [] { return Logic().BackRvReward(30); }, 30, 36, "+20%"},
      {Effect::GoldLevelMoreReward, [] { return Logic().BackGoldLevelReward(2); }, 2, 3, "+3"},
      {Effect::ButterFlyMoreReward, [] { return Logic().BackButterFlyReward(3); }, 3, 5, "+5"},
      {Effect::ShopCashMoreReward, [] { return Logic().BackShopItemReward(25); }, 25, 27, "+10%"},
      {Effect::SuperHint3timeFreeonce, []() -> int { return Logic().CheckSuperHineCan3timeOnce(); }, 0, 1,
       "FREE"},
      {Effect::SuperHintMoreNumPlus, [] { return Logic().BackSuperHintTsNum(); }, 4, 5, "+1 more letter"},
      {Effect::UseSuperHintCashLower, [] { return Logic().BackSuperHintCash(300); }, 300, 260, "-40"},
  };
  for (const Case& privilege : cases) {
    SCOPED_TRACE(static_cast<int>(privilege.effect));
    const Cards set = Logic().GetCardsElementsByEffectType(privilege.effect);
    // The first card is held back so that it can arrive through AddCardItemData and complete the
    // set.
    Own({set.begin() + 1, set.end()});
    EXPECT_EQ(privilege.ask(), privilege.before);
    Record().AddCardItemData(set[0].CardID, true);
    EXPECT_EQ(privilege.ask(), privilege.after);

    GetModule<CardGroupEffectUIModule>()->StartModule(set[0].GetCardsData()->GroupId, SetOccasion::Explained);
    Wait(0.5);
    Do(fmt::format("expect text \"{}\" in CardGroupEffectUI", privilege.shown));
  }
}

TEST_F(CardsTest, TheBoardHearsOfAPrivilegeOnlyWhenItIsComplete) {
  Object listener;
  int heard = 0;
  GameEventManager::NewGetComboSaveEffect.AddListener(&listener, [&] { ++heard; });
  for (const CardItemData& card : Logic().GetCardsElementsByEffectType(Effect::NoBreakContinue)) {
    // This runs before each card is added, so the last check is made with one card still missing.
    EXPECT_EQ(heard, 0);
    Record().AddCardItemData(card.CardID, true);
  }
  EXPECT_EQ(heard, 1);
}

TEST_F(CardsTest, SetsAreListedLatestFirstAndUnknownCardsAreSkipped) {
  // Card 777 belongs to no set. Although it is marked as new, it must neither raise the notice nor
  // add a group, and the two cards of group 3 list it once.
  Record().GetCardItemDataList = {{10301}, {10501}, {10302}, {10801}, {777, true}};
  EXPECT_THAT(Logic().GetOpenCardGroupList(), ElementsAre(8, 5, 3));
  EXPECT_FALSE(Logic().CheckHaveNewCard());
  Do("open CardSetsUI");
  Wait(1);
  Do("tap Tile");
  EXPECT_EQ(Screen(), "CardGroupDisUI");
}

TEST_F(CardsTest, ARevealCountsShardsAndCelebratesEachCompletedSetBeforeItEnds) {
  // Both sets are complete in the record before the reveal starts, since the reveal only shows
  // what has been booked.
  Own(Logic().GetCardsElementsByGroupID(1));
  Own(Logic().GetCardsElementsByGroupID(2));
  // This total already includes the duplicate 10106, which is worth 20 shards, so the counter has
  // to run from 100 to 120.
  Record().CardTatterNum = 120;
  int endings = 0;
  const auto reveal = GetModule<GetCardUIModule>();
  reveal->StartModule();
  reveal->Init(
      {{10106, false}, {10101, true}, {10201, true}}, [&] { ++endings; }, true, CardSource::LevelEnd);
  Do("until text 100 in ShowGetTatterUI");
  Do("until text 120 in ShowGetTatterUI");
  Do("until text 5/6");
  Do("until text 6/6");
  for (const char* set : {"Orchard", "Lakeside"}) {
    Do(fmt::format("until text {} in CardGroupEffectUI", set));
    Do("until target CardGroupEffectUI/ThisBtn");
    // The callback has to wait until the last celebration is closed, and then run once for both
    // sets together.
    EXPECT_EQ(endings, 0);
    Do("tap CardGroupEffectUI/ThisBtn");
    Wait(0.6);
  }
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(Screen(), "MainUI");
}

}  // namespace
