#include "machine/circle_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace korindel::platform {
namespace {

using Offsets = std::set<std::pair<int, int>>;

// The upper right quarter of a whole curve, as (across, up) from the centre.
Offsets UpperRightQuarter(double radius, std::optional<double> aspect) {
  Offsets quarter;
  for (const Point& p : TraceCircle(radius, std::nullopt, aspect).pixels) {
    if (p.x >= 0 && p.y <= 0) quarter.insert({p.x, -p.y});
  }
  return quarter;
}

struct QuarterCase {
  std::string name;
  double radius;
  std::optional<double> aspect;
  Offsets expected;  // read off the reference interpreter's screen
};

class ReferenceQuarters : public ::testing::TestWithParam<QuarterCase> {};

TEST_P(ReferenceQuarters, MatchTheInterpretersPixels) {
  EXPECT_EQ(UpperRightQuarter(GetParam().radius, GetParam().aspect), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, ReferenceQuarters,
    ::testing::Values(
        // A true circle steps down early near the diagonal: (6,11), not (6,12).
        QuarterCase{"RoundThirteen",
                    13,
                    1.0,
                    {{0, 13},
                     {1, 13},
                     {2, 13},
                     {3, 13},
                     {4, 12},
                     {5, 12},
                     {6, 11},
                     {7, 11},
                     {8, 10},
                     {9, 9},
                     {10, 8},
                     {11, 6},
                     {11, 7},
                     {12, 4},
                     {12, 5},
                     {13, 0},
                     {13, 1},
                     {13, 2},
                     {13, 3}}},
        // ... and leaves out the diagonal pixel (3,3).
        QuarterCase{"RoundFour", 4, 1.0, {{0, 4}, {1, 4}, {2, 3}, {3, 2}, {4, 0}, {4, 1}}},
        // The mode's aspect: 9 × 5/6 = 7.5 rounds to the even 8.
        QuarterCase{"ModeNine",
                    9,
                    std::nullopt,
                    {{0, 8},
                     {1, 8},
                     {2, 8},
                     {3, 8},
                     {4, 7},
                     {5, 7},
                     {6, 6},
                     {7, 5},
                     {8, 3},
                     {8, 4},
                     {9, 0},
                     {9, 1},
                     {9, 2}}},
        // 3 × 5/6 = 2.5 rounds to the even 2, not up to 3.
        QuarterCase{"ModeThree", 3, std::nullopt, {{0, 2}, {1, 2}, {2, 1}, {3, 0}, {3, 1}}},
        // A half-axis of 1 pixel: the walk never reaches the top pixel (0,7).
        QuarterCase{
            "NarrowSeven", 7, 5.0, {{0, 5}, {0, 6}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
        QuarterCase{"RadiusNought", 0, std::nullopt, {{0, 0}}},
        // Half-axes of 0: a line across, or a line up one pixel short.
        QuarterCase{"FlatToALine", 4, 0.1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        QuarterCase{"TallToALine", 2, 5.0, {{0, 0}, {0, 1}}}),
    [](const ::testing::TestParamInfo<QuarterCase>& param_info) { return param_info.param.name; });

int Height(double radius, double aspect) {
  int top = 0;
  for (const Point& p : TraceCircle(radius, std::nullopt, aspect).pixels) top = std::max(top, -p.y);
  return top;
}

// The aspect is taken in single precision: 0.65 × 30 is just under 19.5.
TEST(CircleOutline, AGivenAspectIsTakenInSinglePrecision) {
  EXPECT_EQ(Height(30, 0.65), 19);
  EXPECT_EQ(Height(25, 0.1), 3);  // 0.1 in single precision is a hair above
}

// An arc of a true circle ends on the row or column its walk steps along,
// and its radius runs to the circle's own pixel there, (35,-36) rather than
// the rounded end point (35,-35).
TEST(CircleOutline, ARoundArcsRadiusEndsOnTheCircle) {
  const CircleOutline outline = TraceCircle(50, ArcAngles{-0.789, 1.5}, 1.0);
  ASSERT_EQ(outline.radius_ends.size(), 1u);
  EXPECT_EQ(outline.radius_ends[0], (Point{35, -36}));
}

// Numbers no program of the game passes still draw something sound.
TEST(CircleOutline, NumbersBeyondReasonDrawWithoutFault) {
  const double nothing = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(UpperRightQuarter(nothing, nothing), (Offsets{{0, 0}}));
  const CircleOutline arc = TraceCircle(10, ArcAngles{nothing, -1e300}, 1e300);
  EXPECT_FALSE(arc.pixels.empty());
  EXPECT_EQ(arc.radius_ends.size(), 1u);
}

}  // namespace
}  // namespace korindel::platform
