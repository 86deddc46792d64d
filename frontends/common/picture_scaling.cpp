/*
 * Resizes an RGB picture by copying, for each target pixel, the three bytes of one source pixel.
 */
#include "frontends/common/picture_scaling.h"

#include <algorithm>

namespace korindel::platform {

ScreenImage ScaledPicture(const ScreenImage& picture, int width, int height) {
  ScreenImage scaled;
  // A size of zero or less on either side gives an image with no pixels, and keeps the divisions
  // below from dividing by zero.
  if (picture.width <= 0 || picture.height <= 0 || width <= 0 || height <= 0) return scaled;
  scaled.width = width;
  scaled.height = height;
  scaled.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < height; ++y) {
    // From 200 rows to 960, y 0 to 4 take row 0 and y 959 takes row 199, so the source is never
    // overrun.
    const int row = y * picture.height / height;
    for (int x = 0; x < width; ++x) {
      const int column = x * picture.width / width;
      const auto from = (static_cast<std::size_t>(row) * picture.width + column) * 3;
      const auto to = (static_cast<std::size_t>(y) * width + x) * 3;
      std::copy_n(picture.rgb.begin() + static_cast<std::ptrdiff_t>(from), 3,
                  scaled.rgb.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
  return scaled;
}

}  // namespace korindel::platform
