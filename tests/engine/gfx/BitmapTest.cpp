/*
 * Resizes a picture, half red and half translucent blue, to each width from 4 to 299, and checks
 * that a pixel at either end keeps its exact colour.
 */
#include <gmock/gmock.h>

#include "engine/gfx/art/Bitmap.h"

namespace engine {
namespace {

TEST(BitmapTest, ResizesByAnyRatioKeepingItsColoursInPlace) {
  constexpr Pixel Red = 0xFFFF0000, FaintBlue = 0x80000080;
  Bitmap source({136, 8});
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 136; ++x) source.Row(y)[x] = x < 68 ? Red : FaintBlue;
  }
  for (int width = 4; width < 300; ++width) {
    const Bitmap resized = source.Resized({width, 5});
    ASSERT_EQ(resized.Size(), PixelSize(width, 5));
    EXPECT_EQ(resized.Row(4)[0], Red) << width;
    EXPECT_EQ(resized.Row(0)[width - 1], FaintBlue) << width;
  }
}

}  // namespace
}  // namespace engine
