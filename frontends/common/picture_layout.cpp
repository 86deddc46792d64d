/*
 * Works out, in whole pixels, where the picture sits in its window and how large that window first
 * is.
 */
#include "frontends/common/picture_layout.h"

#include <algorithm>

namespace korindel::platform {

PixelRect PictureRect(int window_width, int window_height, int scale) {
  int width = 0;
  int height = 0;
  if (scale <= 0) {
    // The widest 4:3 rectangle that fits.
    width = std::min(window_width, window_height * 4 / 3);
    // In a 1920 × 1080 window the height decides: 1080 * 4 / 3 gives a width of 1440, and the
    // height comes back as 1080.
    height = width * 3 / 4;
  } else {
    const int fits = std::min(window_width / kScreenWidth, window_height / kScreenHeight);
    const int times = std::max(1, std::min(scale, fits));
    width = kScreenWidth * times;
    height = kScreenHeight * times;
  }
  return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

WindowSize FirstWindowSize(int scale, int desktop_width, int desktop_height) {
  if (scale > 0) return {kScreenWidth * scale, kScreenHeight * scale};
  // A 1920 × 1080 desktop leaves 1728 × 972, which holds two units each way: 1280 × 960.
  constexpr int kUnitWidth = 640;
  constexpr int kUnitHeight = 480;
  // Leave room for the desktop's own bars and the window's frame.
  const int times = std::max(
      1, std::min(desktop_width * 9 / 10 / kUnitWidth, desktop_height * 9 / 10 / kUnitHeight));
  return {kUnitWidth * times, kUnitHeight * times};
}

}  // namespace korindel::platform
