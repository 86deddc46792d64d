#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "machine/graphics.h"

namespace korindel::episode2 {

// A tile of the 7 by 6 board: column A to G as 1 to 7, row 1 to 6.
struct Tile {
  int column = 1;
  int row = 1;
  friend bool operator==(const Tile&, const Tile&) = default;
};

inline constexpr int kBoardColumns = 7;
inline constexpr int kBoardRows = 6;
inline constexpr int kTileWidth = 28;
inline constexpr int kTileHeight = 22;

// The tile's corners, in viewport coordinates.
constexpr platform::Point TileTopLeft(Tile tile) {
  return {kTileWidth * tile.column + 2, kTileHeight * tile.row + 8};
}
constexpr platform::Point TileBottomRight(Tile tile) {
  return {kTileWidth * tile.column + 29, kTileHeight * tile.row + 29};
}

// Where the tile's hidden marker pixel belongs. The step differs between
// odd and even rows, so a few tiles hide their marker at the same place.
constexpr platform::Point HomeMarker(Tile tile) {
  constexpr std::array<int, kBoardRows> kMarkerY = {34, 56, 77, 98, 121, 145};
  const int step = tile.row % 2 == 1 ? 3 : 2;
  return {33 + kTileWidth * (tile.column - 1) + tile.column * step,
          kMarkerY[static_cast<std::size_t>(tile.row - 1)]};
}

// Every tile in the order the board is marked and tested: row by row.
constexpr std::array<Tile, kBoardColumns * kBoardRows> AllTiles() {
  std::array<Tile, kBoardColumns * kBoardRows> tiles{};
  std::size_t i = 0;
  for (int row = 1; row <= kBoardRows; ++row) {
    for (int column = 1; column <= kBoardColumns; ++column) tiles[i++] = {column, row};
  }
  return tiles;
}

// A grid reference typed by the player, already in upper case: a letter
// A to G followed by a digit 1 to 6.
std::optional<Tile> ReadGridReference(std::string_view text);

}  // namespace korindel::episode2
