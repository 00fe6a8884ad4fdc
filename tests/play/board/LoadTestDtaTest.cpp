/*
 * Checks how the text of a map becomes cells, words and spare letters, and that damaged maps are
 * refused with an Error.
 */
#include <gmock/gmock.h>

#include "play/board/LoadTestDta.h"

using testing::ElementsAre;
using testing::Pair;

TEST(LoadTestDtaTest, BuildsOneCellForEachPlaceAndLocksThoseOfTheDifficulty) {
  LoadTestDta model;
  // Numbers may come as text, such as the width "3". ABA and XBYZ share their B, so seven letters
  // make six cells.
  model.SetLevelData(R"({"width": "3", "height": 4, "t": 3,
    "wordInfos": [{"w": "ABA", "x": 0, "y": 1, "d": 1}, {"w": "XBYZ", "x": "1", "y": 0, "d": 2}],
    "diff": [{"pre": []}, {"pre": [{"x": 1, "y": 3}, {"x": 9, "y": 9}], "blockIdx": {"tl": [1], "ol": [0]}}]})");

  EXPECT_EQ(model.BuildCells(1).size(), 6);
  EXPECT_EQ(model.Data.LevelType, LevelType::Boardlevel);
  // Rows count downwards as negative y, so y 1 in the map becomes -1.
  EXPECT_THAT(model.GetWordsByPos({1, -1}), ElementsAre("ABA", "XBYZ"));
  EXPECT_EQ(model.GetWordsByName("XBYZ")[1], model.GetWordsByName("ABA")[1]);
  EXPECT_EQ(model.GetWordsByName("XBYZ")[0]->PosText(), "1|0");
  // The second difficulty gives away the Z at 1, 3, so it is missing here; the place 9, 9 lies on
  // no word and is passed over.
  EXPECT_THAT(model.GetUnuseWord(), ElementsAre(Pair("A", 2), Pair("B", 1), Pair("X", 1), Pair("Y", 1)));
  EXPECT_THAT(model.Data.blockMultiIdxes[1], ElementsAre(Pair(2, ElementsAre(1)), Pair(1, ElementsAre(0))));
  // The map has two difficulties, numbered 0 and 1.
  EXPECT_THROW(model.BuildCells(2), Error);
}

// The smallest int is among the cases because y changes its sign, and 2147483648 does not fit an
// int.
TEST(LoadTestDtaTest, RejectsADamagedMap) {
  for (const char* text : {
           "",
           "[]",
           R"({"width": 1, "wordInfos": [{"w": "A", "x": 0, "y": 0, "d": 1}]})",
           R"({"width": 1, "height": 1, "wordInfos": []})",
           R"({"width": 1, "height": 1, "wordInfos": [{"w": "A", "x": "left", "y": 0, "d": 1}]})",
           R"({"width": 1, "height": 1, "wordInfos": [{"w": "A", "x": 0, "y": -2147483648, "d": 1}]})",
           R"({"width": 1, "height": 1, "wordInfos": [{"w": "A", "x": 0, "y": 0, "d": 1}], "diff": [{}]})",
       }) {
    EXPECT_THROW(LevelData1::Parse(text), Error) << text;
  }
}
