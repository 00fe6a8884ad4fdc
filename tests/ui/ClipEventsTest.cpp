// A screen whose clip has lost an event still plays, so nothing else would notice these.
#include "play/board/GameLogicCtrl.h"
#include "support/GameTest.h"
#include "ui/ModuleMaster.h"

namespace {

class ClipEventsTest : public GameTest, public Object {
 protected:
  void SetUp() override {
    Start({.players = {"regular"}});
    Wait(3);
    // Added after the three seconds of start-up, so sounds played before that are not counted.
    Audio::EffectPlayed().AddListener(this, [this](std::string_view name) { played_.emplace_back(name); });
  }

  auto TimesPlayed(const std::string& sound) { return std::ranges::count(played_, "Audio/Sound/" + sound); }

 private:
  std::vector<std::string> played_;
};

TEST_F(ClipEventsTest, TheBoardsOpeningBringsTheOfferButtonsHolderOnStage) {
  Do("board");
  Wait(1);
  const Ref<Node> holder = GetModule<GameLogicCtrl>()->View->ShopPackegeBtn->Parent();
  // On stage means less than half the canvas's width to either side of x zero, and at full scale.
  EXPECT_LT(std::abs(holder->CanvasPosition().x), CanvasSize.x / 2);
  EXPECT_EQ(holder->Scale(), Vec2(1));
}

TEST_F(ClipEventsTest, OnlyAChallengeRingsItsStars) {
  Do("play 1");
  Do("until target ContinueBtn");
  EXPECT_EQ(TimesPlayed("dc_star"), 0);

  Do("open DCCalendar");
  Wait(2);
  EXPECT_EQ(TimesPlayed("dc_cal_star"), 1);
  Do("tap DCCalendar/Play");
  Do("play 1");
  Do("until target ContinueBtn");
  // The counts run over the whole test, so this single ring belongs to the challenge's level.
  EXPECT_EQ(TimesPlayed("dc_star"), 1);
}

}  // namespace
