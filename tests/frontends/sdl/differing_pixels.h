#pragma once

#include "machine/screen_image.h"
#include "machine/video_memory.h"

namespace korindel::testing {

// Pixels of the window that differ from another picture of the screen,
// leaving out the cursor's lines, which the window blinks and a still
// picture leaves out.
inline int DifferingPixels(const platform::ScreenImage& window, const platform::ScreenImage& shot,
                           const platform::CursorState& cursor) {
  int differing = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const bool cursor_line =
          y / 16 == cursor.row && x / 8 == cursor.column && y % 16 >= 13 && y % 16 <= 14;
      if (!cursor_line && !(window.at(x, y) == shot.at(x, y))) ++differing;
    }
  }
  return differing;
}

}  // namespace korindel::testing
