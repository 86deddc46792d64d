/*
 * Declares the map drawing and holds its data: points, colours and DRAW strings in viewport
 * coordinates. DrawMapPicture reads these tables and adds no coordinates of its own, so the
 * picture is changed here. The grid has to match the tile sizes of the board, and the fill seeds
 * have to stay on their own sides of the coast.
 */
#pragma once

#include <array>
#include <string_view>

#include "machine/graphics.h"

namespace korindel::episode2 {

// The captain's map, drawn on the board in viewport coordinates: the coast,
// the island, the grid and the hand-drawn labels.
void DrawMapPicture(platform::Graphics& graphics);

namespace map_picture {

// A label drawn in the DRAW language from a plotted point; the plot sets
// the pen (and leaves a dot in its colour).
struct PenDrawing {
  platform::Point pen;
  // Colour of the plotted dot only: the first macro of each label below starts with a c command
  // that sets the colour of the strokes.
  int pen_colour = 0;
  // Drawn in order, each going on where the last one stopped. Slots not given stay empty.
  std::array<std::string_view, 3> macros;
};

struct Ring {
  platform::Point centre;
  double radius = 0.0;
  int colour = 0;
};

inline constexpr int kCoastColour = 2;
inline constexpr int kIslandColour = 1;

// The closed coast, one line carried on from point to point.
inline constexpr std::array<platform::Point, 46> kCoast = {{
    {56, 104},  {79, 92},   {74, 86},   {78, 82},   {96, 76},   {130, 44},  {132, 38},  {134, 36},
    {136, 38},  {140, 42},  {142, 38},  {146, 44},  {150, 50},  {158, 62},  {164, 68},  {174, 72},
    {178, 76},  {182, 82},  {184, 88},  {182, 92},  {178, 96},  {174, 104}, {174, 112}, {168, 120},
    {164, 124}, {160, 124}, {154, 128}, {152, 126}, {146, 122}, {140, 120}, {136, 116}, {134, 112},
    {130, 110}, {126, 112}, {118, 122}, {114, 126}, {108, 130}, {100, 134}, {96, 136},  {92, 134},
    {80, 128},  {74, 124},  {66, 110},  {60, 108},  {52, 106},  {56, 104},
}};
// A gap would let the sea and island fills run into each other.
static_assert(kCoast.back() == kCoast.front(), "the coast closes where it began");
// Lies left of the coast's westernmost point at x = 56, so the fill from here stays outside;
// kIslandSeed lies inside.
inline constexpr platform::Point kSeaSeed{50, 100};
inline constexpr platform::Point kIslandSeed{70, 100};

// The grid of the board's tiles.
inline constexpr std::array<int, 5> kGridRowsY = {52, 74, 96, 118, 140};
// Left edges of columns B to G, as TileTopLeft gives them: 28 * 2 + 2 = 58 for B, then 28 more
// each time. They are written out, so a change of tile size must be made here as well.
inline constexpr std::array<int, 6> kGridColumnsX = {58, 86, 114, 142, 170, 198};
inline constexpr int kGridLeft = 30;
// One pixel past the right edge of column G, which TileBottomRight puts at 28 * 7 + 29 = 225. The
// bottom line likewise lies one past 161.
inline constexpr int kGridRight = 226;
inline constexpr int kGridTop = 30;
inline constexpr int kGridBottom = 162;

// In bm+10,-2 the signs make the move relative, 10 right and 2 up, and the b keeps it from
// drawing.
inline constexpr PenDrawing kBeacon{
    {78, 40},
    0,
    {"c3r8euhl6r6euhl8ger2d6", "bm+10,-2;r6u2l6d4r6br2u3er5d3gl4r4edbr8bugl4hu2er4fbr2er4fd2",
     "gl4hu2br8ud4u3er3fd2fe"}};
inline constexpr PenDrawing kSouthCove{
    {110, 144}, 0, {"c3brr5ebu5hl6gd5fbr10hu2er4fd2gl4br8bu4d2f2e2u2", "br7bd4l4hu2er5d2l5"}};
// The pen colour is the island's own, so the plotted dot does not show on the land; c0 then sets
// the colour of the letters.
inline constexpr PenDrawing kTown{
    {103, 110}, 1, {"c0u6l5ger10ebl2bd6u2er4fd2gl4br8u4d4r3u3d3r3u4", "br2d4u3er2fd2fe"}};
inline constexpr platform::Point kHillDot{139, 81};
inline constexpr PenDrawing kHill{{130, 86}, 1, {"c0u6ged3r5u3egd6br4u3d3ebr3u5d6ebr3u5d6e", ""}};
inline constexpr PenDrawing kLake{
    {80, 126}, 1, {"c0r7ehfgl6u6ebd6br8fr4efhu3dhl4gd2bd", "br9u5egd4e3g2f3ebr7l5u4r5d2l5"}};
inline constexpr platform::Point kWhirlpoolDot{172, 135};
inline constexpr int kWhirlpoolDotColour = 3;
// Three circles round one centre, with radii 3, 6 and 9.
inline constexpr std::array<Ring, 3> kWhirlpoolRings = {{
    {{180, 120}, 6, 1},
    {{180, 120}, 9, 1},
    {{180, 120}, 3, 1},
}};
inline constexpr PenDrawing kWhirlpool{
    {156, 136},
    0,
    {"c3ed6e3u3d6e3u3br3ged6u2er2d3br3u3d3egbr3u3d2e2r",
     "br3bu3d6ebr2bd4u6r4d3l4br7huer3fdgl3br7huer3fdgl3br7egu6"}};
inline constexpr PenDrawing kCompass{
    {38, 52}, 0, {"c1hfu6f6u6fbd2c14br6r20bl10u6bd12u6bl10", "e4bg4f4"}};
inline constexpr Ring kCompassRing{{61, 49}, 3, 14};
inline constexpr PenDrawing kEastCove{
    {188, 100}, 9, {"c3brr5ebu5hl6gd5fbr10hu2er4fd2fhgl4br8bu4d2f2e2u2br7bd4l4", "hu2er5d2l5"}};
inline constexpr PenDrawing kMar{{182, 42}, 0, {"c1e6d6e6d6br6e6d3l4r4d3br6e6r6g3l6r2f3", ""}};
inline constexpr PenDrawing kAtlan{
    {168, 64}, 0, {"c1e6d3l4r4d3br6e6l4r7br6g6r6br6e6d3l4r4d3br6e6d6e6", ""}};

// The skull: a filled ellipse, then its eyes, nose and teeth in black.
inline constexpr platform::Point kSkullCentre{58, 140};
inline constexpr double kSkullRadius = 8;
inline constexpr int kSkullColour = 7;
inline constexpr double kSkullAspect = 1.5;
inline constexpr std::array<platform::Point, 2> kSkullEyes = {{{55, 138}, {61, 138}}};
// Two columns over the rows 140 to 142 make six black dots.
inline constexpr std::array<int, 2> kSkullNoseX = {57, 59};
inline constexpr int kSkullNoseTop = 140;
inline constexpr int kSkullNoseBottom = 142;
inline constexpr int kSkullTeethY = 144;
inline constexpr int kSkullTeethLeft = 54;
inline constexpr int kSkullTeethRight = 62;
inline constexpr PenDrawing kCrossbones{{58, 156}, 9, {"c14bh6f12bh6bg6e12", ""}};

inline constexpr PenDrawing kYear{{36, 88}, 1, {"c1e6lrbr4ger6g6br4e3r6g3l6e6r6br4ger6g6", ""}};

}  // namespace map_picture
}  // namespace korindel::episode2
