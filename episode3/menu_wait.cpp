#include "episode3/menu_wait.h"

#include "platform/clock.h"
#include "platform/machine.h"

namespace korindel::episode3 {

std::optional<platform::KeyPress> WaitOnMenuLine(platform::Machine& machine, float step_s) {
  constexpr auto kMidnight = static_cast<float>(platform::kSecondsPerDay);
  float deadline = machine.Timer() + step_s;
  // A deadline beyond midnight becomes step_s after it: first the clock must wrap.
  bool midnight_to_come = deadline > kMidnight;
  if (midnight_to_come) deadline = step_s;
  float previous = machine.Timer();
  for (;;) {
    if (const auto key = machine.PollKey()) return key;
    const float now = machine.Timer();
    const bool wrapped = now < previous;
    previous = now;
    if (midnight_to_come) {
      midnight_to_come = !wrapped;
    } else if (now > deadline || wrapped) {
      return std::nullopt;
    }
    machine.Idle();
  }
}

}  // namespace korindel::episode3
