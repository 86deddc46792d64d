#pragma once

#include "machine/screen_image.h"

namespace korindel::platform {

// The picture enlarged to width × height as a monitor showed it: every
// pixel of the result takes the nearest pixel of the picture, so the
// pixels stay sharp (a 320 × 200 screen at 1280 × 960 shows each pixel
// 4 wide and 4 or 5 high, in the 4:3 of the monitor).
ScreenImage ScaledPicture(const ScreenImage& picture, int width, int height);

}  // namespace korindel::platform
