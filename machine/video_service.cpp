/*
 * Scrolls text cells by rewriting them one by one in the video memory, after clipping the
 * rectangle and settling the line count.
 */
#include "machine/video_service.h"

#include <algorithm>
#include <cstdint>

namespace korindel::platform {

void ScrollUp(VideoMemory& video, CellRect rect, int lines, int attribute) {
  const int top = std::max(rect.row, 0);
  const int left = std::max(rect.column, 0);
  const int bottom = std::min(rect.bottom(), VideoMemory::kRows - 1);
  const int right = std::min(rect.right(), video.columns() - 1);
  if (top > bottom || left > right) return;
  const int height = bottom - top + 1;
  if (lines <= 0 || lines > height) lines = height;
  // Going from the top down reads each row before it is overwritten. When lines equals the height,
  // every source row lies below the rectangle, so all of it is blanked.
  for (int row = top; row <= bottom; ++row) {
    const int from = row + lines;
    for (int column = left; column <= right; ++column) {
      if (from <= bottom) {
        video.PutCell(row, column, video.character(from, column), video.attribute(from, column));
      } else {
        video.PutCell(row, column, ' ', static_cast<std::uint8_t>(attribute));
      }
    }
  }
}

}  // namespace korindel::platform
