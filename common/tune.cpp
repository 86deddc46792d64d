#include "common/tune.h"

namespace korindel::common {

void PlayTune(platform::Machine& machine, Tune tune) {
  for (const std::string_view macro : tune) machine.Play(macro);
}

void QueueTune(platform::Machine& machine, Tune tune) {
  machine.Play("mb");
  PlayTune(machine, tune);
}

}  // namespace korindel::common
