/*
 * Checks which promoted titles the clear screen and the home screen pick, and which file names the
 * loader accepts. Bar selects a row of titles and then counts it as displayed, as the limits
 * depend on those counts. Init sets the limits, and a fresh logic object stands for a relaunch.
 */
#include "shop/promotion/AdLoader.h"
#include "shop/promotion/CrossPromotionLogic.h"
#include "support/GameTest.h"

class CrossPromotionLogicTest : public GameTest {
 protected:
  void SetUp() override { Prepare(); }

  std::string Bar(const CrossPromotionLogic::Ads& ads) {
    const auto bar = logic_.SelectClearUIAdInfos(ads);
    if (!bar.empty()) logic_.addClearUIDisplayNum(bar);
    std::string titles;
    for (const AdInfo& ad : bar) titles += ad.toApp;
    return titles;
  }

  CrossPromotionLogic logic_;
};

TEST_F(CrossPromotionLogicTest, WornOutTitlesComeLastAndStaySoAfterARelaunch) {
  const BasicInfo limits{.clearUIBlockNum = 4, .clearUIMaxAppDisplayNum = 2};
  const AdInfo p{"P", "ClearBlocks", "p", 0.1f}, q{"Q", "ClearBlocks", "q", 900};
  logic_.Init(limits);
  EXPECT_EQ(Bar({q, q}) + Bar({q, {"R", "Nowhere", "r", 1}}), "QQ");

  // Drops what was held in memory, so only saved counts can tell that Q was already shown twice.
  // That is its limit of 2, so P leads at 0.1 against 900.
  logic_ = {};
  logic_.Init(limits);
  EXPECT_EQ(Bar({q, p}), "PQ");
  EXPECT_EQ(Bar({q, p}), "PQ");
  EXPECT_EQ(Bar({q, p}), "");
}

TEST_F(CrossPromotionLogicTest, BarsAreLimitedAndWildValuesHarmless) {
  // Twice 3e38 no longer fits a float, so the choice has to hold at the edge of its range as well
  // as for zero and negative values.
  const CrossPromotionLogic::Ads ads{
      {"N", "ClearBlocks", "n", -5}, {"H", "ClearBlocks", "h", 3e38f}, {"Z", "ClearBlocks", "z", 0}};
  // A second Init allows two bars again.
  for (int update = 0; update < 2; ++update) {
    logic_.Init({.clearUIBlockNum = 1, .clearUIMaxCPDisplayNum = 2});
    for (const char* expected : {"H", "H", ""}) EXPECT_EQ(Bar(ads), expected);
  }
}

TEST_F(CrossPromotionLogicTest, EveryTitleGetsItsTurnOnTheHomeScreen) {
  logic_.Init({.mainUIMaxSameAppNum = 2});
  const CrossPromotionLogic::Ads ads{{"P", "MainBlock", "p", 5}, {"Q", "MainBlock", "q", 0}};
  std::string titles;
  for (int i = 0; i < 6; ++i) titles += logic_.SelectMainUIAdInfo(ads).value().toApp;
  EXPECT_EQ(titles, "PPQQPP");
}

TEST(AdLoaderTest, ANameCannotLeadOutOfTheFolder) {
  EXPECT_TRUE(AdLoader::IsPlainName("spring sale?.json"));
  for (const char* name : {"", "..", "../PlayerData.dat", "/etc/passwd", "a/b", "a\\b", "a\nb"}) {
    EXPECT_FALSE(AdLoader::IsPlainName(name)) << name;
  }
}
