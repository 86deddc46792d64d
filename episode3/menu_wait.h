#pragma once

#include <optional>

#include "machine/keyboard.h"

namespace korindel::platform {
class Machine;
}

namespace korindel::episode3 {

// How long one place stays on the menu line: polls the keyboard until a
// key comes (given back at once) or the step's time has passed (nothing).
// A step that would end after midnight ends step_s after midnight; and a
// wait never outlasts the clock's wrap at midnight, whose last tick lies
// short of 86400, so the menu never stops moving. While the screen is read
// aloud, the place stays until the voice has said it (a few seconds at most).
std::optional<platform::KeyPress> WaitOnMenuLine(platform::Machine& machine, float step_s);

}  // namespace korindel::episode3
