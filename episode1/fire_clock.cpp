#include "episode1/fire_clock.h"

#include "platform/clock.h"

namespace korindel::episode1 {
namespace {

constexpr float kDay_s = static_cast<float>(platform::kSecondsPerDay);

}  // namespace

bool ClockIsPast(float now_s, float due_s) {
  float behind_s = now_s - due_s;
  if (behind_s < -kDay_s / 2) behind_s += kDay_s;
  if (behind_s > kDay_s / 2) behind_s -= kDay_s;
  return behind_s > 0.0f;
}

float NextFireDue(float due_s, int interval_s) {
  float next_s = due_s + static_cast<float>(interval_s);
  if (next_s >= kDay_s) next_s -= kDay_s;
  return next_s;
}

}  // namespace korindel::episode1
