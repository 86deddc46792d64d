#pragma once

#include <vector>

#include "driver/program_registry.h"
#include "driver/script.h"
#include "driver/script_runner.h"
#include "state/handoff_block.h"

namespace korindel::driver {

// Runs the programs over a recorded sitting on a fresh machine, from the
// hand-off block as it is now.
RunReport ReplayExactly(const ProgramRegistry& registry, const std::vector<ScriptStep>& steps,
                        state::HandoffBlock& handoff, const RunSettings& settings,
                        const RunOutput& output);

}  // namespace korindel::driver
