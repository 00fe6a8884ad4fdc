/*
 * Starts the game with two promotions from a temporary server folder and checks that only the one
 * with an acceptable name is requested.
 */
#include "support/GameTest.h"

using CrossPromotionTest = GameTest;

TEST_F(CrossPromotionTest, AnAdNamedLikeAPathIsDroppedAndAnOddNameEscaped) {
  // A folder of its own: the same test runs at once in other time zones.
  const Path overlay = Files::MakeTemporaryFolder();
  Files::Write(overlay / "server/promotions.json", R"({"basicInfo": {}, "adInfos": [
      {"toApp": "Wild", "placement": "MainBlock", "adName": "../wild", "eCPM": 9},
      {"toApp": "Tame", "placement": "MainBlock", "adName": "sale #1?", "eCPM": 0}]})");
  Resources::SetOverlay(overlay);
  Prepare({.players = {"regular"}});
  std::filesystem::remove_all(overlay);

  // The file bears the plain name, so the request must escape the space, "#" and "?" to reach it.
  Files::Write(Files::DataFolder() / "server/download/crosspromotion/blockad/android/sale #1?",
               R"({"title": "Tame", "color": "#2FAE5B", "emblem": "fern"})");
  Do("until text \"Tame\"");
  // One request in all: the "../wild" ad made none, despite its higher eCPM.
  Do("expect requests download/crosspromotion 1");
}
