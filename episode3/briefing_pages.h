#pragma once

#include <array>
#include <string_view>

namespace korindel::episode3 {

// A line of the briefing: the row it goes on, from column 20.
struct BriefingLine {
  int row = 0;
  std::string_view text;
};

// The box at the top of the briefing window, from column 25, rows 8 to 11.
inline constexpr std::array<std::string_view, 4> kBriefingTitle = {
    "\xda\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4"
    "\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xbf",
    "\xb3 C H A P T E R    T H R E E \xb3",
    "\xc0\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4"
    "\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xd9",
    "     A Capital Adventure.",
};

// What must be found in London.
inline constexpr std::array<BriefingLine, 8> kBriefingPageOne = {{
    {11, "All the information you need can be found"},
    {12, "in London. There are six items necessary:"},
    {14, "1)  The Voyage of the Sea Witch."},
    {15, "2)  The Weather at the time."},
    {16, "3)  The Speed of the ship."},
    {17, "4)  A map of the area."},
    {18, "5)  The port the ship sailed from."},
    {19, "6)  Facts about the Korindel."},
}};

// How time and money work.
inline constexpr std::array<BriefingLine, 11> kBriefingPageTwo = {{
    {8, "You must also arrange to hire a Helicopter"},
    {9, "for the search, and book an air ticket out"},
    {10, "to the South Atlantic, once you have found"},
    {11, "       where it is you are going to."},
    {13, "Each visit you make, will take up to a day"},
    {14, "of your time, and your living expenses are"},
    {15,
     "\x9c"
     "30 daily. On top of this are the costs of"},
    {16, "the journeys you make. But some excursions"},
    {17, "may provide you with opportunities to earn"},
    {18, "a little cash, and others will turn out to"},
    {19, "    be less expensive than you expect."},
}};

}  // namespace korindel::episode3
