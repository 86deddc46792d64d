#pragma once

#include <string_view>

namespace korindel::episode4 {

// What the square entry takes: a column letter A to J and a row digit 1
// to 9, in any order and either case.
inline constexpr std::string_view kSquareCharacters = "ABCDEFGHIJabcdefghij123456789";

// Whether a square of two characters lies where the islands are: columns
// F to H (letter first), rows 3 and 4.
bool InIslandArea(std::string_view square);

}  // namespace korindel::episode4
