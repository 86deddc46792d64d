#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "machine/video_memory.h"

namespace korindel::platform {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The 16 colours of the CGA card, 0 black to 15 bright white.
Rgb CgaColour(int colour);

// The CGA colour a graphics-mode colour number 0 to 3 shows: 0 is the
// background; palette 1 gives light cyan, light magenta and white, palette 0
// green, red and brown.
int CgaColourOfPixel(int pixel_colour, int palette, int background_colour);

// A picture of the screen, row by row, three bytes a pixel.
struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  Rgb at(int x, int y) const;
};

// What the player sees: a text mode as 640 × 400 in the 8 × 16 font (a
// 40-column screen's characters twice as wide), the graphics mode as
// 320 × 200 in the colours of the palette and background in force.
ScreenImage RenderScreen(const VideoMemory& video, int palette, int background_colour);

}  // namespace korindel::platform
