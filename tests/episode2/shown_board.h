#pragma once

#include <algorithm>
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

namespace detail {

using Fits = std::function<bool(std::size_t tile, std::size_t place)>;

// A place for every tile where it fits, found by augmenting paths; a tile
// that fits where it stands stays there. Gives the tile of each place.
inline std::vector<std::size_t> MatchTilesToPlaces(const Fits& fits) {
  constexpr std::size_t kNone = ShownBoard::kTiles;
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
    if (!find_place(t, seen)) throw std::runtime_error("no place for every tile");
  }
  return tile_of_place;
}

}  // namespace detail

// The swaps that bring each place its tile (tile_of_place, tiles counted
// by where they stand now), the places named first served first. Stops at
// the swap after which the board passes the chapter's test, as the chapter
// does, even when some tiles with their markers at the same place inside
// the tile still stand in each other's place.
inline std::vector<Move> MovesTowards(const ShownBoard& board,
                                      const std::vector<std::size_t>& tile_of_place,
                                      int marker_colour,
                                      const std::vector<std::size_t>& first_places = {}) {
  std::vector<std::size_t> order = first_places;
  for (std::size_t p = 0; p < ShownBoard::kTiles; ++p) {
    if (std::ranges::find(order, p) == order.end()) order.push_back(p);
  }
  std::vector<std::size_t> tile_at_place(ShownBoard::kTiles);
  for (std::size_t p = 0; p < ShownBoard::kTiles; ++p) tile_at_place[p] = p;
  std::vector<Move> moves;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (detail::Solved(board, tile_at_place, marker_colour)) break;
    const std::size_t place = order[i];
    const auto from = std::find(tile_at_place.begin(), tile_at_place.end(), tile_of_place[place]);
    const auto from_place = static_cast<std::size_t>(from - tile_at_place.begin());
    if (from_place == place) continue;
    std::swap(tile_at_place[place], tile_at_place[from_place]);
    moves.emplace_back(detail::TileAt(place), detail::TileAt(from_place));
  }
  return moves;
}

// The swaps that bring every marker home, as a child would find them: each
// place gets a tile that shows the marker colour where that place's marker
// belongs.
inline std::vector<Move> SolvingMoves(const ShownBoard& board, int marker_colour) {
  const std::vector<std::size_t> tile_of_place =
      detail::MatchTilesToPlaces([&](std::size_t tile, std::size_t place) {
        return board.ColourAtMarkerOf(tile, detail::TileAt(place)) == marker_colour;
      });
  return MovesTowards(board, tile_of_place, marker_colour);
}

// Where each tile of the shuffled board belongs, found against the solution
// (shown without markers): the tile of each home place.
inline std::vector<std::size_t> TilesOfHomes(const ShownBoard& board, const ShownBoard& solution,
                                             int marker_colour) {
  return detail::MatchTilesToPlaces([&](std::size_t tile, std::size_t place) {
    const platform::Point marker = HomeMarker(detail::TileAt(place));
    const platform::Point corner = TileTopLeft(detail::TileAt(place));
    const auto marker_index =
        static_cast<std::size_t>((marker.y - corner.y) * kTileWidth + (marker.x - corner.x));
    std::vector<std::uint8_t> unmarked = board.tiles[tile];
    if (unmarked[marker_index] != marker_colour) return false;
    unmarked[marker_index] = solution.tiles[place][marker_index];
    return unmarked == solution.tiles[place];
  });
}

// The place of a tile on the board, as the tiles are counted.
inline std::size_t PlaceOf(Tile tile) {
  return static_cast<std::size_t>((tile.row - 1) * kBoardColumns + (tile.column - 1));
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
