#pragma once

#include <array>

#include "machine/graphics.h"

namespace korindel::episode1 {

// The eight pictures of the footprints, two a direction.
enum class Footprint { kUpA, kUpB, kDownA, kDownB, kLeftA, kLeftB, kRightA, kRightB };

// The footprints' box, from the top-left corner of the figure.
inline constexpr int kFigureBoxWidth = 12;
inline constexpr int kFigureBoxHeight = 10;

// The footprint images, built once: feet in colour 2 on colour 0, placed by
// exclusive-or so that they show cyan on the white floor.
class FootprintImages {
 public:
  FootprintImages();
  const platform::Image& operator[](Footprint footprint) const {
    return images_[static_cast<std::size_t>(footprint)];
  }

 private:
  std::array<platform::Image, 8> images_;
};

}  // namespace korindel::episode1
