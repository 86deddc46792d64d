#include "common/delay.h"

#include <gtest/gtest.h>

#include "tests/support/sleeping_front_end.h"
#include "tests/support/test_machine.h"

namespace korindel::common {
namespace {

using testing::TestMachine;

constexpr double kTick_s = 1.0 / platform::kTicksPerSecond;

struct DelayCase {
  const char* name;
  double start_s;
  float delay_s;
  double ends_at_s;  // the first tick at or after this time of day
};

class Delay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(Delay, WaitsUntilTheClockReachesTheTarget) {
  const DelayCase& given = GetParam();
  TestMachine test(given.start_s);
  common::Delay(test.machine, given.delay_s);
  const double now = test.machine.precise_time();
  // The target counts from the tick the delay started in, so it may end up
  // to a tick early; and it ends on the first tick past it.
  EXPECT_GT(now, given.ends_at_s - kTick_s);
  EXPECT_LT(now, given.ends_at_s + 2 * kTick_s);
}

// A window sleeps through the delay instead of waking at every tick: it
// ends at the same reading of the clock as the PC's wait, tick by tick,
// after a pass, or two across midnight.
TEST_P(Delay, ASleepingWindowEndsAtTheSameReadingInAPassOrTwo) {
  const DelayCase& given = GetParam();
  TestMachine ticking(given.start_s);
  common::Delay(ticking.machine, given.delay_s);
  testing::SleepingFrontEnd sleeping(given.start_s);
  platform::Machine machine(sleeping);
  common::Delay(machine, given.delay_s);
  EXPECT_EQ(machine.Timer(), ticking.machine.Timer());
  EXPECT_LE(sleeping.passes(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Delay,
    ::testing::Values(DelayCase{"TwoSecondsAtNoon", 43200.0, 2.0f, 43202.0},
                      DelayCase{"TwoSecondsAcrossMidnight", 86399.5, 2.0f, 1.5},
                      DelayCase{"ZeroReturnsAtOnce", 43200.0, 0.0f, 43200.0},
                      DelayCase{"NegativeReturnsAtOnce", 43200.0, -5.0f, 43200.0}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(DelayAcrossMidnight, WaitsForMidnightBeforeCountingOnFromIt) {
  TestMachine test(86399.5);
  common::Delay(test.machine, 2.0f);
  // Half a second to midnight and 1.5 s after it: about 36 ticks, not a day.
  EXPECT_NEAR(test.front_end.virtual_clock().elapsed(), 2.0, 2 * kTick_s);
}

struct LastTickCase {
  const char* name;
  double start_s;
  float delay_s;
};

class DelayEndingAtMidnight : public ::testing::TestWithParam<LastTickCase> {};

// The clock's last tick of the day comes just before 86400, so a target
// between it and midnight would never be reached: the wait ends at midnight.
TEST_P(DelayEndingAtMidnight, EndsAtMidnightInsteadOfWaitingADay) {
  TestMachine test(GetParam().start_s);
  test.front_end.set_idle_limit(1000);
  common::Delay(test.machine, GetParam().delay_s);
  EXPECT_LT(test.machine.precise_time(), 2 * kTick_s);
  EXPECT_LT(test.front_end.virtual_clock().elapsed(), GetParam().delay_s + 2 * kTick_s);
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayEndingAtMidnight,
                         ::testing::Values(LastTickCase{"ExactlyMidnight", 86399.5, 0.5f},
                                           LastTickCase{"PastTheLastTick", 86399.0, 1.0f}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_P(DelayEndingAtMidnight, ASleepingWindowWakesAtMidnight) {
  testing::SleepingFrontEnd sleeping(GetParam().start_s);
  platform::Machine machine(sleeping);
  common::Delay(machine, GetParam().delay_s);
  EXPECT_LT(sleeping.virtual_clock().Now(), 2 * kTick_s);
  EXPECT_EQ(sleeping.passes(), 1);
}

TEST(DelayLongerThanADay, EndsAtTheNextMidnightInsteadOfHanging) {
  TestMachine test(86000.0);
  test.front_end.set_idle_limit(20000);
  common::Delay(test.machine, 200000.0f);
  EXPECT_LT(test.machine.precise_time(), 2 * kTick_s);
  // A window sleeps to that midnight, never past it.
  testing::SleepingFrontEnd sleeping(86000.0);
  platform::Machine machine(sleeping);
  common::Delay(machine, 200000.0f);
  EXPECT_LT(sleeping.virtual_clock().Now(), 2 * kTick_s);
}

}  // namespace
}  // namespace korindel::common
