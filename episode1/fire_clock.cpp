/*
 * Times the fire's steps by wrapped clock differences; a clock exactly on the due moment isn't
 * past it yet.
 */
#include "episode1/fire_clock.h"

#include "machine/clock.h"

namespace korindel::episode1 {

bool ClockIsPast(float now_s, float due_s) {
  return platform::ClockGap(due_s, now_s) > 0.0f;
}

float NextFireDue(float due_s, int interval_s) {
  return platform::TimeOfDay(due_s + static_cast<float>(interval_s));
}

}  // namespace korindel::episode1
