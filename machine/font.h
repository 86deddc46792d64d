#pragma once

#include <array>
#include <cstdint>

namespace korindel::platform {

// A code page 437 bitmap font, 8 pixels wide: one byte a row, bit 7 leftmost.
struct Font {
  int height;
  std::array<std::array<std::uint8_t, 16>, 256> rows;
};

// The PC's 8x8 font, drawn in the graphics mode's 40x25 cells.
extern const Font kFont8x8;
// The PC's 8x16 font, for the text mode shown in a window.
extern const Font kFont8x16;

}  // namespace korindel::platform
