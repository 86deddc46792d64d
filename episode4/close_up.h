#pragma once

#include <cstddef>

#include "episode4/island_candidate.h"
#include "machine/graphics.h"

namespace korindel::episode4 {

// The close-up of the island in a slot (0 to 3), turned and scaled: its
// label, outline, land, lake and town, and the compass. The caller has
// cleared the picture and brought rotation and scale into range.
void DrawCloseUpIsland(platform::Graphics& graphics, const IslandCandidate& island,
                       std::size_t slot, int rotation, int scale);

// A lake or a town: a circle painted in its own colour.
void DrawFeature(platform::Graphics& graphics, platform::Point centre, int radius, int colour);

}  // namespace korindel::episode4
