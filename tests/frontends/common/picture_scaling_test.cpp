// A screenshot enlarged as a monitor showed the PC's screen: each pixel
// becomes a block of whole pixels, never a blur of two.
#include "frontends/common/picture_scaling.h"

#include <gtest/gtest.h>

namespace korindel::platform {
namespace {

TEST(PictureScaling, GivesEachPixelTheNearestBlock) {
  // Two by two: red, green over blue, white.
  ScreenImage picture{2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}};
  const ScreenImage scaled = ScaledPicture(picture, 4, 3);
  ASSERT_EQ(scaled.width, 4);
  ASSERT_EQ(scaled.height, 3);
  ASSERT_EQ(scaled.rgb.size(), 4u * 3u * 3u);
  // Rows 0 and 1 show the picture's first row, row 2 its second (3 rows from 2).
  const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
  const Rgb expected[3][4] = {
      {red, red, green, green}, {red, red, green, green}, {blue, blue, white, white}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(scaled.at(x, y), expected[y][x]) << x << "," << y;
  }
}

TEST(PictureScaling, TheGraphicsScreenAt1280x960ShowsEveryRowFourOrFiveTimes) {
  ScreenImage picture{320, 200, std::vector<std::uint8_t>(320 * 200 * 3, 0)};
  for (int y = 0; y < 200; ++y)
    picture.rgb[static_cast<std::size_t>(y * 320 * 3)] = static_cast<std::uint8_t>(y);
  const ScreenImage scaled = ScaledPicture(picture, 1280, 960);
  int runs[200] = {};
  for (int y = 0; y < 960; ++y) ++runs[scaled.at(0, y).red];
  for (int y = 0; y < 200; ++y) EXPECT_TRUE(runs[y] == 4 || runs[y] == 5) << y;
}

}  // namespace
}  // namespace korindel::platform
