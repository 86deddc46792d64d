// An image is never larger than the screen, whatever corners it is asked
// for: a GET over (0,0)-(40000,40000) once took 1.5 GB.
#include <gtest/gtest.h>

#include <climits>

#include "machine/graphics.h"
#include "machine/video_memory.h"

namespace korindel::platform {
namespace {

struct Corners {
  Point a, b;
  int width, height;
};

class ImageBounds : public ::testing::TestWithParam<Corners> {};

TEST_P(ImageBounds, CornersBeyondTheScreenAreTakenAtItsEdge) {
  VideoMemory video;
  video.SetMode(VideoMode::kGraphics320);
  Graphics graphics(video);
  const Image image = graphics.Get(GetParam().a, GetParam().b);
  EXPECT_EQ(image.width, GetParam().width);
  EXPECT_EQ(image.height, GetParam().height);
  EXPECT_EQ(image.colours.size(), static_cast<std::size_t>(image.width * image.height));
}

INSTANTIATE_TEST_SUITE_P(
    Gets, ImageBounds,
    ::testing::Values(Corners{{0, 0}, {9, 4}, 10, 5}, Corners{{0, 0}, {40000, 40000}, 320, 200},
                      Corners{{-5000, -5000}, {319, 199}, 320, 200},
                      Corners{{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, 320, 200},
                      Corners{{300, 190}, {400, 400}, 20, 10}));

}  // namespace
}  // namespace korindel::platform
