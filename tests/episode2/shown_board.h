#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "episode2/board_geometry.h"

namespace korindel::episode2::testing {

// The board as the player sees it: the pixels of the tile that stands at
// each place, row by row as the board is tested.
struct ShownBoard {
  static constexpr std::size_t kTiles = kBoardColumns * kBoardRows;
  std::array<std::vector<std::uint8_t>, kTiles> tiles;

  // The colour a tile's pixels show at the place of another tile's marker.
  int ColourAtMarkerOf(std::size_t tile, Tile place) const;
};

using Move = std::pair<Tile, Tile>;

namespace detail {

constexpr platform::Point kViewportOrigin{31, 3};

inline Tile TileAt(std::size_t index) {
  return {static_cast<int>(index) % kBoardColumns + 1, static_cast<int>(index) / kBoardColumns + 1};
}

// Whether the tiles standing at their places (tile index by place) pass
// the chapter's test.
inline bool Solved(const ShownBoard& board, const std::vector<std::size_t>& tile_at_place,
                   int marker_colour) {
  for (std::size_t place = 0; place < ShownBoard::kTiles; ++place) {
    if (board.ColourAtMarkerOf(tile_at_place[place], TileAt(place)) != marker_colour) return false;
  }
  return true;
}

}  // namespace detail

inline int ShownBoard::ColourAtMarkerOf(std::size_t tile, Tile place) const {
  const platform::Point marker = HomeMarker(place);
  const platform::Point corner = TileTopLeft(place);
  const int x = marker.x - corner.x;
  const int y = marker.y - corner.y;
  return tiles[tile][static_cast<std::size_t>(y * kTileWidth + x)];
}

// Reads a board from a screen dumped as 200 lines of 320 colour digits.
inline ShownBoard ReadShownBoard(const std::filesystem::path& pixels_file) {
  std::ifstream in(pixels_file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.size() != 200) throw std::runtime_error("no screen in " + pixels_file.string());
  ShownBoard board;
  for (std::size_t place = 0; place < ShownBoard::kTiles; ++place) {
    const platform::Point corner = TileTopLeft(detail::TileAt(place));
    for (int y = 0; y < kTileHeight; ++y) {
      for (int x = 0; x < kTileWidth; ++x) {
        const char digit =
            lines[static_cast<std::size_t>(detail::kViewportOrigin.y + corner.y + y)]
                 [static_cast<std::size_t>(detail::kViewportOrigin.x + corner.x + x)];
        board.tiles[place].push_back(static_cast<std::uint8_t>(digit - '0'));
      }
    }
  }
  return board;
}

// The swaps that bring every marker home, as a child would find them: each
// place gets a tile that shows the marker colour where that place's marker
// belongs. Stops at the swap after which the board passes the chapter's
// test, even when some tiles with their markers at the same place stand in
// each other's place.
inline std::vector<Move> SolvingMoves(const ShownBoard& board, int marker_colour) {
  constexpr std::size_t kNone = ShownBoard::kTiles;
  const auto fits = [&](std::size_t tile, std::size_t place) {
    return board.ColourAtMarkerOf(tile, detail::TileAt(place)) == marker_colour;
  };
  // Which tile goes to which place: a tile that fits where it stands stays,
  // the others are matched by augmenting paths.
  std::vector<std::size_t> place_of_tile(ShownBoard::kTiles, kNone);
  std::vector<std::size_t> tile_of_place(ShownBoard::kTiles, kNone);
  for (std::size_t t = 0; t < ShownBoard::kTiles; ++t) {
    if (fits(t, t)) place_of_tile[t] = t, tile_of_place[t] = t;
  }
  std::function<bool(std::size_t, std::vector<bool>&)> find_place = [&](std::size_t tile,
                                                                        std::vector<bool>& seen) {
    for (std::size_t place = 0; place < ShownBoard::kTiles; ++place) {
      if (!fits(tile, place) || seen[place]) continue;
      seen[place] = true;
      if (tile_of_place[place] == kNone || find_place(tile_of_place[place], seen)) {
        place_of_tile[tile] = place;
        tile_of_place[place] = tile;
        return true;
      }
    }
    return false;
  };
  for (std::size_t t = 0; t < ShownBoard::kTiles; ++t) {
    if (place_of_tile[t] != kNone) continue;
    std::vector<bool> seen(ShownBoard::kTiles, false);
    if (!find_place(t, seen)) throw std::runtime_error("the board cannot be solved");
  }

  std::vector<std::size_t> tile_at_place(ShownBoard::kTiles);
  for (std::size_t p = 0; p < ShownBoard::kTiles; ++p) tile_at_place[p] = p;
  std::vector<Move> moves;
  for (std::size_t place = 0; place < ShownBoard::kTiles; ++place) {
    if (detail::Solved(board, tile_at_place, marker_colour)) break;
    const std::size_t wanted = tile_of_place[place];
    std::size_t from = place;
    while (tile_at_place[from] != wanted) ++from;
    if (from == place) continue;
    std::swap(tile_at_place[place], tile_at_place[from]);
    moves.emplace_back(detail::TileAt(place), detail::TileAt(from));
  }
  return moves;
}

// A grid reference as the player types it.
inline std::string Reference(Tile tile) {
  return std::string(1, static_cast<char>('A' + tile.column - 1)) +
         static_cast<char>('0' + tile.row);
}

// A move typed as a child types it: From, Enter, To, Enter.
inline std::string TypedMove(const Move& move) {
  return "type \"" + Reference(move.first) + "\"\nkey enter\ntype \"" + Reference(move.second) +
         "\"\nkey enter\n";
}

}  // namespace korindel::episode2::testing
