/*
 * Pins the numbers that fixed seeds yield and checks how indices are drawn by weight.
 * GetRandomList runs without a seed only where the outcome cannot vary or its order is ignored.
 */
#include <gmock/gmock.h>

#include "core/RandomHelper.h"
#include "core/SeededRandom.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Where gold and butterflies fall depends on these exact numbers.
TEST(SeededRandomTest, KeepsItsSequenceAlsoWhereTheProductWraps) {
  Corvane::Random random(1);
  std::vector<int> digits(8);
  for (int& digit : digits) digit = random.Range(0, 10);
  EXPECT_THAT(digits, ElementsAre(2, 5, 3, 9, 7, 1, 9, 7));

  std::vector list{0, 1, 2, 3, 4, 5};
  EXPECT_THAT(Corvane::Random(1).Shuffle(list), ElementsAre(0, 3, 4, 5, 2, 1));

  Corvane::Random large(300000);
  large.rnd();
  EXPECT_EQ(large.Seed, 195279);
}

TEST(RandomHelperTest, PicksDistinctIndicesAndWeightlessOnesLast) {
  using RandomHelper::GetRandomList;
  EXPECT_THAT(GetRandomList({0, 0, 0}, 1), ElementsAre(0));
  EXPECT_THAT(GetRandomList({0, 5, 0}, 2), ElementsAre(1, 0));
  EXPECT_THAT(GetRandomList({4, 4, 4}, 3), UnorderedElementsAre(0, 1, 2));
  // Three cannot be drawn from two, so the list itself comes back: the weights 7 and 9, not the
  // indices 0 and 1.
  EXPECT_THAT(GetRandomList({7, 9}, 3), ElementsAre(7, 9));

  const std::vector even(30, 1);
  EXPECT_EQ(GetRandomList(even, 10, 42), GetRandomList(even, 10, 42));
  EXPECT_NE(GetRandomList(even, 10, 42), GetRandomList(even, 10, 43));
}
