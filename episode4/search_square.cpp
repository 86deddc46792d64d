/*
 * Tells whether a chart square falls in the island block, by looking up its two characters in
 * fixed sets.
 */
#include "episode4/search_square.h"

namespace korindel::episode4 {

bool InIslandArea(std::string_view square) {
  constexpr std::string_view kIslandColumns = "FGHfgh";
  constexpr std::string_view kIslandRows = "34";
  // The size test comes first because front() and back() need a non-empty string; "g3" passes,
  // "3g" does not.
  return square.size() == 2 && kIslandColumns.find(square.front()) != std::string_view::npos &&
         kIslandRows.find(square.back()) != std::string_view::npos;
}

}  // namespace korindel::episode4
