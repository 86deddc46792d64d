/*
 * Checks the front end that runs on a virtual clock, through a machine built on it. Each idle
 * moves the clock by one timer tick and tells the director, if there is one; a wait for a key
 * idles until one comes. An empty key queue also makes the machine ask the director, which can
 * push a key there and then. The tests therefore need no real waiting and can count ticks exactly.
 */
#include "frontends/headless/headless_front_end.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korindel::platform {
namespace {

class CountingDirector final : public HeadlessDirector {
 public:
  void Tick(Machine&) override { ++ticks; }
  void KeysWanted(Machine& machine) override {
    ++key_requests;
    if (key_to_give) machine.keys().Push(*key_to_give);
  }
  int ticks = 0;
  int key_requests = 0;
  std::optional<KeyPress> key_to_give;
};

// Timer gives seconds as a float, so the product may lie a hair under a whole tick; rounding, not
// cutting off, finds the right count.
long long TickCount(float timer) {
  return std::llround(static_cast<double>(timer) * kTicksPerSecond);
}

TEST(HeadlessFrontEnd, StartsAtTheGivenTimeOfDay) {
  HeadlessFrontEnd front_end(12 * 3600.0);
  Machine machine(front_end);
  EXPECT_FLOAT_EQ(machine.Timer(), 43200.0f);
  EXPECT_NEAR(machine.precise_time(), 43200.0, 1.0 / kTicksPerSecond);
}

TEST(HeadlessFrontEnd, EachIdleIsExactlyOneTickOfTheTimer) {
  // A start on a tick boundary is where rounding would bite first.
  for (const double start_s : {0.0, 43200.0, 3600.0 * 7 + 13.0}) {
    HeadlessFrontEnd front_end(start_s);
    Machine machine(front_end);
    const long long first = TickCount(machine.Timer());
    for (int i = 1; i <= 20000; ++i) {
      machine.Idle();
      ASSERT_EQ(TickCount(machine.Timer()), first + i) << "start " << start_s << " idle " << i;
    }
    EXPECT_EQ(front_end.ticks(), 20000);
    // Elapsed time counts from the start of the run, whatever the time of day it began at.
    EXPECT_NEAR(front_end.virtual_clock().elapsed(), 20000 / kTicksPerSecond, 1e-6);
  }
}

TEST(HeadlessFrontEnd, TimerWrapsAtMidnight) {
  HeadlessFrontEnd front_end(86399.0);
  Machine machine(front_end);
  for (int i = 0; i < 19; ++i) machine.Idle();  // a little over a second
  // From one second before 86400, 19 ticks pass midnight and the count starts again near 0.
  EXPECT_LT(machine.Timer(), 1.0f);
  EXPECT_GE(machine.Timer(), 0.0f);
}

TEST(HeadlessFrontEnd, TellsItsDirectorOfTicksAndEmptyKeyQueues) {
  CountingDirector director;
  HeadlessFrontEnd front_end(0.0, &director);
  Machine machine(front_end);
  machine.Idle();
  machine.Idle();
  EXPECT_EQ(director.ticks, 2);
  EXPECT_FALSE(machine.PollKey().has_value());
  EXPECT_EQ(director.key_requests, 1);
  director.key_to_give = KeyPress{scan::kEnter, 13};
  EXPECT_EQ(machine.ReadKey(), (KeyPress{scan::kEnter, 13}));
  EXPECT_EQ(director.key_requests, 2);
  EXPECT_EQ(director.ticks, 2);  // the key was there at once: no waiting
}

TEST(HeadlessFrontEnd, ReadKeyWaitsTickByTickUntilAKeyComes) {
  class LateKeys final : public HeadlessDirector {
   public:
    void Tick(Machine& machine) override {
      if (++ticks == 5) machine.keys().Push({scan::kSpace, ' '});
    }
    // Offers nothing when asked, so the key can come only from a tick.
    void KeysWanted(Machine&) override {}
    int ticks = 0;
  } director;
  HeadlessFrontEnd front_end(0.0, &director);
  Machine machine(front_end);
  EXPECT_EQ(machine.ReadKey().character, ' ');
  EXPECT_EQ(front_end.ticks(), 5);
}

TEST(HeadlessFrontEnd, PollingWithoutEverIdlingStillLetsTimePass) {
  HeadlessFrontEnd front_end(0.0);
  Machine machine(front_end);
  // Polls count towards a tick, so a program that only spins on PollKey does not stop the clock.
  for (int i = 0; i < HeadlessFrontEnd::kPollsPerPass * 3; ++i) machine.PollKey();
  EXPECT_EQ(front_end.ticks(), 3);
}

TEST(HeadlessFrontEnd, RunsWithoutADirector) {
  HeadlessFrontEnd front_end;
  Machine machine(front_end);
  machine.Idle();
  EXPECT_FALSE(machine.PollKey().has_value());
  EXPECT_EQ(front_end.ticks(), 1);
}

}  // namespace
}  // namespace korindel::platform
