#include "common/delay.h"

#include "machine/clock.h"
#include "machine/machine.h"

namespace korindel::common {

void Delay(platform::Machine& machine, float seconds) {
  const platform::LaterMoment due = platform::MomentAfter(machine.Timer(), seconds);
  // The delay runs past midnight: first wait for the clock to wrap.
  if (due.after_midnight) {
    while (machine.Timer() > due.at_s) machine.IdleUntil(due.at_s);
  }
  // The clock's last tick of the day lies just short of 86400, so a target
  // beyond it would never be reached; the wait also ends when the clock
  // wraps at midnight instead of running on for a day.
  float previous = machine.Timer();
  for (;;) {
    const float now = machine.Timer();
    if (now >= due.at_s || platform::PassedMidnight(previous, now)) return;
    previous = now;
    machine.IdleUntil(due.at_s);
  }
}

}  // namespace korindel::common
