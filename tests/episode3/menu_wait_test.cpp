// How long a place stays on the menu line: its step of real time, a key
// ending the wait at once, and the steps around midnight.
#include "episode3/menu_wait.h"

#include <gtest/gtest.h>

#include "frontends/headless/headless_front_end.h"
#include "machine/machine.h"
#include "tests/support/sleeping_front_end.h"

namespace korindel::episode3 {
namespace {

constexpr double kTick_s = platform::HeadlessFrontEnd::kTick_s;
constexpr double kMidnight_s = platform::kSecondsPerDay;

// Types a key after a number of ticks, once.
class KeyAfterTicks final : public platform::HeadlessDirector {
 public:
  explicit KeyAfterTicks(long ticks) : ticks_left_(ticks) {}
  void Tick(platform::Machine& machine) override {
    if (--ticks_left_ == 0) machine.keys().Push({.scan = 30, .character = 'a'});
  }
  void KeysWanted(platform::Machine& /*machine*/) override {}

 private:
  long ticks_left_;
};

struct StepCase {
  const char* name;
  double start_s;
  float step_s;
  double expected_s;  // virtual time the place stays on the line
};

class MenuStepTime : public ::testing::TestWithParam<StepCase> {};

TEST_P(MenuStepTime, APlaceStaysForItsStepOfTime) {
  const StepCase& c = GetParam();
  platform::HeadlessFrontEnd front_end(c.start_s);
  platform::Machine machine(front_end);
  EXPECT_FALSE(WaitOnMenuLine(machine, c.step_s).has_value());
  EXPECT_NEAR(static_cast<double>(front_end.ticks()) * kTick_s, c.expected_s, kTick_s / 2);
}

// A window sleeps through the step: it ends at the same reading of the
// clock as the PC's polling, tick by tick, after a pass, or two across
// midnight.
TEST_P(MenuStepTime, ASleepingWindowEndsAtTheSameReadingInAPassOrTwo) {
  const StepCase& c = GetParam();
  platform::HeadlessFrontEnd ticking(c.start_s);
  platform::Machine ticking_machine(ticking);
  EXPECT_FALSE(WaitOnMenuLine(ticking_machine, c.step_s).has_value());
  testing::SleepingFrontEnd sleeping(c.start_s);
  platform::Machine machine(sleeping);
  EXPECT_FALSE(WaitOnMenuLine(machine, c.step_s).has_value());
  EXPECT_EQ(machine.Timer(), ticking_machine.Timer());
  EXPECT_LE(sleeping.passes(), 2);
}

// The clock counts whole ticks: a step ends at the first tick past it.
INSTANTIATE_TEST_SUITE_P(
    Steps, MenuStepTime,
    ::testing::Values(StepCase{"HardestLevelHalfASecond", 12 * 3600.0, 0.5f, 10 * kTick_s},
                      StepCase{"EasiestLevelNineTenths", 12 * 3600.0, 0.9f, 17 * kTick_s},
                      // A deadline beyond midnight becomes the step after midnight,
                      // which the sixth tick passes (0.33 s).
                      StepCase{"DeadlineBeyondMidnightIsAStepAfterIt", kMidnight_s - 0.3, 0.5f,
                               6 * kTick_s + 10 * kTick_s},
                      // The last tick of the day lies short of 86400: a deadline between
                      // it and midnight would never be passed; the wrap ends the step.
                      StepCase{"DeadlineJustBeforeMidnightEndsAtTheWrap", kMidnight_s - 0.55, 0.5f,
                               10 * kTick_s}),
    [](const ::testing::TestParamInfo<StepCase>& param_info) {
      return std::string(param_info.param.name);
    });

TEST(MenuWait, AKeyEndsTheStepAtOnceAndIsGivenBack) {
  platform::HeadlessFrontEnd front_end(12 * 3600.0);
  KeyAfterTicks typist(3);
  front_end.set_director(&typist);
  platform::Machine machine(front_end);
  const auto key = WaitOnMenuLine(machine, 0.9f);
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(key->character, 'a');
  EXPECT_EQ(front_end.ticks(), 3);
}

}  // namespace
}  // namespace korindel::episode3
