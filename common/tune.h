#pragma once

#include <array>
#include <string_view>

#include "machine/machine.h"

namespace korindel::common {

// A tune of the game: one to three strings of the PLAY language played one
// after another, the state of each carried into the next (unused strings
// are empty).
struct Tune {
  std::array<std::string_view, 3> strings;
};

// Plays the tune in the music mode in force.
void PlayTune(platform::Machine& machine, const Tune& tune);
// Puts the tune in the background queue and goes on at once.
void QueueTune(platform::Machine& machine, const Tune& tune);

}  // namespace korindel::common
