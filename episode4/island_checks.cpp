/*
 * Judges a declared island against the journal, its size from the stored numbers and its town and
 * lake from the pixels of the close-up. Offsets are turned, then scaled to screen points, by the
 * same functions that placed the drawing, so the points tested are those drawn. The picture must
 * therefore be on the screen at the given rotation and scale, without text over it.
 */
#include "episode4/island_checks.h"

namespace korindel::episode4 {
namespace {

constexpr int kSea = 0;

// The four points at a distance straight below, above, right and left.
std::array<platform::Point, 4> Around(platform::Point centre, int distance) {
  return {{{centre.x, centre.y + distance},
           {centre.x, centre.y - distance},
           {centre.x + distance, centre.y},
           {centre.x - distance, centre.y}}};
}

bool AnyIsSea(const platform::Graphics& graphics, const std::array<platform::Point, 4>& points) {
  for (const platform::Point p : points) {
    if (graphics.ReadPoint(p) == kSea) return true;
  }
  return false;
}

}  // namespace

// A quarter turn takes (left, down) to (-down, left): the journal's town (4, 16) becomes (-16, 4),
// which is 16 to the right and 4 down.
RotatedView RotatedOffsets(const IslandCandidate& candidate, int rotation) {
  const Offset t = candidate.town;
  const Offset l = candidate.lake;
  switch (rotation) {
    case 1:
      return {{-2, 2}, {-t.down, t.left}, {-l.down, l.left}};
    case 2:
      return {{-2, -2}, {-t.left, -t.down}, {-l.left, -l.down}};
    case 3:
      return {{2, -2}, {t.down, -t.left}, {l.down, -l.left}};
    default:
      return {{2, 2}, t, l};
  }
}

// The division drops the fraction toward zero: 7 units at scale 6 are 42 / 4, so 10 pixels, and -7
// gives -10.
platform::Point CloseUpPoint(Offset offset, int scale) {
  return {kCloseUpTop.x - (scale * offset.left) / 4, kCloseUpTop.y + (scale * offset.down) / 4};
}

// A length from 33 to 39 passes at any width. A shorter island needs a width of 25 to 30, a longer
// one at least 28.
Verdict SizeVerdict(int length, int width) {
  if (length < 33 && width > 30) return {"too wide for its length"};
  if (length > 39 && width < 28) return {"too narrow for its length"};
  if (length < 33 && width < 25) return {"much too small"};
  return {"about the right size", true};
}

// The first failure gives the text. Distances are in pixels, so turn and scale count: the
// journal's town and lake are 14 rows apart at scale 6, but 9 at scale 4, which is too close.
Verdict FeaturesVerdict(const platform::Graphics& graphics, int features, platform::Point town,
                        platform::Point lake, int scale) {
  const int d = scale;
  if (features < 2) return {"It does not have a town!"};
  // The circles have radius d, so the points lie 4 pixels outside the town and, below, 2 outside
  // the lake, whose own sea colour would otherwise be read.
  if (!AnyIsSea(graphics, Around(town, d + 4))) return {"The town's not on the coast!"};
  if (AnyIsSea(graphics, Around(lake, d + 2))) return {"The lake's a saltwater inlet!"};
  if (town.y - lake.y < 12) return {"Lake and town are too close!"};
  if (lake.x >= town.x - 3) return {"The lake isn't NW of town!"};
  return {"Everything else seems O.K!", true};
}

IslandVerdicts CheckIsland(const platform::Graphics& graphics, const IslandCandidate& island,
                           int rotation, int scale) {
  const RotatedView view = RotatedOffsets(island, rotation);
  return {SizeVerdict(island.length, island.width),
          FeaturesVerdict(graphics, island.features, CloseUpPoint(view.town, scale),
                          CloseUpPoint(view.lake, scale), scale)};
}

}  // namespace korindel::episode4
