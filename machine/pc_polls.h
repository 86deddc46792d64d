#pragma once

#include <algorithm>
#include <cmath>

namespace korindel::platform {

// How fast the PC's BASIC went round a loop that does nothing but poll the
// keyboard: about 122 times a second, so that the answer line's cursor
// blinks once in half a second.
inline constexpr double kPcPollsPerSecond = 122.0;

// How many of the PC's polls a pause of elapsed_s stood for: at least
// one (the pass itself), at most most_polls (the pause was asked for no
// longer).
inline int PcPollsIn(double elapsed_s, int most_polls) {
  const auto polls = static_cast<int>(std::lround(elapsed_s * kPcPollsPerSecond));
  return std::clamp(polls, 1, std::max(most_polls, 1));
}

}  // namespace korindel::platform
