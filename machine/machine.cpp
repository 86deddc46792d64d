/*
 * Reading a key is polling repeated, with a waiting pass of the front end after each empty try.
 */
#include "machine/machine.h"

namespace korindel::platform {

std::optional<KeyPress> Machine::PollKey() {
  if (keys_.empty()) front_end_.KeyQueueEmpty(*this);
  return keys_.Pop();
}

KeyPress Machine::ReadKey() {
  for (;;) {
    if (const auto key = PollKey()) return *key;
    front_end_.WaitForKey(*this);
  }
}

}  // namespace korindel::platform
