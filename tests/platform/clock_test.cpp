/*
 * Checks the clocks and the random numbers a program runs on: tick rounding, the passing of
 * midnight, the calendar and repeatable draws. VirtualClock keeps two times apart, a time of day
 * that wraps at 86400 s and an elapsed time that does not; Advance moves both, Set only the first.
 * RealClock can only be held against the host's own date and the range of a day.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "platform/random.h"

namespace korindel::platform {
namespace {

struct TickCase {
  double seconds;
  double expected_ticks;  // whole ticks since midnight the program reads
};

class ClockTickTime : public ::testing::TestWithParam<TickCase> {};

// The rounding is done in ticks and the result turned back into seconds: 0.06 s times 18.2 is
// 1.092, so tick 1, and 86399.99 s gives 1572479.8, so tick 1572479.
TEST_P(ClockTickTime, RoundsDownToAWholeTickInSinglePrecision) {
  const float time = TickTime(GetParam().seconds);
  EXPECT_FLOAT_EQ(time, static_cast<float>(GetParam().expected_ticks / kTicksPerSecond));
}

INSTANTIATE_TEST_SUITE_P(Ticks, ClockTickTime,
                         ::testing::Values(TickCase{0.0, 0}, TickCase{0.05, 0},
                                           TickCase{0.06, 1},  // a tick is 1/18.2 = 0.0549 s
                                           TickCase{1.0, 18}, TickCase{10.0, 182},
                                           TickCase{43200.01, 786240},
                                           TickCase{86399.99, 1572479}));

TEST(ClockTickTime, IsHeldInSinglePrecision) {
  static_assert(std::is_same_v<decltype(TickTime(0.0)), float>);
  // Near midnight a float keeps only about 1/128 s, so two adjacent ticks
  // still read apart.
  const float one = TickTime(86000.0);
  // The extra 1e-9 puts the time just past the edge of the tick, so that rounding down cannot fall
  // back to the tick before.
  const float next = TickTime(86000.0 + 1.0 / kTicksPerSecond + 1e-9);
  EXPECT_GT(next, one);
  EXPECT_NEAR(next - one, 1.0 / kTicksPerSecond, 0.01);
}

TEST(ClockVirtual, StartsWhereToldAndMovesOnlyWhenAdvanced) {
  VirtualClock clock(8 * 3600.0);
  EXPECT_DOUBLE_EQ(clock.Now(), 28800.0);
  EXPECT_DOUBLE_EQ(clock.Now(), 28800.0);
  clock.Advance(1.5);
  EXPECT_DOUBLE_EQ(clock.Now(), 28801.5);
  clock.Advance(-3.0);  // time never runs back
  EXPECT_DOUBLE_EQ(clock.Now(), 28801.5);
  EXPECT_DOUBLE_EQ(clock.elapsed(), 1.5);
}

TEST(ClockVirtual, WrapsAtMidnightButCountsElapsedTimeOn) {
  VirtualClock clock(86399.0);
  clock.Advance(2.0);
  EXPECT_DOUBLE_EQ(clock.Now(), 1.0);
  EXPECT_DOUBLE_EQ(clock.elapsed(), 2.0);
  // Two whole days leave the time of day where it was but add 172800 s to the elapsed time.
  clock.Advance(86400.0 * 2);
  EXPECT_DOUBLE_EQ(clock.Now(), 1.0);
  EXPECT_DOUBLE_EQ(clock.elapsed(), 2.0 + 86400.0 * 2);
}

TEST(ClockVirtual, ItsDateTurnsOverEachTimeItPassesMidnight) {
  VirtualClock clock(86399.0, {31, 12, 1999});
  EXPECT_EQ(clock.Today(), (CalendarDate{31, 12, 1999}));
  clock.Advance(0.5);
  EXPECT_EQ(clock.Today(), (CalendarDate{31, 12, 1999}));
  // Half a second past midnight now, and the date turns day, month and year at once. The two days
  // added next pass two midnights in one step and must turn it twice.
  clock.Advance(1.0);
  EXPECT_EQ(clock.Today(), (CalendarDate{1, 1, 2000}));
  clock.Advance(86400.0 * 2);
  EXPECT_EQ(clock.Today(), (CalendarDate{3, 1, 2000}));
  EXPECT_EQ(VirtualClock().Today(), (CalendarDate{1, 1, 1990}));  // the same on every host
}

struct DayCase {
  CalendarDate day;
  CalendarDate next;
};

class CalendarNextDay : public ::testing::TestWithParam<DayCase> {};

TEST_P(CalendarNextDay, FollowsTheGregorianCalendar) {
  EXPECT_EQ(NextDay(GetParam().day), GetParam().next);
}

// February is the delicate part: 1992 divides by 4 and has a 29th, 2100 divides by 100 and has
// none, and 2000 divides by 400 and has one again.
INSTANTIATE_TEST_SUITE_P(
    Days, CalendarNextDay,
    ::testing::Values(DayCase{{7, 3, 1991}, {8, 3, 1991}}, DayCase{{30, 4, 1990}, {1, 5, 1990}},
                      DayCase{{30, 5, 1990}, {31, 5, 1990}}, DayCase{{28, 2, 1990}, {1, 3, 1990}},
                      DayCase{{28, 2, 1992}, {29, 2, 1992}}, DayCase{{28, 2, 2000}, {29, 2, 2000}},
                      DayCase{{28, 2, 2100}, {1, 3, 2100}}, DayCase{{31, 12, 1990}, {1, 1, 1991}}));

TEST(ClockReal, GivesTheHostsDate) {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  const CalendarDate today = RealClock().Today();
  // std::tm counts years from 1900 and months from 0.
  EXPECT_EQ(today.year, local.tm_year + 1900);
  EXPECT_EQ(today.month, local.tm_mon + 1);
}

TEST(ClockVirtual, SetFoldsAnyTimeIntoOneDay) {
  VirtualClock clock;
  // 86405 s folds to 5 s, and -1 s to 86399 s, a second before midnight. Setting is not time
  // passing, so the elapsed time stays 0.
  clock.Set(86400.0 + 5.0);
  EXPECT_DOUBLE_EQ(clock.Now(), 5.0);
  clock.Set(-1.0);
  EXPECT_DOUBLE_EQ(clock.Now(), 86399.0);
  EXPECT_DOUBLE_EQ(clock.elapsed(), 0.0);
}

TEST(ClockReal, GivesATimeOfDay) {
  const double now = RealClock().Now();
  EXPECT_GE(now, 0.0);
  EXPECT_LT(now, kSecondsPerDay);
}

TEST(RandomNumbers, StayInZeroToOne) {
  Random random(12345);
  double least = 1.0, most = 0.0, sum = 0.0;
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) {
    const double value = random.Next();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    least = std::min(least, value);
    most = std::max(most, value);
    sum += value;
  }
  // Of 100000 even draws about 100 fall below 0.001 and about 100 above 0.999, and the mean strays
  // from 0.5 by only about 0.001.
  EXPECT_LT(least, 0.001);
  EXPECT_GT(most, 0.999);
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(RandomNumbers, RepeatForTheSameSeedAndDifferForAnother) {
  Random first(42), second(7);
  std::vector<double> drawn;
  for (int i = 0; i < 20; ++i) drawn.push_back(first.Next());
  // Seeding again starts the sequence over, so the draws must match exactly, without a tolerance.
  first.Seed(42);
  int same_as_other_seed = 0;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(first.Next(), drawn[static_cast<std::size_t>(i)]);
    if (second.Next() == drawn[static_cast<std::size_t>(i)]) ++same_as_other_seed;
  }
  EXPECT_EQ(same_as_other_seed, 0);
}

}  // namespace
}  // namespace korindel::platform
