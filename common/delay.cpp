#include "common/delay.h"

#include "platform/clock.h"
#include "platform/machine.h"

namespace korindel::common {

void Delay(platform::Machine& machine, float seconds) {
  constexpr auto kDay = static_cast<float>(platform::kSecondsPerDay);
  float target = machine.Timer() + seconds;
  if (target > kDay) {
    // The delay runs past midnight: first wait for the clock to wrap.
    target -= kDay;
    while (machine.Timer() > target) machine.Idle();
  }
  // The clock's last tick of the day lies just short of 86400, so a target
  // beyond it would never be reached; the wait also ends when the clock
  // wraps at midnight instead of running on for a day.
  float previous = machine.Timer();
  for (;;) {
    const float now = machine.Timer();
    if (now >= target || now < previous) return;
    previous = now;
    machine.Idle();
  }
}

}  // namespace korindel::common
