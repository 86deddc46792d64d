/*
 * Draws a fixed ring and cross around (210, 150), then takes the arrowhead and the place of the N
 * from a table indexed by rotation.
 */
#include "episode4/compass.h"

#include <array>

#include "episode4/chapter_font.h"
#include "machine/draw_macro.h"

namespace korindel::episode4 {
namespace {

struct NorthMark {
  platform::Point arrow_side_one;
  platform::Point arrow_tip;
  platform::Point arrow_side_two;
  platform::Point letter;
};

// The arrow tip goes from the top (210, 140) at 0 to the left (200, 150) at 1.
constexpr std::array<NorthMark, 4> kNorthByRotation = {{
    {{205, 142}, {210, 140}, {215, 142}, {204, 130}},
    {{203, 147}, {200, 150}, {203, 153}, {188, 145}},
    {{205, 158}, {210, 160}, {215, 158}, {204, 162}},
    {{217, 147}, {220, 150}, {217, 153}, {222, 145}},
}};

}  // namespace

void DrawCompass(platform::Graphics& graphics, int rotation) {
  graphics.Circle({210, 150}, 5, 3);
  graphics.Line({200, 150}, {220, 150}, 3);
  graphics.Line({210, 140}, {210, 160}, 3);
  const NorthMark& north = kNorthByRotation[static_cast<std::size_t>(rotation & 3)];
  graphics.Line(north.arrow_side_one, north.arrow_tip, 3);
  graphics.Line(north.arrow_tip, north.arrow_side_two, 3);
  graphics.Pset(north.letter, 0);
  // Scale and angle stay in force between DRAW strings; without this the N would keep the
  // close-up's.
  platform::Draw(graphics, "s4c3a0");
  platform::Draw(graphics, ChapterFont::Glyph('N'));
}

}  // namespace korindel::episode4
