/*
 * Draws one island turned and scaled: the outline comes from its DRAW string under the S and A
 * settings, while the paint seed, lake and town come from RotatedOffsets and CloseUpPoint, so both
 * ways must use the same rotation and scale.
 */
#include "episode4/close_up.h"

#include <string>

#include "episode4/chapter_font.h"
#include "episode4/compass.h"
#include "episode4/island_checks.h"
#include "machine/draw_macro.h"

namespace korindel::episode4 {
namespace {

constexpr int kSea = 0;
constexpr int kLand = 1;
constexpr int kTown = 2;

// Numbers go into a DRAW string with a leading blank.
std::string Number(int value) {
  return " " + std::to_string(value);
}

}  // namespace

// The circle is drawn in the fill colour, so the paint spreading from its centre stops at that
// same edge.
void DrawFeature(platform::Graphics& graphics, platform::Point centre, int radius, int colour) {
  graphics.Circle(centre, radius, colour);
  graphics.Paint(centre, colour, colour);
}

void DrawCloseUpIsland(platform::Graphics& graphics, const IslandCandidate& island,
                       std::size_t slot, int rotation, int scale) {
  constexpr platform::Point kScaleLabel{200, 40};
  const RotatedView view = RotatedOffsets(island, rotation);

  graphics.Pset(kScaleLabel, 0);
  platform::Draw(graphics, "c3s" + Number(scale));
  platform::Draw(graphics, ChapterFont::Glyph(static_cast<char>('1' + slot)));

  // Drawing the label has moved the pen, so it goes back to the outline's top point.
  graphics.Pset(kCloseUpTop, 0);
  platform::Draw(graphics, "s" + Number(scale) + "a" + Number(rotation));
  platform::Draw(graphics, island.outline);
  graphics.Paint(CloseUpPoint(view.seed, scale), kLand, 3);
  if (island.features > 0) {
    if (island.features == 2) DrawFeature(graphics, CloseUpPoint(view.lake, scale), scale, kSea);
    DrawFeature(graphics, CloseUpPoint(view.town, scale), scale, kTown);
  }
  // Last, because it also puts the DRAW angle back to 0.
  DrawCompass(graphics, rotation);
}

}  // namespace korindel::episode4
