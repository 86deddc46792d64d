#include "episode3/menu_wait.h"

#include "machine/clock.h"
#include "machine/machine.h"

namespace korindel::episode3 {

std::optional<platform::KeyPress> WaitOnMenuLine(platform::Machine& machine, float step_s) {
  const platform::LaterMoment due = platform::MomentAfter(machine.Timer(), step_s);
  // A deadline beyond midnight becomes step_s after it: first the clock must wrap.
  bool midnight_to_come = due.after_midnight;
  const float deadline = midnight_to_come ? step_s : due.at_s;
  float previous = machine.Timer();
  for (;;) {
    if (const auto key = machine.PollKey()) return key;
    const float now = machine.Timer();
    const bool wrapped = platform::PassedMidnight(previous, now);
    previous = now;
    if (midnight_to_come) {
      midnight_to_come = !wrapped;
    } else if (now > deadline || wrapped) {
      return std::nullopt;
    }
    // Nothing moves on the line before the deadline, or midnight first.
    machine.IdleUntil(deadline);
  }
}

}  // namespace korindel::episode3
