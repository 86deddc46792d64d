#pragma once

#include "machine/clock.h"
#include "machine/machine.h"

namespace korindel::platform {

// What acts while a headless program waits: a script, or a test.
class HeadlessDirector {
 public:
  virtual ~HeadlessDirector() = default;
  // Virtual time has just moved on by one tick.
  virtual void Tick(Machine& machine) = 0;
  // The program asked for a key and the queue was empty.
  virtual void KeysWanted(Machine& machine) = 0;
};

// A front end with no window: time is virtual and moves one tick of the
// PC's timer each time the program waits, so a replay is the same every time.
class HeadlessFrontEnd final : public FrontEnd {
 public:
  static constexpr double kTick_s = 1.0 / kTicksPerSecond;
  // Polls of an empty key queue without a pass of waiting in between that
  // count as one tick, so that even a loop that never idles sees time pass.
  static constexpr int kPollsPerTick = 10000;

  // The clock starts at the given time: the tests' front end and a
  // headless run share this rule, so a test's keys replay as a script.
  explicit HeadlessFrontEnd(double start_seconds_since_midnight = 12 * 3600.0,
                            HeadlessDirector* director = nullptr)
      : clock_(start_seconds_since_midnight), director_(director) {}

  void set_director(HeadlessDirector* director) { director_ = director; }

  const Clock& clock() const override { return clock_; }
  VirtualClock& virtual_clock() { return clock_; }
  // Every tick that has passed since the front end was made.
  long long ticks() const { return ticks_; }

  void Idle(Machine& machine) override;
  void KeyQueueEmpty(Machine& machine) override;

 private:
  VirtualClock clock_;
  HeadlessDirector* director_ = nullptr;  // not owned; may be absent
  long long ticks_ = 0;
  int polls_since_tick_ = 0;
};

}  // namespace korindel::platform
