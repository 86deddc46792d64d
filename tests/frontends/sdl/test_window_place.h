#pragma once

#include <string_view>

#include "driver/data_directory.h"
#include "driver/window_run.h"
#include "frontends/sdl/sdl_front_end.h"

namespace korindel::testing {

// A window run as the window tests start one: the window opened in this
// process, the help found beside the running test, and none of the host's
// environment, so the player's folder is only ever the --dir a test gives.
inline driver::WindowRunPlace TestWindowPlace(std::string_view program_name) {
  driver::WindowRunPlace place;
  place.program_name = program_name;
  place.program = driver::RunningProgram();
  place.environment = [](const char*) -> const char* { return nullptr; };
  place.open_window = platform::sdl::OpenSdlWindow;
  return place;
}

}  // namespace korindel::testing
