/*
 * Copies the cells under a rectangle into a byte list and writes them back from it. Save and
 * Restore must walk the cells in the same order, as the list holds no positions.
 */
#include "toolkit/saved_area.h"

#include <algorithm>

namespace korindel::platform {

SavedArea SavedArea::Save(const VideoMemory& video, CellRect rect) {
  // Clips to the screen: on 80 columns, 3 rows by 20 columns from (23, 70) keep rows 23 to 24 and
  // columns 70 to 79, 40 bytes.
  const int top = std::max(rect.row, 0);
  const int left = std::max(rect.column, 0);
  const int bottom = std::min(rect.bottom(), VideoMemory::kRows - 1);
  const int right = std::min(rect.right(), video.columns() - 1);
  SavedArea area;
  area.rect_ = {top, left, std::max(bottom - top + 1, 0), std::max(right - left + 1, 0)};
  // A rectangle wholly off the screen becomes 0 by 0, with no cells to restore.
  if (area.rect_.height == 0 || area.rect_.width == 0) area.rect_.height = area.rect_.width = 0;
  area.cells_.reserve(static_cast<std::size_t>(area.rect_.height * area.rect_.width * 2));
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      area.cells_.push_back(video.character(row, column));
      area.cells_.push_back(video.attribute(row, column));
    }
  }
  return area;
}

void SavedArea::Restore(VideoMemory& video) const {
  std::size_t i = 0;
  for (int row = rect_.row; row <= rect_.bottom(); ++row) {
    for (int column = rect_.column; column <= rect_.right(); ++column, i += 2) {
      video.PutCell(row, column, cells_[i], cells_[i + 1]);
    }
  }
}

}  // namespace korindel::platform
