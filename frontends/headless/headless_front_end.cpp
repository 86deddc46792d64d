#include "frontends/headless/headless_front_end.h"

namespace korindel::platform {

void HeadlessFrontEnd::Idle(Machine& machine) {
  clock_.Advance(kTick_s);
  ++ticks_;
  polls_since_tick_ = 0;
  if (director_ != nullptr) director_->Tick(machine);
}

void HeadlessFrontEnd::KeyQueueEmpty(Machine& machine) {
  if (++polls_since_tick_ >= kPollsPerTick) Idle(machine);
  if (director_ != nullptr) director_->KeysWanted(machine);
}

}  // namespace korindel::platform
