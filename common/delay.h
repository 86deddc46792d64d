#pragma once

namespace korindel::platform {
class Machine;
}

namespace korindel::common {

// Busy-waits on the machine's clock (seconds since midnight, a tick's
// resolution) for a number of seconds, one idle pass a turn, and across
// midnight as well.
void Delay(platform::Machine& machine, float seconds);

}  // namespace korindel::common
