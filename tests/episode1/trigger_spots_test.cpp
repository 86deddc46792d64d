// Where the dying man and the stairs answer: the footprints' box corner
// (x, y) meets the uncle downstairs when |46 - x - 8| < 28 and
// |14 - y - 12| < 26, and is on the stairs when |160 - x| < 5 downstairs
// (|105 - x| < 5 upstairs) and |92 - y| < 10. The walks find their way
// round these places by asking the game, so their edges are held here; the
// footprints stand only on multiples of 5, so those are the edges tried.
#include <gtest/gtest.h>

#include "tests/episode1/cottage_harness.h"

namespace korindel::episode1 {
namespace {

struct Place {
  platform::Point corner;
  bool answers;
};

// The footprints put at the corner, the fire held back, one pass gone by.
void OnePassAt(CottageHarness& h, platform::Point corner) {
  h.hold_fire = true;
  h.state().figure_x = corner.x;
  h.state().figure_y = corner.y;
  h.Pass({});
}

TEST(TriggerSpots, TheDyingManIsMetOnlyNearEnough) {
  // x from 15 to 65 and y up to 25 are near enough.
  const Place places[] = {
      {{15, 25}, true},  {{65, 25}, true},  {{65, 5}, true},   {{40, 10}, true},
      {{10, 25}, false}, {{70, 25}, false}, {{65, 30}, false}, {{40, 30}, false},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(::testing::Message() << place.corner.x << "," << place.corner.y);
    CottageHarness h;
    h.EnterDirectly();
    OnePassAt(h, place.corner);
    EXPECT_EQ(h.state().met_uncle, place.answers);
  }
}

TEST(TriggerSpots, TheStairsTakeTheFootprintsOnlyFromTheirOwnSpot) {
  // Downstairs x 160 with y from 85 to 100; upstairs x 105.
  const Place downstairs[] = {
      {{160, 85}, true},   {{160, 100}, true}, {{160, 80}, false},
      {{160, 105}, false}, {{155, 90}, false}, {{165, 90}, false},
  };
  for (const Place& place : downstairs) {
    SCOPED_TRACE(::testing::Message() << place.corner.x << "," << place.corner.y);
    CottageHarness h;
    h.EnterDirectly();
    h.state().met_uncle = true;  // no scene on the way
    OnePassAt(h, place.corner);
    EXPECT_EQ(h.state().upstairs, place.answers);
  }
  const Place upstairs[] = {{{105, 90}, true}, {{100, 90}, false}, {{110, 90}, false}};
  for (const Place& place : upstairs) {
    SCOPED_TRACE(::testing::Message() << "upstairs " << place.corner.x << "," << place.corner.y);
    CottageHarness h;
    h.EnterDirectly();
    h.state().met_uncle = true;
    OnePassAt(h, {160, 90});
    ASSERT_TRUE(h.state().upstairs);
    OnePassAt(h, place.corner);
    EXPECT_EQ(h.state().upstairs, !place.answers);
  }
}

}  // namespace
}  // namespace korindel::episode1
