#pragma once

#include <array>
#include <cstdint>

#include "machine/cell_rect.h"
#include "machine/video_memory.h"

namespace korindel::platform {

class Machine;

// The lines of a frame in code page 437.
struct FrameCharacters {
  std::uint8_t top_left = ' ';
  std::uint8_t top_right = ' ';
  std::uint8_t bottom_left = ' ';
  std::uint8_t bottom_right = ' ';
  std::uint8_t vertical = ' ';
  std::uint8_t horizontal = ' ';
};

// Frame styles 0 to 4: none, single, double, double across with single
// sides, single across with double sides.
inline constexpr std::array<FrameCharacters, 5> kFrameStyles{{
    {' ', ' ', ' ', ' ', ' ', ' '},
    {218, 191, 192, 217, 179, 196},
    {201, 187, 200, 188, 186, 205},
    {213, 184, 212, 190, 179, 205},
    {214, 183, 211, 189, 186, 196},
}};

enum class ShadowSide { kNone = 0, kLeft = 1, kRight = 2 };

// A window as the toolkit opens it, 0-based.
struct WindowSpec {
  CellRect rect;
  int attribute = 7;
  int frame = 1;  // 0 to 4
  ShadowSide shadow = ShadowSide::kNone;
  bool grow = false;
};

// The cells a window covers, its shadow included.
CellRect WindowWithShadow(const WindowSpec& window);

// Clears the rectangle in the attribute and draws the frame round its edge.
void DrawFramedBox(VideoMemory& video, CellRect rect, int attribute, int frame);

// Draws the whole window: the growing effect first when asked for (each
// step shown for one pass of the machine's idle hook), then the cleared,
// framed rectangle and its shadow.
void DrawWindow(Machine& machine, const WindowSpec& window);

}  // namespace korindel::platform
