/*
 * Checks that a burst of one sound plays once, and that the saved switches silence sounds but only
 * mute the music, whose track stays chosen.
 */
#include "core/AudioMng.h"
#include "support/GameTest.h"

namespace {

class AudioMngTest : public GameTest, public Object {
 protected:
  void Listen() {
    Wait(3);
    Audio::EffectPlayed().AddListener(this, [this](std::string_view name) { played.emplace_back(name); });
  }

  std::vector<std::string> played;
};

TEST_F(AudioMngTest, PlaysABurstOfOneSoundOnceAlsoAfterTheClockIsSetBack) {
  Start({.players = {"regular"}});
  Listen();
  for (const char* name : {"coin", "coin", "hint"}) PlaySound(name);
  // Sets the clock back by an hour. A gap measured on it would turn negative and could keep the
  // coin silent.
  Clock::UseVirtualWallClock(Clock::UtcMilliseconds() - 3'600'000);
  Wait(0.1);
  PlaySound("coin");
  EXPECT_THAT(played, testing::ElementsAre("Audio/Sound/coin", "Audio/Sound/hint", "Audio/Sound/coin"));
}

TEST_F(AudioMngTest, ObeysTheSavedSwitches) {
  Start({.players = {"regular", R"({"SettingData": {"Sound": false, "Music": false}})"}});
  Listen();
  PlaySound("coin");
  EXPECT_THAT(played, testing::IsEmpty());
  EXPECT_EQ(Audio::MusicName(), "Audio/Music/ui");
  EXPECT_TRUE(Audio::IsMusicMuted());
}

}  // namespace
