#include "episode3/menu_wait.h"

#include "machine/clock.h"
#include "machine/machine.h"

namespace korindel::episode3 {
namespace {

// However long the voice goes on, the menu moves on after this.
constexpr float kLongestWaitForVoice_s = 10.0F;

}  // namespace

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
    } else if (wrapped) {
      return std::nullopt;
    } else if (now > deadline) {
      // Read aloud, the place stays until its name has been said, so that a
      // child choosing by ear hears each place before the next one shows.
      if (!machine.narrating() || now > deadline + kLongestWaitForVoice_s) return std::nullopt;
      machine.Idle();
      continue;
    }
    // Nothing moves on the line before the deadline, or midnight first.
    machine.IdleUntil(deadline);
  }
}

}  // namespace korindel::episode3
