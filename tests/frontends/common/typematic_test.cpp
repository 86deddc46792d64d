/*
 * Checks the repeat of a held key on made-up millisecond times, so no test waits. Press starts the
 * repeat, Due hands over what has fallen due by the time given, and a release or another press
 * ends it.
 */
#include "frontends/common/typematic.h"

#include <gtest/gtest.h>

namespace korindel::platform {
namespace {

constexpr KeyPress kA{30, 'a'};
constexpr KeyPress kUp{72, 0};

TEST(Typematic, AHeldKeyRepeatsAfterHalfASecondThenElevenTimesASecond) {
  Typematic typematic;
  typematic.Press(4, kA, 1000.0);
  EXPECT_TRUE(typematic.Due(1499.0).empty());
  EXPECT_EQ(typematic.Due(1500.0), std::vector<KeyPress>{kA});
  EXPECT_TRUE(typematic.Due(1500.0 + Typematic::kPeriod_ms - 1).empty());
  EXPECT_EQ(typematic.Due(1500.0 + Typematic::kPeriod_ms), std::vector<KeyPress>{kA});
  EXPECT_DOUBLE_EQ(*typematic.next_due_ms(), 1500.0 + 2 * Typematic::kPeriod_ms);
}

TEST(Typematic, LettingGoOrAnotherKeyEndsTheRepeat) {
  Typematic typematic;
  typematic.Press(4, kA, 0.0);
  typematic.Release(5);  // some other key coming up changes nothing
  EXPECT_TRUE(typematic.holds(4));
  typematic.Press(82, kUp, 100.0);
  // Pressed at 100, the second key falls due at 600; the first, due at 500, would show here too
  // had its repeat gone on.
  EXPECT_EQ(typematic.Due(700.0), std::vector<KeyPress>{kUp});
  typematic.Release(82);
  EXPECT_TRUE(typematic.Due(5000.0).empty());
  EXPECT_FALSE(typematic.next_due_ms().has_value());
}

TEST(Typematic, AfterAStallOnlyOneRepeatComes) {
  Typematic typematic;
  typematic.Press(4, kA, 0.0);
  EXPECT_EQ(typematic.Due(3000.0).size(), 1u);
  // The missed repeats are not made up later either.
  EXPECT_EQ(typematic.Due(3000.0 + Typematic::kPeriod_ms).size(), 1u);
}

}  // namespace
}  // namespace korindel::platform
