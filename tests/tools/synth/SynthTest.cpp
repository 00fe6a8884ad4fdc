/*
 * Renders the shipped scores and looks for jumps at their ends and at the music's loop, and checks
 * that a bad score is reported with its place.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "synth/Score.h"

namespace synth {
namespace {

std::vector<Score> Shipped(const std::string& name) {
  std::ifstream text(QUILLMERE_SOURCE_DIR "/content/audio/" + name);
  return Score::ReadAll(text, name);
}

TEST(Synth, EffectsStartAndEndInSilenceAndPraiseRises) {
  double lastPraise = 0;
  for (const Score& score : Shipped("sounds.score")) {
    const Samples samples = score.Render();
    ASSERT_FALSE(samples.empty()) << score.name;
    EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.002) << score.name;
    if (!score.name.starts_with("word_")) continue;
    // Each word_ score must begin higher than the one before it in the file.
    EXPECT_GT(score.notes.front().fromHertz, lastPraise) << score.name;
    lastPraise = score.notes.front().fromHertz;
  }
  // Fails if no word_ score was found, since the loop would then have compared nothing.
  EXPECT_GT(lastPraise, 0);
}

TEST(Synth, TheMusicLoopsWithoutAClick) {
  const Samples samples = Shipped("music.score").at(0).Render();
  // The seam from the last sample to the first may differ from the step just before it by at most
  // 0.002.
  const float usualStep = std::abs(samples.back() - samples[samples.size() - 2]);
  EXPECT_NEAR(std::abs(samples.front() - samples.back()), usualStep, 0.002);
}

TEST(Synth, AWrongNoteNamesItsLine) {
  std::istringstream text("ping: 0.5\n  bell 0 0 1 1 H5");
  EXPECT_THAT([&] { Score::ReadAll(text, "a.score"); },
              testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("a.score:2:")));
}

}  // namespace
}  // namespace synth
