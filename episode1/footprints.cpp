/*
 * Builds the footprint pictures from four small foot shapes written as text. Each picture is a
 * blank image with two feet stamped on it, one ahead of the other, and the second picture of a
 * direction swaps which foot leads. The constructor lists them in the order of Footprint, because
 * operator[] uses the enum value as the index.
 */
#include "episode1/footprints.h"

#include <cstdint>
#include <string_view>

namespace korindel::episode1 {
namespace {

constexpr std::uint8_t kFootColour = 2;

// A foot shape: rows of cells, '#' filled.
struct FootShape {
  int width;
  int height;
  // Has to hold width * height characters, since Stamp reads that many.
  std::string_view cells;  // row after row
};

// Read three cells at a time: three filled rows, an empty one, then two filled, which parts the
// front of the foot from the heel.
constexpr FootShape kToeFirst{3, 6, "#########...######"};
constexpr FootShape kHeelFirst{3, 6, "######...#########"};
constexpr FootShape kLeftPointing{7, 2, "####.######.##"};
constexpr FootShape kRightPointing{7, 2, "##.######.####"};

struct PlacedFoot {
  const FootShape& shape;
  int x;
  int y;
};

platform::Image Blank(int width, int height) {
  platform::Image image;
  image.width = width;
  image.height = height;
  image.colours.assign(static_cast<std::size_t>(width * height), 0);
  return image;
}

void Stamp(platform::Image& image, const PlacedFoot& foot) {
  for (int row = 0; row < foot.shape.height; ++row) {
    for (int col = 0; col < foot.shape.width; ++col) {
      // Skipped cells keep the colour already there, so the second foot cannot wipe out part of
      // the first.
      if (foot.shape.cells[static_cast<std::size_t>(row * foot.shape.width + col)] != '#') continue;
      // The foot has to fit inside the image: placed at (4, 3), a 3 by 6 foot takes columns 4 to 6
      // and rows 3 to 8 of an 8 by 10 picture.
      image.colours[static_cast<std::size_t>((foot.y + row) * image.width + foot.x + col)] =
          kFootColour;
    }
  }
}

platform::Image Pair(int width, int height, const PlacedFoot& first, const PlacedFoot& second) {
  platform::Image image = Blank(width, height);
  Stamp(image, first);
  Stamp(image, second);
  return image;
}

}  // namespace

FootprintImages::FootprintImages()
    : images_{Pair(8, 10, {kToeFirst, 0, 1}, {kToeFirst, 4, 3}),
              Pair(8, 10, {kToeFirst, 4, 1}, {kToeFirst, 0, 3}),
              Pair(8, 10, {kHeelFirst, 0, 1}, {kHeelFirst, 4, 3}),
              Pair(8, 10, {kHeelFirst, 4, 1}, {kHeelFirst, 0, 3}),
              Pair(12, 7, {kLeftPointing, 1, 1}, {kLeftPointing, 4, 4}),
              Pair(12, 7, {kLeftPointing, 4, 1}, {kLeftPointing, 1, 4}),
              Pair(12, 7, {kRightPointing, 1, 1}, {kRightPointing, 4, 4}),
              Pair(12, 7, {kRightPointing, 4, 1}, {kRightPointing, 1, 4})} {}

}  // namespace korindel::episode1
