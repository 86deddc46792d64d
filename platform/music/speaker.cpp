/*
 * Answers every speaker call at once without sound, and reports an empty background queue.
 */
#include "platform/music/speaker.h"

namespace korindel::platform {

void Speaker::Play(Machine&, std::string_view) {}
void Speaker::Sound(Machine&, double, double) {}
void Speaker::Beep(Machine&) {}
int Speaker::QueuedNotes(const Machine&) const {
  return 0;
}
void Speaker::WaitUntilQuiet(Machine&) {}

}  // namespace korindel::platform
