/*
 * Turns a two-character grid reference into a tile or refuses it: "C4" gives column 3, row 4,
 * while "c4" gives nothing.
 */
#include "episode2/board_geometry.h"

namespace korindel::episode2 {

std::optional<Tile> ReadGridReference(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const char letter = text.front();
  const char digit = text.back();
  if (letter < 'A' || letter > 'G' || digit < '1' || digit > '6') return std::nullopt;
  return Tile{letter - 'A' + 1, digit - '0'};
}

}  // namespace korindel::episode2
