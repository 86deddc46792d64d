#pragma once

#include "state/handoff_block.h"

namespace korindel::common {

// Thrown to end a program through the plain exit; caught where the program
// was started, after which the program's own closing steps run.
struct PlainExit {};

// The abort exit: byte 16 becomes '9', so the driver stops the game; then
// the program ends as through the plain exit.
[[noreturn]] void AbortExit(state::HandoffBlock& handoff);

}  // namespace korindel::common
