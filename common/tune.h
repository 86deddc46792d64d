#pragma once

#include <span>
#include <string_view>

#include "platform/machine.h"

namespace korindel::common {

// A tune of the game: a few strings of the PLAY language played one after
// another, the state of each carried into the next.
using Tune = std::span<const std::string_view>;

// Plays the tune in the music mode in force.
void PlayTune(platform::Machine& machine, Tune tune);
// Puts the tune in the background queue and goes on at once.
void QueueTune(platform::Machine& machine, Tune tune);

}  // namespace korindel::common
