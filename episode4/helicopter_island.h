#pragma once

#include <cstddef>

#include "episode4/island_candidate.h"
#include "machine/graphics.h"
#include "machine/random.h"

namespace korindel::episode4 {

// One island of a helicopter screen in its slot (0 to 3), drawn at scale
// 4: its outline painted as land, its number, and its town and lake if it
// has them. The journal's island takes its fixed shape and places; the
// chance of what it has is the same as for any other.
IslandCandidate DrawHelicopterIsland(platform::Graphics& graphics, platform::Random& random,
                                     std::size_t slot, bool built_to_pass);

// Where an offset from the top point lies on the helicopter's screen.
platform::Point HelicopterPoint(platform::Point origin, Offset offset);

}  // namespace korindel::episode4
