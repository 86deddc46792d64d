#include "driver/game_programs.h"

#include "launcher/launcher.h"

namespace korindel::driver {

ProgramRegistry GamePrograms() {
  ProgramRegistry registry;
  registry.Add(common::kDispatchLauncher, [] { return std::make_unique<launcher::Launcher>(); });
  return registry;
}

}  // namespace korindel::driver
