#pragma once

#include "driver/program_registry.h"

namespace korindel::driver {

// The game's own programs by dispatch code: the launcher on '0', the
// chapters on '1' to '4' and the end of the game on '5'.
ProgramRegistry GamePrograms();

}  // namespace korindel::driver
