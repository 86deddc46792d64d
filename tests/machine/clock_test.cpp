#include "machine/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <optional>
#include <utility>

#include "machine/random.h"

namespace korindel::platform {
namespace {

struct TickCase {
  double seconds;
  double expected_ticks;  // whole ticks since midnight the program reads
};

class ClockTickTime : public ::testing::TestWithParam<TickCase> {};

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
  const float next = TickTime(86000.0 + 1.0 / kTicksPerSecond + 1e-9);
  EXPECT_GT(next, one);
  EXPECT_NEAR(next - one, 1.0 / kTicksPerSecond, 0.01);
}

// The day is a circle of 86400 seconds: every wrap at midnight follows it.
struct MidnightCase {
  double from_s;
  double to_s;
  double ahead_s;  // forward round the clock
  double gap_s;    // the short way round
};

TEST(ClockMidnight, ReadingsAreComparedRoundTheDay) {
  for (const MidnightCase c :
       {MidnightCase{100.0, 105.0, 5.0, 5.0}, MidnightCase{105.0, 100.0, 86395.0, -5.0},
        MidnightCase{86398.0, 3.0, 5.0, 5.0}, MidnightCase{3.0, 86398.0, 86395.0, -5.0},
        MidnightCase{0.0, 0.0, 0.0, 0.0}, MidnightCase{86399.5, 0.25, 0.75, 0.75}}) {
    EXPECT_DOUBLE_EQ(ClockAhead(c.from_s, c.to_s), c.ahead_s) << c.from_s << " " << c.to_s;
    EXPECT_DOUBLE_EQ(ClockGap(c.from_s, c.to_s), c.gap_s) << c.from_s << " " << c.to_s;
    // The programs' single-precision readings follow the same rule.
    EXPECT_FLOAT_EQ(ClockGap(static_cast<float>(c.from_s), static_cast<float>(c.to_s)),
                    static_cast<float>(c.gap_s));
  }
}

TEST(ClockMidnight, ATimeOfDayWrapsIntoTheDay) {
  for (const auto& [seconds, time_of_day] :
       {std::pair{0.0, 0.0}, std::pair{86399.5, 86399.5}, std::pair{86400.0, 0.0},
        std::pair{86401.5, 1.5}, std::pair{-1.5, 86398.5}, std::pair{2 * 86400.0 + 7, 7.0}}) {
    EXPECT_DOUBLE_EQ(TimeOfDay(seconds), time_of_day) << seconds;
  }
  // A float's sum just past midnight loses nothing in the wrap.
  EXPECT_FLOAT_EQ(TimeOfDay(86398.0f + 5.0f), 3.0f);
  // A hair below zero is the day's end, never 86400 itself.
  EXPECT_LT(TimeOfDay(-1e-12), kSecondsPerDay);
}

TEST(ClockMidnight, AMomentBeyondTheDayComesAfterMidnight) {
  const LaterMoment before = MomentAfter(86399.0f, 0.5f);
  EXPECT_FALSE(before.after_midnight);
  EXPECT_FLOAT_EQ(before.at_s, 86399.5f);
  // Exactly 86400 is not beyond the day: a loop watching it waits for the wrap.
  const LaterMoment at_midnight = MomentAfter(86399.5f, 0.5f);
  EXPECT_FALSE(at_midnight.after_midnight);
  EXPECT_FLOAT_EQ(at_midnight.at_s, 86400.0f);
  const LaterMoment after = MomentAfter(86399.5f, 2.0f);
  EXPECT_TRUE(after.after_midnight);
  EXPECT_FLOAT_EQ(after.at_s, 1.5f);
  EXPECT_TRUE(PassedMidnight(86399.9f, 0.0f));
  EXPECT_FALSE(PassedMidnight(100.0f, 100.0f));
}

// How long a window may sleep before a loop's moment: to the first tick
// whose reading reaches it, never past midnight.
struct UntilCase {
  double now_s;
  float due_s;
  std::optional<double> until_s;
};

TEST(ClockMidnight, AWindowSleepsToTheTickThatReachesTheMoment) {
  for (const UntilCase& c : {
           // 43201 s is 786258.2 ticks: the 786259th tick reaches it.
           UntilCase{43200.0, 43201.0f, 786259 / kTicksPerSecond - 43200.0},
           // A moment on a tick: that tick (3 ticks after midnight).
           UntilCase{0.0, static_cast<float>(3 / kTicksPerSecond), 3 / kTicksPerSecond},
           // Past midnight: the wrap comes first, and a loop must see it.
           UntilCase{86399.5, 1.5f, 0.5},
           // Between the day's last tick and 86400: woken at midnight.
           UntilCase{86399.0, 86399.99f, 1.0},
           // Now, or behind: nothing to sleep for.
           UntilCase{43200.0, 43200.0f, std::nullopt},
           UntilCase{43200.0, 43199.0f, std::nullopt},
           UntilCase{5.0, 86390.0f, std::nullopt},
       }) {
    const std::optional<double> until_s = SecondsUntilReading(c.now_s, c.due_s);
    ASSERT_EQ(until_s.has_value(), c.until_s.has_value()) << c.now_s << " " << c.due_s;
    if (until_s) {
      EXPECT_NEAR(*until_s, *c.until_s, 1e-9) << c.now_s << " " << c.due_s;
    }
  }
}

// A moment the programs read off the clock (a tick's reading in single
// precision, or such a reading plus whole seconds) is reached at that very
// tick, whichever way the float rounded it.
TEST(ClockMidnight, AMomentReadOffTheClockIsReachedAtItsOwnTick) {
  const double now_s = 43200.0;
  for (int tick = 786241; tick <= 786290; ++tick) {
    const float reading = TickTime((tick + 0.5) / kTicksPerSecond);
    const std::optional<double> until_s = SecondsUntilReading(now_s, reading);
    ASSERT_TRUE(until_s.has_value()) << tick;
    EXPECT_NEAR(*until_s, tick / kTicksPerSecond - now_s, 1e-9) << tick;
    EXPECT_GE(TickTime(now_s + *until_s + 1e-4), reading) << tick;
  }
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
  clock.Advance(86400.0 * 2);
  EXPECT_DOUBLE_EQ(clock.Now(), 1.0);
  EXPECT_DOUBLE_EQ(clock.elapsed(), 2.0 + 86400.0 * 2);
}

TEST(ClockVirtual, ItsDateTurnsOverEachTimeItPassesMidnight) {
  VirtualClock clock(86399.0, {31, 12, 1999});
  EXPECT_EQ(clock.Today(), (CalendarDate{31, 12, 1999}));
  clock.Advance(0.5);
  EXPECT_EQ(clock.Today(), (CalendarDate{31, 12, 1999}));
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
  EXPECT_EQ(today.year, local.tm_year + 1900);
  EXPECT_EQ(today.month, local.tm_mon + 1);
}

TEST(ClockVirtual, SetFoldsAnyTimeIntoOneDay) {
  VirtualClock clock;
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
  EXPECT_LT(least, 0.001);
  EXPECT_GT(most, 0.999);
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(RandomNumbers, RepeatForTheSameSeedAndDifferForAnother) {
  Random first(42), second(7);
  std::vector<double> drawn;
  for (int i = 0; i < 20; ++i) drawn.push_back(first.Next());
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
