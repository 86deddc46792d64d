/*
 * Draws windows cell by cell: a cleared box with its frame, a shadow on one side, and before that,
 * if asked for, smaller boxes growing to full size. DrawWindow is the way in and uses
 * DrawFramedBox for each step and for the final box. Nothing under the window is saved here, so a
 * caller that wants it back must save it first, over the area WindowWithShadow gives.
 */
#include "toolkit/window_frame.h"

#include <algorithm>

#include "machine/machine.h"
#include "toolkit/fast_text.h"

namespace korindel::platform {
namespace {

// The shadow is blank cells in light grey on black: the row below the
// window and the column beside it, both one column over.
constexpr int kShadowAttribute = 7;

int ShadowOffset(ShadowSide side) {
  return side == ShadowSide::kLeft ? -1 : side == ShadowSide::kRight ? 1 : 0;
}

// A window at (5, 10), 4 high and 20 wide, with its shadow on the right fills row 9 from column 11
// to 30 and column 30 from row 6 to 8. On the left it is row 9 from column 9 to 28 and column 9.
void DrawShadow(VideoMemory& video, const WindowSpec& window) {
  const int offset = ShadowOffset(window.shadow);
  if (offset == 0) return;
  const CellRect& rect = window.rect;
  FillCells(video, rect.row + rect.height, rect.column + offset, rect.width, ' ', kShadowAttribute);
  const int side_column = offset < 0 ? rect.column - 1 : rect.column + rect.width;
  for (int row = rect.row + 1; row < rect.row + rect.height; ++row) {
    video.PutCell(row, side_column, ' ', kShadowAttribute);
  }
}

// Windows smaller than this open at once.
bool Grows(const WindowSpec& window) {
  return window.grow && window.rect.width > 7 && window.rect.height > 5;
}

}  // namespace

// Must match what DrawShadow fills, or closing a window leaves shadow behind. The window at (5,
// 10), 4 by 20, becomes 5 by 21, starting at column 10 for a right shadow and 9 for a left one.
CellRect WindowWithShadow(const WindowSpec& window) {
  CellRect rect = window.rect;
  const int offset = ShadowOffset(window.shadow);
  if (offset == 0) return rect;
  ++rect.height;
  ++rect.width;
  if (offset < 0) --rect.column;
  return rect;
}

void DrawFramedBox(VideoMemory& video, CellRect rect, int attribute, int frame) {
  // A frame number outside 0 to 4 takes the nearest style, which keeps the index inside the table.
  const FrameCharacters& lines = kFrameStyles[static_cast<std::size_t>(std::clamp(frame, 0, 4))];
  const auto attr = static_cast<std::uint8_t>(attribute);
  for (int row = rect.row; row <= rect.bottom(); ++row) {
    const bool top = row == rect.row;
    const bool bottom = row == rect.bottom();
    for (int column = rect.column; column <= rect.right(); ++column) {
      const bool left = column == rect.column;
      const bool right = column == rect.right();
      std::uint8_t character = ' ';
      // Corners are tested before edges, and top before bottom, so a box one row high shows its
      // top corners.
      if (top && left) {
        character = lines.top_left;
      } else if (top && right) {
        character = lines.top_right;
      } else if (bottom && left) {
        character = lines.bottom_left;
      } else if (bottom && right) {
        character = lines.bottom_right;
      } else if (top || bottom) {
        character = lines.horizontal;
      } else if (left || right) {
        character = lines.vertical;
      }
      video.PutCell(row, column, character, attr);
    }
  }
}

void DrawWindow(Machine& machine, const WindowSpec& window) {
  const CellRect& full = window.rect;
  if (Grows(window)) {
    // Steps of growing boxes from the centre out, one row above and below
    // each time, the width keeping pace.
    const int steps = full.height / 2;
    // For 10 by 40 there are 5 steps: 2 by 8, 4 by 16, 6 by 24 and 8 by 32 are drawn here, the
    // full size after the loop. Each box covers the one before, so nothing needs erasing in
    // between.
    for (int step = 1; step < steps; ++step) {
      const int height = std::max(2, full.height * step / steps);
      const int width = std::max(2, full.width * step / steps);
      const CellRect box{full.row + (full.height - height) / 2,
                         full.column + (full.width - width) / 2, height, width};
      DrawFramedBox(machine.video(), box, window.attribute, window.frame);
      machine.Idle();
    }
  }
  DrawFramedBox(machine.video(), full, window.attribute, window.frame);
  DrawShadow(machine.video(), window);
}

}  // namespace korindel::platform
