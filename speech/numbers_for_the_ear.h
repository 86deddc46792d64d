#pragma once

#include <string>
#include <string_view>

namespace korindel::platform {

// The numbers of a piece of the screen (code page 437) as a grown-up reads
// them aloud: years as years, dates, money with its pence (and chapter
// four's pound sign, drawn as an f), times of day, distances and speeds
// with their units, and the game's letter O typed for a nought. Everything
// else comes back as it was.
std::string NumbersForTheEar(std::string_view text);

// A year as it is said: 1767 is "seventeen sixty-seven", 1900 "nineteen
// hundred", 1805 "eighteen oh five", 2005 "two thousand and five".
std::string YearInWords(int year);

}  // namespace korindel::platform
