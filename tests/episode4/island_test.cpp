// The islands of the helicopter view: how an outline is built from its
// shape, and what the checks say of the journal's island in the close-up.
#include <gtest/gtest.h>

#include <string>

#include "episode4/close_up.h"
#include "episode4/island_candidate.h"
#include "episode4/island_checks.h"
#include "episode4/search_chart.h"
#include "machine/draw_macro.h"
#include "tests/support/test_machine.h"

namespace korindel::episode4 {
namespace {

// Puts the candidate together from the journal's constants with no random rolls, so each close-up
// case starts from the same island. The count of features has to be 2, a town and a lake: the
// features check answers a lower count with the no-town text.
IslandCandidate JournalIsland() {
  const Outline outline = BuildOutline(kJournalIslandShape);
  IslandCandidate island;
  island.origin = kSlotOrigins[3];
  island.outline = outline.macro;
  island.length = outline.length;
  island.width = outline.width;
  island.town = kJournalIslandTown;
  island.lake = kJournalIslandLake;
  island.features = 2;
  island.built_to_pass = true;
  return island;
}

TEST(IslandOutline, TheJournalIslandIsThirtySixLongAndTwentyFiveWide) {
  const Outline outline = BuildOutline(kJournalIslandShape);
  // Read as DRAW steps, the macro is f 6, d 3, d 0, f 2, f 5 and so on. Measured from the start,
  // the pen climbs to 4 above and sinks to 32 below, a length of 36; it strays 12 to the left and
  // 13 to the right, a width of 25. The r 1 brings it back to the start, ahead of the last f2.
  EXPECT_EQ(outline.macro, "c3f 6d 3d 0f 2f 5g 7d 3g 6l 8l 0h 3u 2u 6e 5h 6u 7e 3e 4f 4r 1f2");
  EXPECT_EQ(outline.length, 36);
  EXPECT_EQ(outline.width, 25);
  EXPECT_EQ(outline.closing_down, 0);
}

// Every outline closes on itself: drawn without its last two units, the
// pen comes back to the top point.
TEST(IslandOutline, EveryRandomOutlineClosesOnItsTopPoint) {
  testing::TestMachine test;
  platform::Graphics& graphics = test.machine.graphics();
  graphics.EnterMode();
  for (int seed = 0; seed < 200; ++seed) {
    platform::Random random(static_cast<std::uint64_t>(seed));
    const Outline outline = BuildOutline(RandomShape(random));
    // The cut below drops two characters, which is one whole command only when the macro ends in
    // f2, so the test stops here otherwise.
    ASSERT_TRUE(outline.macro.ends_with("f2"));
    // Drawing goes on from the pen, so each seed starts at a known point; s4a0 sets one pixel to a
    // unit and no turn.
    graphics.Pset({100, 40}, 0);
    platform::Draw(graphics, "s4a0");
    platform::Draw(graphics, outline.macro.substr(0, outline.macro.size() - 2));
    EXPECT_EQ(graphics.pen(), (platform::Point{100, 40})) << outline.macro;
  }
}

TEST(IslandSize, TheFirstRuleThatAppliesNamesTheSize) {
  struct Case {
    int length;
    int width;
    std::string_view text;
    bool right;
  };
  // Neighbouring pairs mark the limits: 33 by 31 passes where 32 by 31 is too wide, and 32 by 25
  // passes where 32 by 24 is too small. The narrow rule is no plain ratio: 40 by 27 fails it, the
  // slimmer 39 by 20 does not.
  const Case cases[] = {
      {32, 31, "too wide for its length", false}, {40, 27, "too narrow for its length", false},
      {32, 24, "much too small", false},          {36, 25, "about the right size", true},
      {33, 31, "about the right size", true},     {39, 20, "about the right size", true},
      {32, 25, "about the right size", true},
  };
  for (const Case& c : cases) {
    const Verdict verdict = SizeVerdict(c.length, c.width);
    EXPECT_EQ(verdict.text, c.text) << c.length << " x " << c.width;
    EXPECT_EQ(verdict.right, c.right) << c.length << " x " << c.width;
  }
}

// The journal's island in the close-up, turned and scaled as the player
// may leave it before pressing the space bar.
struct CloseUpCase {
  int rotation;
  int scale;
  std::string_view features;
};

class JournalIslandCloseUp : public ::testing::TestWithParam<CloseUpCase> {};

TEST_P(JournalIslandCloseUp, TheChecksAnswerAsTheJournalSays) {
  const CloseUpCase& c = GetParam();
  testing::TestMachine test;
  platform::Graphics& graphics = test.machine.graphics();
  EnterChapterGraphics(graphics);
  OpenChartViewport(graphics);
  const IslandCandidate island = JournalIsland();
  // The check below takes the same screen, rotation and scale as this drawing, so the drawing
  // comes first and the two calls must agree.
  DrawCloseUpIsland(graphics, island, 3, c.rotation, c.scale);
  const IslandVerdicts verdicts = CheckIsland(graphics, island, c.rotation, c.scale);
  EXPECT_EQ(verdicts.size.text, "about the right size");
  EXPECT_EQ(verdicts.features.text, c.features);
  // The size is right in every case, so the features text alone decides: the island is found
  // unturned at scales 6 and 8, and in none of the other eight cases.
  EXPECT_EQ(verdicts.found(), c.features == "Everything else seems O.K!");
}

INSTANTIATE_TEST_SUITE_P(TurnsAndScales, JournalIslandCloseUp,
                         ::testing::Values(CloseUpCase{0, 6, "Everything else seems O.K!"},
                                           CloseUpCase{0, 8, "Everything else seems O.K!"},
                                           CloseUpCase{0, 4, "The lake's a saltwater inlet!"},
                                           CloseUpCase{0, 2, "The lake's a saltwater inlet!"},
                                           // Turned, the lake is no longer north-west of the town.
                                           CloseUpCase{1, 6, "The lake's a saltwater inlet!"},
                                           CloseUpCase{2, 6, "Lake and town are too close!"},
                                           CloseUpCase{3, 6, "The lake's a saltwater inlet!"},
                                           CloseUpCase{1, 8, "The lake's a saltwater inlet!"},
                                           CloseUpCase{2, 8, "Lake and town are too close!"},
                                           CloseUpCase{3, 8, "The lake's a saltwater inlet!"}));

TEST(IslandFeatures, AnIslandWithoutBothTownAndLakeHasNoTown) {
  testing::TestMachine test;
  platform::Graphics& graphics = test.machine.graphics();
  EnterChapterGraphics(graphics);
  // A count of 1 is a town without a lake, and it gets the same answer as 0.
  for (const int features : {0, 1}) {
    EXPECT_EQ(FeaturesVerdict(graphics, features, {100, 100}, {90, 80}, 6).text,
              "It does not have a town!");
  }
}

}  // namespace
}  // namespace korindel::episode4
