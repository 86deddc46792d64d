#include "frontends/headless/headless_front_end.h"

namespace korindel::platform {

void VirtualTickHost::Sleep(Machine& machine, int /*ms*/) {
  virtual_clock_.Advance(kTick_s);
  ++ticks_;
  if (director_ != nullptr) director_->Tick(machine);
}

void VirtualTickHost::KeysWanted(Machine& machine) {
  if (director_ != nullptr) director_->KeysWanted(machine);
}

}  // namespace korindel::platform
