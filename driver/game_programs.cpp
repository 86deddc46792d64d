#include "driver/game_programs.h"

namespace korindel::driver {

ProgramRegistry GamePrograms() {
  ProgramRegistry registry;
  // No program of the game is written yet.
  return registry;
}

}  // namespace korindel::driver
