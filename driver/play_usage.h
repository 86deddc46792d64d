#pragma once

#include <string>

namespace korindel::driver {

// korindel-play --help: every way to run the game, every option and every
// exit code. The man page and the README list the same, and a check holds
// them to it.
std::string PlayUsage();

}  // namespace korindel::driver
