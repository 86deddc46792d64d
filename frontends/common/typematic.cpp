#include "frontends/common/typematic.h"

namespace korindel::platform {

void Typematic::Press(int key_id, KeyPress key, double now_ms) {
  held_ = Held{key_id, key, now_ms + kDelay_ms};
}

void Typematic::Release(int key_id) {
  if (holds(key_id)) held_.reset();
}

std::vector<KeyPress> Typematic::Due(double now_ms) {
  std::vector<KeyPress> repeats;
  if (!held_) return repeats;
  // More than a repeat behind means the game was busy: one repeat, not a burst.
  if (now_ms - held_->next_ms > kPeriod_ms) held_->next_ms = now_ms;
  while (held_->next_ms <= now_ms) {
    repeats.push_back(held_->key);
    held_->next_ms += kPeriod_ms;
  }
  return repeats;
}

std::optional<double> Typematic::next_due_ms() const {
  if (!held_) return std::nullopt;
  return held_->next_ms;
}

}  // namespace korindel::platform
