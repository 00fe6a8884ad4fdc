/*
 * Checks the audio calls with and without an open device. Sounds are loaded and checked on request
 * even when nothing can play, and music may be asked for before a device opens.
 */
#include <thread>

#include "engine/ResourceTest.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Half a second of silence: one channel, 8 bits, 8000 samples a second.
const std::string Wav =
    "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0"s +
    std::string(4000, '\x80');

using AudioTest = ResourceTest;

TEST_F(AudioTest, SoundsAreCheckedEvenWithNoDevice) {
  AddResource("test/tick.wav", Wav);
  AddResource("test/junk.wav", "junk");
  EXPECT_FLOAT_EQ(Audio::Length("test/tick"), 0.5f);
  Audio::PlayMusic("test/tick");
  EXPECT_THROW(Audio::PlayEffect("test/none"), Error);
  EXPECT_THROW(Audio::PlayMusic("test/junk"), Error);
  // The request that threw left the earlier name in place.
  EXPECT_EQ(Audio::MusicName(), "test/tick");
}

TEST_F(AudioTest, MoreEffectsThanVoicesPlayOnADeviceThatOpensLate) {
  AddResource("test/tock.wav", Wav);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio::PlayMusic("test/tock");
  Audio::OpenDevice();
  // Started about 2 milliseconds apart, effects of half a second each overlap by the dozen.
  for (int i = 0; i < 100; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Audio::Update();
    EXPECT_NO_THROW(Audio::PlayEffect("test/tock"));
  }
  Audio::CloseDevice();
}

}  // namespace
}  // namespace engine
