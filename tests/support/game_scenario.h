#pragma once

#include "driver/game_programs.h"
#include "tests/support/scenario.h"

namespace korindel::testing {

// Plays the whole game's programs headless under a script.
inline ScenarioResult PlayScenario(std::string_view script, driver::RunSettings settings) {
  return PlayScenario(driver::GamePrograms(), script, settings);
}

}  // namespace korindel::testing
