// The rules of the chart: which squares are where the islands are, and
// the chapter's score from what the stage cost.
#include <gtest/gtest.h>

#include <string>

#include "episode4/island_search.h"
#include "episode4/search_square.h"

namespace korindel::episode4 {
namespace {

TEST(SearchSquare, OnlyColumnsFToHInRowsThreeAndFourHoldTheIslands) {
  // Letters count in either case, but the order matters: F3 is a square and 3F is not. The
  // one-character and empty entries check input with no second character to look at.
  const std::pair<std::string_view, bool> cases[] = {
      {"f3", true},  {"G4", true},  {"h3", true},  {"F4", true},  {"F5", false},
      {"E3", false}, {"I4", false}, {"3F", false}, {"AA", false}, {"11", false},
      {"FG", false}, {"G", false},  {"", false},
  };
  for (const auto& [square, in_area] : cases) {
    EXPECT_EQ(InIslandArea(square), in_area) << "'" << square << "'";
  }
}

TEST(StageScore, TheStageCostInHundredsIsThePenalty) {
  // Part hundreds cost nothing: 99 leaves the full 100, and 1240 takes off 12. A cost of 15000
  // stops at 0 instead of going negative.
  const std::pair<int, int> cases[] = {
      {0, 100}, {99, 100}, {1240, 88}, {5000, 50}, {5200, 49}, {15000, 0}, {32000, 0},
  };
  for (const auto& [stage_cost, score] : cases) {
    EXPECT_EQ(StageScore(stage_cost), score) << stage_cost;
  }
}

TEST(RandomSeed, IslandsDrawnWithinOneTickOfTheClockGetSeedsOfTheirOwn) {
  // The same time with another number must give another seed.
  EXPECT_NE(IslandSearch::SeedFromTime(43200.0f, 1), IslandSearch::SeedFromTime(43200.0f, 2));
  // A tick is about 0.055 seconds. Floats near 43200 lie about 0.004 apart, so the difference
  // survives in the argument.
  EXPECT_NE(IslandSearch::SeedFromTime(43200.0f, 1), IslandSearch::SeedFromTime(43200.055f, 1));
  EXPECT_EQ(IslandSearch::SeedFromTime(43200.0f, 7), IslandSearch::SeedFromTime(43200.0f, 7));
}

}  // namespace
}  // namespace korindel::episode4
