#pragma once

#include "driver/program_registry.h"

namespace korindel::driver {

// The game's own programs by dispatch code: the launcher on '0' and the
// chapters on '1' to '4'. Each joins the table as it is written.
ProgramRegistry GamePrograms();

}  // namespace korindel::driver
