/*
 * Holds the fixed text and geometry of the windows that the function keys open, as constant tables
 * with no behaviour of their own. LookupWindows picks a DocumentWindow, opens it with that
 * window's measurements and then prints the lines its span refers to. The list of what is still
 * required has no such table, since its height and rows depend on the player's progress; only its
 * fixed measurements and wording are kept here.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace korindel::episode3 {

// A line of a lookup window, at its row and column on the screen.
struct DocumentLine {
  // Row and column count from the screen's origin, not from the window's: they go to PrintAt
  // unchanged, so a window that is moved needs all its lines moved by the same amount.
  int row = 0;
  int column = 0;
  std::string_view text;
};

// Where a lookup window opens and how it looks.
struct DocumentWindow {
  int row = 0;
  int column = 0;
  // Height comes before width, and the tables below fill these fields by position: {8, 18, 12, 45,
  // ...} is row 8, column 18, 12 high and 45 wide.
  int height = 0;
  int width = 0;
  // Used twice, for opening the window and for the text printed in it.
  int colour = 0;
  int frame_style = 1;
  int shadow_style = 0;
  std::span<const DocumentLine> lines;
};

inline constexpr DocumentLine kShippingRegisterLines[] = {
    {9, 20, "        LLOYD'S SHIPPING REGISTER"},
    {11, 20, "Ship : SEA WITCH      Home Port : BRISTOL"},
    {12, 20, "Port of Departure ................CAYENNE"},
    {13, 20, "Date of Departure ....16th September 1767"},
    {14, 20, "Port of Destination ....KINGSTON, JAMAICA"},
    {15, 20, "........................en route, BRISTOL"},
    {16, 20, "Date of Arrival ..................MISSING"},
    {17, 20, "Cargo .....................Special Store,"},
    {18, 20, "........................Value unspecified"},
};

// Two entries share a source line, but each is a row of its own on the screen; row 6 has no entry
// and separates the title from the table.
inline constexpr DocumentLine kBeaufortScaleLines[] = {
    {5, 44, "       THE BEAUFORT SCALE"},       {7, 44, "Force  Wind       Speed (knots)"},
    {8, 44, "  0    Calm        Less than 1"},  {9, 44, "  1    Light Airs      1 to 3"},
    {10, 44, "  2    Lt. Breeze      4 to 7"},  {11, 44, "  3    Gentle Breeze   8 to 12"},
    {12, 44, "  4    Mod. Breeze    13 to 18"}, {13, 44, "  5    Fresh Breeze   19 to 24"},
    {14, 44, "  6    Strong Breeze  25 to 31"}, {15, 44, "  7    Mod. Gale      32 to 38"},
    {16, 44, "  8    Fresh Gale     39 to 46"}, {17, 44, "  9    Strong Gale    47 to 54"},
    {18, 44, " 10    Full Gale      55 to 63"}, {19, 44, " 11    Storm          64 to 75"},
    {20, 44, " 12    Hurricane       over 75"},
};

// By the note on drift, a wind of 55 knots, the foot of force 10 on the Beaufort scale, gives 55 /
// 10 * 2 = 11 knots to leeward.
inline constexpr DocumentLine kSpecificationLines[] = {
    {11, 20, "Ship : SEA WITCH    Built : BRISTOL"},
    {12, 20, "Unladen Weight .......... 1050 TONS"},
    {13, 20, "Maximum Speed ............ 10 KNOTS"},
    {14, 20, "Owners ......... EAST INDIA COMPANY"},
    {16, 20, "        Additional Notes :"},
    {17, 20, "Design prone to lateral thrust. Has"},
    {18, 20, "a tendency to drift to Leeward at a"},
    {19, 20, "rate of 2 knots, for every 10 knots"},
    {20, 20, "          of Wind speed."},
};

inline constexpr DocumentLine kRubyArticleLines[] = {
    {4, 11, "        THE KORINDEL"},
    {6, 11, "A large Ruby, probably the size"},
    {7, 11, "of a Pheasant's Egg. Legend says"},
    {8, 11, "that it was once the property of"},
    {9, 11, "the Maharajah of Japore, but it"},
    {10, 11, "is believed to be an evil stone,"},
    {11, 11, "with the property of scorching"},
    {12, 11, "the hands of those who hold it."},
    {14, 11, "It has not been seen or heard of"},
    {15, 11, "since the Mid-18th Century."},
};

// The documents behind F2 to F5.
inline constexpr DocumentWindow kShippingRegister{8, 18, 12, 45, 48, 2, 1, kShippingRegisterLines};
inline constexpr DocumentWindow kBeaufortScale{4, 43, 18, 33, 96, 3, 1, kBeaufortScaleLines};
inline constexpr DocumentWindow kSpecifications{9, 18, 14, 39, 31, 4, 2, kSpecificationLines};
inline constexpr DocumentWindow kRubyArticle{3, 9, 14, 36, 78, 1, 2, kRubyArticleLines};

// The list of what is still required (F1): its window grows shorter with
// every item collected.
inline constexpr int kStillRequiredRow = 5;
inline constexpr int kStillRequiredColumn = 7;
inline constexpr int kStillRequiredWidth = 35;
inline constexpr int kStillRequiredColour = 32;
inline constexpr int kStillRequiredTextColumn = 9;
inline constexpr std::string_view kStillRequiredTitle = "Information still required :";

// The missing items' lines, in the order of the six items of information.
inline constexpr std::array<std::string_view, 6> kMissingItemLines = {
    "The Voyage of the Sea Witch", "The Weather during the voyage",   "The speed of the ship",
    "A Map of the area",           "The region the ship sailed from", "Facts about the Korindel",
};

}  // namespace korindel::episode3
