/*
 * Builds one island for a helicopter slot, draws it and returns the record the close-up and the
 * checks work from later. The shape and the places of town and lake are settled first; a last roll
 * and the ground under the town then decide which of them are drawn and counted.
 */
#include "episode4/helicopter_island.h"

#include "episode4/chapter_font.h"
#include "episode4/close_up.h"
#include "machine/draw_macro.h"

namespace korindel::episode4 {
namespace {

constexpr int kSea = 0;
constexpr int kLand = 1;
constexpr int kTown = 2;
constexpr int kFeatureRadius = 4;
constexpr int kNoFeaturesRoll = 2;  // of 1 to 4

}  // namespace

// Left is counted positive, so it is taken from x: the journal's town {4, 16} in slot 0, with its
// top at (40, 40), lies at (36, 56).
platform::Point HelicopterPoint(platform::Point origin, Offset offset) {
  return {origin.x - offset.left, origin.y + offset.down};
}

IslandCandidate DrawHelicopterIsland(platform::Graphics& graphics, platform::Random& random,
                                     std::size_t slot, bool built_to_pass) {
  IslandCandidate island;
  island.origin = kSlotOrigins[slot];
  island.built_to_pass = built_to_pass;
  const Outline outline = BuildOutline(built_to_pass ? kJournalIslandShape : RandomShape(random));
  island.outline = outline.macro;
  island.length = outline.length;
  island.width = outline.width;

  graphics.Pset(island.origin, 0);
  platform::Draw(graphics, "s4");
  platform::Draw(graphics, island.outline);
  graphics.Paint({island.origin.x - 2, island.origin.y + 2}, kLand, 3);

  if (built_to_pass) {
    island.town = kJournalIslandTown;
    island.lake = kJournalIslandLake;
  } else {
    PlaceTownAndLake(island, outline.closing_down, random);
  }

  // The number beside the top point, which itself is left as it is.
  graphics.MovePen({island.origin.x + 10, island.origin.y});
  platform::Draw(graphics, "c3");
  platform::Draw(graphics, ChapterFont::Glyph(static_cast<char>('1' + slot)));

  // Rolls 1 to 4; a 2 leaves features at 0, though the town and lake offsets stay set in the
  // record.
  if (static_cast<int>(random.Next() * 4) + 1 == kNoFeaturesRoll) return island;
  // A lake only where the town stands on land; the town in any case.
  const platform::Point town = HelicopterPoint(island.origin, island.town);
  // Read before either circle is painted, since the lake or the town itself could change this
  // point's colour.
  if (graphics.ReadPoint(town) == kLand) {
    DrawFeature(graphics, HelicopterPoint(island.origin, island.lake), kFeatureRadius, kSea);
    ++island.features;
  }
  DrawFeature(graphics, town, kFeatureRadius, kTown);
  ++island.features;
  return island;
}

}  // namespace korindel::episode4
