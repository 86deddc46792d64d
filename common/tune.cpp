/*
 * Plays a tune's strings in order, passing over empty ones; QueueTune first sends "mb", which
 * selects background music.
 */
#include "common/tune.h"

namespace korindel::common {

void PlayTune(platform::Machine& machine, const Tune& tune) {
  for (const std::string_view macro : tune.strings) {
    if (!macro.empty()) machine.Play(macro);
  }
}

void QueueTune(platform::Machine& machine, const Tune& tune) {
  machine.Play("mb");
  PlayTune(machine, tune);
}

}  // namespace korindel::common
