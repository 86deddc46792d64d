#pragma once

#include <array>
#include <string_view>

#include "episode4/island_candidate.h"
#include "machine/graphics.h"

namespace korindel::episode4 {

// The close-up's view of an island turned r quarter turns anticlockwise:
// the paint seed, the town and the lake as offsets (X to the left, Y down)
// from the outline's top point.
struct RotatedView {
  Offset seed;
  Offset town;
  Offset lake;
};
RotatedView RotatedOffsets(const IslandCandidate& candidate, int rotation);

// Where the close-up at scale s shows an offset.
inline constexpr platform::Point kCloseUpTop{128, 76};
platform::Point CloseUpPoint(Offset offset, int scale);

// What the checks find, in the words shown to the player.
struct Verdict {
  std::string_view text;
  bool right = false;
};

// The journal's size: neither too wide, too narrow nor too small.
Verdict SizeVerdict(int length, int width);

// The town on the coast, a freshwater lake well north-west of it; tested
// on the close-up as drawn, at the given town and lake points.
Verdict FeaturesVerdict(const platform::Graphics& graphics, int features, platform::Point town,
                        platform::Point lake, int scale);

// Both checks of an island as the close-up shows it.
struct IslandVerdicts {
  Verdict size;
  Verdict features;
  bool found() const { return size.right && features.right; }
};
IslandVerdicts CheckIsland(const platform::Graphics& graphics, const IslandCandidate& island,
                           int rotation, int scale);

}  // namespace korindel::episode4
