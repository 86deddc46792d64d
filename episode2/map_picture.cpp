/*
 * Draws the map in layers, each over the last: coast, fills, grid, then labels and ornaments. The
 * order matters because the fills stop at the coast's colour and later strokes cover earlier ones.
 */
#include "episode2/map_picture.h"

#include "machine/draw_macro.h"

namespace korindel::episode2 {
namespace {

// The plot sets the starting point and the macros then carry on from one another, so a label may
// be split between strings. Unused slots are empty and skipped.
void DrawFromPen(platform::Graphics& graphics, const map_picture::PenDrawing& drawing) {
  graphics.Pset(drawing.pen, drawing.pen_colour);
  for (const std::string_view macro : drawing.macros) {
    if (!macro.empty()) platform::Draw(graphics, macro);
  }
}

void DrawRing(platform::Graphics& graphics, const map_picture::Ring& ring) {
  graphics.Circle(ring.centre, ring.radius, ring.colour);
}

void DrawCoastAndIsland(platform::Graphics& graphics) {
  using namespace map_picture;
  // Starts at 1 because each line needs the point before it: 46 points give 45 lines.
  for (std::size_t i = 1; i < kCoast.size(); ++i) {
    graphics.Line(kCoast[i - 1], kCoast[i], kCoastColour);
  }
  graphics.Paint(kSeaSeed, 0, kCoastColour);
  graphics.Paint(kIslandSeed, kIslandColour, kCoastColour);
}

void DrawGrid(platform::Graphics& graphics) {
  using namespace map_picture;
  for (const int y : kGridRowsY) graphics.Line({kGridLeft, y}, {kGridRight, y}, kCoastColour);
  for (const int x : kGridColumnsX) graphics.Line({x, kGridTop}, {x, kGridBottom}, kCoastColour);
}

void DrawSkull(platform::Graphics& graphics) {
  using namespace map_picture;
  graphics.Circle(kSkullCentre, kSkullRadius, kSkullColour, std::nullopt, kSkullAspect);
  // Only the outline's own colour stops this fill, so the grid lines crossing at the centre are
  // covered too. The eyes, nose and teeth come afterwards, or they would be painted over.
  graphics.Paint(kSkullCentre, kSkullColour, kSkullColour);
  for (const platform::Point eye : kSkullEyes) graphics.Pset(eye, 0);
  for (int y = kSkullNoseTop; y <= kSkullNoseBottom; ++y) {
    for (const int x : kSkullNoseX) graphics.Pset({x, y}, 0);
  }
  for (int x = kSkullTeethLeft; x <= kSkullTeethRight; ++x) graphics.Pset({x, kSkullTeethY}, 0);
}

}  // namespace

void DrawMapPicture(platform::Graphics& graphics) {
  using namespace map_picture;
  DrawCoastAndIsland(graphics);
  // Must follow the fills: the grid has the coast's colour, so drawn earlier it would confine each
  // fill to one cell.
  DrawGrid(graphics);
  DrawFromPen(graphics, kBeacon);
  DrawFromPen(graphics, kSouthCove);
  DrawFromPen(graphics, kTown);
  graphics.Pset(kHillDot, kHill.pen_colour);
  DrawFromPen(graphics, kHill);
  DrawFromPen(graphics, kLake);
  graphics.Pset(kWhirlpoolDot, kWhirlpoolDotColour);
  for (const Ring& ring : kWhirlpoolRings) DrawRing(graphics, ring);
  DrawFromPen(graphics, kWhirlpool);
  DrawFromPen(graphics, kCompass);
  DrawRing(graphics, kCompassRing);
  DrawFromPen(graphics, kEastCove);
  DrawFromPen(graphics, kMar);
  DrawFromPen(graphics, kAtlan);
  DrawSkull(graphics);
  DrawFromPen(graphics, kCrossbones);
  DrawFromPen(graphics, kYear);
}

}  // namespace korindel::episode2
