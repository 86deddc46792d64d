#pragma once

namespace korindel::episode1 {

// Whether the time of day (seconds since midnight) has passed the moment a
// fire step is due. Both wrap at midnight, so a moment just after midnight
// is still ahead of a clock that reads just before it.
bool ClockIsPast(float now_s, float due_s);

// The moment of the step after the one due now: one interval on, across
// midnight if need be.
float NextFireDue(float due_s, int interval_s);

}  // namespace korindel::episode1
