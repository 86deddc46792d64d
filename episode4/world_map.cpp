/*
 * Draws the world map from the outlines inwards: the coasts must stand before the seas are
 * painted, since the paint stops at their lines.
 */
#include "episode4/world_map.h"

#include "machine/draw_macro.h"

namespace korindel::episode4 {

void DrawWorldMap(platform::Graphics& graphics) {
  constexpr platform::Point kFrameTopLeft{25, 4};
  constexpr platform::Point kFrameBottomRight{295, 196};
  graphics.FilledBox({0, 0}, {320, 200}, 2);
  graphics.FilledBox(kFrameTopLeft, kFrameBottomRight, 1);
  // Drawn in the seas' border colour so the paint stops here; colour 3 replaces it at the end.
  graphics.Box(kFrameTopLeft, kFrameBottomRight, 0);
  for (const std::string_view coast : world_map::kCoastlines) platform::Draw(graphics, coast);
  for (const platform::Point seed : world_map::kSeaSeeds) graphics.Paint(seed, 0, 0);
  graphics.Box(kFrameTopLeft, kFrameBottomRight, 3);
}

}  // namespace korindel::episode4
