// The islands of a helicopter screen: a lake only beside a town on land,
// a town in the sea counted alone, and the journal's island in its place.
#include "episode4/helicopter_island.h"

#include <gtest/gtest.h>

#include "episode4/search_chart.h"
#include "machine/draw_macro.h"
#include "tests/support/test_machine.h"

namespace korindel::episode4 {
namespace {

class HelicopterIsland : public ::testing::Test {
 protected:
  HelicopterIsland() { OpenScreen(test.machine.graphics()); }
  static void OpenScreen(platform::Graphics& graphics) {
    EnterChapterGraphics(graphics);
    OpenChartViewport(graphics);
  }
  // The colour under the town with the outline alone drawn.
  static int GroundUnderTheTown(const IslandCandidate& island) {
    testing::TestMachine bare;
    platform::Graphics& graphics = bare.machine.graphics();
    OpenScreen(graphics);
    graphics.Pset(island.origin, 0);
    platform::Draw(graphics, "s4");
    platform::Draw(graphics, island.outline);
    graphics.Paint({island.origin.x - 2, island.origin.y + 2}, 1, 3);
    return graphics.ReadPoint(HelicopterPoint(island.origin, island.town));
  }

  testing::TestMachine test;
};

TEST_F(HelicopterIsland, TheFeaturesCountATownAndALakeOnlyOnLand) {
  int counted[3] = {0, 0, 0};
  for (int seed = 0; seed < 120; ++seed) {
    platform::Random random(static_cast<std::uint64_t>(seed));
    const std::size_t slot = static_cast<std::size_t>(seed % 4);
    const IslandCandidate island =
        DrawHelicopterIsland(test.machine.graphics(), random, slot, false);
    ASSERT_GE(island.features, 0);
    ASSERT_LE(island.features, 2);
    ++counted[island.features];
    EXPECT_EQ(island.origin, kSlotOrigins[slot]);
    if (island.features == 0) continue;
    const int ground = GroundUnderTheTown(island);
    // A town in the sea is counted, but gets no lake.
    EXPECT_EQ(island.features, ground == 1 ? 2 : 1) << "seed " << seed;
    EXPECT_EQ(test.machine.graphics().ReadPoint(HelicopterPoint(island.origin, island.town)), 2);
    if (island.features == 2) {
      EXPECT_EQ(test.machine.graphics().ReadPoint(HelicopterPoint(island.origin, island.lake)), 0);
    }
    OpenScreen(test.machine.graphics());
  }
  EXPECT_GT(counted[0], 0);
  EXPECT_GT(counted[1], 0);
  EXPECT_GT(counted[2], 0);
}

TEST_F(HelicopterIsland, TheJournalIslandTakesItsShapeAndPlaces) {
  for (int seed = 0; seed < 8; ++seed) {
    platform::Random random(static_cast<std::uint64_t>(seed));
    const IslandCandidate island = DrawHelicopterIsland(test.machine.graphics(), random, 3, true);
    EXPECT_TRUE(island.built_to_pass);
    EXPECT_EQ(island.length, 36);
    EXPECT_EQ(island.width, 25);
    EXPECT_EQ(island.town.left, 4);
    EXPECT_EQ(island.town.down, 16);
    EXPECT_EQ(island.lake.left, 7);
    EXPECT_EQ(island.lake.down, 7);
    // One roll decides whether it has anything: its town stands on land.
    EXPECT_TRUE(island.features == 0 || island.features == 2) << island.features;
    OpenScreen(test.machine.graphics());
  }
}

}  // namespace
}  // namespace korindel::episode4
