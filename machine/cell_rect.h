#pragma once

namespace korindel::platform {

// A rectangle of text cells, 0-based, by its top-left cell and its size.
struct CellRect {
  int row = 0;
  int column = 0;
  int height = 0;
  int width = 0;
  int bottom() const { return row + height - 1; }
  int right() const { return column + width - 1; }
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

}  // namespace korindel::platform
