#pragma once

#include <optional>

#include "machine/clock.h"
#include "machine/machine.h"

namespace korindel::testing {

// Thrown by SleepingFrontEnd once its time is up, to end a loop that never ends.
struct TimeIsUp {};

// A front end that sleeps as a window does: a loop that says when it next
// needs to act is woken then (or at midnight), at the tick that reaches it,
// not at every tick; any other pass moves the clock on a tick, as a
// headless run does. Made not to sleep, it moves a tick every pass, the
// PC's pace to compare with. It counts the passes, to show how few there were.
class SleepingFrontEnd final : public platform::FrontEnd {
 public:
  static constexpr double kTick_s = 1.0 / platform::kTicksPerSecond;

  explicit SleepingFrontEnd(double start_s, bool sleeps = true)
      : clock_(start_s), sleeps_(sleeps) {}

  const platform::Clock& clock() const override { return clock_; }
  const platform::VirtualClock& virtual_clock() const { return clock_; }
  int passes() const { return passes_; }
  // After this many seconds a pass throws TimeIsUp.
  void stop_after(double seconds) { stop_after_s_ = seconds; }

  void Idle(platform::Machine& /*machine*/) override { Pass(kTick_s); }
  void IdleUntil(platform::Machine& /*machine*/, float due_s) override {
    const std::optional<double> until_s = platform::SecondsUntilReading(clock_.Now(), due_s);
    // A hair past the tick, as the window's sleep ends a moment after it.
    Pass(sleeps_ && until_s ? *until_s + 1e-4 : kTick_s);
  }

 private:
  void Pass(double seconds) {
    ++passes_;
    if (stop_after_s_ && clock_.elapsed() + seconds >= *stop_after_s_) throw TimeIsUp{};
    clock_.Advance(seconds);
  }

  platform::VirtualClock clock_;
  bool sleeps_;
  int passes_ = 0;
  std::optional<double> stop_after_s_;
};

}  // namespace korindel::testing
